#pragma once

#include "support/data_sets.h"
#include "support/program.h"

namespace orvela {

/// A field of 1,000 m2 at 10 Kč, not yet priced.
inline Record landRecord(int dr_p = 2)
{
    Record record;
    record.parcela = "55";
    record.dr_p = dr_p;
    record.s55 = "xx";
    record.parc_m2 = 1000;
    record.kcs_ha = 10;
    record.kopr = record.ki = record.xx = record.xxk = record.k34 = 1;
    return record;
}

/// The same with 200 m2 of spruce on it.
inline Record greeneryRecord()
{
    Record record = landRecord();
    record.s55 = " 1";
    record.p17 = 1000;
    record.p25 = 200;
    record.zast = 20;
    record.p18 = record.veku = 45;
    record.bos = 2;
    record.kpd = record.ksv = record.kz = record.k5 = 1;
    return record;
}

inline void tabTo(User& user, const QString& box)
{
    for (int presses = 0; presses < 50 && user.focused() != box; ++presses)
        user.press("Tab");
    EXPECT_EQ(user.focused(), box);
}

/// Clicks into the box, types and leaves it.
inline void enter(User& user, const QString& box, const QString& text)
{
    user.click(box);
    user.press("Ctrl+A");
    user.fill({text});
}

/// Works one data set in the case editor, opened through the menu.
class Editing : public Program {
protected:
    /// The prefix of the name gives the kind.
    void given(const QString& name, const std::vector<Record>& records, const PlanHeader& header = {})
    {
        file = writeDataSet(*workspace, name, records, header);
    }

    /// Yield data sets have a prefix of two characters, and an editor of their own.
    bool isYield() const { return file->kind().prefix.size() == 2; }
    QString editorBar() const { return isYield() ? "4.2.1" : "4.1.1"; }

    void openEditor(User& user) const
    {
        user.sees(isYield() ? "Otevírání souboru ocenění porostu" : "Otevírání souboru");
        user.click(QString(file->kind().caption).remove('&'));
        user.press("Down Enter");
        user.sees(isYield() ? "Výpočet výnosové ceny" : "Výpočet ceny zjištěné");
    }

    /// The script starts on the list page; "Konec" follows it.
    void edit(const Script& script)
    {
        menu(editorBar(), [&](User& user) {
            openEditor(user);
            script(user);
            user.press("Alt+K");
        });
    }

    /// As the file holds it at this moment.
    Record stored(int row = 0) const { return readRecords(*file).at(row); }

    std::optional<DataSetFile> file;
};

} // namespace orvela

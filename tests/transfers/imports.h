#pragma once

#include "engine/recomputation.h"
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/records.h"
#include "records/layouts.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QDate>
#include <QDir>
#include <QMessageBox>

#include <map>

namespace orvela {

/// Two stand groups of one stand, the first with two storeys, the second without a threat zone; a bare
/// land whose name holds "@" and an entity; other land whose cadastral code is no area's.
inline const QString twoStandGroups = R"(<?xml version="1.0" encoding="windows-1250"?>
<DATAISLH>
<LHC LHC_KOD="611000" LHC_NAZ="Křtiny">
<ODD ODD="7" KATUZE_KOD="676730">
<DIL DIL="a">
<POR POR="1">
<PSK PSK="1" PAS_OHR="B" LT="3K" HS="45" IMISE="5">
<ETZ ETAZ="1" ETAZ_PP="0.35" VEK="60" OBMYTI="100" ZAKM="9">
<DRV DR_ZKR="sm" ZAST="60" BON_A="28" TLOUSTKA="24" DR_ZAS_CEL="120.5" DR_TO="10" DR_TV="5"/>
<DRV DR_ZKR="BK" ZAST="40" BON_A="7"></DRV>
</ETZ>
<ETZ ETAZ="2" ETAZ_PP="0.2" VEK="12" OBMYTI="100" ZAKM="3"/>
</PSK>
<PSK PSK="2" LT="5B" HS="45">
<ETZ ETAZ="1" ETAZ_PP="1.2" VEK="90" OBMYTI="110" ZAKM="10">
<DRV DR_ZKR="35" ZAST="100" BON_A="5" KU_KOD="67673"/>
</ETZ>
</PSK>
</POR>
<BZL BZL="A@&amp;" BZL_P="0.12" PAS_OHR="A"/>
<JP JP="JP1" JP_P="0.5" DRUH_POZ="2" KU_KOD="99999"/>
</DIL>
</ODD>
</LHC>
</DATAISLH>
)";

/// A PP.FST file of one stand row, in the fields of the delivered definition, with these values changed;
/// a field that the row lacks is added at its end.
inline QString standFile(const std::map<QString, QString>& changed = {})
{
    std::map<QString, QString> values{
        {"ODD", "12"},  {"DIL", "b"},       {"POR", "2"},  {"PAS_OHR", "A"}, {"KU_NAZ", "Habrůvka"},
        {"PSK", "3"},   {"LT", "3K"},       {"HS", "45"},  {"IMISE", "5"},   {"OBMYTI", "100"},
        {"ETAZ", "1"},  {"ETAZ_PP", "1.5"}, {"VEK", "80"}, {"ZAKM", "10"},   {"DR_ZKR", "SM"},
        {"ZAST", "40"}, {"BON_A", "28"}};
    QStringList fields{"ODD",    "DIL",  "POR",     "PAS_OHR", "KU_NAZ", "PSK",    "LT",   "HS",    "IMISE",
                       "OBMYTI", "ETAZ", "ETAZ_PP", "VEK",     "ZAKM",   "DR_ZKR", "ZAST", "BON_A", "NIC"};
    for (const auto& [field, value] : changed) {
        if (!values.contains(field))
            fields.insert(fields.size() - 1, field);
        values[field] = value;
    }
    QStringList line;
    for (const QString& field : fields)
        line << values[field];
    return "@\r\n&\r\n" + QString::number(fields.size()) + "\r\n" + fields.join("\r\n") + "\r\n1\r\n" +
           line.join('@') + "\r\n";
}

/// The fixture of the imports: an installation with the converter beside the program.
class Imports : public Program {
protected:
    Imports()
    {
        QFile::copy(ORVELA_KNVY, folder.path(fileNameOf(ORVELA_KNVY)));
        QFile(folder.path(fileNameOf(ORVELA_KNVY)))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    /// A file in the data folder, which is also the source folder, in Windows-1250.
    QString source(const QString& name, const QString& text) const
    {
        const QString path = workspace->path + name;
        saveFile(path, encoded(text));
        return path;
    }

    /// Lines with CR LF.
    QStringList linesOf(const QString& name) const
    {
        QStringList lines = decoded(readFile(workspace->path + name)).split("\r\n");
        lines.removeLast();
        return lines;
    }

    /// The text of the message on top, before the script answers it.
    static QString messageText(User& user)
    {
        const auto* box = qobject_cast<QMessageBox*>(user.modalWindow());
        return box ? box->text() : QString();
    }

    /// Works the system's file chooser.
    static void chooseFile(User& user, const QString& title, const QString& path)
    {
        user.sees(title);
        user.type(QDir::toNativeSeparators(path));
        user.press("Enter");
    }

    /// Works the target dialog to a new data set with a new owner.
    static void newTarget(User& user, const QString& name, const QString& owner = "00123")
    {
        user.sees("Založení nového souboru pro IMPORT dat");
        user.type(name);
        user.press("Enter");
        user.sees("Registr majitelů");
        user.press("Alt+P");
        user.fill({owner, "Obec Křtiny"});
        user.press("Alt+O");
    }

    /// Types names that would leave the data folder or share another's index, or that are empty or hold a
    /// blank, each refused in turn, then the name given.
    static void typeSafeName(User& user, const QString& name)
    {
        const std::pair<const char*, const char*> refused[] = {
            {"../Les", "Jméno souboru nesmí obsahovat tečku"},
            {"Les.2", "Jméno souboru nesmí obsahovat tečku"},
            {"", "Jméno souboru nesmí být prázdné"},
            {"Les 2", "Jméno souboru nesmí obsahovat mezery"},
        };
        for (const auto& [typed, refusal] : refused) {
            user.type(typed);
            user.press("Enter");
            user.answers(refusal);
            user.press("Ctrl+A Backspace");
        }
        user.type(name);
        user.press("Enter");
    }

    /// Works the target dialog to an existing data set: the first one of the kind that the keys choose.
    static void existingTarget(User& user, const QString& keys = "Down Enter")
    {
        user.sees("Založení nového souboru pro IMPORT dat");
        user.press("Alt+I");
        user.sees("Otevírání souboru");
        user.press(keys);
    }

    /// Works the picker of the FST file, whose list shows the files of the data folder that fit its mask.
    static void pickFst(User& user, const QString& file, const QString& name)
    {
        user.sees("Otevírání souboru pro IMPORT dat \"" + file + "\" - IS LH");
        const QStringList listed = user.listed();
        const qsizetype row = listed.indexOf(name);
        ASSERT_GE(row, 0) << listed.join(", ").toStdString();
        user.press(QString("Down ").repeated(row) + "Enter"); // the first file is marked
    }

    /// The record as a data set stores it.
    static Record stored(const Record& record)
    {
        Table table(orvela_def().fields, orvela_def().tags);
        const Records<Record> access(table);
        return access.read(table[access.append(table, record)]);
    }

    /// The same, valued as a recomputation values a record of that method.
    Record valued(const Record& record, ValuationMethod method = ValuationMethod::AgeValueFactors)
    {
        Record result = stored(record);
        valueInBatch(result, workspace->regulation(), method);
        return stored(result);
    }

    /// The same, recomputed as the recomputation of that method does it, with the ages as they are.
    Record recomputed(const Record& record, ValuationMethod method = ValuationMethod::AgeValueFactors)
    {
        Record result = stored(record);
        prep(result, workspace->regulation(), {method, AgeMode::Keep});
        return stored(result);
    }

    const int year = QDate::currentDate().year();
};

} // namespace orvela

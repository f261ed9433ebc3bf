#pragma once

#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QDate>

namespace orvela {

/// The fixture of the commands that work on whole data sets.
class Cases : public Program {
protected:
    DataSetFile write(const QString& name, const std::vector<Record>& records, const PlanHeader& header = {})
    {
        return writeDataSet(*workspace, name, records, header);
    }

    QStringList dataFiles() const { return filesMatching(workspace->path, "*"); }

    /// Works the picker: by default it takes the first own data set.
    static void pick(User& user, const QString& keys = "Down Enter")
    {
        user.sees("Otevírání souboru");
        user.press(keys);
    }

    /// A meadow, priced in the editor.
    static Record meadow() { return {.parcela = "7", .dr_p = 7, .p25 = 500, .k34 = 1, .cena_p = 1500}; }

    const int year = QDate::currentDate().year();
};

} // namespace orvela

#pragma once

#include "engine/forest.h"
#include "engine/land.h"
#include "engine/non_forest_stand.h"
#include "engine/simplified.h"
#include "support/data_sets.h"
#include "support/printouts.h"
#include "support/program.h"

namespace orvela {

/// An installation with one small data set of each method, valued by the engine.
class PrintedCase : public Program {
protected:
    PrintedCase() { addOwner(*workspace, {.ico = "12345678", .nazev = "Obec Křtiny", .cp = "17/2013"}); }

    /// Agricultural land: (5.40 - 15 %) x 2000 m2 x Ki 1.1 = 10 098 Kč.
    static Record field()
    {
        Record record{.katastr = "Křtiny",
                      .parcela = "20",
                      .dr_p = 2,
                      .parc_m2 = 2000,
                      .ico = "12345678",
                      .p25 = 2000,
                      .p21_p21ch = "52901",
                      .kd = "1.1",
                      .kd1 = "2",
                      .psd = -20,
                      .psd1 = 5,
                      .kopr = 1,
                      .ki = 1.1,
                      .xx = 1,
                      .kcs_ha = 5.4};
        valueNonForestLand(record);
        return record;
    }

    Record stand(const std::string& parcel, const std::string& compartment, const std::string& species)
    {
        Record record = forestRecord();
        record.parcela = parcel;
        record.x40 = compartment;
        record.s55 = species;
        zuvrank(record, workspace->regulation());
        return record;
    }

    /// Stored in none of the orders: two stands on parcel 101, the field, and an incomplete stand on parcel 9
    /// that bears an easement.
    std::vector<Record> mixedRecords()
    {
        Record unknownSpecies = stand("9", "3", "19");
        unknownSpecies.vb = 1500;
        return {stand("101", "2", "50"), field(), unknownSpecies, stand("101", "1", " 1")};
    }

    DataSetFile write(const QString& name, const std::vector<Record>& records)
    {
        return writeDataSet(*workspace, name, records, {"LHC Křtiny", "Habrůvka", 2013, 2022});
    }

    /// The same land as own data, as non-forest stands and as a simplified data set.
    void writeEveryKind()
    {
        std::vector<Record> records = mixedRecords();
        write("#Les.dbf", records);

        for (Record& record : records)
            jednod(record, workspace->regulation());
        write("§Les.dbf", records);

        Record& greenery = records[1];
        greenery.s55 = "50";
        greenery.veku = 40;
        greenery.bos = 2;
        greenery.k5 = greenery.kpd = greenery.ksv = greenery.kz = 0.8;
        vyp33(greenery, workspace->regulation());
        write("$Les.dbf", records);
    }

    QString dataFile(const QString& name) const { return workspace->path + name; }
};

} // namespace orvela

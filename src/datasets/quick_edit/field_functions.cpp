/*
 * Checks one typed value of a record and derives the fields that depend on it. Each function
 * changes the record it is given and returns a verdict; on refusal the record is unchanged, and
 * storing it is left to the caller.
 */
#include "datasets/quick_edit/field_functions.h"

#include "engine/site_class.h"

namespace orvela {

Verdict _zkr_(Record& record, const Regulation& regulation)
{
    const QString typed = QString::fromStdString(record.s55).trimmed();
    if (typed.isEmpty())
        return accept();

    const Species* species = nullptr;
    if (typed.front().isLetter()) {
        species = regulation.findAbbreviation(typed.toUpper().toStdString());
        if (!species)
            return refuse(" Neexistující zkratka dřeviny ! ", "Zkratka dřeviny");
    } else {
        // Codes are two characters wide, so "5" is looked up as " 5".
        const std::string code = typed.rightJustified(2).toStdString();
        species = regulation.findSpecies(code);
        // The code found must equal the one typed; a different species returned by the search is
        // refused.
        if (!species || species->s55 != code)
            return refuse(" Neexistující kód dřeviny ! ", "Kód dřeviny");
    }
    record.s55 = species->s55;
    // The site class depends on the species, so it is derived again if the site index is valid.
    if (isSiteIndex(record.p28))
        record.bos = bs(record, regulation);
    return accept();
}

Verdict _zast_(Record& record)
{
    if (record.p17 <= 0 || record.p25 > record.p17)
        return refuse();
    // An area of 2 out of 8 gives a share of 25.
    record.zast = record.p25 / record.p17 * 100;
    return accept();
}

// The inverse of _zast_: a share of 25 of 8 gives 2.
Verdict _p25_(Record& record)
{
    if (record.p17 <= 0 || record.zast > 100)
        return refuse();
    record.p25 = record.zast / 100 * record.p17;
    return accept();
}

Verdict _avb_(Record& record, const Regulation& regulation)
{
    if (record.p28 != 0 && !isSiteIndex(record.p28))
        return refuse(" AVB musí být >=10 a <=40 nebo =0 ! ", "Absolutní výšková bonita");
    if (record.veku < 1)
        record.veku = record.p18;
    // If the index, age or species is lacking, the site class is reset to 0 so that no old one
    // remains.
    const bool classifiable = record.p28 != 0 && record.veku >= 1 && !record.s55.empty();
    record.bos = classifiable ? bs(record, regulation) : 0;
    return accept();
}

} // namespace orvela

/*
 * Ties each named field of a data set to the member of Record that holds it, together with its
 * width and, for fractions, its decimals. Code that goes through a record by its fields works from
 * this one table, so a member without an entry here stays out of its sight. The order of the
 * entries is a contract of its own and differs from the order of the members in the struct. The
 * thirteen rezerva entries have a name but no member; they fill positions 81 to 93, so that
 * dr_zas_cel comes out at 94.
 */
#include "engine/record.h"

namespace orvela {
namespace {

// Saved selection criteria address fields by position, so 1 to 24, 33, 47, 48, 50 and 94 to 97 never move.
constexpr RecordField<Record> recordFields[] = {
    {"obec", &Record::obec, 30}, // 1
    {"ckat", &Record::ckat, 8},
    {"katastr", &Record::katastr, 30},
    {"lv", &Record::lv, 5},
    {"parcela", &Record::parcela, 6},
    {"podlomeni", &Record::podlomeni, 3},
    {"dil", &Record::dil, 1},
    {"cast", &Record::cast, 1},
    {"kn", &Record::kn, 2},
    {"dr_p", &Record::dr_p, 2},
    {"pravni", &Record::pravni, 2},
    {"parc_m2", &Record::parc_m2, 8},
    {"ico", &Record::ico, 13},
    {"x40", &Record::x40, 3},
    {"x411", &Record::x411, 3},
    {"x41", &Record::x41, 2},
    {"y39", &Record::y39, 10},
    {"s55", &Record::s55, 3},
    {"p18", &Record::p18, 3},
    {"p22", &Record::p22, 5, 2},
    {"p28", &Record::p28, 2},
    {"p17", &Record::p17, 8},
    {"p25", &Record::p25, 8},
    {"p21_p21ch", &Record::p21_p21ch, 6}, // 24
    {"zast", &Record::zast, 8, 4},
    {"objem", &Record::objem, 9},
    {"d1_3", &Record::d1_3, 5},
    {"p19_p19ch", &Record::p19_p19ch, 4},
    {"d14", &Record::d14, 1},
    {"p61", &Record::p61, 1},
    {"d6", &Record::d6, 6},
    {"d64", &Record::d64, 3},
    {"obm", &Record::obm, 3}, // 33
    {"kd", &Record::kd, 6},
    {"kd1", &Record::kd1, 6},
    {"kd2", &Record::kd2, 6},
    {"psd", &Record::psd, 3},
    {"psd1", &Record::psd1, 3},
    {"psd2", &Record::psd2, 3},
    {"kp", &Record::kp, 6},
    {"kp1", &Record::kp1, 6},
    {"kp2", &Record::kp2, 6},
    {"psp", &Record::psp, 4},
    {"psp1", &Record::psp1, 4},
    {"psp2", &Record::psp2, 4},
    {"puv", &Record::puv, 1},
    {"hs", &Record::hs, 4},   // 47
    {"bos", &Record::bos, 1}, // 48
    {"ind", &Record::ind, 1},
    {"veku", &Record::veku, 3}, // 50
    {"kopr", &Record::kopr, 6, 3},
    {"kppr", &Record::kppr, 6, 3},
    {"ki", &Record::ki, 6, 3},
    {"xx", &Record::xx, 6, 3},
    {"xxk", &Record::xxk, 6, 3},
    {"kpd", &Record::kpd, 5, 2},
    {"ksv", &Record::ksv, 5, 2},
    {"kz", &Record::kz, 5, 2},
    {"k5", &Record::k5, 5, 2},
    {"ssb", &Record::ssb, 5, 2},
    {"k34", &Record::k34, 4, 2},
    {"cena_pu", &Record::cena_pu, 11, 2},
    {"cena_p", &Record::cena_p, 15, 2},
    {"kcs_ha", &Record::kcs_ha, 15, 2},
    {"kcs_ha_v", &Record::kcs_ha_v, 15, 2},
    {"cena_p_v", &Record::cena_p_v, 15, 2},
    {"vek_f", &Record::vek_f, 7, 3},
    {"vek_fo", &Record::vek_fo, 8, 3},
    {"au", &Record::au, 13, 2},
    {"z_au", &Record::z_au, 8, 2},
    {"vb", &Record::vb, 9},
    {"t1", &Record::t1},
    {"t2", &Record::t2},
    {"t3", &Record::t3},
    {"t4", &Record::t4},
    {"t5", &Record::t5},
    {"t6", &Record::t6},
    {"t7", &Record::t7},
    {"t8", &Record::t8},
    {"tf", &Record::tf},
    {"rezerva1"},
    {"rezerva2"},
    {"rezerva3"},
    {"rezerva4"},
    {"rezerva5"},
    {"rezerva6"},
    {"rezerva7"},
    {"rezerva8"},
    {"rezerva9"},
    {"rezerva10"},
    {"rezerva11"},
    {"rezerva12"},
    {"rezerva13"},
    {"dr_zas_cel", &Record::dr_zas_cel, 7}, // 94
    {"dr_to", &Record::dr_to, 7},
    {"dr_tv", &Record::dr_tv, 7},
    {"tloustka", &Record::tloustka, 5}, // 97
};

} // namespace

// The span views a constant table that lives as long as the program, so a caller may keep it. It
// counts from 0 while the positions count from 1: position 33, obm, is element 32. A new field can
// only go where no fixed position after it moves, such as at the end.
std::span<const RecordField<Record>> Record::fields()
{
    return recordFields;
}

} // namespace orvela

#include "engine/block_record.h"

namespace orvela {
namespace {

// The names of the assortments are read by position, 21 to 31, and saved selection criteria address the
// stand fields by theirs, so these positions never move.
constexpr RecordField<BlockRecord> blockFields[] = {
    {"dr_p", &BlockRecord::dr_p, 2}, // 1
    {"pravni", &BlockRecord::pravni, 2},
    {"ico", &BlockRecord::ico, 13}, // 3
    {"x40", &BlockRecord::x40, 3},
    {"x411", &BlockRecord::x411, 3},
    {"x41", &BlockRecord::x41, 2},
    {"y39", &BlockRecord::y39, 10},
    {"s55", &BlockRecord::s55, 3}, // 8
    {"p18", &BlockRecord::p18, 3},
    {"p22", &BlockRecord::p22, 5, 2},
    {"p28", &BlockRecord::p28, 2},
    {"p17", &BlockRecord::p17, 8},
    {"p25", &BlockRecord::p25, 8},
    {"p21_p21ch", &BlockRecord::p21_p21ch, 6}, // 14
    {"p19_p19ch", &BlockRecord::p19_p19ch, 4},
    {"obm", &BlockRecord::obm, 3}, // 16
    {"hs", &BlockRecord::hs, 4},
    {"bos", &BlockRecord::bos, 1},
    {"veku", &BlockRecord::veku, 3}, // 19
    {"zast", &BlockRecord::zast, 8, 4},
    {"I", &BlockRecord::I, 10}, // 21
    {"II", &BlockRecord::II, 10},
    {"III1", &BlockRecord::III1, 10},
    {"III2", &BlockRecord::III2, 10},
    {"III3", &BlockRecord::III3, 10},
    {"III4", &BlockRecord::III4, 10},
    {"III5", &BlockRecord::III5, 10},
    {"III6", &BlockRecord::III6, 10},
    {"IV", &BlockRecord::IV, 10},
    {"V", &BlockRecord::V, 10},
    {"VI", &BlockRecord::VI, 10}, // 31
    {"kval", &BlockRecord::kval, 1},
    {"vyc", &BlockRecord::vyc, 3},
    {"celk", &BlockRecord::celk, 12, 2},
    {"m_z", &BlockRecord::m_z, 2},
    {"ts", &BlockRecord::ts},
    {"tv", &BlockRecord::tv},
    {"te", &BlockRecord::te},
    {"m_i", &BlockRecord::m_i, 12, 2},
    {"m_ii", &BlockRecord::m_ii, 12, 2},
    {"m_iii1", &BlockRecord::m_iii1, 12, 2},
    {"m_iii2", &BlockRecord::m_iii2, 12, 2},
    {"m_iii3", &BlockRecord::m_iii3, 12, 2},
    {"m_iii4", &BlockRecord::m_iii4, 12, 2},
    {"m_iii5", &BlockRecord::m_iii5, 12, 2},
    {"m_iii6", &BlockRecord::m_iii6, 12, 2},
    {"m_iv", &BlockRecord::m_iv, 12, 2},
    {"m_v", &BlockRecord::m_v, 12, 2},
    {"m_vi", &BlockRecord::m_vi, 12, 2},
    {"zpen", &BlockRecord::zpen, 10, 2},
    {"sum", &BlockRecord::sum, 15, 2},
    {"t1", &BlockRecord::t1},
    {"t2", &BlockRecord::t2},
    {"t3", &BlockRecord::t3},
    {"t4", &BlockRecord::t4},
    {"t5", &BlockRecord::t5},
    {"t6", &BlockRecord::t6},
    {"t7", &BlockRecord::t7},
    {"t8", &BlockRecord::t8},
    {"dr_zas_cel", &BlockRecord::dr_zas_cel, 7}, // 60
    {"tf", &BlockRecord::tf},
    {"ind", &BlockRecord::ind, 1},
    {"objem", &BlockRecord::objem, 9},
    {"d1_3", &BlockRecord::d1_3, 5},
    {"dr_to", &BlockRecord::dr_to, 7}, // 65
    {"dr_tv", &BlockRecord::dr_tv, 7},
    {"tloustka", &BlockRecord::tloustka, 5}, // 67
    {"c_i", &BlockRecord::c_i, 10, 2},
    {"c_ii", &BlockRecord::c_ii, 10, 2},
    {"c_iii1", &BlockRecord::c_iii1, 10, 2},
    {"c_iii2", &BlockRecord::c_iii2, 10, 2},
    {"c_iii3", &BlockRecord::c_iii3, 10, 2},
    {"c_iii4", &BlockRecord::c_iii4, 10, 2},
    {"c_iii5", &BlockRecord::c_iii5, 10, 2},
    {"c_iii6", &BlockRecord::c_iii6, 10, 2},
    {"c_iv", &BlockRecord::c_iv, 10, 2},
    {"c_v", &BlockRecord::c_v, 10, 2},
    {"c_vi", &BlockRecord::c_vi, 10, 2},
    {"katastr", &BlockRecord::katastr, 30},
};

} // namespace

std::span<const RecordField<BlockRecord>> BlockRecord::fields()
{
    return blockFields;
}

} // namespace orvela

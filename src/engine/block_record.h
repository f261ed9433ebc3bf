#pragma once

#include "platform/basics/record_field.h"

#include <array>

namespace orvela {

/// The number of assortments that a volume is split into, in one fixed order everywhere.
constexpr int assortmentCount = 11;

/// One record of a sortimentation block: a species' share of a stand group, with its volume split into the
/// eleven assortments. Stand fields mean what they mean in a valuation record and have the same widths;
/// volumes are in m3 under bark, prices in Kč/m3, money in Kč.
struct BlockRecord {
    // The stand, as a valuation record has it
    int dr_p = 0;          ///< land kind; 10 in every block record
    std::string pravni;    ///< legal relation
    std::string ico;       ///< key of the owner
    std::string x40;       ///< compartment
    std::string x411;      ///< storey
    std::string x41;       ///< stand
    std::string y39;       ///< stand group
    std::string s55;       ///< species code; one digit stands after a blank
    int p18 = 0;           ///< age at the start of the plan
    double p22 = 0;        ///< stocking in tenths
    int p28 = 0;           ///< absolute site index AVB
    double p17 = 0;        ///< area of the stand group, m2
    double p25 = 0;        ///< area of the species, m2
    std::string p21_p21ch; ///< forest site type
    std::string p19_p19ch; ///< management set as delivered
    int obm = 0;           ///< rotation
    int hs = 0;            ///< management set
    int bos = 0;           ///< relative site class
    int veku = 0;          ///< current age
    double zast = 0;       ///< share of the species, %
    std::string katastr;   ///< name of the cadastral area

    /// The user's names of the eleven assortments, as they were when the record was last sortimented.
    std::string I, II, III1, III2, III3, III4, III5, III6, IV, V, VI;

    // What is sortimented
    int kval = 0;    ///< quality class; 9 puts the whole volume into the last assortment
    std::string vyc; ///< diameter class d1,3, cm, as digits; "0" says that there is none
    double celk = 0; ///< volume to sortiment, m3 under bark
    std::string m_z; ///< how the growing stock was found; "9" is by the growth tables
    bool ts = false; ///< the record has a diameter class and can be sortimented
    bool tv = false; ///< the volume is valid and the record sortimented
    bool te = false; ///< the volume was taken from the growth tables

    // The results
    double m_i = 0, m_ii = 0, m_iii1 = 0, m_iii2 = 0, m_iii3 = 0, m_iii4 = 0, m_iii5 = 0, m_iii6 = 0,
           m_iv = 0, m_v = 0, m_vi = 0; ///< volumes of the assortments
    double c_i = 0, c_ii = 0, c_iii1 = 0, c_iii2 = 0, c_iii3 = 0, c_iii4 = 0, c_iii5 = 0, c_iii6 = 0,
           c_iv = 0, c_v = 0, c_vi = 0; ///< prices of the assortments
    double zpen = 0;                    ///< proceeds per m3
    double sum = 0;                     ///< proceeds of the record

    // From the plan and the growth tables
    double dr_zas_cel = 0; ///< growing stock, m3; by the growth tables with bark
    double dr_to = 0;      ///< regeneration felling, m3
    double dr_tv = 0;      ///< thinning, m3
    double tloustka = 0;   ///< mean diameter by the plan, cm
    double objem = 0;      ///< volume under bark by the growth tables of the valuation, m3
    double d1_3 = 0;       ///< mean diameter by the growth tables of the valuation, cm

    // Which inputs were accepted, and the mark of an import
    bool t1 = false, t2 = false, t3 = false, t4 = false, t5 = false, t6 = false, t7 = false, t8 = false;
    bool tf = false;
    std::string ind; ///< "*" drops the record from an import

    bool operator==(const BlockRecord&) const = default;

    static std::span<const RecordField<BlockRecord>> fields();
};

/// The members of each assortment, in the fixed order.
constexpr std::array<std::string BlockRecord::*, assortmentCount> assortmentNames = {
    &BlockRecord::I,    &BlockRecord::II,   &BlockRecord::III1, &BlockRecord::III2,
    &BlockRecord::III3, &BlockRecord::III4, &BlockRecord::III5, &BlockRecord::III6,
    &BlockRecord::IV,   &BlockRecord::V,    &BlockRecord::VI};
constexpr std::array<double BlockRecord::*, assortmentCount> assortmentVolumes = {
    &BlockRecord::m_i,    &BlockRecord::m_ii,   &BlockRecord::m_iii1, &BlockRecord::m_iii2,
    &BlockRecord::m_iii3, &BlockRecord::m_iii4, &BlockRecord::m_iii5, &BlockRecord::m_iii6,
    &BlockRecord::m_iv,   &BlockRecord::m_v,    &BlockRecord::m_vi};
constexpr std::array<double BlockRecord::*, assortmentCount> assortmentPrices = {
    &BlockRecord::c_i,    &BlockRecord::c_ii,   &BlockRecord::c_iii1, &BlockRecord::c_iii2,
    &BlockRecord::c_iii3, &BlockRecord::c_iii4, &BlockRecord::c_iii5, &BlockRecord::c_iii6,
    &BlockRecord::c_iv,   &BlockRecord::c_v,    &BlockRecord::c_vi};

} // namespace orvela

#pragma once

#include "platform/basics/record_field.h"

namespace orvela {

/// The land kind `dr_p` of forest land.
constexpr int forestLand = 10;

/// One record of a valuation data set: a species' share of a stand group on a parcel, or a non-forest land
/// item. Areas are in m2, prices in Kč, ages in years. The names are those of the file's fields.
struct Record {
    // The land and its owner
    std::string obec;      ///< municipality
    std::string ckat;      ///< number of the cadastral area
    std::string katastr;   ///< name of the cadastral area
    std::string lv;        ///< ownership sheet
    std::string parcela;   ///< parcel number
    std::string podlomeni; ///< parcel sub-number
    std::string dil;       ///< part of the parcel
    std::string cast;      ///< portion
    std::string kn;        ///< parcel register, KN or PK
    int dr_p = 0;          ///< land kind: 10 forest, 11 and 14 other, 13 building, else agricultural
    std::string pravni;    ///< legal relation
    double parc_m2 = 0;    ///< parcel area
    std::string ico;       ///< key of the owner

    // The stand
    std::string x40;       ///< compartment
    std::string x411;      ///< storey
    std::string x41;       ///< stand
    std::string y39;       ///< stand group
    std::string s55;       ///< species code; one digit stands after a blank
    int p18 = 0;           ///< age at the start of the plan
    int veku = 0;          ///< current age
    double p22 = 0;        ///< stocking in tenths
    int p28 = 0;           ///< absolute site index AVB
    int bos = 0;           ///< relative site class
    double p17 = 0;        ///< area of the stand group on the parcel
    double p25 = 0;        ///< area of the species; of a non-forest item, the area valued
    double zast = 0;       ///< share of the species, %
    std::string p21_p21ch; ///< forest site type; of a non-forest item, its price code
    int obm = 0;           ///< rotation
    int hs = 0;            ///< management set

    // From the plan and the growth tables
    double dr_zas_cel = 0; ///< growing stock, m3
    double dr_to = 0;      ///< regeneration felling, m3
    double dr_tv = 0;      ///< thinning, m3
    double tloustka = 0;   ///< mean diameter by the plan, cm
    double objem = 0;      ///< volume under bark by the growth tables, m3
    double d1_3 = 0;       ///< mean diameter by the growth tables, cm

    // Deductions and surcharges: three codes with their percentages for the land, three for the stand.
    // Deductions from forest land are positive; all the others carry their sign.
    std::string kd, kd1, kd2;
    int psd = 0, psd1 = 0, psd2 = 0;
    std::string kp, kp1, kp2;
    int psp = 0, psp1 = 0, psp2 = 0;

    // Coefficients
    double kopr = 0; ///< forest: age coefficient Kv; non-forest: saleability Kp
    double kppr = 0; ///< saleability of forest land
    double ki = 0;   ///< change of building prices Ki
    double xx = 0;   ///< coefficient of non-forest land
    double xxk = 0;  ///< coefficient of undeveloped building land
    double kpd = 0;  ///< non-forest stand: coverage Kvp
    double ksv = 0;  ///< non-forest stand: significance Ksv
    double kz = 0;   ///< non-forest stand: type of greenery Kz
    double k5 = 0;   ///< non-forest stand: position K5
    double ssb = 0;  ///< non-forest stand: coefficient of the species group
    double k34 = 0;  ///< always 1; kept for older files

    // Results
    double cena_pu = 0;  ///< adjusted unit price of the land, Kč/m2
    double cena_p = 0;   ///< price of the land
    double kcs_ha = 0;   ///< forest: price of the stand; non-forest: base rate of the price code, Kč/m2
    double kcs_ha_v = 0; ///< forest: value of the stand per hectare; non-forest stand: its value
    double cena_p_v = 0; ///< forest: land plus stand; non-forest: price without Ki and Kp
    double vek_f = 0;    ///< age value factor
    double vek_fo = 0;   ///< correction factor
    double au = 0;       ///< value per hectare at the evaluated age
    double z_au = 0;     ///< rate of the non-forest stand or of the simplified valuation, Kč/m2
    double vb = 0;       ///< value of an easement

    // Which inputs were accepted
    bool t1 = false; ///< area of the group
    bool t2 = false; ///< area and share of the species
    bool t3 = false; ///< age
    bool t4 = false; ///< site type
    bool t5 = false; ///< site type
    bool t6 = false; ///< stocking
    bool t7 = false; ///< species
    bool t8 = false; ///< site index or site class
    bool tf = false; ///< the record is complete and valued

    // From imports
    std::string ind;       ///< "*" drops the record from an import
    std::string p19_p19ch; ///< management set as delivered
    std::string d14;       ///< hazard zone
    int p61 = 0;           ///< pollution damage zone
    std::string d6, d64;   ///< parcel number and sub-number as delivered
    std::string puv;       ///< origin mark

    bool isForest() const { return dr_p == forestLand; }
    bool operator==(const Record&) const = default;

    static std::span<const RecordField<Record>> fields();
};

} // namespace orvela

#pragma once

namespace orvela {

/// A delivered table of the code-list folder.
struct CodeList {
    const char* file;
    const char* tag = ""; ///< the order in which its rows are offered; none is the stored order
};

namespace lists {

// Species
constexpr CodeList naz_drv{"naz_drv.dbf", "kod"}; ///< species
constexpr CodeList nazskt{"nazskt.dbf"};          ///< names of the groups
constexpr CodeList skup_drv{"skup_drv.dbf"};      ///< costs and rotations of the groups

// Land
constexpr CodeList dr_poz{"dr_poz.dbf", "kod"};   ///< land kinds
constexpr CodeList slt_540{"SLT_540.dbf", "kod"}; ///< prices of forest land
constexpr CodeList bpej540{"bpej540.dbf", "kod"}; ///< prices of agricultural land
constexpr CodeList st_poz{"st_poz.dbf", "kod"};   ///< prices of building land
constexpr CodeList ost_poz{"ost_poz.dbf", "O3"};  ///< of other land; tag O1 holds land kind 11, O2 kind 14
constexpr CodeList ps_15{"ps_15.dbf", "kod"};     ///< adjustments of building and other land
constexpr CodeList ps_17{"ps_17.dbf", "kod"};     ///< adjustments of agricultural land
constexpr CodeList ps_19{"ps_19.dbf"};            ///< deductions from forest land

// Forest stands
constexpr CodeList avb_173{"avb_173.dbf"};      ///< site classes by site index
constexpr CodeList naklady{"naklady.dbf"};      ///< costs of a plantation
constexpr CodeList au{"au.dbf"};                ///< felling yields
constexpr CodeList vek_fakt{"vek_fakt.dbf"};    ///< age value factors as printed
constexpr CodeList ps1_25{"ps1_25.dbf", "kod"}; ///< adjustments by forest category
constexpr CodeList ps2_25{"ps2_25.dbf", "kod"}; ///< adjustments by quality
constexpr CodeList ps3_25{"ps3_25.dbf", "kod"}; ///< deductions by position
constexpr CodeList saz37a{"saz37a.dbf", "kod"}; ///< rates of the simplified valuation

// Non-forest stands
constexpr CodeList p33{"p33.dbf"};                       ///< rates
constexpr CodeList ssb{"ssb.dbf"};                       ///< comparative site classes
constexpr CodeList kpz{"kpz.dbf"};                       ///< coverage coefficients
constexpr CodeList ksv{"ksv.dbf"};                       ///< significance coefficients
constexpr CodeList kz{"kz.dbf"};                         ///< greenery-type coefficients
constexpr CodeList k5{"k5.dbf"};                         ///< position coefficients
constexpr CodeList lazenska_mista{"lazenska_mista.dbf"}; ///< spa places

constexpr CodeList predpis{"predpis.dbf"}; ///< the edition that all of these hold

} // namespace lists

// The files of the parameter arrays, in the code-list folder.
constexpr const char* valueCurvesFile = "pxl.pxl";      ///< `th`
constexpr const char* siteClassesFile = "avb173.mem";   ///< `s1` to `s14`
constexpr const char* nonForestRatesFile = "par33.mem"; ///< `__ksJ`, `__ksL`, `__ksb`

constexpr const char* configFile = "config.mem";

/// In the sortimentation folder.
constexpr const char* growthTablesFile = "polyrt.dbf";

} // namespace orvela

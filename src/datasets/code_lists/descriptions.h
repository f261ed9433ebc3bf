#pragma once

#include "platform/forms/column.h"
#include "records/code_lists.h"

// How each read-only code list is shown. The editors' pick lists show several of them too.

namespace orvela {

struct CodeListView {
    CodeList list;
    QString title;
    Columns columns; ///< none shows every field under its own name
    Filter filter;
};

namespace views {

// Land
CodeListView dr_poz();
CodeListView bpej540();
CodeListView st_poz();
CodeListView ost_poz();
CodeListView ps_15();
CodeListView ps_17();
CodeListView ps_19();

// Forest stands
CodeListView avb_rv(); ///< site classes by site index
CodeListView ps1_25();
CodeListView ps2_25();
CodeListView ps3_25();
CodeListView au();
CodeListView saz37a();

// Non-forest stands
CodeListView ssb();
CodeListView kpz();
CodeListView ksv();
CodeListView kz();
CodeListView k5();
CodeListView lazenska_mista();

enum class Stands { Coniferous, Broadleaved };

/// The rates of non-forest stands.
CodeListView v178_26(Stands stands);

} // namespace views

/// Adds the fields `b1` to `b9`, each headed by the prefix and its digit.
Columns withSiteClasses(Columns columns, const QString& headingPrefix);

} // namespace orvela

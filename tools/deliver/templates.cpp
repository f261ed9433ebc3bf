#include "deliver/templates.h"

#include "platform/files/safe_save.h"
#include "platform/tables/records.h"
#include "records/layouts.h"
#include "records/plan_header.h"

namespace orvela {

void deliverTemplates(const QString& folder)
{
    saveFile(folder + "orvela_def.cdx", {}); // an index keeps the spelling of the one it replaces
    Table(orvela_def().fields, orvela_def().tags).saveAs(folder + "orvela_def.dbf");
    Table(fieldsOf<PlanHeader>()).saveAs(folder + "orvela_du.dbf");
    saveFile(folder + "orvela_srt.cdx", {});
    Table(orvela_srt().fields, orvela_srt().tags).saveAs(folder + "orvela_srt.dbf");
}

} // namespace orvela

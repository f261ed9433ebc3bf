/*
 * Derives the exchange file seeds from one small plan by replacing text in it, then adds two FST
 * texts and the delivered definitions. The replaced strings must occur in the plan exactly as
 * written here, or a variant silently becomes a copy of the plain seed.
 */
#include "plan_seeds.h"

#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"
#include "samples.h"

namespace orvela {

QByteArray samplePlan()
{
    // The second PSK has no PAS_OHR and the second ETZ no DRV, so readers meet absent parts too.
    return encoded(uR"(<?xml version="1.0" encoding="windows-1250"?>
<DATAISLH>
<LHC LHC_KOD="611000" LHC_NAZ="Křtiny">
<ODD ODD="7" KATUZE_KOD="676730">
<DIL DIL="a">
<POR POR="1">
<PSK PSK="1" PAS_OHR="B" LT="3K" HS="45" IMISE="5">
<PSK_OBRAZ><MP>-612345.67 -1160000.12 -612346.00 -1160001.50</MP></PSK_OBRAZ>
<ETZ ETAZ="1" ETAZ_PP="0.35" VEK="60" OBMYTI="100" ZAKM="9">
<DRV DR_ZKR="SM" ZAST="60" BON_A="28" TLOUSTKA="24" DR_ZAS_CEL="120.5" DR_TO="10" DR_TV="5"/>
<DRV DR_ZKR="BK" ZAST="40" BON_A="7"></DRV>
</ETZ>
<ETZ ETAZ="2" ETAZ_PP="0.2" VEK="12" OBMYTI="100" ZAKM="3"/>
</PSK>
<PSK PSK="2" LT="5B" HS="45">
<ETZ ETAZ="1" ETAZ_PP="1.2" VEK="90" OBMYTI="110" ZAKM="10">
<DRV DR_ZKR="35" ZAST="100" BON_A="5" KU_KOD="67673"/>
</ETZ>
</PSK>
</POR>
<BZL BZL="A@&amp;" BZL_P="0.12" BZL_DRUH="2" PAS_OHR="A"/>
<JP JP="JP1" JP_P="0.5" JP_DRUH="11" KU_KOD="99999"/>
</DIL>
</ODD>
</LHC>
</DATAISLH>
)");
}

void addPlanSeeds(const std::function<void(const QString& reader, const QByteArray& bytes)>& add)
{
    const QByteArray plan = samplePlan();
    add("xml_plan", plan);
    const QString text =
        decoded(plan)
            .replace("windows-1250", "UTF-8")
            .replace("<POR POR=\"1\">", "<!-- a > b --><?pi x?>\r\n<POR\r\n POR='1'><![CDATA[<x>]]>");
    add("xml_plan", "\xEF\xBB\xBF" + text.toUtf8());
    // The declaration is the only place where ?> stands before a line feed, so the DOCTYPE goes in
    // once, right after it.
    add("xml_plan",
        QByteArray(plan).replace("?>\n", "?>\n<!DOCTYPE DATAISLH SYSTEM \"x.dtd\" [<!ELEMENT x ANY>]>\n"));
    add("xml_plan", QByteArray(plan).replace('\n', ""));

    // The first line is the separator of the values. The 6 counts the field names below it, and
    // the 1 after them counts the records.
    add("fst",
        "@\r\n&\r\n6\r\nODD\r\nETAZ_PP\r\nVEK\r\nDR_ZKR\r\nDR_ZAS_CEL\r\nNIC\r\n1\r\n7@0.5@60@SM@100@\r\n");
    add("fst", "\xEF\xBB\xBF@\n&\n3\nKU_NAZ\nPSK\nNIC\n2\nK\xC5\x99tiny@1@\nHabr\xC5\xAFvka@2a@\n");

    const QString lists = deliveredFolder() + "CISEL/";
    for (const char* name : {"X_JIB.def", "X_JIJ.def", "X_jis.def", "bzl.def", "jp.def"})
        add("definition", readFile(lists + name));
}

} // namespace orvela

/*
 * Six helpers hand their seeds to the callback, each under the name of the reader that takes them.
 * Most seeds are literal texts, while the FST files are built from delivered definitions and the
 * tables are cut from delivered ones. Nothing is kept between the helpers, but their order sets
 * the order in which the callback gets the seeds.
 */
#include "fst/definition.h"
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/order.h"
#include "samples.h"
#include "seeds.h"

#include <QTemporaryDir>

namespace orvela {
namespace {

void addCriteria(const AddSeed& add)
{
    // The numbers .5 and 12500. lack the digits on one side of the point, and some texts in quotes
    // begin with a space.
    for (const char* text : {R"( allt(KATASTR) = allt("Křtiny"))", R"( S55 = " 1" OR allt(S55) = allt("10"))",
                             R"( ( P25 > 250 AND P18 <= 80 ) OR allt(P21_P21CH) <> allt("3K"))",
                             R"( allt(X40) >= allt("1") AND DR_P = 10 AND ( ( P22 < .5 ) ))",
                             R"( allt(KATASTR) < "Hab" AND P25 = 12500.)"})
        add("criterion", text);
}

/// For each delivered definition, a file of its fields with a record of figures and one of texts.
void addFstFiles(const AddSeed& add)
{
    add("conversion", "@\r\n&\r\n6\r\nODD\r\nETAZ_PP\r\nVEK\r\nDR_ZKR\r\nDR_ZAS_CEL\r\nNIC\r\n1\r\n"
                      "7@0.5@60@SM@100@\r\n");
    const QString lists = deliveredFolder() + "CISEL/";
    for (const char* name : {"X_jis.def", "bzl.def", "jp.def"}) {
        const std::vector<DefinitionLine> definition = readDefinition(lists + name);
        QStringList fields, figures, texts;
        for (const DefinitionLine& line : definition) {
            fields << line.field;
            // The size already counts the current field, so the third gets 21,5 and the
            // eighteenth, where 126 wraps at 120, gets 6,5. The texts alternate, with 3K for odd
            // fields.
            figures << QString::number(fields.size() * 7 % 120) + ",5";
            texts << (fields.size() % 2 ? "3K" : " 1");
        }
        // The first arg fills %1 with the number of fields, and the second fills the other three
        // places in one pass. The bare 2 is the number of records, the figures and the texts.
        add("conversion", encoded(QString("@\n&\n%1\n%2\n2\n%3\n%4\n")
                                      .arg(fields.size())
                                      .arg(fields.join('\n'), figures.join('@'), texts.join('@'))));
    }
}

void addRateFiles(const AddSeed& add)
{
    add("rate_file", readFile(deliveredFolder() + "SORTIM/ZS_ZSort.DAT"));
    add("rate_file",
        "\xEF\xBB\xBFvek,prc,sort,n1,n2,n3,trz\r\n\"60\",\"35,5\",\"III Kulatina\",10,20,30,900\r\n"
        "250,100,VI Palivo,1,2,3,4\r\n");
}

void addTransferFiles(const AddSeed& add)
{
    const QString heading = "x40,x41,y39,x411,p17,katastr,p21_p21ch,p25,zast,hs,obm,p18,p22,p28,bos,s55\r\n";
    // A decimal comma needs quotes here because the comma also parts the cells, while 1.2 goes
    // without.
    const QString rows = "12,A,1,1,\"0,05\",67673,3K,\"0,05\",40,45,100,60,9,28,3,5\r\n"
                         "3,\"B\",2,1,1.2,999999,5B,1.2,100,45,110,90,10,0,5,21\r\n";
    // This text is pure ASCII, so its bytes say nothing of the encoding. The next one has Č and Ž,
    // whose bytes differ between UTF-8 and the code page.
    add("lcr_transfer", (heading + rows).toUtf8());
    add("lcr_transfer", encoded(heading + "7,Č,1,2,3.5,610186,0Ž,2,80,21,120,45,7,26,2,1\r\n"));
}

void addAddonFiles(const AddSeed& add)
{
    QByteArray plan = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><DATAISLH><LHC LHC_KOD=\"1\">";
    for (int group = 1; group <= 3; ++group)
        plan += "<PSK PSK_C=\"" + QByteArray::number(group) + "\"><ETZ><DRV DR_ZKR=\"SM\"/></ETZ></PSK>\r\n";
    add("line_breaks", plan + "</LHC></DATAISLH>");
    // Without any '>' there is nowhere to add a line break.
    add("line_breaks", "bez značek\r\n");
    add("addon_ini", "[QRB]\r\nDISABLE=1\r\n");
    add("addon_ini", "; poznámka\n[General]\nDISABLE=\"a, b\"\n[QRB]\nDISABLE=a,b,c\nJINY=x\n");
}

/// The first rows of the delivered tables, without their memos, which a fuzzed file can't keep beside it.
void addSortimentationTables(const AddSeed& add)
{
    const QTemporaryDir scratch;
    const QString folder = deliveredFolder() + "SORTIM/";
    for (const char* name : {"P_ORVELA_SEBUN.dbf", "X_ORVELA_102009.dbf", "sortim.dbf"}) {
        const Table whole = Table::read(folder + name);
        Fields fields = whole.fields();
        std::erase_if(fields, [](const Field& field) { return field.type == FieldType::Memo; });
        Rows rows = orderedRows(whole);
        // The smaller number keeps a short table from being padded with rows it lacks. The cast
        // gives std::min two arguments of one type.
        rows.resize(std::min<std::size_t>(rows.size(), 4));
        // Built from the fields alone, the table has no tags, so the seed needs no index beside
        // it.
        Table table(fields);
        table.appendFrom(whole.copyRows(rows));
        const QString path = scratch.filePath(name);
        table.saveAs(path);
        add("sortimentation", readFile(path));
    }
}

} // namespace

void addReaderSeeds(const AddSeed& add)
{
    addCriteria(add);
    addFstFiles(add);
    addRateFiles(add);
    addTransferFiles(add);
    addAddonFiles(add);
    addSortimentationTables(add);
}

} // namespace orvela

#include "transfers/xml_reader.h"

#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"
#include "platform/forms/system_dialogs.h"
#include "platform/tables/table.h"
#include "transfers/imported_records.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace orvela {
namespace {

constexpr qsizetype longestLine = 1024;
const char* const informationTitle = "INFORMACE";

/// What becomes of one kind of record: its definition, the end of its file's name and its element.
struct Pass {
    const char* definition;
    const char* suffix;
    const char* element;
};

constexpr Pass passes[] = {
    {"X_JIB.def", "BZ.FST", "BZL"}, {"X_JIJ.def", "JP.FST", "JP"}, {"X_JIS.def", "PP.FST", "PSK"}};

/// The elements inside a record element that give lines of their own: a stand group's storeys, and their
/// species.
QStringList recordElements(const QString& record)
{
    return record == "PSK" ? QStringList{"PSK", "ETZ", "DRV"} : QStringList{record};
}

bool isCadastralField(const QString& field)
{
    return field == "KU_NAZ" || field == "KU_KOD";
}

/// The attributes of a start tag as the file writes them, entities and all.
QHash<QString, QString> rawAttributes(QStringView tag)
{
    static const QRegularExpression attribute(R"re(\s([^\s=/>]+)\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    QHash<QString, QString> attributes;
    for (auto match = attribute.globalMatch(tag); match.hasNext();) {
        const auto found = match.next();
        attributes.insert(found.captured(1), found.hasCaptured(2) ? found.captured(2) : found.captured(3));
    }
    return attributes;
}

struct OpenElement {
    QString name;
    QHash<QString, QString> attributes;
    bool gaveLine = false; ///< itself or an element inside it
};

class RecordLines {
public:
    RecordLines(const std::vector<DefinitionLine>& definition, const CadastralNames& cadastralName)
        : definition_(definition), cadastralName_(cadastralName)
    {}

    QStringList line(const std::vector<OpenElement>& open) const
    {
        QStringList values;
        for (const DefinitionLine& field : definition_) {
            if (isCadastralField(field.field)) {
                QString code = nearest(open, "KU_KOD").value_or(nearest(open, "KATUZE_KOD").value_or("   "));
                const QString name = cadastralName_(code);
                values << (name.isEmpty() ? "Nenalezen " + code : name);
            } else {
                values << nearest(open, field.field).value_or(QString());
            }
        }
        values << QString(); // NIC
        return values;
    }

private:
    static std::optional<QString> nearest(const std::vector<OpenElement>& open, const QString& attribute)
    {
        for (auto element = open.rbegin(); element != open.rend(); ++element) {
            if (const auto found = element->attributes.find(attribute); found != element->attributes.end())
                return *found;
        }
        return std::nullopt;
    }

    const std::vector<DefinitionLine>& definition_;
    const CadastralNames& cadastralName_;
};

QString declaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(R"re(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])re");
    const auto match = declaration.match(QString::fromLatin1(bytes.left(200)));
    return match.hasMatch() ? match.captured(1).toLower() : "utf-8";
}

void informAbout(const QString& text)
{
    tell(text, informationTitle, Icon::Information);
}

} // namespace

int markerLines(const QByteArray& bytes, const std::function<void(qsizetype line, qsizetype lines)>& progress)
{
    const qsizetype lines = bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);
    int count = 0;
    qsizetype number = 0;
    for (qsizetype start = 0; start < bytes.size(); ++number) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() >= longestLine)
            count = 0;
        else if (line == "<DATAISLH>" || line == "</DATAISLH>")
            ++count;
        if (progress)
            progress(number + 1, lines);
        start = end + 1;
    }
    return count;
}

QString xmlText(const QByteArray& bytes, const QString& path)
{
    static const QByteArray utf8Mark = "\xEF\xBB\xBF";
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.mid(utf8Mark.size()));
    const QString encoding = declaredEncoding(bytes);
    if (encoding == "windows-1250" || encoding == "cp1250")
        return decoded(bytes);
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        throw FileFailure(path, "je v kódování " + encoding + ", které program nezná");
    return decoder.decode(bytes);
}

FstFile fstFromXml(const QString& text, const QString& path, const std::vector<DefinitionLine>& definition,
                   const QString& record, const CadastralNames& cadastralName)
{
    FstFile file;
    for (const DefinitionLine& field : definition)
        file.fields << field.field;
    file.fields << "NIC";

    const QStringList records = recordElements(record);
    const RecordLines lines(definition, cadastralName);
    std::vector<OpenElement> open;
    QXmlStreamReader reader(text);
    qint64 tokenStart = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView tag = QStringView(text).mid(tokenStart, reader.characterOffset() - tokenStart);
            open.push_back({reader.name().toString(), rawAttributes(tag)});
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            OpenElement& element = open.back();
            if (!element.gaveLine && records.contains(element.name) &&
                std::ranges::any_of(open, [&](const OpenElement& e) { return e.name == record; })) {
                file.records.push_back(lines.line(open));
                element.gaveLine = true;
            }
            const bool gaveLine = element.gaveLine;
            open.pop_back();
            if (!open.empty())
                open.back().gaveLine |= gaveLine;
        }
        tokenStart = reader.characterOffset();
    }
    if (reader.hasError())
        throw FileFailure(path, QString("není platný soubor XML: na řádku %1 %2")
                                    .arg(reader.lineNumber())
                                    .arg(reader.errorString().toLower()));
    return file;
}

void xml_ishl(Workspace& workspace)
{
    const auto chosen = chooseFile("Vyberte XML soubor pro import do ISLH:", workspace.pth, {"XML"});
    if (!chosen || !fileExists(*chosen))
        return informAbout("Nezadán zdrojový soubor - nelze provést.");
    const QString path = QDir::toNativeSeparators(*chosen);
    const QByteArray bytes = readFile(*chosen);

    int markers = 0;
    {
        Progress progress("Kontrola správnosti souboru XML", path);
        markers = markerLines(bytes, [&](qsizetype line, qsizetype lines) { progress.ind(lines, line); });
    }
    if (markers != 2)
        return informAbout("Formát zdrojového souboru není klasický XML - nelze převést. Pravděpodobně je v "
                           "'plovocím' tvaru QRB, zvolte konverzi XML a opakujte zadání" +
                           QString::number(markers));

    const QString text = xmlText(bytes, *chosen);
    const QString name = fileNameOf(*chosen);
    const QString stem = name.left(name.lastIndexOf('.') < 0 ? name.size() : name.lastIndexOf('.')).left(6);
    const CadastralNames cadastralName = cadastralNames(workspace);

    // Each pass is whole before any file is written, so a damaged file writes none.
    std::vector<std::pair<QString, std::optional<FstFile>>> outputs;
    for (const Pass& pass : passes) {
        const QString output = workspace.pth + stem + pass.suffix;
        const QString definitionPath = workspace.pthc + pass.definition;
        if (!fileExists(definitionPath)) {
            informAbout("Nenalezen definiční soubor");
            outputs.emplace_back(output, std::nullopt);
            continue;
        }
        Progress progress("Z XML: " + path + " do:", fileNameOf(output));
        progress.ind(1, 0);
        outputs.emplace_back(
            output, fstFromXml(text, *chosen, readDefinition(definitionPath), pass.element, cadastralName));
    }

    QStringList notWritten;
    for (const auto& [output, file] : outputs) {
        try {
            if (file) {
                writeFst(output, *file);
                continue;
            }
            removeFile(output); // an older one would be imported in its place
            notWritten << fileNameOf(output) + " (chybí definiční soubor)";
        } catch (const Failure& failure) {
            notWritten << failure.message();
        }
    }
    if (!notWritten.isEmpty())
        return tell("Import z XML: " + path + " neproběhl celý. Nebyly zapsány:\n" + notWritten.join('\n'),
                    informationTitle);
    informAbout("Import z XML: " + path + " do XML_(PP,JP,BZL).FST proběhl OK");
}

} // namespace orvela

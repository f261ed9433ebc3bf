#include "workspace/workspace.h"

#include "platform/files/file_names.h"
#include "records/code_lists.h"
#include "workspace/regulation_files.h"

#include <algorithm>

namespace orvela {
namespace {

QFont fixedFont(QFont::Weight weight)
{
    QFont font("Courier New", 10, weight);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

Workspace::Workspace(const QString& startFolder) : programFolder(asFolder(startFolder))
{
    const QJsonObject defaults{
        {"__czmodel", ""},
        {"__czdr", 1000},
        {"__czfa", 0.01},
        {"__czzz", 100},
        {"__czf1", ""},
        {"__czf2", ""},
        {"__czf3", ""},
        {"__czzdr", true},
        {"__cz_filsort", "X_ORVELA_102009.dbf"},
        {"__cz_filpod", "P_ORVELA_SEBUN.dbf"},
        {"__cz_filsortz", "ZS_ZSort.DAT"},
        {"_font", "TmsRoman"},
        {"_fonthigh", 10},
        {"_fontstyle", "N"},
        {"_fontx", "TmsRoman"},
        {"_fonthighx", 10},
        {"_fontstylex", "N"},
    };
    for (const QString& name : defaults.keys())
        variables.set(name, defaults[name]);

    for (const char* name :
         {valueCurvesFile, siteClassesFile, nonForestRatesFile, configFile, "font.mem", "pth.mem"}) {
        try {
            variables.restore(pthc + name);
        } catch (const Failure& failure) {
            damagedFiles.push_back(failure);
            configDamaged_ |= QString(name) == configFile;
        }
    }
    filsort = variables.text("__cz_filsort");
    filpod = variables.text("__cz_filpod");
    filsortz = variables.text("__cz_filsortz");
}

void Workspace::save(const QString& file, const QString& prefix, const QJsonObject& changes)
{
    SavedVariables changed = variables;
    for (const QString& name : changes.keys())
        changed.set(name, changes[name]);
    changed.save(pthc + file, prefix);
    variables = std::move(changed);
}

void Workspace::saveConfig(const QJsonObject& changes)
{
    // The file also holds the constants of the regulation, which the defaults can't replace.
    if (configDamaged_)
        throw FileFailure(pthc + configFile,
                          "je poškozen a nebude přepsán; obnovte jej a spusťte aplikaci znovu");
    save(configFile, "__cz", changes);
}

void Workspace::saveFont(const QJsonObject& changes)
{
    save("font.mem", "_font", changes);
}

void Workspace::saveFolders(const QJsonObject& changes)
{
    save("pth.mem", "_xp", changes);
}

const Regulation& Workspace::regulation()
{
    if (!regulation_)
        regulation_ = std::make_shared<const Regulation>(readRegulation(*this));
    return *regulation_;
}

QFont Workspace::viewFont() const
{
    const QString style = variables.text("_fontstylex");
    const int size = static_cast<int>(std::clamp(variables.number("_fonthighx", 10), 4.0, 72.0));
    return QFont(variables.text("_fontx"), size, style.contains('B') ? QFont::Bold : QFont::Normal,
                 style.contains('I'));
}

ViewWindow Workspace::brw() const
{
    return {30, 110, viewFont()};
}

ViewWindow Workspace::brw1() const
{
    return {21, 67, fixedFont(QFont::Bold)};
}

ViewWindow Workspace::kont() const
{
    return {30, 110, fixedFont(QFont::Normal)};
}

ViewWindow Workspace::qik() const
{
    return {22, 47, viewFont()};
}

ViewWindow Workspace::nlp() const
{
    return {20, 110, viewFont()};
}

} // namespace orvela

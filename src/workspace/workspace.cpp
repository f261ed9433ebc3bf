/*
 * Holds the state of one run: folders, saved variables and the typed settings read from them. The
 * constructor restores the saved files into `variables`, reads `settings` from these and puts them
 * back, so that the two agree from then on. Saving goes through the private `save`, which replaces
 * both together once the file is written. The regulation is read on first request and kept until
 * `forgetRegulation`. The window descriptions are built anew at each call, so those with the view
 * font follow the current settings.
 */
#include "workspace/workspace.h"

#include "platform/files/file_names.h"
#include "records/code_lists.h"
#include "workspace/regulation_files.h"

#include <QFileInfo>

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

QString installationFolder(const QString& startFolder, const QString& programFolder)
{
    const auto isInstallation = [](const QString& folder) {
        return QFileInfo(resolvedPath(asFolder(folder) + "CISEL")).isDir();
    };
    // When neither folder holds CISEL, the start folder is returned as well, so the caller gets a
    // folder but no promise that it is an installation.
    return isInstallation(startFolder) || !isInstallation(programFolder) ? startFolder : programFolder;
}

Workspace::Workspace(const QString& startFolder) : programFolder(asFolder(startFolder))
{
    for (const char* name : {valueCurvesFile, siteClassesFile, nonForestRatesFile, configFile,
                             nameOf(SettingsFile::Font).file, nameOf(SettingsFile::Folders).file}) {
        // A failure ends the restoring of one file; the loop goes on with the next. A damaged
        // `config` also sets the flag that makes `saveConfig` refuse.
        try {
            variables.restore(pthc + name);
        } catch (const Failure& failure) {
            damagedFiles.push_back(failure);
            configDamaged_ |= QString(name) == configFile;
        }
    }
    settings = Settings::from(variables);
    // Gives the variables the defaults of settings that the files lacked. Optional settings that
    // are still unknown stay out.
    for (const SettingsFile file : {SettingsFile::Config, SettingsFile::Font, SettingsFile::Folders})
        settings.putInto(variables, file);
    filsort = settings.cz_filsort;
    filpod = settings.cz_filpod;
    filsortz = settings.cz_filsortz;
}

void Workspace::save(SettingsFile file, const std::function<void(Settings&)>& change)
{
    // `change` should touch settings of this `file` only: others would reach `settings`, but
    // neither the variables nor the disk. The members are replaced last, after the steps that can
    // throw.
    Settings changed = settings;
    if (change)
        change(changed);
    SavedVariables saved = variables;
    changed.putInto(saved, file);
    saved.save(pthc + nameOf(file).file, nameOf(file).prefix);
    variables = std::move(saved);
    settings = std::move(changed);
}

void Workspace::saveConfig(const std::function<void(Settings&)>& change)
{
    // The file also holds the constants of the regulation, which the defaults can't replace.
    if (configDamaged_)
        throw FileFailure(pthc + configFile,
                          "je poškozen a nebude přepsán; obnovte jej a spusťte aplikaci znovu");
    save(SettingsFile::Config, change);
}

void Workspace::saveFont(const std::function<void(Settings&)>& change)
{
    save(SettingsFile::Font, change);
}

void Workspace::saveFolders(const std::function<void(Settings&)>& change)
{
    save(SettingsFile::Folders, change);
}

const Regulation& Workspace::regulation()
{
    // The reference returned is good until `forgetRegulation`. If reading throws, the pointer
    // stays empty and the next call reads again.
    if (!regulation_)
        regulation_ = std::make_shared<const Regulation>(readRegulation(*this));
    return *regulation_;
}

QFont Workspace::viewFont() const
{
    const QString& style = settings.fontstylex;
    // The size is held within 4 to 72 and its fraction is cut off: 10.7 gives 10, and 100 gives
    // 72.
    const int size = static_cast<int>(std::clamp(settings.fonthighx, 4.0, 72.0));
    return QFont(settings.fontx, size, style.contains('B') ? QFont::Bold : QFont::Normal,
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

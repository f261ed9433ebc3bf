#pragma once

#include "platform/files/failure.h"
#include "platform/files/saved_variables.h"
#include "platform/forms/launcher.h"
#include "platform/forms/view_window.h"
#include "workspace/settings.h"

#include <array>
#include <functional>
#include <memory>

namespace orvela {

struct Regulation;

/// The installation that a run works in: the folder that is current at the start when it is one, else the
/// folder of the program itself, as when a shortcut or the Start menu starts it elsewhere. An installation is
/// a folder that holds the code lists.
QString installationFolder(const QString& startFolder, const QString& programFolder);

/// What lives as long as one run: the folders, the settings and the loaded regulation.
/// Every folder ends with its separator.
class Workspace {
public:
    /// Derives the folders from the start folder and restores the settings and parameter files.
    explicit Workspace(const QString& startFolder);

    const QString programFolder;
    const QString pthc = programFolder + "CISEL/";        ///< code lists, registers, templates, settings
    const QString pthsr = programFolder + "SORTIM/";      ///< sortimentation and growth tables
    const QString pthv = programFolder + "VYNOS/MODELY/"; ///< yield models
    const QString pthvd = programFolder + "VYNOS/DATA/";  ///< yield data sets
    const QString ptheusr = programFolder + "USERBAK/";   ///< backups of the registers
    const QString pthb = programFolder + "INFORM/";       ///< decrees in force, documents
    const QString hlppath = programFolder + "Help/";      ///< the manual
    QString path = programFolder + "DATA/";               ///< valuation data sets
    QString pth = path;                                   ///< where imports look first
    QString ompath = programFolder + "OBR_MAP/";          ///< maps and pictures

    int row = 35;  ///< lines a page of ASCII print files; not saved
    int rows = 60; ///< the same for portrait pages

    /// What the saved-variable files hold, under their names there: the parameter arrays, and the settings as
    /// they were last read or saved.
    SavedVariables variables;

    /// The settings in use.
    Settings settings;

    // The active tables of the sortimentation, bare names in `pthsr`: the saved choices, which a command may
    // replace for the rest of the run without saving.
    QString filsort;  ///< the price list
    QString filpod;   ///< the share table
    QString filsortz; ///< the rate file of the simplified sortimentation

    /// The prices that the price-list editor carries from one species to another, for the whole run.
    std::array<double, 11> sazc{};

    /// One for each of those files that was damaged at the start and therefore left out.
    std::vector<Failure> damagedFiles;

    // Each makes the change to a copy of the settings and writes the copy's settings of its file; if that
    // fails, the settings and the file stay as they were.
    void saveConfig(const std::function<void(Settings&)>& change = {});
    void saveFont(const std::function<void(Settings&)>& change);
    void saveFolders(const std::function<void(Settings&)>& change);

    Launcher launcher;

    /// The code lists and parameters of the valuation, read when first asked for. Throws a FileFailure when
    /// one that prices depend on can't be read.
    const Regulation& regulation();

    /// After a code list or a setting of the valuation was changed.
    void forgetRegulation() { regulation_.reset(); }

    // The named windows.
    ViewWindow brw() const;  ///< code lists, the quick edit, selections
    ViewWindow brw1() const; ///< the management sets offered by the editors
    ViewWindow kont() const; ///< the area check
    ViewWindow qik() const;  ///< the fields of the constant fill
    ViewWindow nlp() const;  ///< the coefficients of non-forest stands

    /// The font of table views as the settings hold it.
    QFont viewFont() const;

private:
    void save(SettingsFile file, const std::function<void(Settings&)>& change);

    bool configDamaged_ = false;
    std::shared_ptr<const Regulation> regulation_;
};

} // namespace orvela

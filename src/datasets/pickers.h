#pragma once

#include "datasets/kinds.h"

#include <optional>

namespace orvela {

/// A dialog that lists the data sets of one kind at a time.
struct Picker {
    struct Option {
        QString caption;
        const DataSetKind* kind; ///< none greys the option
    };

    QString title;
    QString hint;
    std::vector<Option> options;
    const DataSetKind* start;            ///< the kind listed first
    const DataSetKind* listed = nullptr; ///< listed whatever option stands, which are then all greyed
    bool needsChoice = false;            ///< "OK" with nothing selected leaves the dialog open
    bool backgroundGoesBack = false;     ///< a click beside the controls acts as "Zpět"
    bool restartsWhenActive = false;     ///< whenever it becomes the active window, it lists `start` again
};

/// The chosen data set; none after "Zpět", or after "OK" with nothing selected.
std::optional<DataSetFile> pick(const Workspace& workspace, const Picker& picker);

/// The general picker, over all four kinds of valuation data sets.
std::optional<DataSetFile> fil(const Workspace& workspace, const QString& title = "Otevírání souboru",
                               const DataSetKind& start = ownData);

/// The picker of simplified data sets alone.
std::optional<DataSetFile> fil_j(const Workspace& workspace);

/// The picker of a data set to delete; none only after "Zpět".
std::optional<DataSetFile> fil_del(const Workspace& workspace, const DataSetKind& start);

/// The picker of sortimentation blocks; `imported` starts on the blocks filled by an import.
std::optional<DataSetFile> fils(const Workspace& workspace, bool imported = false);

/// Asks whether the work, such as "změnu majitele v souboru", is really to be done on the picked data set.
bool confirm(const QString& work, const DataSetFile& file);

} // namespace orvela

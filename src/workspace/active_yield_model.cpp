/*
 * Finds the yield model named in the settings, reads it and returns it only if it holds values.
 * Each way of failing gets its own message, and all of them end with the menu item where a model
 * is chosen.
 */
#include "workspace/active_yield_model.h"

#include "platform/files/file_names.h"
#include "platform/tables/table.h"
#include "records/code_lists.h"
#include "workspace/regulation_files.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

const QString whereToChoose = " Model zvolte v menu 1.9.1 \"Modely ČSH (obmýtí)\".";

} // namespace

YieldModel activeYieldModel(const Workspace& workspace)
{
    const QString name = workspace.settings.czmodel.trimmed();
    if (name.isEmpty())
        throw Failure("Není zvolen model ocenění porostu výnosovou metodou: soubor nastavení " +
                      workspace.pthc + configFile + " žádný neuvádí." + whereToChoose);
    const QString path = workspace.pthv + name;
    // Checked before reading because readYieldModel turns a missing file into an empty model,
    // which would be reported below as a damaged one.
    if (!fileExists(path))
        throw Failure("Model ocenění porostu " + path + " neexistuje." + whereToChoose);
    YieldModel model;
    try {
        model = readYieldModel(path);
    } catch (const Failure& failure) {
        // Keeps the reader's message and adds the hint.
        throw Failure(failure.message() + whereToChoose);
    }
    // Only the tags of its index say which rows belong to which group.
    if (model.empty())
        throw Failure("Model ocenění porostu " + path + " neobsahuje žádné hodnoty, nebo jeho index " +
                      indexPathOf(path) + " chybí či je poškozen." + whereToChoose);
    return model;
}

} // namespace orvela

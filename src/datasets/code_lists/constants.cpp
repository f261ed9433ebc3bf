/*
 * Shows the constants in read-only boxes and, once the form closes, switches a setting and saves
 * the configuration. The result of the form isn't looked at, so the OK button and Esc have the
 * same effect.
 */
#include "datasets/code_lists/constants.h"

#include "engine/growth_tables.h"
#include "platform/forms/form.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {

void kofkonst(Workspace& workspace)
{
    Form form("Konstanty a koeficienty");
    const auto shown = [&](const QString& name, double value, int decimals) -> Box& {
        // `value` is copied into the inner lambda, as the box calls it after this one has
        // returned.
        return form.box(shownNumber([value] { return value; }, 7, decimals)).named(name).readOnly();
    };
    const auto setting = [&](const QString& name, std::optional<double> value) -> Box& {
        // A constant missing from the settings is shown as 0.
        return shown(name, value.value_or(0), 3);
    };
    const Settings& settings = workspace.settings;
    form.add(aligned({
        {"Hodnota pro výpočet věkového koeficientu lesního porostu \"Kv\" :", setting("czkp", settings.czkp)},
        {hint("Kv = [1 - (u - a)] . 0,005")},
        {"Koeficient prodejnosti lesního pozemku :", setting("czkx", settings.czkx)},
        {"Koeficient prodejnosti lesního porostu:", setting("czkx", settings.czkx)},
        {"Koeficient srážky na kůru pro jehličnaté dřeviny:", shown("coniferBark", coniferBarkFactor, 5)},
        {"Koeficient srážky na kůru pro listnaté dřeviny:", shown("broadleafBark", broadleafBarkFactor, 5)},
        {"Koeficient těžebních ztrát:", setting("cztz", settings.cztz)},
    }));
    form.addButtons({form.okButton()});
    form.onEscape([&] { form.finish(); });
    form.run();

    // The setting is changed before the regulation is forgotten and the configuration saved, so
    // that both steps come after the new value.
    workspace.settings.czak = "A";
    workspace.forgetRegulation();
    workspace.saveConfig();
}

} // namespace orvela

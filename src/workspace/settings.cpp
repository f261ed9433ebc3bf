/*
 * Maps the members of Settings to named variables in the program's saved files. One table,
 * settingFields, drives both directions: from fills a Settings out of the variables, and putInto
 * writes back the members that belong to one file. Since the members differ in type, each is
 * reached through a variant of member pointers and std::visit.
 */
#include "workspace/settings.h"

#include "platform/files/saved_variables.h"
#include "records/code_lists.h"

namespace orvela {
namespace {

using S = Settings;
using enum SettingsFile;

// Each entry joins the variable's saved name, the member and the file it is kept in. A setting
// without an entry here is neither loaded nor saved. The names in each group begin with the prefix
// that nameOf gives for that file.
const SettingField settingFields[] = {
    {"__czmodel", &S::czmodel, Config},
    {"__cz_filsort", &S::cz_filsort, Config},
    {"__cz_filpod", &S::cz_filpod, Config},
    {"__cz_filsortz", &S::cz_filsortz, Config},
    {"__czkp", &S::czkp, Config},
    {"__czkx", &S::czkx, Config},
    {"__cztz", &S::cztz, Config},
    {"__czak", &S::czak, Config},
    {"__czcsu", &S::czcsu, Config},
    {"__czdr", &S::czdr, Config},
    {"__czfa", &S::czfa, Config},
    {"__czzz", &S::czzz, Config},
    {"__czf1", &S::czf1, Config},
    {"__czf2", &S::czf2, Config},
    {"__czf3", &S::czf3, Config},
    {"__czzdr", &S::czzdr, Config},
    {"_fontx", &S::fontx, Font},
    {"_fonthighx", &S::fonthighx, Font},
    {"_fontstylex", &S::fontstylex, Font},
    {"_fonthighy", &S::fonthighy, Font},
    {"_font", &S::font, Font},
    {"_fonthigh", &S::fonthigh, Font},
    {"_fontstyle", &S::fontstyle, Font},
    {"_xps", &S::xps, Folders},
    {"_xpd", &S::xpd, Folders},
    {"_xpo", &S::xpo, Folders},
    {"_xpe", &S::xpe, Folders},
    {"_xpv", &S::xpv, Folders},
    {"_xpa", &S::xpa, Folders},
};

// Strips std::optional from a member's type, so that an optional double and a plain double are
// read by the same branch of typed.
template <class T>
struct Plain {
    using Type = T;
};

template <class T>
struct Plain<std::optional<T>> {
    using Type = T;
};

/// A variable of another type than the member's counts as absent.
template <class T>
std::optional<T> typed(const QJsonValue& value)
{
    // No conversion is tried: the text "5" for a double member gives nothing, not 5.
    if constexpr (std::is_same_v<T, QString>)
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    else if constexpr (std::is_same_v<T, double>)
        return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
    else
        return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

} // namespace

SettingsFileName nameOf(SettingsFile file)
{
    switch (file) {
    case Config:
        return {configFile, "__cz"};
    case Font:
        return {"font.mem", "_font"};
    case Folders:
        break;
    }
    // Stands after the switch so that every path returns a value; Folders reaches it by its break.
    return {"pth.mem", "_xp"};
}

std::span<const SettingField> Settings::fields()
{
    return settingFields;
}

Settings Settings::from(const SavedVariables& variables)
{
    Settings settings;
    for (const SettingField& field : settingFields) {
        std::visit(
            [&](auto member) {
                auto& setting = settings.*member;
                using T = typename Plain<std::remove_cvref_t<decltype(setting)>>::Type;
                // When the variable is absent or of another type, the member keeps its default,
                // and an optional one stays as Settings initialises it.
                if (const auto value = typed<T>(variables.value(field.name)))
                    setting = *value;
            },
            field.member);
    }
    return settings;
}

void Settings::putInto(SavedVariables& variables, SettingsFile file) const
{
    for (const SettingField& field : settingFields) {
        // Saving one file leaves the variables of the others alone.
        if (field.file != file)
            continue;
        std::visit(
            [&](auto member) {
                const auto& setting = this->*member;
                // Tells optional members from plain ones at compile time. An unset optional is not
                // written, so a value already held under that name stays; a plain member is
                // written even when it is empty.
                if constexpr (requires { setting.has_value(); }) {
                    if (setting)
                        variables.set(field.name, *setting);
                } else {
                    variables.set(field.name, setting);
                }
            },
            field.member);
    }
}

} // namespace orvela

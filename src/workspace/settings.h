#pragma once

#include <QString>

#include <optional>
#include <span>
#include <variant>

namespace orvela {

class SavedVariables;

/// The files of the code-list folder that hold the settings.
enum class SettingsFile { Config, Font, Folders };

struct SettingsFileName {
    const char* file;
    const char* prefix; ///< that the names of all its settings begin with
};

SettingsFileName nameOf(SettingsFile file);

struct Settings;

/// Ties a member of `Settings` to its name in its file. The member's initial value is its default; an
/// optional member has none, and is written only once it is known.
struct SettingField {
    using Member = std::variant<QString Settings::*, double Settings::*, bool Settings::*,
                                std::optional<QString> Settings::*, std::optional<double> Settings::*>;

    const char* name;
    Member member;
    SettingsFile file;
};

/// Every saved setting, declared once: a member here, with its default, and its line in `fields()`.
struct Settings {
    // In the file `config`.
    QString czmodel; ///< the active yield model: its file in the model folder, or empty
    QString cz_filsort = "X_ORVELA_102009.dbf"; ///< the price list of the sortimentation
    QString cz_filpod = "P_ORVELA_SEBUN.dbf";   ///< the share table
    QString cz_filsortz = "ZS_ZSort.DAT";       ///< the rate file of the simplified sortimentation
    std::optional<double> czkp;                 ///< the rate of the age coefficient Kv
    std::optional<double> czkx;                 ///< the saleability coefficient
    std::optional<double> cztz;                 ///< the coefficient of felling losses
    std::optional<QString> czak;                ///< "A" once the constants have been shown: Kv then applies
    std::optional<QString> czcsu;               ///< the address of the statistics office's prices
    // Read by nothing; kept, because the file has always held them.
    double czdr = 1000;
    double czfa = 0.01;
    double czzz = 100;
    QString czf1, czf2, czf3;
    bool czzdr = true;

    // In the file `font`: the font of table views, and one that nothing reads.
    QString fontx = "TmsRoman";
    double fonthighx = 10;
    QString fontstylex = "N"; ///< N, or B and I for bold and italic
    std::optional<QString> fonthighy;
    QString font = "TmsRoman";
    double fonthigh = 10;
    QString fontstyle = "N";

    // In the file `pth`: the folders and programs of the settings dialog; none has a default of its own.
    std::optional<QString> xps; ///< where imports look first
    std::optional<QString> xpd; ///< the valuation data sets
    std::optional<QString> xpo; ///< maps and pictures
    std::optional<QString> xpe; ///< the office programs
    std::optional<QString> xpv; ///< the viewer of pictures
    std::optional<QString> xpa; ///< the viewer of PDF documents

    static std::span<const SettingField> fields();

    /// The defaults, with whatever the variables hold of the right type in their place.
    static Settings from(const SavedVariables& variables);

    /// Puts the settings of one file into the variables, the known ones.
    void putInto(SavedVariables& variables, SettingsFile file) const;
};

/// The name of a setting in its file, such as "__czmodel".
template <class T>
const char* nameOf(T Settings::*member)
{
    for (const SettingField& field : Settings::fields()) {
        if (field.member == SettingField::Member(member))
            return field.name;
    }
    return "";
}

} // namespace orvela

#pragma once

#include "platform/basics/record_field.h"

#include <QHash>
#include <QString>

namespace orvela {

class Workspace;

/// An owner or tenant: one record of the register `majitele`.
struct Owner {
    std::string ico;   ///< the key that records name their owner by
    std::string nazev; ///< name
    std::string cp;    ///< number of the expert report
    std::string ulice; ///< street
    std::string obec;  ///< town
    std::string psc;   ///< postcode
    std::string tel;   ///< telephone
    int podil = 0;     ///< share, %

    static std::span<const RecordField<Owner>> fields();
};

/// The owner register as it was when this was made. A missing register knows nobody.
class Owners {
public:
    explicit Owners(const Workspace& workspace);

    /// The first owner with that key, whatever the case of its letters; a blank one for a blank or unknown
    /// key.
    const Owner& of(const std::string& ico) const;

private:
    QHash<QString, Owner> byKey_;
};

} // namespace orvela

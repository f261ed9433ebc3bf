#pragma once

#include "datasets/kinds.h"
#include "platform/forms/messages.h"

#include <optional>

namespace orvela {

/// The rule for a typed name: it stays in its folder and has no dot, since the index is named by what stands
/// before the first dot; with `refusingBlanks` it has no blanks inside either.
Verdict checkName(const QString& name, bool refusingBlanks = false);

/// The name dialog of a new file: the name typed after the prefix, which may not leave the folder nor hide
/// an extension, and with `refusingBlanks` may have no blanks inside; none after "Zpět".
std::optional<QString> askNewName(const QString& title, const QString& prefix, bool refusingBlanks = false);

/// The name dialog of a new data set; none after "Zpět".
std::optional<DataSetFile> fil_new(const Workspace& workspace, const DataSetKind& kind,
                                   const QString& title = "Založení souboru");

/// Asks for the owner and the plan, and only then writes the data set with its first record. An existing one
/// is replaced only when the user agrees; `shownName` names it in that question.
void createDataSet(Workspace& workspace, const DataSetFile& file, const QString& shownName);

/// Menu 4.1.2: asks for the name, the owner and the plan, and only then writes the data set with its first
/// record.
void new_fil(Workspace& workspace, const DataSetKind& kind);

/// Makes `target` of the non-forest records of `source`, with a blank header, and returns how many they are.
int new_filnp(const DataSetFile& target, const DataSetFile& source);

/// Menu 3.6: starts a data set of non-forest stands from the land of another data set.
void copy_nlp(Workspace& workspace);

} // namespace orvela

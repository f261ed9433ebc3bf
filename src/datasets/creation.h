#pragma once

#include "datasets/kinds.h"
#include "platform/forms/messages.h"

#include <optional>

namespace orvela {

/// What a name may not hold besides the rule of every name; a yield data set's own part may not hold the
/// caret that parts it from its model's name.
enum class NameMarks { Plain, WithCaret };

/// The rule for every name that the user types for a file, the blanks around it dropped: it is not empty, it
/// stays in its folder, it has no dot, since the index is named by what stands before the first dot, and it
/// has no blanks inside. The reason when it breaks the rule, else none.
std::optional<QString> nameRefusal(const QString& typed, NameMarks marks = NameMarks::Plain);

/// The same rule as a verdict of a dialog.
Verdict checkName(const QString& name);

/// The name dialog of a new file: the name typed after the prefix, by the rule of every name; none after
/// "Zpět".
std::optional<QString> askNewName(const QString& title, const QString& prefix);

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

/*
 * Builds one dialog, a file list beside a column of kinds, and turns the selected file into a
 * DataSetFile. The named pickers only fill in a Picker description; pick does the work for all of
 * them. Inside it the index of the chosen kind is the shared state: the option buttons change it,
 * and both the list and the result are derived from it.
 */
#include "datasets/pickers.h"

#include "platform/forms/file_list.h"
#include "platform/forms/form.h"
#include "platform/forms/options.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace orvela {
namespace {

const char* const openingHint =
    "Vyberte jeden soubor v adresáři. Chcete-li soubor otevřít, zvolte OK, jinak Zpět.";

Picker::Option optionOf(const DataSetKind& kind)
{
    return {kind.caption, &kind};
}

std::vector<Picker::Option> allKinds()
{
    return {optionOf(ownData), optionOf(importedData), optionOf(nonForestStands), optionOf(simplifiedData)};
}

// The mask is what separates kinds that share a folder: a prefix "#" lists "#*.dbf".
QString maskOf(const DataSetKind& kind)
{
    return kind.prefix + "*.dbf";
}

/// Runs a step whenever the window that it watches becomes the active one.
class OnActivation : public QObject {
public:
    // The window becomes the parent of this object and deletes it, so callers create it with new
    // and keep no pointer.
    OnActivation(QWidget& window, std::function<void()> step) : QObject(&window), step_(std::move(step))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            step_();
        // The event is only observed; returning false lets the window handle it as usual.
        return false;
    }

private:
    std::function<void()> step_;
};

/// A kind's access key sends the keys into the list at once. A Tab just after it, by which the user would go
/// into the list himself, leaves them there: it would take them on to the kinds, where Down chooses no file.
class TabIntoList : public QObject {
public:
    explicit TabIntoList(QWidget& list) : QObject(&list), list_(list) {}

    void arm()
    {
        // armed_ is true just while the filter is installed, so choosing several kinds in a row
        // installs it once. It sits on the application because the next key may go to whichever
        // widget has the focus.
        if (!std::exchange(armed_, true))
            qApp->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The first key press of whatever sort disarms the filter, so a later Tab moves the focus
        // normally.
        qApp->removeEventFilter(this);
        armed_ = false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // True swallows the key. That happens only to a plain Tab while the list has the focus;
        // Shift+Tab and other keys pass through.
        return key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier &&
               list_.window()->focusWidget() == &list_;
    }

private:
    QWidget& list_;
    bool armed_ = false;
};

} // namespace

std::optional<DataSetFile> pick(const Workspace& workspace, const Picker& picker)
{
    QStringList captions;
    // Stays 0 if no option has the starting kind, so unless `listed` is set, the option at that
    // index must have a kind.
    int chosen = 0;
    for (const Picker::Option& option : picker.options) {
        if (option.kind == picker.start)
            chosen = static_cast<int>(captions.size());
        captions << option.caption;
    }
    // Evaluated anew at each call, so it follows `chosen` as the user changes it. A `listed` kind
    // overrides the options altogether.
    const auto kind = [&]() -> const DataSetKind& {
        return picker.listed ? *picker.listed : *picker.options[chosen].kind;
    };

    Form form(picker.title);
    auto& list = form.make<FileList>(workspace.*kind().folder, maskOf(kind()));
    list.onActivated([&] { form.finish(); });
    auto& kinds = form.make<Options>(captions, chosen);
    const auto listKind = [&] { list.setFolder(workspace.*kind().folder, maskOf(kind())); };
    auto* tabIntoList = new TabIntoList(list);
    kinds.returnsFocusTo(list).onChosen([&] {
        listKind();
        tabIntoList->arm();
    });
    // An option without a kind cannot be chosen, which keeps kind() from dereferencing a null
    // pointer.
    for (int index = 0; index < captions.size(); ++index)
        kinds.option(index).setEnabled(!picker.listed && picker.options[index].kind != nullptr);
    if (picker.backgroundGoesBack)
        form.onBackgroundClick([&] { form.finish(false); });
    if (picker.restartsWhenActive) {
        const int start = chosen;
        new OnActivation(form, [&, start] {
            // With the starting kind still chosen there is nothing to restore, as when the dialog
            // first becomes active.
            if (chosen == start)
                return;
            chosen = start;
            // The index was changed from code, so the buttons have to be brought into line with it
            // before the list is.
            kinds.refresh();
            listKind();
        });
    }

    form.add(picker.hint);
    form.add(across({list, kinds}));
    // Refusing without a message keeps the dialog open until a file is selected or the user goes
    // back.
    form.addOkBack(
        [&] { return picker.needsChoice && list.selectedFiles().isEmpty() ? refuse() : accept(); });
    // Without needsChoice, "OK" can arrive here with an empty selection, which counts as going
    // back.
    if (!form.run() || list.selectedFiles().isEmpty())
        return std::nullopt;
    return DataSetFile(workspace, kind(), list.selectedFiles().first());
}

std::optional<DataSetFile> fil(const Workspace& workspace, const QString& title, const DataSetKind& start)
{
    return pick(workspace, {.title = title,
                            .hint = openingHint,
                            .options = allKinds(),
                            .start = &start,
                            .backgroundGoesBack = true});
}

std::optional<DataSetFile> fil_j(const Workspace& workspace)
{
    // The first three options have no kind and are shown greyed; the start matches the fourth, so
    // `chosen` becomes 3.
    return pick(
        workspace,
        {.title = "Otevírání souboru",
         .hint = openingHint,
         .options = {{ownData.caption}, {importedData.caption}, {"Data do 1 ha "}, optionOf(simplifiedData)},
         .start = &simplifiedData});
}

std::optional<DataSetFile> fil_del(const Workspace& workspace, const DataSetKind& start)
{
    return pick(workspace,
                {.title = "Odstranění souborů",
                 .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor zrušit, zvolte OK, jinak Zpět.",
                 .options = allKinds(),
                 .start = &start,
                 .needsChoice = true});
}

std::optional<DataSetFile> fils(const Workspace& workspace, bool imported)
{
    return pick(workspace, {.title = "Otevírání souboru sortimentačního bloku",
                            .hint = openingHint,
                            .options = {{ownBlocks.caption, &ownBlocks},
                                        {importedBlocks.caption, &importedBlocks},
                                        {"&Nelesní porost", nullptr},
                                        {"&Zjednodušeně", nullptr}},
                            .start = imported ? &importedBlocks : &ownBlocks,
                            .restartsWhenActive = true});
}

bool confirm(const QString& work, const DataSetFile& file)
{
    return inf("Budete opravdu provádět " + work + ": " + file.name() + " ?");
}

} // namespace orvela

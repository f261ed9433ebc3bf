/*
 * Runs the owner form and hands back keys as plain strings, so that they outlast the table they
 * came from. One form serves two callers: majitele takes the owner on which the cursor stood at
 * the end, majchng the one picked in the list. Removal in the form leaves the record in the table,
 * marked as deleted, until closeAndBackUp packs it. The list can be switched between names and
 * keys, and its order changes with it.
 */
#include "datasets/registers/owner_register.h"

#include "datasets/registers/register.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/look.h"
#include "platform/reports/printouts.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

/// How the list shows the owners.
struct ListMode {
    const char* field;
    const char* heading;
    const char* tag;
    QColor ground;
};

// A mode pairs the shown field with the index tag that sorts by it, so both must be changed
// together. The tags have to be among those of ownerRegister.
constexpr ListMode byName{"nazev", "Vlastníci / Nájemci", "maj_n", QColor(0xf0, 0xf9, 0xee)};
constexpr ListMode byKey{"ico", "Identifikace vlastníka", "maj_c", colours::entered};

/// The keys of the owners that the form was left with.
struct Outcome {
    QString current;
    QString picked;
};

class OwnerForm : public Form {
public:
    OwnerForm(const Workspace& workspace, Table& table)
        : Form("Registr majitelů v aplikaci ORVELA    (editace, založení, rušení, výběr)"), owners_(table),
          list_(make<Grid>(owners_, Columns{{byName.field}}))
    {
        // The pick is kept apart from the cursor, because the form must tell an owner chosen in
        // the list from the one it merely stands on.
        const auto pick = [this] { picked_ = owners_.current(); };
        list_.sized(14, 42).onMoved(pick).onClicked(pick).onActivated([this, pick] {
            pick();
            finish();
        });
        showList(byName);
        // This comes after showList has set the order, so the form opens on the first owner by
        // name.
        owners_.first();

        add(across({list_, down({framed("Data Vlastníci / Nájemci", boxes()), stretch, counter()})}));
        addButtons({
            button("&Přidat", [this] { addOwner(); }),
            button("&Zrušit", [this] { removeOwner(); }),
            button("Př&epni", [this] { showList(mode_ == &byName ? byKey : byName); }),
            button(Picture::Printer, "Tisk",
                   [&] { previewLayoutBeside(*this, workspace.pthc, "majitel", table, owners_.rows()); }),
            button("&OK / Vyber", [this] { finish(); }),
        });
        // Leaving with false makes choose return an empty picked key. The current key is returned
        // all the same, and edits already made are not undone.
        onEscape([this] { finish(false); });
    }

    Outcome choose()
    {
        const bool confirmed = run();
        return {keyOf(owners_.current()), confirmed ? keyOf(picked_) : QString()};
    }

private:
    static QString keyOf(std::optional<Row> owner)
    {
        // A picked owner may have been removed since. Its row still exists, as nothing is packed
        // while the form is open, but it must not be handed out as a choice.
        return owner && !owner->isDeleted() ? owner->text("ico") : QString();
    }

    QLayout& boxes()
    {
        const auto field = [this](const char* name) -> Box& { return box(bound(owners_, name)); };
        // Kept because addOwner puts the focus here, so that typing a new owner starts with the
        // key.
        firstBox_ = &field("ico");
        return aligned({
            {"Identifikace / IČ", *firstBox_},
            {"Majitel", field("nazev")},
            {"Číslo posudku", field("cp")},
            {"Ulice", field("ulice")},
            {"Město", field("obec")},
            {"PSČ", field("psc")},
            {"Telefon", field("tel")},
            {"Podíl %", field("podil")},
        });
    }

    QLayout& counter()
    {
        // This is the record's place in the table, not in the sorted list: the row with index 0
        // shows 1, wherever the order puts it. Without a current record it shows 0.
        const auto number = [this] { return owners_.current() ? owners_.current()->index() + 1 : 0; };
        // The count is copied when the form is built, so adding or removing owners does not change
        // it.
        const auto count = [atOpening = owners_.table().count()] { return atOpening; };
        return across({"Záznam č.:", box(shownNumber(number, 5)).named("recn"), "/",
                       box(shownNumber(count, 5)).named("recc"), stretch});
    }

    void showList(const ListMode& mode)
    {
        mode_ = &mode;
        owners_.setOrder(mode.tag);
        list_.setColumns({{.field = mode.field, .heading = mode.heading, .width = 40}});
        QPalette tinted = list_.palette();
        tinted.setColor(QPalette::Base, mode.ground);
        // Both colours are set, or every other row would keep its old ground in a list with
        // alternating colours.
        tinted.setColor(QPalette::AlternateBase, mode.ground);
        list_.setPalette(tinted);
        focus(list_);
    }

    void addOwner()
    {
        owners_.append();
        refresh(); // in an empty register the boxes take no focus
        focus(*firstBox_);
    }

    void removeOwner()
    {
        owners_.remove();
        if (!owners_.goToRow(0))
            owners_.first();
        focus(list_);
    }

    // Must stay declared before list_, which is built on it: members are initialized in the order
    // of their declaration.
    Cursor owners_;
    Grid& list_;
    Box* firstBox_ = nullptr;
    const ListMode* mode_ = nullptr;
    std::optional<Row> picked_;
};

Outcome editOwners(const Workspace& workspace)
{
    Table table = ownerRegister.open(workspace);
    // The form is a temporary, so it and its cursor are gone at the end of this statement, before
    // the table is packed and closed.
    const Outcome outcome = OwnerForm(workspace, table).choose();
    ownerRegister.closeAndBackUp(workspace, table);
    return outcome;
}

} // namespace

QString majitele(const Workspace& workspace)
{
    return editOwners(workspace).current;
}

QString majchng(const Workspace& workspace)
{
    return editOwners(workspace).picked;
}

} // namespace orvela

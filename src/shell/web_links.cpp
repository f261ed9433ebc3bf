#include "shell/web_links.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/look.h"
#include "platform/forms/memo_box.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QLabel>

namespace orvela {
namespace {

const char* const notesLabel = "Poznámky k navigaci (odkazy):";

Table emptyLinks()
{
    return Table({{"tag", FieldType::Character, 100},
                  {"url", FieldType::Character, 250},
                  {"use", FieldType::Logical, 1},
                  {"plk", FieldType::Memo, 10}});
}

QString linksPath(const Workspace& workspace)
{
    return workspace.pthc + "URL.dbf";
}

bool isProtected(const Cursor& links)
{
    return links.current() && links.current()->flag("use");
}

void colourByProtection(Form& form, QWidget& widget, const Cursor& links)
{
    form.onRefresh([&widget, &links] {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Text,
                         isProtected(links) ? QColor(0x00, 0x00, 0x90) : QColor(0x00, 0x78, 0x00));
        widget.setPalette(palette);
    });
}

/// Opens the current link in the browser, and waits until the user is back.
void intrx(const Workspace& workspace, const Cursor& links)
{
    const auto link = links.current();
    if (!link)
        return;
    const QUrl address = QUrl::fromUserInput(link->text("url").trimmed());
    if (address.isValid() && workspace.launcher.browse(address))
        tell("Návrat z URL: " + link->text("tag").trimmed() + " do ORVELA", "NÁVRAT Z URL");
    else
        tell("Nepodařilo se spustit Internet Explorer", "Chyba");
}

QComboBox& addressList(Form& form, Cursor& links)
{
    auto& list = form.adopt(*new QComboBox);
    list.setObjectName("url");
    list.setFocusPolicy(Qt::StrongFocus);
    list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const int row : links.rows())
        list.addItem(links.table()[row].text("url"));
    QObject::connect(&list, &QComboBox::currentIndexChanged, &form, [&form, &links](int position) {
        form.guarded([&] {
            form.passGate(); // the mouse wheel turns the list while the notes are being typed
            links.moveTo(position);
            form.refresh();
        });
    });
    return list;
}

void addLink(Cursor& links)
{
    links.append([&](int row) { links.table().set(row, "use", false); });
}

void removeLink(Cursor& links)
{
    if (!links.current() || isProtected(links))
        return;
    links.remove();
    links.table().pack();
    links.reload();
    links.first();
    if (links.count() == 0)
        addLink(links);
}

QLayout& recordButtons(Form& form, Cursor& links)
{
    const auto number = [&] { return links.current() ? links.position() + 1 : 0; };
    return across({"Aktuální záznam / počet záznamů:", form.box(shownNumber(number, 4)).named("rec"), "/",
                   form.box(shownNumber([&] { return links.count(); }, 4)).named("recc"), stretch,
                   form.button(Picture::First, "První", [&] { links.first(); }),
                   form.button(Picture::Previous, "Předchozí", [&] { links.previous(); }),
                   form.button(Picture::Next, "Další", [&] { links.next(); }),
                   form.button(Picture::Last, "Poslední", [&] { links.last(); })});
}

/// The button, and Esc, that end a form whose boxes write the table: what was typed last is stored too.
QPushButton& endButton(Form& form, const QString& caption)
{
    form.onEscape([&form] {
        if (form.passGate())
            form.finish();
    });
    return form.button(caption, [&form] { form.finish(); });
}

} // namespace

void url_seek(Workspace& workspace)
{
    Table table = fileExists(linksPath(workspace)) ? Table::open(linksPath(workspace)) : emptyLinks();
    Cursor links(table);

    Form form("Výběr odkazu a přechod na webové stránky");
    QComboBox& addresses = addressList(form, links);
    auto& notes = form.make<MemoBox>(bound(links, "plk"));
    QPushButton& open = form.button(Picture::Web, "OK", [&] { intrx(workspace, links); });
    form.setDefault(open);
    colourByProtection(form, notes, links);

    form.add(hint("Vyberte příslušný odkaz na webovou stránku a zadejte OK (ikona Webu)"));
    form.add(addresses);
    form.add(form.box(bound(links, "tag")).readOnly().wide(70));
    form.add(down({notesLabel, notes}));
    form.addButtons({open, endButton(form, "&KONEC")});
    form.run();
    table.close();
}

void url_inp(Workspace& workspace)
{
    if (!fileExists(linksPath(workspace)))
        emptyLinks().saveAs(linksPath(workspace));
    Table table = Table::open(linksPath(workspace));
    Cursor links(table);

    Form form("Přidání, editace a rušení URL navigace (uživatelské webové odkazy)");
    Box& name = form.box(bound(links, "tag")).wide(70);
    colourByProtection(form, name, links);
    form.add(
        down({"Návěští / název odkazu:", name, "Zadejte adresu webové stránky (např. https://www.cuzk.cz/):",
              form.box(bound(links, "url")).wide(70), notesLabel, form.make<MemoBox>(bound(links, "plk"))}));
    form.add(recordButtons(form, links));

    const auto add = [&] {
        addLink(links);
        form.refresh();
        form.focus(name);
    };
    form.addButtons({form.button("&Přidej", add), form.button("&Test URL", [&] { intrx(workspace, links); }),
                     form.button("&Zruš záznam", [&] { removeLink(links); }), endButton(form, "&Ukončení")});
    form.run();
    table.close();
}

} // namespace orvela

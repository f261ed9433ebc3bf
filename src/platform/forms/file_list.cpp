#include "platform/forms/file_list.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace orvela {
namespace {

/// Holds where a folder's entry leads; a file's entry has none.
constexpr int targetRole = Qt::UserRole;

/// The style's rows are as high as the letters, and the mark of a name would cut the underscore of "P_".
class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, option.fontMetrics.height() / 4);
    }
};

} // namespace

FileList::FileList(Form& form, const QString& folder, const QString& mask, Folders folders)
    : QListWidget(&form), folder_(folder), mask_(mask), folders_(folders)
{
    setSelectionMode(ExtendedSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RoomyRows(this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this, &form](const QListWidgetItem* item) {
        form.guarded([&] {
            if (!enterFolder(item) && activated_)
                activated_();
        });
    });
    reload();
}

bool FileList::setMask(const QString& mask)
{
    return setFolder(folder_, mask);
}

bool FileList::setFolder(const QString& folder, const QString& mask)
{
    if (folder == folder_ && mask == mask_)
        return false;
    folder_ = folder;
    mask_ = mask;
    reload();
    return true;
}

void FileList::reload()
{
    clear();
    addItems(filesMatching(folder_, mask_));
    if (count() > 0)
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect); // what Enter would open
    if (folders_ == Folders::Hidden)
        return;

    const QDir folder(resolvedPath(folder_));
    if (!folder.isRoot())
        addFolder("..", QDir::cleanPath(folder.absoluteFilePath("..")));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::LocaleAware))
        addFolder(name, folder.absoluteFilePath(name));
    if (const QFileInfoList drives = QDir::drives(); drives.size() > 1) {
        for (const QFileInfo& drive : drives)
            addFolder(drive.path().left(2), drive.path());
    }
}

void FileList::addFolder(const QString& caption, const QString& path)
{
    auto* item = new QListWidgetItem('[' + caption + ']', this);
    item->setData(targetRole, asFolder(path));
    item->setForeground(colours::forest);
}

bool FileList::enterFolder(const QListWidgetItem* item)
{
    if (!item || !item->data(targetRole).isValid())
        return false;
    folder_ = item->data(targetRole).toString();
    reload();
    return true;
}

QStringList FileList::selectedFiles() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected() && !item(row)->data(targetRole).isValid())
            names << item(row)->text();
    }
    return names;
}

FileList& FileList::onActivated(std::function<void()> step)
{
    activated_ = std::move(step);
    return *this;
}

bool FileList::handleKey(const QKeyEvent& key)
{
    const bool nothingSelected = selectedItems().isEmpty();
    if (isEnter(key))
        return !nothingSelected && enterFolder(currentItem());
    // Qt would skip the first entry, which is current though not selected.
    const bool selects = key.key() == Qt::Key_Down || key.key() == Qt::Key_Up || key.key() == Qt::Key_Home;
    if (!nothingSelected || (!selects && key.key() != Qt::Key_End))
        return false;
    setCurrentRow(selects ? 0 : count() - 1, QItemSelectionModel::ClearAndSelect);
    return true;
}

QSize FileList::sizeHint() const
{
    return {widthOfCharacters(*this, 44), 16 * fontMetrics().lineSpacing()};
}

} // namespace orvela

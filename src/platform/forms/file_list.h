#pragma once

#include "platform/forms/control.h"

#include <QListWidget>

#include <functional>

namespace orvela {

class Form;

/// The files of a folder that match a mask. The first file is selected at first, so that Enter opens it;
/// where there is none, the arrows and Home select.
class FileList : public QListWidget, public Control {
public:
    /// Whether the list also offers the parent folder, subfolders and drives; Enter or a double-click goes
    /// there.
    enum class Folders { Hidden, Offered };

    FileList(Form& form, const QString& folder, const QString& mask, Folders folders = Folders::Hidden);

    const QString& folder() const { return folder_; }

    /// Returns whether the mask is a new one, for which the folder was read again.
    bool setMask(const QString& mask);

    /// Lists another folder by the mask; returns whether either is new.
    bool setFolder(const QString& folder, const QString& mask);

    /// Reads the folder again.
    void reload();

    /// Bare names, in the order of the list.
    QStringList selectedFiles() const;

    /// A double-click on a file.
    FileList& onActivated(std::function<void()> step);

    bool handleKey(const QKeyEvent& key) override;
    QSize sizeHint() const override;

private:
    void addFolder(const QString& caption, const QString& path);
    bool enterFolder(const QListWidgetItem* item);

    QString folder_;
    QString mask_;
    Folders folders_;
    std::function<void()> activated_;
};

} // namespace orvela

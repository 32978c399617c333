/*
 * Shows a picker for a folder (or a file, when options.include_files is set) and returns the
 * chosen path, or "" when nothing is chosen. When a dialog responder is installed it answers
 * instead of a window. The optional callback receives the open QFileDialog as its browser widget.
 * browser_select and browser_set_status cast that widget back to QFileDialog and do nothing for
 * any other widget.
 */
#include "platform/folder_browser.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

QString browse_folder(QWidget* owner, const QString& title, const FolderBrowseOptions& options,
                      const FolderBrowseCallback& callback) {
    if (has_dialog_responder()) {
        DialogQuestion q;
        q.kind = DialogQuestion::Kind::Folder;
        q.prompt = title;
        q.title = title;
        q.init_dir = options.start_folder;
        const DialogAnswer a = ask_responder(q);
        return a.accepted ? a.text : QString();
    }
    // A QFileDialog needs a widget application, so under a plain QCoreApplication this returns "",
    // as for a cancel.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return QString();

    QFileDialog dialog(owner ? owner : question_owner(), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(options.include_files ? QFileDialog::ExistingFile : QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, !options.include_files);
    dialog.setSizeGripEnabled(options.new_style);
    if (!options.start_folder.isEmpty() && QFileInfo(options.start_folder).isDir())
        dialog.setDirectory(options.start_folder);
    if (callback) {
        // The lambda captures the dialog and the callback by reference, which holds because exec()
        // below keeps this call on the stack until the dialog closes.
        QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog,
                         [&dialog, &callback](const QString& path) {
                             callback(&dialog, BrowserSelectionChanged, path);
                         });
        // BrowserInitialised comes before exec(), so the callback can select a folder and set a
        // status text before the user gets to choose.
        callback(&dialog, BrowserInitialised, QString());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

void browser_select(QWidget* browser, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(browser);
    if (!dialog || path.isEmpty()) return;
    const QFileInfo info(path);
    if (info.isDir()) {
        dialog->setDirectory(path);
    } else {
        dialog->setDirectory(info.absolutePath());
        dialog->selectFile(info.fileName());
    }
}

void browser_set_status(QWidget* browser, const QString& text) {
    auto* dialog = qobject_cast<QFileDialog*>(browser);
    if (!dialog) return;
    dialog->setLabelText(QFileDialog::LookIn, text);
}

} // namespace platform

#pragma once
// The folder browser: the user picks a folder (or, when files are listed too,
// a file). A dialog responder is asked with Kind::Folder, the title as prompt
// and title, and the start folder as init_dir; its accepted text is the
// choice, a refused answer is a cancel.

#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct FolderBrowseOptions {
    QString start_folder;       // selected when the browser opens ("" = its own choice)
    bool include_files = false; // list files too
    bool new_style = false;     // the resizable browser
};

// Notifications a browser callback receives: the browser has opened (path "")
// and the selection changed (path = the newly selected item).
enum FolderBrowseEvent : int { BrowserInitialised = 1, BrowserSelectionChanged = 2 };

// Called with the browser window, the event and the selected path.
using FolderBrowseCallback = std::function<int(QWidget* browser, int event, const QString& path)>;

// Shows the browser; returns the chosen path, "" when cancelled.
QString browse_folder(QWidget* owner, const QString& title, const FolderBrowseOptions& options,
                      const FolderBrowseCallback& callback = {});

// What a callback may do with the browser it was given: select a folder, and
// show a status text (the browser's label line).
void browser_select(QWidget* browser, const QString& path);
void browser_set_status(QWidget* browser, const QString& text);

} // namespace platform

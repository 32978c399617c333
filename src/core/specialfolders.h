#pragma once
// Module specialfolders: the shell's special folders, the folder browser, and
// creating and deleting folder trees.

#include <QString>
#include <cstdint>

class QWidget;

// The folder (followed by one NUL character) that the folder browser selects
// when it opens.
inline QString g_browse_start_folder;

namespace specialfolders {

// Special-folder numbers in use.
constexpr int kPersonal = 5;      // the user's documents
constexpr int kAppData = 26;      // the user's application data
constexpr int kProgramFiles = 38; // where programs are installed

// The path of a special folder, "" for a number this system does not know.
QString get_special_folder(int folder);

// True when the path names an existing file (not a folder).
bool file_exists(const QString& path);

// Asks for a folder; flags 0 means 1 (file-system folders only). The owner is
// not used. "" when cancelled.
QString browse_for_folder(QWidget* owner, const QString& title, int flags);

// Asks for a folder (or, with include_files, a file too) with the start
// folder selected; "" when nothing was chosen.
QString browse_for_folder_from(QWidget* owner, const QString& start_folder, const QString& title,
                               bool include_files, bool new_style);

// The browser's callback: selects g_browse_start_folder when the browser
// opens (message 1) and shows the selected path as the browser's status
// (message 2). Always 0.
int browse_callback(QWidget* browser, int message, const QString& item, std::intptr_t data);

// A procedure's address, unchanged.
std::intptr_t procedure_address(std::intptr_t address);

// Creates every missing folder along the path ("\" or "/" separated). False
// when a folder could not be created.
bool make_folder_path(const QString& path);

// Deletes a folder with everything in it, hidden and read-only entries
// included, depth first. True when the folder is gone afterwards (also when
// it was not there); false when something could not be deleted.
bool delete_folder_tree(const QString& folder);

} // namespace specialfolders

/*
 * Maps special-folder numbers to the platform's folder paths, runs the platform folder browser,
 * and creates or deletes folder trees. Paths are first rewritten with "/" separators, so both path
 * functions treat "\" and "/" alike. The browser-with-start-folder path stores the start folder in
 * g_browse_start_folder, and browse_callback reads it back when the browser reports it has opened.
 * Folder creation walks the path's prefixes from the first folder name onward. Deletion recurses
 * depth first and removes links as entries, never following them.
 */
#include "core/specialfolders.h"

#include "platform/folder_browser.h"
#include "platform/special_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace specialfolders {

namespace {
// Browse flags of the platform's folder browser.
constexpr int kFileSystemOnly = 1;
constexpr int kStatusText = 4;
constexpr int kNewStyle = 64;
constexpr int kIncludeFiles = 16384;

// Example: "C:\a\b" becomes "C:/a/b"; first_name_start and the prefix walk then only need to look
// for "/".
QString with_slashes(QString path) {
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// QFileInfo::exists is false for a link whose target is missing, so the isSymLink check makes such
// a dangling link count as present too.
bool something_at(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Where the first folder name of a path begins: after "C:\", after
// "\\server\share\", or after the leading "/" of an absolute path.
qsizetype first_name_start(const QString& path) {
    // A network path: for "//srv/data/a/b", server_end is 5 and share_end is 10, so the first
    // folder name starts at 11 ("a"). Without a share separator the whole path is treated as the
    // server part and nothing is walked.
    if (path.startsWith(QLatin1String("//"))) {
        const qsizetype server_end = path.indexOf(QLatin1Char('/'), 2);
        if (server_end < 0) return path.size();
        const qsizetype share_end = path.indexOf(QLatin1Char('/'), server_end + 1);
        return share_end < 0 ? path.size() : share_end + 1;
    }
    // "C:/x" gives 3; a relative path gives 0, so its first prefix is its first name.
    if (path.size() >= 3 && path[1] == QLatin1Char(':') && path[2] == QLatin1Char('/')) return 3;
    if (path.startsWith(QLatin1Char('/'))) return 1;
    return 0;
}
} // namespace

QString get_special_folder(int folder) {
    switch (folder) {
    case kPersonal:
        return platform::documents_folder();
    case kAppData:
        return platform::app_data_folder();
    case kProgramFiles:
        return platform::program_files_folder();
    default:
        return QString();
    }
}

bool file_exists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString browse_for_folder(QWidget* owner, const QString& title, int flags) {
    // Only the include-files and new-style bits reach the browser options; any other bit has no
    // effect here.
    if (flags == 0) flags = kFileSystemOnly;
    platform::FolderBrowseOptions options;
    options.include_files = (flags & kIncludeFiles) != 0;
    options.new_style = (flags & kNewStyle) != 0;
    return platform::browse_folder(owner, title, options);
}

QString browse_for_folder_from(QWidget* owner, const QString& start_folder, const QString& title,
                               bool include_files, bool new_style) {
    int flags = include_files ? kIncludeFiles | kStatusText | kFileSystemOnly
                              : kStatusText | kFileSystemOnly;
    // Adding works like OR here because kNewStyle is not among the bits set just above.
    if (new_style) flags += kNewStyle;

    platform::FolderBrowseOptions options;
    options.include_files = (flags & kIncludeFiles) != 0;
    options.new_style = (flags & kNewStyle) != 0;
    platform::FolderBrowseCallback callback;
    if (!start_folder.isEmpty()) {
        // The NUL is appended here and cut off again in browse_callback before the folder is
        // selected.
        g_browse_start_folder = start_folder + QChar(0);
        options.start_folder = start_folder;
        // The callback is only installed when there is a start folder; without one, the browser
        // opens with its own default selection.
        callback = [](QWidget* browser, int message, const QString& item) {
            return browse_callback(browser, message, item, procedure_address(0));
        };
    }
    return platform::browse_folder(owner, title, options, callback);
}

int browse_callback(QWidget* browser, int message, const QString& item, std::intptr_t) {
    // The stored folder is cut at its first NUL, so only the part before the appended terminator
    // is selected.
    if (message == platform::BrowserInitialised) {
        QString start = g_browse_start_folder;
        const qsizetype nul = start.indexOf(QChar(0));
        if (nul >= 0) start.truncate(nul);
        platform::browser_select(browser, start);
    } else if (message == platform::BrowserSelectionChanged && !item.isEmpty()) {
        platform::browser_set_status(browser, item);
    }
    return 0;
}

std::intptr_t procedure_address(std::intptr_t address) {
    return address;
}

// Example: "C:\a\b" becomes "C:/a/b", the walk starts at 3, and the prefixes "C:/a" and "C:/a/b"
// are each created if absent. An entry of any kind already at the full path returns true at once.
bool make_folder_path(const QString& path) {
    const QString p = with_slashes(path);
    if (p.isEmpty()) return false;
    if (something_at(p)) return true;
    qsizetype pos = first_name_start(p);
    while (pos < p.size()) {
        qsizetype end = p.indexOf(QLatin1Char('/'), pos);
        if (end < 0) end = p.size();
        const QString prefix = p.left(end);
        // A prefix that already exists is skipped; a mkdir failure on any missing level stops the
        // walk with false.
        if (!prefix.isEmpty() && !something_at(prefix) && !QDir().mkdir(prefix)) return false;
        pos = end + 1;
    }
    // The last check makes the result true only when a folder, not a file, now stands at the path.
    return QFileInfo(p).isDir();
}

bool delete_folder_tree(const QString& folder) {
    const QString f = with_slashes(folder);
    const QFileInfo self(f);
    if (f.isEmpty()) return false;
    // A path with nothing at it counts as deleted, so a repeated call still returns true.
    if (!self.exists() && !self.isSymLink()) return true;
    // A link to a folder is removed itself; what it points at is not ours.
    if (self.isSymLink() || !self.isDir()) return QFile::remove(f);

    QDir dir(f);
    // The owner needs write and search rights on a folder to empty it.
    QFile::setPermissions(f, QFile::permissions(f) | QFile::ReadOwner | QFile::WriteOwner |
                                 QFile::ExeOwner);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            // ok comes second so that the recursive delete still runs after an earlier failure;
            // with ok first, && would skip the remaining entries.
            ok = delete_folder_tree(entry.filePath()) && ok;
        } else {
            ok = QFile::remove(entry.filePath()) && ok;
        }
    }
    // rmdir is tried even after a failure, and it fails while any entry is left, so a partial
    // delete returns false.
    return QDir().rmdir(f) && ok;
}

} // namespace specialfolders

#pragma once
// The recent-file list and the file-name helpers.

#include <QString>
#include <array>

// The four most recent data files, entry 0 the newest, indexed
// [column][entry]: g_recent_files[0][i] the full path, g_recent_files[1][i]
// its file name. The main window loads and stores it (settings section
// "files").
inline std::array<std::array<QString, 4>, 2> g_recent_files{};

namespace algmeen {

// Puts the path at the top of the recent-file list, moving the others down
// (the oldest drops out). Nothing happens for an empty path, a backup copy
// (a path holding "kup\backup_" or "kup/backup_") or a path already listed
// (exact comparison; the list keeps its order).
void add_recent_file(const QString& path);

// The text after the last "\" or "/"; "" when there is none.
QString file_name_of_path(const QString& path);

// The text made safe as a file name: control characters, " * / : < = > ? @
// \ ^ ` and every character from "{" on (all non-ASCII included) are
// removed, each "." becomes "_"; blanks stay.
QString clean_file_name(const QString& text);

} // namespace algmeen

#pragma once
// Files the program writes for itself and hands to another program (a map
// page for the browser, a sound for the player): never in the shared
// temporary folder, where another user could read them or plant a link under
// their fixed names, but in a folder of the user's own.

#include <QByteArray>
#include <QString>

namespace platform {

// The user's own folder for such files, made when missing and kept readable
// by the user alone: a folder of the program inside the user's runtime folder,
// or inside the cache folder when the system has no runtime folder. "" when
// it cannot be made.
QString private_folder();

// The path of `name` inside private_folder() ("" when there is none).
QString private_file_path(const QString& name);

// Writes `bytes` as the whole file `path`: through a temporary file renamed
// over the old one, so a link found under that name is replaced and never
// followed; the file is the user's alone. False when any step fails.
bool write_private_file(const QString& path, const QByteArray& bytes);

} // namespace platform

/*
 * Finds the user's special folders through QStandardPaths and QDir. The documents and
 * application-data folders pass through existing(), which creates a missing folder and gives ""
 * when it cannot. The program-files folder is derived from the program's own folder.
 */
#include "platform/special_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString existing(const QString& path) {
    if (path.isEmpty()) return QString();
    // An empty location, or one that mkpath cannot create, gives "" rather than a path that is not
    // there.
    if (!QDir(path).exists() && !QDir().mkpath(path)) return QString();
    return QDir::cleanPath(path);
}

QString program_dir() {
    // applicationDirPath needs an application object, so without one the current working folder is
    // used.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}
} // namespace

QString documents_folder() {
    return existing(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString app_data_folder() {
    return existing(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString program_folder() {
    return QDir::cleanPath(program_dir());
}

QString program_files_folder() {
    QDir dir(program_folder());
    // Two steps up, so /opt/vendor/product gives /opt. At the root cdUp fails and the loop stops,
    // so / stays /.
    for (int i = 0; i < 2; ++i)
        if (!dir.cdUp()) break;
    return QDir::cleanPath(dir.absolutePath());
}

QString temp_folder() {
    return QDir::cleanPath(QDir::tempPath());
}

} // namespace platform

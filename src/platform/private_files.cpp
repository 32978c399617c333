#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

QString private_folder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) return QString();
    const QString folder = base + QStringLiteral("/velk-dv1");
    if (!QDir().mkpath(folder)) return QString();
    if (!QFile::setPermissions(folder, kOwnerOnly | QFile::ExeOwner)) return QString();
    return folder;
}

QString private_file_path(const QString& name) {
    const QString folder = private_folder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

bool write_private_file(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    // The save file would write through a link to its target: a link under
    // the name goes first, and the rename puts a file of its own in place.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform

#pragma once
// A file's bytes as they are on disk ("" when it cannot be read): what tests
// compare a saved or untouched file against.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_support

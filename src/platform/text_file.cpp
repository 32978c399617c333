#include "platform/text_file.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

// Windows-1252 0x80-0x9F; the unassigned bytes keep their own code points.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QByteArray with_crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += to_ansi(line);
        out += "\r\n";
    }
    return out;
}

bool failed(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Opens a new file with a short name in `target`'s folder for writing. A
// name of that form that exists already is passed over.
bool open_temporary(QFile& temp, const QFileInfo& target, QString* error) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp.setFileName(target.absolutePath() + QStringLiteral("/.velk-save-") +
                         QString::number(QRandomGenerator::global()->generate(), 16) +
                         QStringLiteral(".tmp"));
        // Created new, so the folder's usual rules set its mode.
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!temp.exists()) return failed(error, temp.errorString());
    }
    return failed(error, temp.errorString());
}

// The whole text goes to a temporary file beside the target, which then
// takes the target's name in one step: a crash or a full disk never leaves
// half a file. The temporary name is short whatever the target's length, so
// a name that fits the file system's limit can always be written again.
bool save_bytes(const QString& path, const QByteArray& bytes, QString* error) {
    QFileInfo target(path);
    // A link keeps pointing where it did: the file it names takes the text.
    if (target.isSymLink() && target.exists()) target = QFileInfo(target.canonicalFilePath());
    QFile temp;
    if (!open_temporary(temp, target, error)) return false;
    const auto give_up = [&](const QString& why) {
        temp.close();
        temp.remove();
        return failed(error, why);
    };
    if (target.exists()) temp.setPermissions(QFile::permissions(target.absoluteFilePath()));
    // The final flush can fail on a full disk: such a file never replaces
    // the old one.
    if (temp.write(bytes) != bytes.size() || !temp.flush()) return give_up(temp.errorString());
#if defined(Q_OS_WIN)
    _commit(temp.handle());
#else
    ::fsync(temp.handle());
#endif
    temp.close();
    std::error_code replaced;
    std::filesystem::rename(QFileInfo(temp).filesystemAbsoluteFilePath(),
                            target.filesystemAbsoluteFilePath(), replaced);
    if (replaced) return give_up(QString::fromLocal8Bit(replaced.message()));
    return true;
}

QString strip_line_end(QByteArray bytes) {
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    return from_ansi(bytes);
}

} // namespace

int ansi_code(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] == u) return 0x80 + i;
    return -1;
}

QChar ansi_char(int code) {
    code &= 0xFF;
    return (code >= 0x80 && code <= 0x9F) ? QChar(kHighTable[code - 0x80]) : QChar(code);
}

QString from_ansi(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *dst++ = (b >= 0x80 && b <= 0x9F) ? QChar(kHighTable[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray to_ansi(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        const int code = ansi_code(c);
        out += code < 0 ? '?' : static_cast<char>(code);
    }
    return out;
}

bool read_lines(const QString& path, QStringList& lines) {
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0) end = all.size();
        lines << strip_line_end(all.mid(start, end - start));
        start = end + 1;
    }
    return true;
}

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
    return save_bytes(path, with_crlf(lines), error);
}

bool write_text(const QString& path, const QString& text, QString* error) {
    return save_bytes(path, to_ansi(text), error);
}

bool write_bytes(const QString& path, const QByteArray& bytes, QString* error) {
    return save_bytes(path, bytes, error);
}

bool append_lines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray bytes = with_crlf(lines);
    return file.write(bytes) == bytes.size() && file.flush();
}

LineReader::LineReader(const QString& path) : file_(path) {
    (void)file_.open(QIODevice::ReadOnly); // is_open() tells the caller
}

bool LineReader::next(QString& line) {
    line.clear();
    if (!file_.isOpen() || file_.atEnd()) return false;
    line = strip_line_end(file_.readLine());
    return true;
}

bool LineReader::at_end() const {
    return !file_.isOpen() || file_.atEnd();
}

} // namespace platform

#pragma once
// HPE favourites lists: another maker's software stores a favourites list as
// a gzip file whose every byte is combined by exclusive-or with 0x0C. These
// routines take that wrapping off in the program (no outside unpacker), so
// the list can be imported as the plain ".hpd" file it holds.

#include <QByteArray>
#include <QString>

namespace hpe {

// The byte every HPE byte is combined with.
inline constexpr char kHpeKey = 0x0C;
// The largest unpacked list accepted; a file that claims more is refused
// rather than filling the memory.
inline constexpr qsizetype kMaxUnpacked = 64 * 1024 * 1024;
// The largest HPE file read at all: a favourites list packs to a few hundred
// kilobytes, so anything near this is some other file, refused unread.
inline constexpr qint64 kMaxPacked = 16 * 1024 * 1024;

struct Unpacked {
    bool ok = false;
    QByteArray data; // the unpacked content when ok
    QString error;   // why not, when not ok
};

// The most the unpacker is handed at once: its input count is 32 bits, so
// longer data goes in by parts.
inline constexpr qint64 kUnpackPart = 1LL << 30;

// Unpacks gzip data (one member or several in a row), of any length, handing
// it to the unpacker `part` bytes at a time.
Unpacked gunzip(const QByteArray& gz, qint64 part = kUnpackPart);
// Takes the exclusive-or off (in the bytes handed over), then unpacks.
Unpacked unpack_hpe(QByteArray hpe_bytes);

// The ".hpd" file a ".hpe" file converts to: the extension replaced, whatever
// its case; ".hpd" appended to a name without that extension.
QString hpd_path_for(const QString& hpe_path);

// Reads the HPE file (refusing one above kMaxPacked unread) and writes the
// unpacked list to `hpd_path` through a temporary file that replaces a file
// of that name only once the whole list is written and flushed. False with
// the reason in `error` when it could not; an existing file is then as it
// was.
bool convert_hpe_file(const QString& hpe_path, const QString& hpd_path, QString* error);

} // namespace hpe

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

struct Unpacked {
    bool ok = false;
    QByteArray data; // the unpacked content when ok
    QString error;   // why not, when not ok
};

// Unpacks gzip data (one member or several in a row).
Unpacked gunzip(const QByteArray& gz);
// Takes the exclusive-or off, then unpacks.
Unpacked unpack_hpe(const QByteArray& hpe_bytes);

// The ".hpd" file a ".hpe" file converts to: the extension replaced, whatever
// its case; ".hpd" appended to a name without that extension.
QString hpd_path_for(const QString& hpe_path);

// Reads the HPE file and writes the unpacked list to `hpd_path` (replacing a
// file of that name only when the whole list was unpacked). False with the
// reason in `error` when it could not.
bool convert_hpe_file(const QString& hpe_path, const QString& hpd_path, QString* error);

} // namespace hpe

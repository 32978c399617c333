/*
 * Takes the exclusive-or wrapping off an HPE favourites list, inflates the gzip data inside it,
 * and writes the result as an ".hpd" file. convert_hpe_file reads the file within the size limit
 * and passes the bytes to unpack_hpe, which undoes the exclusive-or and calls gunzip. gunzip feeds
 * zlib in bounded parts and gathers output in 64 KB steps. On any failure the output is dropped
 * and a reason is returned.
 */
#include "mainwindow/hpe_unpack.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <zlib.h>

namespace hpe {

Unpacked gunzip(const QByteArray& gz, qint64 part) {
    Unpacked out;
    // Eighteen bytes is the smallest a gzip member can be (a 10-byte header plus an 8-byte
    // trailer). Anything shorter, or anything without the 1f 8b magic, is refused before zlib is
    // set up.
    if (gz.size() < 18 || static_cast<unsigned char>(gz[0]) != 0x1f ||
        static_cast<unsigned char>(gz[1]) != 0x8b) {
        out.error = QStringLiteral("not a gzip file");
        return out;
    }
    z_stream zs{};
    // 16 + MAX_WBITS: a gzip wrapper, not a raw zlib stream.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
        out.error = QStringLiteral("unpacker not available");
        return out;
    }
    // A part of 0 or less becomes 1, and one above kUnpackPart is capped. For example, part 4 on
    // 10 input bytes feeds 4, 4, then 2.
    part = std::clamp<qint64>(part, 1, kUnpackPart);
    const char* next = gz.constData();
    qint64 left = gz.size();
    // Refills zlib's input only once the previous part is fully used, so no unread byte is
    // skipped.
    const auto feed = [&] {
        if (zs.avail_in != 0 || left == 0) return;
        // The cast cannot truncate, because part is at most 2^30 after the clamp.
        const uInt size = static_cast<uInt>(std::min(left, part));
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
        zs.avail_in = size;
        next += size;
        left -= size;
    };
    char buffer[64 * 1024];
    int rc = Z_OK;
    while (true) {
        feed();
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // Only the bytes inflate actually wrote are appended: the buffer size minus what is left
        // unused.
        out.data.append(buffer, static_cast<qsizetype>(sizeof buffer - zs.avail_out));
        // The limit is checked after each append, so memory use stops growing at most one buffer
        // past kMaxUnpacked.
        if (out.data.size() > kMaxUnpacked) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_STREAM_END) {
            // Further members follow when input is left over.
            if (zs.avail_in == 0 && left == 0) break;
            // Input left after a member's end starts a fresh member on the same stream. Bytes that
            // are not a gzip header then make inflate fail, and the file counts as damaged.
            if (inflateReset(&zs) != Z_OK) break;
            continue;
        }
        // With no input left and room still in the buffer, inflate has nothing more to work on, so
        // the stream can never end.
        if (zs.avail_in == 0 && left == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR; // the file ends inside the stream
            break;
        }
    }
    inflateEnd(&zs);
    if (rc == Z_STREAM_END) {
        out.ok = true;
    } else {
        // Partial output is discarded, so a caller never sees half a list.
        out.data.clear();
        out.error = rc == Z_MEM_ERROR ? QStringLiteral("the unpacked list is too large")
                                      : QStringLiteral("the file is damaged or incomplete");
    }
    return out;
}

// Taken by value, so the exclusive-or changes only this copy and the caller's bytes stay as they
// were.
Unpacked unpack_hpe(QByteArray hpe_bytes) {
    for (char& c : hpe_bytes)
        c = static_cast<char>(c ^ kHpeKey);
    return gunzip(hpe_bytes);
}

QString hpd_path_for(const QString& hpe_path) {
    // The case-insensitive test maps "list.HPE" to "list.hpd", while "list" becomes "list.hpd".
    if (hpe_path.endsWith(QLatin1String(".hpe"), Qt::CaseInsensitive))
        return hpe_path.left(hpe_path.size() - 4) + QStringLiteral(".hpd");
    return hpe_path + QStringLiteral(".hpd");
}

bool convert_hpe_file(const QString& hpe_path, const QString& hpd_path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString too_large = QStringLiteral("the file is larger than %1 MB, far larger than "
                                             "any favourites list")
                                  .arg(kMaxPacked / (1024 * 1024));
    // The size on disk is checked first, so an oversized file is refused without being opened.
    if (QFileInfo(hpe_path).size() > kMaxPacked) return fail(too_large);
    QFile in(hpe_path);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + hpe_path);
    // A file that grows while it is read stops at the limit too.
    QByteArray packed = in.read(kMaxPacked + 1);
    const bool read_failed = in.error() != QFileDevice::NoError;
    in.close();
    if (read_failed) return fail(QStringLiteral("cannot read ") + hpe_path);
    if (packed.size() > kMaxPacked) return fail(too_large);
    const Unpacked list = unpack_hpe(std::move(packed));
    if (!list.ok) return fail(list.error);
    if (!platform::write_bytes(hpd_path, list.data))
        return fail(QStringLiteral("cannot write ") + hpd_path +
                    QStringLiteral(" (the disk may be full, or the folder may not allow "
                                   "writing)"));
    return true;
}

} // namespace hpe

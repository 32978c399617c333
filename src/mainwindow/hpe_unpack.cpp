#include "mainwindow/hpe_unpack.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

namespace hpe {

Unpacked gunzip(const QByteArray& gz) {
    Unpacked out;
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
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    zs.avail_in = static_cast<uInt>(gz.size());
    char buffer[64 * 1024];
    int rc = Z_OK;
    while (true) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.data.append(buffer, static_cast<qsizetype>(sizeof buffer - zs.avail_out));
        if (out.data.size() > kMaxUnpacked) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_STREAM_END) {
            // Further members follow when input is left over.
            if (zs.avail_in == 0) break;
            if (inflateReset(&zs) != Z_OK) break;
            continue;
        }
        if (zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR; // the file ends inside the stream
            break;
        }
    }
    inflateEnd(&zs);
    if (rc == Z_STREAM_END) {
        out.ok = true;
    } else {
        out.data.clear();
        out.error = rc == Z_MEM_ERROR ? QStringLiteral("the unpacked list is too large")
                                      : QStringLiteral("the file is damaged or incomplete");
    }
    return out;
}

Unpacked unpack_hpe(const QByteArray& hpe_bytes) {
    QByteArray gz = hpe_bytes;
    for (char& c : gz)
        c = static_cast<char>(c ^ kHpeKey);
    return gunzip(gz);
}

QString hpd_path_for(const QString& hpe_path) {
    if (hpe_path.endsWith(QLatin1String(".hpe"), Qt::CaseInsensitive))
        return hpe_path.left(hpe_path.size() - 4) + QStringLiteral(".hpd");
    return hpe_path + QStringLiteral(".hpd");
}

bool convert_hpe_file(const QString& hpe_path, const QString& hpd_path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QFile in(hpe_path);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + hpe_path);
    const Unpacked list = unpack_hpe(in.readAll());
    in.close();
    if (!list.ok) return fail(list.error);
    QSaveFile out(hpd_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(list.data) != list.data.size() ||
        !out.commit())
        return fail(QStringLiteral("cannot write ") + hpd_path);
    return true;
}

} // namespace hpe

#include "receiver/gssi_list.h"

#include "core/csv_fields.h"

#include <QRegularExpression>

namespace gssi_list {

std::vector<Entry> parse_reply(const QString& reply, bool favourites) {
    const QString head = favourites ? QStringLiteral("TK FAA") : QStringLiteral("TK GSA");
    const int width = favourites ? 40 : 27;
    std::vector<Entry> entries;
    for (int p = 0; p < reply.size(); ++p) {
        if (!QStringView(reply).mid(p).startsWith(head)) continue;
        const QString window = reply.mid(p, width);
        if (window.contains(QStringLiteral("---"))) continue;
        bool ok = false;
        const int n = window.mid(6, 3).toInt(&ok);
        if (!ok || n < 0 || n + 1 > kRows) continue;
        Entry e;
        e.row = n + 1;
        if (const int id = static_cast<int>(window.indexOf(QStringLiteral(" ID"))); id >= 0) {
            e.id = window.mid(id + 3, 10);
            e.has_id = true;
        }
        if (const int li = static_cast<int>(window.indexOf(QStringLiteral(" LI"))); li >= 0) {
            e.monitor = window.mid(li + 3, 1);
            e.has_monitor = true;
        }
        if (favourites) {
            if (const int tt = static_cast<int>(window.indexOf(QStringLiteral(" TT"))); tt >= 0) {
                QString name = window.mid(tt + 3);
                // The window may run on into the next record: the name ends
                // at its line end.
                const int end = static_cast<int>(name.indexOf(QRegularExpression("[\r\n]")));
                if (end >= 0) name.truncate(end);
                e.name = name;
                e.has_name = true;
            }
        }
        entries.push_back(e);
    }
    return entries;
}

QString id_digits(const QString& id) {
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    if (!ok || n < 0) return id;
    return QString::number(n).rightJustified(10, QLatin1Char('0'));
}

QString gssi_line(const QString& id, const QString& monitor) {
    return QStringLiteral("TK GSX001 ID") + id_digits(id) + QStringLiteral(" LT") + monitor;
}

QString favourite_line(const QString& id, const QString& monitor, const QString& name) {
    return QStringLiteral("TK FAX001 ID") + id_digits(id) + QStringLiteral(" LT") + monitor +
           QStringLiteral(" TT") + name.left(12);
}

QStringList file_lines(const std::vector<FileRow>& rows) {
    QStringList lines{QStringLiteral("[GSSI],index,id,monitor,tag")};
    for (const FileRow& r : rows)
        lines << QStringLiteral("GSSI,") + QString::number(r.row - 1) + QLatin1Char(',') + r.id +
                     QLatin1Char(',') + r.monitor + QLatin1Char(',') + r.name;
    return lines;
}

std::vector<FileRow> read_file_lines(const QStringList& lines) {
    std::vector<FileRow> rows;
    for (int k = 1; k < lines.size() && k <= kRows; ++k) {
        const QString& line = lines[k];
        if (!line.contains(QStringLiteral("GSSI,"))) continue;
        rows.push_back({k, algmeen::csv_field_unquoted(line, 2),
                        algmeen::csv_field_unquoted(line, 3),
                        algmeen::csv_field_unquoted(line, 4)});
    }
    return rows;
}

} // namespace gssi_list

/*
 * Turns the receiver's GSSI and favourites list replies, made of "TK GSA" and "TK FAA" records,
 * into entries, and works out which entry numbers are missing and whether the list reached its
 * end. It also checks an identity, name or monitor value before it is written, and builds the "TK
 * GSX"/"TK FAX" lines that write them. Both parse_reply and read_list scan records through
 * for_each_record; read_list adds the bookkeeping that unread_text puts into words. A CSV form of
 * the rows is written by file_lines and read back by read_file_lines.
 */
#include "receiver/gssi_list.h"

#include "core/csv_fields.h"
#include "core/field_cleaners.h"
#include "receiver/receiver_command.h"

#include <QRegularExpression>

#include <algorithm>

namespace gssi_list {

namespace {

bool all_digits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool has_control(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

namespace {

enum class Record { Empty, Read, Unreadable };

// Runs `take(n, kind, entry)` for every record of the reply: every position
// where a window of 27 (GSSI) or 40 (favourites) characters, cut at its
// record's line end, begins with the head and carries an entry number.
template <typename Take> void for_each_record(const QString& reply, bool favourites, Take take) {
    // The head is six characters, so the entry number is the three characters after it. For
    // example "TK GSA039 ..." is entry 39 and becomes row 40.
    const QString head = favourites ? QStringLiteral("TK FAA") : QStringLiteral("TK GSA");
    const int width = favourites ? 40 : 27;
    static const QRegularExpression line_end(QStringLiteral("[\\r\\n]"));
    // Every position is tried, not just line starts, so a record that follows other text on the
    // same line is still found.
    for (int p = 0; p < reply.size(); ++p) {
        if (!QStringView(reply).mid(p).startsWith(head)) continue;
        // A record ends at its line end: the window never runs on into the
        // next record, whose text would otherwise be read as this one's.
        QString window = reply.mid(p, width);
        if (const qsizetype end = window.indexOf(line_end); end >= 0) window.truncate(end);
        bool ok = false;
        const int n = window.mid(6, 3).toInt(&ok);
        // Numbers outside 0..kRows-1, or not numeric at all, are skipped without counting as a
        // record.
        if (!ok || n < 0 || n + 1 > kRows) continue;
        Entry e;
        e.row = n + 1;
        // A record the reply stops inside (no line end after it) is cut:
        // what it holds so far is no value of the receiver's.
        if (reply.indexOf(line_end, p) < 0) {
            take(n, Record::Unreadable, e);
            continue;
        }
        // A "---" in the window marks an empty entry. It still counts as having come, but it gives
        // no Entry to parse_reply.
        if (window.contains(QStringLiteral("---"))) {
            take(n, Record::Empty, e);
            continue;
        }
        // A record is read only whole: the identity's ten digits and the
        // monitor flag (and, in the favourites list, the name's field). A
        // record cut inside, even one with its line end, holds no value.
        const int id = static_cast<int>(window.indexOf(QStringLiteral(" ID")));
        const int li = static_cast<int>(window.indexOf(QStringLiteral(" LI")));
        const int tt = favourites ? static_cast<int>(window.indexOf(QStringLiteral(" TT"))) : -1;
        const QString digits = id < 0 ? QString() : window.mid(id + 3, 10);
        const QString monitor = li < 0 ? QString() : window.mid(li + 3, 1);
        // The ten digits must be followed by the window's end or a blank. So "ID12345678901"
        // (eleven digits) is unreadable instead of being cut down to ten.
        const bool id_whole = digits.size() == 10 && all_digits(digits) &&
                              (window.size() == id + 13 || window[id + 13] == u' ');
        if (!id_whole || !all_digits(monitor) ||
            (favourites && tt < 0)) {
            take(n, Record::Unreadable, e);
            continue;
        }
        e.id = digits;
        e.has_id = true;
        e.monitor = monitor;
        e.has_monitor = true;
        if (favourites) {
            const QString name = window.mid(tt + 3);
            // A name holding control characters leaves has_name false, but the identity and
            // monitor are still read.
            if (!has_control(name)) {
                e.name = name;
                e.has_name = true;
            }
        }
        take(n, Record::Read, e);
    }
}

// "entry 5", "entries 5 and 9", "entries 5, 9 and 12".
QString entry_numbers(const std::vector<int>& numbers) {
    QStringList shown;
    for (const int n : numbers)
        shown << QString::number(n);
    // With {5, 9, 12} the last number is taken off, giving "entries 5, 9 and 12"; a single number
    // gives "entry 5".
    if (shown.size() == 1) return QStringLiteral("entry ") + shown[0];
    const QString last = shown.takeLast();
    return QStringLiteral("entries ") + shown.join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           last;
}

} // namespace

std::vector<Entry> parse_reply(const QString& reply, bool favourites) {
    std::vector<Entry> entries;
    for_each_record(reply, favourites, [&entries](int, Record kind, const Entry& e) {
        if (kind == Record::Read) entries.push_back(e);
    });
    return entries;
}

bool list_ended(const QString& reply, bool favourites) {
    // The closing line is whole once its line end came.
    if (!reply.endsWith(QLatin1Char('\n')) && !reply.endsWith(QLatin1Char('\r'))) return false;
    static const QRegularExpression line_end(QStringLiteral("[\\r\\n]+"));
    const QStringList lines = reply.split(line_end, Qt::SkipEmptyParts);
    if (lines.isEmpty()) return false;
    const QString last = lines.last().trimmed();
    if (last == QLatin1String("OK")) return true;
    // The head with no entry number: "TK GSA ---". An empty entry
    // ("TK GSA039 ---") is no end.
    const QString head = favourites ? QStringLiteral("TK FAA") : QStringLiteral("TK GSA");
    // Only the head followed by just "---" ends the list. For "TK GSA039 ---" the rest is "039
    // ---", so an empty entry 39 is not taken as the end.
    return last.startsWith(head) && last.mid(head.size()).trimmed() == QLatin1String("---");
}

ListRead read_list(const QString& reply, bool favourites) {
    ListRead read;
    std::vector<bool> came(kRows, false);
    for_each_record(reply, favourites, [&](int n, Record kind, const Entry& e) {
        read.records = true;
        // last is the highest entry number seen. Numbers above it are never listed as unread; a
        // list cut short shows up through ended instead.
        read.last = std::max(read.last, n);
        if (kind == Record::Unreadable) return;
        // Unreadable records count as not having come, so they appear in unread along with numbers
        // that never appeared at all.
        came[static_cast<std::size_t>(n)] = true;
        if (kind == Record::Read) read.entries.push_back(e);
    });
    read.ended = list_ended(reply, favourites);
    for (int n = 0; n <= read.last; ++n)
        if (!came[static_cast<std::size_t>(n)]) read.unread.push_back(n);
    return read;
}

QString unread_text(const ListRead& read) {
    QStringList parts;
    if (!read.unread.empty()) {
        // At most ten numbers are named. With 13 unread the text names the first ten and adds "
        // and 3 more were not read".
        constexpr std::size_t kNamed = 10;
        std::vector<int> named(read.unread.begin(),
                               read.unread.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(kNamed, read.unread.size())));
        QString text = entry_numbers(named);
        if (read.unread.size() > kNamed)
            text += QStringLiteral(" and ") + QString::number(read.unread.size() - kNamed) +
                    QStringLiteral(" more");
        parts << text + (read.unread.size() == 1 ? QStringLiteral(" was not read")
                                                 : QStringLiteral(" were not read"));
    }
    if (!read.ended)
        parts << (read.last < 0
                      ? QStringLiteral("no entry came")
                      : QStringLiteral("the list stopped after entry ") +
                            QString::number(read.last) + QStringLiteral(" without its end"));
    return parts.join(QStringLiteral(", and "));
}

QString id_problem(const QString& id) {
    const QString digits = id.trimmed();
    // The identity is trimmed first. Blank or empty input fails all_digits and is reported, as is
    // any run of more than ten digits.
    if (all_digits(digits) && digits.size() <= 10) return {};
    return QStringLiteral("the GSSI \"") + receiver_command::readable(id) +
           QStringLiteral("\" is not a number of at most 10 digits");
}

QString name_problem(const QString& name) {
    const QString shown =
        QStringLiteral("the name \"") + receiver_command::readable(name) + QStringLiteral("\"");
    // Any change made by the cleaner means the name holds something it strips.
    if (algmeen::clean_tag_text(name) != name)
        return shown + QStringLiteral(" holds characters a name cannot hold");
    // These checks stop a name from containing one of the field markers; a name such as "AB TT1"
    // is reported for holding "TT".
    for (const char* field : {" ID", " LT", " TT"})
        if (name.contains(QLatin1String(field)))
            return shown + QStringLiteral(" holds \"") + QLatin1String(field).mid(1) +
                   QStringLiteral("\" after a blank, which the receiver would read as a value "
                                  "of its own");
    return {};
}

QString monitor_problem(const QString& monitor) {
    // An empty monitor value passes along with "0" and "1".
    if (monitor.isEmpty() || monitor == QLatin1String("0") || monitor == QLatin1String("1"))
        return {};
    return QStringLiteral("the monitor value \"") + receiver_command::readable(monitor) +
           QStringLiteral("\" (column \"Modulation:\") is neither 0 nor 1");
}

QString id_digits(const QString& id) {
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    if (!ok || n < 0) return id;
    // "1234" becomes "0000001234". Text that is not a number, or is negative, goes back unchanged.
    return QString::number(n).rightJustified(10, QLatin1Char('0'));
}

// With id "1234" and monitor "1" this gives "TK GSX001 ID0000001234 LT1".
QString gssi_line(const QString& id, const QString& monitor) {
    return QStringLiteral("TK GSX001 ID") + id_digits(id) + QStringLiteral(" LT") + monitor;
}

QString favourite_line(const QString& id, const QString& monitor, const QString& name) {
    // Only the first 12 characters of the name are sent.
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

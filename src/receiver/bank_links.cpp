/*
 * Converts bank-link groups between the receiver's MG/SG record lines, the lines written back to
 * it, and a comma-separated link file. Group indexes below 10 are scan groups MGn; indexes from 10
 * upward are search groups SG(n−10). A group's banks are held in bank_map, one character per bank,
 * where '1' means linked. decode_reply keeps only the first record of each group; write_line
 * encodes delay, free time and bank list in the same fields decode_record reads.
 */
#include "receiver/bank_links.h"

#include "core/csv_fields.h"
#include "platform/numbers.h"

namespace bank_links {

namespace {
// Two digits with a leading zero: 7 gives "07".
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// "0.0" format of a number of tenths.
QString tenths_text(int tenths) {
    // A number of tenths as seconds with one decimal: 25 gives "2.5".
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
}

QString delay_field(const QString& delay) {
    // "Hold" is a leading 1, and "Off" or empty is all zeros. Otherwise the field is '0' plus the
    // tenths: "2.5" gives "025", with the delay capped at 99 tenths.
    if (delay == QLatin1String("Hold")) return QStringLiteral("100");
    if (delay == QLatin1String("Off") || delay.isEmpty()) return QStringLiteral("000");
    // Bounded before rounding: a huge number must not overflow the int.
    const int tenths = qRound(qBound(0.0, platform::val(delay) * 10, 99.0));
    return QLatin1Char('0') + two(tenths);
}

QString free_field(const QString& free) {
    if (free == QLatin1String("Off") || free.isEmpty()) return QStringLiteral("00");
    // The free value is clamped to 0..99 before formatting.
    return two(qBound(0, platform::val_int(free), 99));
}
} // namespace

bool linked(const LinkGroup& group, int bank) {
    // A bank_map that is empty or too short links no bank past its end.
    return bank >= 0 && bank < group.bank_map.size() && group.bank_map[bank] == QLatin1Char('1');
}

LinkGroup decode_record(const QString& record) {
    LinkGroup group;
    // Cleared so that a record without a DL or FR field reads as empty.
    group.delay.clear();
    group.free.clear();
    if (const int p = static_cast<int>(record.indexOf(QStringLiteral(" DL"))); p >= 0) {
        // The layout is " DL", one hold digit, then two tenths digits: " DL025" gives "2.5", and "
        // DL100" gives "Hold". The hold digit is checked last and overrides the tenths.
        const int tenths = platform::val_int(record.mid(p + 4, 2));
        group.delay = tenths == 0 ? QStringLiteral("Off") : tenths_text(tenths);
        if (record.mid(p + 3, 1) == QLatin1String("1")) group.delay = QStringLiteral("Hold");
    }
    if (const int p = static_cast<int>(record.indexOf(QStringLiteral(" FR"))); p >= 0) {
        // " FR05" gives "5", and " FR00" gives "Off".
        const int free = platform::val_int(record.mid(p + 3, 2));
        group.free = free == 0 ? QStringLiteral("Off") : QString::number(free);
    }
    const int bk = static_cast<int>(record.indexOf(QStringLiteral(" BK")));
    // " BK99" means no banks, the same form bank_list writes. Banks are read as digit pairs up to
    // the first non-digit, and numbers of kBanks or more are ignored.
    if (bk >= 0 && !record.contains(QStringLiteral(" BK99"))) {
        const QString list = record.mid(bk + 3);
        for (int i = 0; i + 1 < list.size(); i += 2) {
            if (!list[i].isDigit() || !list[i + 1].isDigit()) break;
            const int bank = list.mid(i, 2).toInt();
            if (bank < kBanks) group.bank_map[bank] = QLatin1Char('1');
        }
    }
    return group;
}

std::optional<int> record_group(const QString& line) {
    const QString record = line.trimmed();
    const bool scan = record.startsWith(QLatin1String("MG"));
    if (!scan && !record.startsWith(QLatin1String("SG"))) return std::nullopt;
    int end = 2;
    // At most two digits may follow the prefix, and a blank must come after them. "MG3 DL…" gives
    // 3, "SG2 …" gives 12, and "MG12 …" is rejected because its number is 10 or more.
    while (end < record.size() && end < 4 && record[end].isDigit())
        ++end;
    // A record carries its fields after the number.
    if (end == 2 || end == record.size() || record[end] != QLatin1Char(' ')) return std::nullopt;
    const int number = record.mid(2, end - 2).toInt();
    if (number >= 10) return std::nullopt;
    return scan ? number : 10 + number;
}

namespace {
// Each whole line of `text` (ended by LF), without its line end.
template <typename Fn> void for_each_link_line(const QString& text, Fn fn) {
    // Only lines ended by LF are passed on, so a last line without one is never seen.
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf(QLatin1Char('\n')); lf >= 0;
         lf = text.indexOf(QLatin1Char('\n'), start)) {
        fn(text.mid(start, lf - start).trimmed());
        start = lf + 1;
    }
}
} // namespace

bool has_record(const QString& text, int group) {
    bool found = false;
    for_each_link_line(text,
                       [&](const QString& line) { found = found || record_group(line) == group; });
    return found;
}

ReadGroups decode_reply(const QString& received) {
    ReadGroups groups;
    for_each_link_line(received, [&](const QString& line) {
        const std::optional<int> group = record_group(line);
        // The first record of a group wins, and later duplicates are ignored; groups with no
        // record stay unset.
        if (group && !groups[static_cast<std::size_t>(*group)])
            groups[static_cast<std::size_t>(*group)] = decode_record(line);
    });
    return groups;
}

QString group_name(int group) {
    return group < 10 ? QStringLiteral("Scan ") + QString::number(group)
                      : QStringLiteral("Search ") + QString::number(group - 10);
}

QString bank_list(const LinkGroup& group) {
    QString list;
    for (int b = 0; b < kBanks; ++b)
        if (linked(group, b)) list += two(b);
    return list.isEmpty() ? QStringLiteral("99") : list;
}

QString write_line(int index, const LinkGroup& group) {
    const bool scan = index < 10;
    // Example: "MG3 DL025 FR05 BK0102".
    return (scan ? QStringLiteral("MG") : QStringLiteral("SG")) +
           QString::number(scan ? index : index - 10) + QStringLiteral(" DL") +
           delay_field(group.delay) + QStringLiteral(" FR") + free_field(group.free) +
           QStringLiteral(" BK") + bank_list(group);
}

QStringList file_lines(const Groups& groups) {
    // A header line, then one line per group: "g,delay,free,bank_map,fourth".
    QStringList lines{QStringLiteral("[TARVIK LINK FILE]")};
    for (int g = 0; g < kGroups; ++g) {
        const LinkGroup& group = groups[static_cast<std::size_t>(g)];
        lines << QString::number(g) + QLatin1Char(',') + group.delay + QLatin1Char(',') +
                     group.free + QLatin1Char(',') + group.bank_map + QLatin1Char(',') +
                     group.fourth;
    }
    return lines;
}

Groups read_file_lines(const QStringList& lines) {
    Groups groups;
    for (int g = 0; g < kGroups; ++g) {
        LinkGroup& group = groups[static_cast<std::size_t>(g)];
        const QString line = g + 1 < lines.size() ? lines[g + 1] : QString();
        group.delay = algmeen::csv_field(line, 1);
        group.free = algmeen::csv_field(line, 2);
        group.bank_map = algmeen::csv_field(line, 3);
        group.fourth = algmeen::csv_field(line, 4);
        // A bank_map of the wrong length is dropped, so linked() finds no bank in it.
        if (group.bank_map.size() != kBanks) group.bank_map.clear();
    }
    return groups;
}

} // namespace bank_links

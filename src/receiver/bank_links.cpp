#include "receiver/bank_links.h"

#include "core/csv_fields.h"
#include "platform/numbers.h"

namespace bank_links {

namespace {
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// "0.0" format of a number of tenths.
QString tenths_text(int tenths) {
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
}

QString delay_field(const QString& delay) {
    if (delay == QLatin1String("Hold")) return QStringLiteral("100");
    if (delay == QLatin1String("Off") || delay.isEmpty()) return QStringLiteral("000");
    // Bounded before rounding: a huge number must not overflow the int.
    const int tenths = qRound(qBound(0.0, platform::val(delay) * 10, 99.0));
    return QLatin1Char('0') + two(tenths);
}

QString free_field(const QString& free) {
    if (free == QLatin1String("Off") || free.isEmpty()) return QStringLiteral("00");
    return two(qBound(0, platform::val_int(free), 99));
}
} // namespace

bool linked(const LinkGroup& group, int bank) {
    return bank >= 0 && bank < group.bank_map.size() && group.bank_map[bank] == QLatin1Char('1');
}

LinkGroup decode_record(const QString& record) {
    LinkGroup group;
    group.delay.clear();
    group.free.clear();
    if (const int p = static_cast<int>(record.indexOf(QStringLiteral(" DL"))); p >= 0) {
        const int tenths = platform::val_int(record.mid(p + 4, 2));
        group.delay = tenths == 0 ? QStringLiteral("Off") : tenths_text(tenths);
        if (record.mid(p + 3, 1) == QLatin1String("1")) group.delay = QStringLiteral("Hold");
    }
    if (const int p = static_cast<int>(record.indexOf(QStringLiteral(" FR"))); p >= 0) {
        const int free = platform::val_int(record.mid(p + 3, 2));
        group.free = free == 0 ? QStringLiteral("Off") : QString::number(free);
    }
    const int bk = static_cast<int>(record.indexOf(QStringLiteral(" BK")));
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

std::optional<Groups> decode_reply(const QString& reply) {
    if (reply.trimmed().isEmpty()) return std::nullopt;
    QString joined = reply;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    Groups groups;
    for (int k = 0; k < kGroups; ++k)
        groups[static_cast<std::size_t>(k)] = decode_record(algmeen::csv_field(joined, k));
    return groups;
}

QString bank_list(const LinkGroup& group) {
    QString list;
    for (int b = 0; b < kBanks; ++b)
        if (linked(group, b)) list += two(b);
    return list.isEmpty() ? QStringLiteral("99") : list;
}

QString write_line(int index, const LinkGroup& group) {
    const bool scan = index < 10;
    return (scan ? QStringLiteral("MG") : QStringLiteral("SG")) +
           QString::number(scan ? index : index - 10) + QStringLiteral(" DL") +
           delay_field(group.delay) + QStringLiteral(" FR") + free_field(group.free) +
           QStringLiteral(" BK") + bank_list(group);
}

QStringList file_lines(const Groups& groups) {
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
        if (group.bank_map.size() != kBanks) group.bank_map.clear();
    }
    return groups;
}

} // namespace bank_links

/*
 * parse finds each code's first occurrence in the reply and reads fixed-width fields after it.
 * write_commands builds the PO, PP and TI lines, in that order.
 */
#include "receiver/priority_setting.h"

namespace priority_setting {

namespace {
// " 7" gives 7, while "" and "x1" give none, so a missing or garbled field leaves its part unset.
std::optional<int> digits(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed().isEmpty()) return std::nullopt;
    return n;
}

QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}
} // namespace

Reply parse(const QString& reply) {
    Reply out;
    // enabled is set only when "PO" appears, and it is true when "PO1" appears anywhere.
    if (reply.contains(QStringLiteral("PO"))) out.enabled = reply.contains(QStringLiteral("PO1"));
    if (const int pp = static_cast<int>(reply.indexOf(QStringLiteral("PP"))); pp >= 0) {
        // For "PP0312", bank is 3 and channel is 12.
        out.bank = digits(reply.mid(pp + 2, 2));
        out.channel = digits(reply.mid(pp + 4, 2));
    }
    if (const int ti = static_cast<int>(reply.indexOf(QStringLiteral("TI"))); ti >= 0)
        out.interval = digits(reply.mid(ti + 2, 2));
    return out;
}

// The interval's text is sent unchanged, while bank and channel are padded to two digits.
QStringList write_commands(bool enabled, int bank, int channel, const QString& interval) {
    return {enabled ? QStringLiteral("PO1") : QStringLiteral("PO0"),
            QStringLiteral("PP") + two(bank) + two(channel), QStringLiteral("TI") + interval};
}

} // namespace priority_setting

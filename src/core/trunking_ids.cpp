/*
 * Converts trunked-radio talkgroup identifiers between their numeric and text forms, and maps
 * channel steps to import codes. An EDACS number packs agency, fleet and subfleet into 4, 4 and 3
 * bits. decimal_to_afs unpacks them, afs_to_decimal packs them back, and normalize_afs_text pads
 * and clamps typed AFS text without ever computing a number. All text parts are read by 1-based
 * position through platform::val, so a part that holds no number counts as 0.
 */
#include "core/trunking_ids.h"

#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace trunk {

namespace {

// The leading number of the characters from 1-based position `from`, `count`
// long; characters beyond the text read as nothing, hence 0.
double part_value(const QString& text, int from, int count) {
    return platform::val(text.mid(from - 1, count));
}

QString two_digits(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

QString decimal_to_afs(int n) {
    if (n <= 0) return QStringLiteral("00-000");
    if (n >= 2047) return QStringLiteral("15-157");
    // Bits 10..7 hold the agency, bits 6..3 the fleet and bits 2..0 the subfleet. For example, 300
    // = 2*128 + 5*8 + 4 gives "02-054".
    const int agency = (n >> 7) & 0xF;
    const int fleet = (n >> 3) & 0xF;
    const int subfleet = n & 0x7;
    return two_digits(agency) + u'-' + two_digits(fleet) + QString::number(subfleet);
}

QString afs_to_decimal(const QString& text) {
    QString s = text;
    // Only lengths 3 to 5 are padded up to 6 with zeros, so "01-" reads as "01-000" and "01-05" as
    // "01-050". Shorter or longer texts are read as they stand.
    if (s.size() >= 3 && s.size() <= 5) s += QString(6 - s.size(), u'0');
    auto clamped = [&](int from, int count, double high) {
        return int(std::clamp(part_value(s, from, count), 0.0, high));
    };
    // Each part is clamped before it is packed, so "20-099" reads as agency 15, fleet 9 and
    // subfleet 7.
    const int agency = clamped(1, 2, 15);
    const int fleet = clamped(4, 2, 15);
    const int subfleet = clamped(6, 1, 7);
    // For example, "02-054" gives 2*128 + 5*8 + 4 = 300, padded to "0300". The largest value,
    // "15-157", gives 2047.
    return QString::number(agency * 128 + fleet * 8 + subfleet).rightJustified(4, u'0');
}

QString normalize_afs_text(const QString& text) {
    const qsizetype dash = text.indexOf(u'-') + 1; // 1-based, 0 when none
    if (dash == 0) {
        const double v = platform::val(text);
        // Text without a dash is kept as typed when its value is 1..2047, so no padding is applied
        // to it.
        return v == 0 || v > 2047 ? QStringLiteral("0") : text;
    }

    QString s = text;
    if (dash > 4) return QString();
    // Each branch puts the dash at position 3: a three-digit agency loses its first character, a
    // one-digit agency gets a leading zero, and a missing agency gets "00".
    if (dash == 4)
        s.remove(0, 1);
    else if (dash == 2)
        s.prepend(u'0');
    else if (dash == 1)
        s.prepend(QStringLiteral("00"));

    // The agency is clamped before truncation, so the clamped text is what the length test below
    // sees.
    if (part_value(s, 1, 2) > 15) s.replace(0, 2, QStringLiteral("15"));

    s.truncate(6);
    // Completion by the length before completing: "01-2" becomes "01-02" and
    // gets no "*" for its subfleet.
    const qsizetype length = s.size();
    if (length == 3)
        s += QStringLiteral("***");
    else if (length == 4)
        s.insert(3, u'0');
    else if (length == 5)
        s += u'*';

    // Fleet and subfleet are clamped only after completion, so a "*" placeholder reads as no
    // number and is left in place.
    if (part_value(s, 4, 2) > 15) s.replace(3, 2, QStringLiteral("15"));
    if (part_value(s, 6, 1) > 7) s.replace(5, 1, QStringLiteral("7"));

    return s == u"00----" ? QString() : s;
}

QString ltr_id_text(int v) {
    // For example, v = 8192 + 3*256 + 45 gives "1-03-045". Bits above 13 are ignored.
    const int area = (v >> 13) & 0x1;
    const int repeater = (v >> 8) & 0x1F;
    const int group = v & 0xFF;
    return QString::number(area) + u'-' + two_digits(repeater) + u'-' +
           QString::number(group).rightJustified(3, u'0');
}

QString step_to_code(const QString& step_khz) {
    // A code is the index into this table. std::find compares doubles exactly, so "6.250" gives
    // "1" but "6.26" gives "-1".
    static constexpr std::array<double, 15> steps = {5,  6.25,  10, 12.5, 15, 18.75, 20, 25,
                                                     30, 31.25, 35, 37.5, 40, 43.75, 50};
    const double v = platform::val(step_khz);
    const auto it = std::find(steps.begin(), steps.end(), v);
    return it == steps.end() ? QStringLiteral("-1") : QString::number(it - steps.begin());
}

QString step_to_code2(const QString& step_khz) {
    return step_to_code(step_khz);
}

} // namespace trunk

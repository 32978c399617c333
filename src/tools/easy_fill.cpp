/*
 * Turns continuous channel numbers into bank and row, orders and clamps a From/To range to the
 * channels that exist, scales step texts to units of 10 Hz, formats such units as fixed-digit
 * frequency text, and counts up the number at the end of a tag as decimal text. The functions keep
 * no state of their own; they read the model globals for the channel numbering base, channels per
 * bank, bank count and model code, so their results follow whatever those hold at the call.
 */
#include "tools/easy_fill.h"

#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "platform/numbers.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace easy_fill {

Position channel_position(int c) {
    // The floor of 1 keeps the division below defined when the channels-per-bank global is 0.
    const int cpb = std::max(1, g_channels_per_bank);
    const int n = c - g_channel_number_base;
    Position p;
    // Example: base 1, 50 a bank, c = 51 gives n = 50, bank 1, row 1; c = 50 gives bank 0, row 50.
    p.bank = n / cpb;
    p.row = n - p.bank * cpb + 1;
    return p;
}

int last_channel() {
    return g_bank_count * g_channels_per_bank + g_channel_number_base - 1;
}

Range channel_range(const QString& from_text, const QString& to_text) {
    double from = platform::val(from_text);
    double to = platform::val(to_text);
    Range r;
    if (to < from) {
        std::swap(from, to);
        r.swapped = true;
    }
    // Clamping comes after the swap, so the limits apply to the ordered pair; the doubles are
    // rounded to the nearest integer only at the end.
    from = std::max<double>(from, g_channel_number_base);
    to = std::min<double>(to, last_channel());
    r.from = static_cast<int>(std::lround(from));
    r.to = static_cast<int>(std::lround(to));
    return r;
}

Range show_channel_range(QLineEdit* from_box, QLineEdit* to_box) {
    const Range range = channel_range(from_box->text(), to_box->text());
    from_box->setText(QString::number(range.from));
    to_box->setText(QString::number(range.to));
    return range;
}

double step_units(const QString& step_text) {
    const double units = platform::val(step_text) * 100.0;
    // An entry of 8.33 scales to 833 and is replaced by a third of 2500, so repeated steps from it
    // do not drift away from the 25 kHz raster.
    return units == 833.0 ? 833.333333333333 : units;
}

QString frequency_text(double units) {
    QString text = QString::number(units / 100000.0, 'g', 15);
    // The 'g' form switches to exponent notation for very large or very small values, which the
    // digit formatter cannot take, so those fall back to ten fixed decimals.
    if (text.contains(u'e')) text = QString::number(units / 100000.0, 'f', 10);
    const int digits = g_model_code == 100 ? 8 : g_model_code == 260 ? 10 : 9;
    return algmeen::format_fixed_digits(text, digits, 5);
}

namespace {

// A decimal digit text plus a non-negative number, as text without leading
// zeros.
QString add_to_digits(const QString& digits, long long offset) {
    QString sum;
    unsigned long long rest = static_cast<unsigned long long>(std::max(0LL, offset));
    int carry = 0;
    // The loop runs past the text's first digit while offset or carry remain, treating missing
    // digits as 0. Example: "0099" + 3 gives 2 carry 1, 0 carry 1, 1, 0, that is "0102", then
    // "102" after stripping.
    for (auto i = digits.size() - 1; i >= 0 || rest > 0 || carry > 0; --i) {
        const int d = (i >= 0 ? digits[i].digitValue() : 0) + static_cast<int>(rest % 10) + carry;
        rest /= 10;
        carry = d / 10;
        sum.prepend(QChar(u'0' + d % 10));
    }
    // Leading zeros are dropped, but one digit always stays, so "000" becomes "0".
    while (sum.size() > 1 && sum.startsWith(u'0'))
        sum.remove(0, 1);
    return sum.isEmpty() ? QStringLiteral("0") : sum;
}

bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString series_tag(const QString& tag, long long offset, int tag_len) {
    QString t = tag;
    while (t.endsWith(u' '))
        t.chop(1);
    // A tag with no final digit comes back cut to tag_len from the original, trailing blanks
    // included.
    if (t.isEmpty() || !is_digit(t.back())) return tag.left(tag_len);
    qsizetype k = 0;
    while (k < t.size() && is_digit(t[t.size() - 1 - k]))
        ++k;
    // An all-digit tag counts only its last six digits and keeps the rest as a prefix: "1234567"
    // with offset 1 gives "1" + "234568".
    if (k == t.size()) k = std::min<qsizetype>(k, 6);
    // The counted result drops trailing blanks and is not cut to tag_len, so it can grow longer
    // than the tag.
    return t.left(t.size() - k) + add_to_digits(t.right(k), std::max(0LL, offset));
}

} // namespace easy_fill

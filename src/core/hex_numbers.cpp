/*
 * Converts between hexadecimal text and numbers. digit_of_either_case and read_hex32 feed the
 * readers, and unsigned_to_hex feeds the writers. hex_value_to_24 and hex4_step64_value also use
 * unsigned_to_hex: they find a value by generating each candidate's text and comparing it. Bad
 * input gives either an empty optional or a thrown conversion_error, depending on the function.
 */
#include "core/hex_numbers.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <cmath>

namespace algmeen {

namespace {

// hex_digit_value looks a character up in this upper-case string, so a lower-case letter finds no
// index.
const QString k_upper_digits = QStringLiteral("0123456789ABCDEF");

// The value of one hexadecimal digit of either case; -1 for anything else.
int digit_of_either_case(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    return -1;
}

QString bad_character_message(const char* what, const QString& text) {
    return QStringLiteral("%1: \"%2\" is not a hexadecimal number").arg(QLatin1String(what), text);
}

// Builds the digits from the least significant end by prepending remainders; 300 gives "C", then
// "2C", then "12C".
QString unsigned_to_hex(quint64 n) {
    if (n == 0) return QStringLiteral("0");
    QString digits;
    while (n > 0) {
        digits.prepend(k_upper_digits[int(n % 16)]);
        n /= 16;
    }
    return digits;
}

// One to eight hexadecimal digits of either case, nothing else.
std::optional<quint32> read_hex32(const QString& text) {
    // Rejecting more than eight digits before the loop keeps value * 16 within 32 bits.
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    quint32 value = 0;
    for (const QChar c : text) {
        const int d = digit_of_either_case(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + quint32(d);
    }
    return value;
}

} // namespace

std::optional<double> hex_to_number(const QString& text) {
    const QString upper = text.toUpper();
    if (text.isEmpty() || upper == u"SRCH" || upper == u"NONEERR") return std::nullopt;
    double sum = 0;
    double weight = 1;
    // Walks right to left, multiplying the weight by 16 at each step, so "1F" gives 15*1 + 1*16 =
    // 31; the sum is a double and the text has no length limit.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int d = digit_of_either_case(text[i]);
        if (d < 0)
            throw conversion_error(bad_character_message("hex_to_number", text).toStdString());
        sum += d * weight;
        weight *= 16;
    }
    return sum;
}

std::optional<double> parse_hex_meter(const QString& text, const std::optional<QString>& label) {
    if (text.isEmpty()) {
        if (label) platform::msgbox(QStringLiteral("hexsmeter length problem ") + *label);
        return std::nullopt;
    }
    // Trimming happens after the empty check, so a text of only spaces reaches read_hex32 empty
    // and returns empty without the message.
    const std::optional<quint32> value = read_hex32(text.trimmed());
    if (!value) return std::nullopt;
    return double(*value);
}

std::optional<int> hex_digit_value(const QString& text) {
    if (text.size() != 1) return std::nullopt;
    const qsizetype i = k_upper_digits.indexOf(text[0]);
    return i >= 0 ? std::optional<int>(int(i)) : std::nullopt;
}

std::optional<int> hex_value_to_24(const QString& text) {
    // Only the generated form matches, upper case without leading zeros, so "0A" and "a" give
    // empty.
    for (int n = 0; n <= 24; ++n)
        if (text == unsigned_to_hex(quint64(n))) return n;
    return std::nullopt;
}

std::optional<int> hex4_step64_value(const QString& text) {
    // Tries all 513 multiples of 64, each zero-filled to four digits; "8000" is 32768.
    for (int n = 0; n <= 32768; n += 64)
        if (text == unsigned_to_hex(quint64(n)).rightJustified(4, u'0')) return n;
    return std::nullopt;
}

QString number_to_hex(qint64 n) {
    if (n < 0) throw conversion_error("number_to_hex: negative number " + std::to_string(n));
    return unsigned_to_hex(quint64(n));
}

QString number_to_hex_long(double n) {
    // nearbyint rounds in the current rounding mode, half to even by default. The negated test
    // also rejects NaN, and the upper bound of 2^64 keeps the quint64 cast in range.
    const double whole = std::nearbyint(n);
    if (!(whole >= 0) || whole >= 18446744073709551616.0)
        throw conversion_error("number_to_hex_long: no hexadecimal text for " + std::to_string(n));
    return unsigned_to_hex(quint64(whole));
}

QString hex_text_padded(const QString& number_text, int width) {
    const double whole = std::nearbyint(platform::val(number_text));
    if (whole < 0 || whole >= 18446744073709551616.0)
        throw conversion_error("hex_text_padded: no hexadecimal text for \"" +
                               number_text.toStdString() + "\"");
    // A width of 0 falls back to 2, so 10 gives "0A"; a longer value is never cut.
    return unsigned_to_hex(quint64(whole)).rightJustified(width == 0 ? 2 : width, u'0');
}

QString hex4_to_decimal_text(const QString& text) {
    auto digit_at = [&](qsizetype i) {
        if (i < 0 || i >= text.size()) return 0;
        return hex_digit_value(QString(text[i])).value_or(0);
    };
    // "12AF" gives 1*4096 + 2*256 + 10*16 + 15 = 4783.
    const int value =
        digit_at(0) * 4096 + digit_at(1) * 256 + digit_at(2) * 16 + digit_at(text.size() - 1);
    return QString::number(value);
}

qint32 hex_text_value(const QString& text) {
    const std::optional<quint32> value = read_hex32(text);
    if (!value) throw conversion_error(bad_character_message("hex_text_value", text).toStdString());
    // The cast wraps values from 0x80000000 up, so "FFFFFFFF" gives -1.
    return qint32(*value);
}

} // namespace algmeen

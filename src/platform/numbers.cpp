#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the number at `pos` (sign, digits, point, digits, exponent);
// `digits` tells whether the part before the exponent held any digit. An
// exponent letter without digits after it is not part of the number.
qsizetype number_length(const QString& s, qsizetype pos, bool& digits) {
    const qsizetype start = pos;
    digits = false;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) ++pos;
    while (pos < s.size() && is_digit(s[pos]))
        ++pos, digits = true;
    if (pos < s.size() && s[pos] == u'.') {
        ++pos;
        while (pos < s.size() && is_digit(s[pos]))
            ++pos, digits = true;
    }
    if (!digits) return 0;
    if (pos < s.size() && QStringLiteral("EeDd").contains(s[pos])) {
        qsizetype e = pos + 1;
        if (e < s.size() && (s[e] == u'+' || s[e] == u'-')) ++e;
        if (e < s.size() && is_digit(s[e])) {
            while (e < s.size() && is_digit(s[e]))
                ++e;
            pos = e;
        }
    }
    return pos - start;
}

double to_double(QString number) {
    for (QChar& c : number)
        if (c == u'D' || c == u'd') c = u'E';
    bool ok = false;
    const double v = number.toDouble(&ok); // always "." as the point
    return ok && std::isfinite(v) ? v : 0.0;
}

// "&H1F" and "&O17": hexadecimal and octal, read as the platform does
// (values of 16 bits and of 32 bits wrap to their signed range).
double radix_value(const QString& s, qsizetype pos) {
    const QChar kind = s[pos + 1].toUpper();
    const int base = kind == u'H' ? 16 : 8;
    quint64 value = 0;
    for (qsizetype i = pos + 2; i < s.size(); ++i) {
        const char16_t c = s[i].toUpper().unicode();
        const int d = (c >= u'0' && c <= u'9')   ? c - u'0'
                      : (c >= u'A' && c <= u'F') ? c - u'A' + 10
                                                 : 99;
        if (d >= base) break;
        value = value * base + d;
        if (value > 0xFFFFFFFFull) return 0; // overflow: nothing readable
    }
    if (value <= 0xFFFF) return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

} // namespace

double val(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    if (pos + 1 < text.size() && text[pos] == u'&' &&
        (text[pos + 1].toUpper() == u'H' || text[pos + 1].toUpper() == u'O'))
        return radix_value(text, pos);
    bool digits = false;
    const qsizetype len = number_length(text, pos, digits);
    return len > 0 ? to_double(text.mid(pos, len)) : 0.0;
}

int val_int(const QString& text) {
    const double v = std::trunc(val(text));
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool is_numeric(const QString& text) {
    const QString t = text.trimmed();
    bool digits = false;
    return !t.isEmpty() && number_length(t, 0, digits) == t.size();
}

QString num_text(double value) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // Fifteen significant digits, as the platform writes a double; 'g' puts
    // an exponent only outside 1e-4 .. 1e15, which is the platform's rule too.
    return QString::number(value, 'g', 15).toUpper();
}

} // namespace platform

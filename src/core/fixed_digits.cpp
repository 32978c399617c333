#include "core/fixed_digits.h"

#include <QLocale>

namespace algmeen {

namespace {

// The fixed-digit form before the cut: p + 1 characters at the least.
QString padded_fixed_digits(const QString& text, int p, int q) {
    QString s = text;

    // Every leading blank and zero goes, the one before the point too, so
    // that "0.5" and ".5" come out alike.
    qsizetype start = 0;
    while (start < s.size() && (s[start] == u' ' || s[start] == u'0'))
        ++start;
    s.remove(0, start);

    if (!s.contains(u'.')) s += u'.';

    const qsizetype point_pos = s.indexOf(u'.') + 1; // 1-based
    if (q > point_pos) s.prepend(QString(q - point_pos, u'0'));

    const qsizetype width = qsizetype(p) + 1;
    if (width > s.size()) s += QString(width - s.size(), u'0');
    return s;
}

} // namespace

QString format_fixed_digits(QString& text, int p, int q) {
    const QString s = padded_fixed_digits(text, p, q);
    const qsizetype width = qsizetype(p) + 1;
    // Cut, never round: a stored frequency must not move to a neighbour.
    text = width > 0 ? s.left(width) : QString();
    return text;
}

QString format_fixed_digits(const QString& text, int p, int q) {
    QString copy = text;
    return format_fixed_digits(copy, p, q);
}

QString format_fixed_digits_uncut(QString& text, int p, int q) {
    text = padded_fixed_digits(text, p, q);
    return text;
}

bool uses_decimal_comma() {
    return QLocale().toString(2.0 / 3.0).contains(u',');
}

} // namespace algmeen

/*
 * Pulls values out of the directory's text replies by plain searching for delimiters and quotes,
 * not by a full markup parse. The helpers pad with zeros, pick the nth ">"-separated field or
 * line, and take an element's text. They also take a quoted group value or the quoted value of an
 * attribute in a start tag.
 */
#include "directory/radioref_text.h"

#include <QStringList>

namespace radioref {

// Example: "12" with width 5 gives "12000".
QString pad_zeros(const QString& text, int width) {
    if (width <= text.size()) return text;
    return text + QString(width - text.size(), QLatin1Char('0'));
}

namespace {

// An index beyond last_index gives "" even when the text has more parts. The text is split again
// on every call.
QString part(const QString& text, QChar separator, int n, int last_index) {
    if (n < 0 || n > last_index) return QString();
    const QStringList parts = text.split(separator);
    return n < parts.size() ? parts[n] : QString();
}

} // namespace

QString split_field(const QString& text, int n) {
    return part(text, QLatin1Char('>'), n, 300);
}

QString text_line(const QString& text, int n) {
    return part(text, QLatin1Char('\n'), n, 2000);
}

QString element_text(const QString& text) {
    if (text.isEmpty()) return QString();
    const qsizetype close = text.indexOf(QLatin1Char('>'));
    // The search for "<" starts at position 1, so a leading "<" is skipped: "<a>x</a>" gives close
    // 2, open 4 and the result "x".
    const qsizetype open = text.indexOf(QLatin1Char('<'), 1);
    if (close < 0 || open < 0 || open < close) return QString();
    return text.mid(close + 1, open - close - 1);
}

QString group_value(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1String("group="));
    if (at < 0) return QString();
    const qsizetype first = text.indexOf(QLatin1Char('"'), at);
    if (first < 0) return QString();
    const qsizetype second = text.indexOf(QLatin1Char('"'), first + 1);
    if (second < 0) return QString();
    return text.mid(first + 1, second - first - 1);
}

QString attribute_value(const QString& text, const QString& element, const QString& attribute,
                        int clean) {
    if (text.isEmpty()) return QString();
    // The "-110" default is returned when element or attribute is empty or not found. Empty text
    // still gives "", even for "Rssi=".
    QString result = attribute == QLatin1String("Rssi=") ? QStringLiteral("-110") : QString();
    if (element.isEmpty() || attribute.isEmpty()) return result;
    QString t = text;
    // Dropping CR and LF joins a tag split over lines. Commas become ";" before the search, so a
    // found value never holds "," even with clean off.
    t.remove(QLatin1Char('\r'))
        .remove(QLatin1Char('\n'))
        .replace(QLatin1Char(','), QLatin1Char(';'));
    // The element is matched by prefix: "<Site" also matches "<SiteList".
    const qsizetype start = t.indexOf(QLatin1Char('<') + element);
    if (start >= 0) {
        const qsizetype end = t.indexOf(QLatin1Char('>'), start);
        // With no closing ">", the tag runs to the next-to-last character.
        const QString tag = t.mid(start + 1, (end < 0 ? t.size() - 1 : end) - start - 1);
        const qsizetype at = tag.indexOf(attribute);
        if (at >= 0) {
            const qsizetype first = tag.indexOf(QLatin1Char('"'), at);
            const qsizetype second = first < 0 ? -1 : tag.indexOf(QLatin1Char('"'), first + 1);
            if (second >= 0) result = tag.mid(first + 1, second - first - 1);
        }
    }
    if (clean) {
        // Decoding runs once, so "&amp;amp;" becomes "&amp;".
        result.replace(QLatin1String("&amp;"), QLatin1String("&"));
        result.replace(QLatin1Char(','), QLatin1Char(';'));
    }
    return result;
}

} // namespace radioref

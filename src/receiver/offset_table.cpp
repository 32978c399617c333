/*
 * Builds and reads the text of offset commands. key gives the "OLnn" prefix that reported_value
 * and reported_unset search for and write_command sends. default_text holds fixed texts for
 * offsets 1..12, and setting_name names each offset's stored value.
 */
#include "receiver/offset_table.h"

#include "core/fixed_digits.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <array>

namespace offset_table {

// key(5) gives "OL05". A three-digit number is not cut, so key(100) gives "OL100".
QString key(int number) {
    return QStringLiteral("OL") + QString::number(number).rightJustified(2, QLatin1Char('0'));
}

std::optional<QString> reported_value(const QString& received, int number) {
    const QString tag = key(number) + QStringLiteral(" RF");
    const int at = static_cast<int>(received.indexOf(tag));
    if (at < 0) return std::nullopt;
    // The value ends at its record's line end; what follows belongs to the
    // next record. Only a number is a value: anything else is unreadable.
    QString value = received.mid(at + 7, 9);
    const qsizetype end = value.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0) value.truncate(end);
    // Blanks around the number are the receiver's padding.
    value = value.trimmed();
    // Accepts "12", "12." and "4.6", but not ".5", "-1" or an empty text.
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]*)?$"));
    if (!form.match(value).hasMatch()) return std::nullopt;
    return value;
}

bool reported_unset(const QString& received, int number) {
    static const QRegularExpression line_end(QStringLiteral("[\r\n]+"));
    const QString unset = key(number) + QStringLiteral(" ---");
    // Runs of CR and LF split the lines, and a line counts only when, once trimmed, it equals
    // "OL05 ---" exactly.
    const QStringList lines = received.split(line_end, Qt::SkipEmptyParts);
    return std::any_of(lines.begin(), lines.end(),
                       [&unset](const QString& line) { return line.trimmed() == unset; });
}

QString write_command(int number, const QString& text) {
    return key(number) + QStringLiteral(" RF") + algmeen::format_fixed_digits(text, 9, 5);
}

std::optional<QString> default_text(int number) {
    static const std::array<const char*, 12> defaults = {"0.1000", "0.6000", "1.6000", "4.0000",
                                                         "4.6000", "5.0000", "10.000", "12.000",
                                                         "20.000", "25.000", "30.000", "45.000"};
    // Rejecting numbers outside 1..12 keeps the index number-1 within the twelve defaults.
    if (number < 1 || number > 12) return std::nullopt;
    return QString::fromLatin1(defaults[static_cast<std::size_t>(number - 1)]);
}

QString setting_name(int number) {
    return QStringLiteral("offset") + QString::number(number);
}

} // namespace offset_table

#include "receiver/pass_list.h"

#include <QRegularExpression>

#include <algorithm>

namespace pass_list {

namespace {
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The text from `at` to its record's line end, at most `width` characters.
QString field_to_line_end(const QString& text, qsizetype at, int width) {
    QString field = text.mid(at, width);
    const qsizetype end = field.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0) field.truncate(end);
    return field;
}
} // namespace

bool is_frequency(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return form.match(text).hasMatch();
}

std::vector<PassLine> parse_replies(const QString& received) {
    std::vector<PassLine> lines;
    for (int bank = 0; bank <= 49; ++bank) {
        const QString bank_key = QStringLiteral("PR") + two(bank);
        if (!received.contains(bank_key)) continue; // no entry of this bank at all
        for (int index = 0; index <= 49; ++index) {
            const int at = static_cast<int>(received.indexOf(bank_key + two(index)));
            if (at < 0) continue;
            // The value ends at its record's line end: the next record is
            // not part of it. Only a frequency is a value; anything else
            // (dashes for an empty entry, a broken record) gets no line.
            // Blanks around the number are the receiver's padding.
            const QString frequency = field_to_line_end(received, at + 7, 10).trimmed();
            if (!is_frequency(frequency)) continue;
            lines.push_back(
                {QStringLiteral("Bank: ") + two(bank) + QStringLiteral("  F:") + frequency,
                 10000 + 100 * bank + index});
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PassLine& a, const PassLine& b) { return a.text < b.text; });
    return lines;
}

bool bank_complete(const QString& since_request, const QString& bank_text) {
    if (!since_request.endsWith(QLatin1Char('\n'))) return false;
    return since_request.contains(QStringLiteral("---")) ||
           since_request.contains(QStringLiteral("PR") + bank_text + QStringLiteral("49"));
}

QString item_bank(int item_data) {
    return QString::number(item_data).mid(1, 2);
}

QString item_index(int item_data) {
    return QString::number(item_data).mid(3, 2);
}

QStringList csv_lines(const QStringList& lines) {
    return QStringList{QStringLiteral("Velk DV1 PASS list,")} + lines;
}

QString with_csv_extension(const QString& name) {
    if (name.isEmpty() || name.contains(QStringLiteral(".CSV")) ||
        name.contains(QStringLiteral(".csv")))
        return name;
    return name + QStringLiteral(".CSV");
}

} // namespace pass_list

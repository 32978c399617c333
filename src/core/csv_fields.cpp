/*
 * Splits a delimiter-separated line into g_csv_fields and returns one field, or rewrites one field
 * of a comma-separated line. Each const overload copies the line and calls the in-out version, so
 * only a non-const line given by the caller loses its CR and LF. The comma and semicolon unquoting
 * readers share one helper. delimited_field_unquoted runs the same unquoting and count test
 * without the early returns. csv_field_from_end splits into a local list, so g_csv_fields keeps
 * the last line another reader split.
 */
#include "core/csv_fields.h"

namespace algmeen {

namespace {

// Removes every CR and LF anywhere in the line, not only a trailing pair.
void remove_line_ends(QString& line) {
    line.remove(u'\r');
    line.remove(u'\n');
}

// Drops one double quote at the start, then one at the end, of the stored
// field as well as of the result.
QString unquote_field(int n) {
    // The reference writes the stripped text back into g_csv_fields, so a later read of that index
    // sees it without quotes; a field of one lone double quote becomes empty.
    QString& field = g_csv_fields[n];
    if (field.startsWith(u'"')) field.remove(0, 1);
    if (field.endsWith(u'"')) field.chop(1);
    return field;
}

bool count_differs(int expected_last) {
    // expected_last is a last field number, not a count: "a,b,c" passes only with 2. A value of 0
    // or below turns the test off.
    return expected_last > 0 && expected_last != g_csv_fields.size() - 1;
}

// The unquoting readers of "," and ";": both early returns and the count test.
QString read_unquoted_with_early_returns(QString& line, int n, int expected_last, QChar delimiter,
                                         bool split_before_line_ends) {
    // This test runs before CR and LF go, so a line of only "\r\n" is not empty here: it splits
    // into one empty field and returns "" below, having replaced g_csv_fields.
    if (line.isEmpty()) return QString();
    if (split_before_line_ends) {
        // With ";" the split comes first, so "a;b\r\n" gives field 1 as "b\r\n" although the line
        // itself is stripped.
        g_csv_fields = line.split(delimiter);
        remove_line_ends(line);
    } else {
        remove_line_ends(line);
        g_csv_fields = line.split(delimiter);
    }
    // An empty or missing field returns before the count test, so it gives "" and never "0".
    if (n < 0 || n >= g_csv_fields.size() || g_csv_fields[n].isEmpty()) return QString();
    const QString field = unquote_field(n);
    // For example, "x,y" read with n 0 and expected_last 3 has last field number 1, so the result
    // is "0" although field 0 is "x".
    return count_differs(expected_last) ? QStringLiteral("0") : field;
}

} // namespace

QString csv_field(QString& line, int n, int /*unused*/) {
    remove_line_ends(line);
    // Returning before the split leaves g_csv_fields as the previous line left it; there is no
    // unquoting and no count test here.
    if (line.isEmpty()) return QString();
    g_csv_fields = line.split(u',');
    return n >= 0 && n < g_csv_fields.size() ? g_csv_fields[n] : QString();
}

QString csv_field(const QString& line, int n, int unused) {
    QString copy = line;
    return csv_field(copy, n, unused);
}

QString csv_field_unquoted(QString& line, int n, int expected_last) {
    return read_unquoted_with_early_returns(line, n, expected_last, u',', false);
}

QString csv_field_unquoted(const QString& line, int n, int expected_last) {
    QString copy = line;
    return csv_field_unquoted(copy, n, expected_last);
}

QString delimited_field_unquoted(QString& line, int n, int expected_last, int delimiter_code) {
    // A code outside 0..255 returns before the line or g_csv_fields is touched.
    if (delimiter_code < 0 || delimiter_code > 255) return QString();
    remove_line_ends(line);
    // No empty-line return: an empty line splits into one empty field, so the count test still
    // runs, and expected_last 2 then gives "0".
    g_csv_fields = line.split(QChar(delimiter_code));
    QString field;
    if (n >= 0 && n < g_csv_fields.size()) field = unquote_field(n);
    return count_differs(expected_last) ? QStringLiteral("0") : field;
}

QString delimited_field_unquoted(const QString& line, int n, int expected_last,
                                 int delimiter_code) {
    QString copy = line;
    return delimited_field_unquoted(copy, n, expected_last, delimiter_code);
}

QString semicolon_field_unquoted(QString& line, int n, int expected_last) {
    return read_unquoted_with_early_returns(line, n, expected_last, u';', true);
}

QString semicolon_field_unquoted(const QString& line, int n, int expected_last) {
    QString copy = line;
    return semicolon_field_unquoted(copy, n, expected_last);
}

QString csv_field_from_end(QString& line, int k, int /*unused*/) {
    constexpr qsizetype kept_fields = 51;
    remove_line_ends(line);
    const QStringList fields = line.split(u',');
    // k counts back from the last field: for "a,b,c", k 1 gives index 1, "b"; a k past the first
    // field gives a negative index and "".
    const qsizetype index = fields.size() - 1 - k;
    // For example, on a line of 60 fields k 0 gives index 59, which is past kept_fields, so the
    // result is "".
    return index >= 0 && index < kept_fields ? fields[index] : QString();
}

QString csv_field_from_end(const QString& line, int k, int unused) {
    QString copy = line;
    return csv_field_from_end(copy, k, unused);
}

QString csv_set_field(const QString& line, const QString& text, int n) {
    if (line.isEmpty()) throw conversion_error("csv_set_field: the line is empty");
    QStringList fields = line.split(u',');
    // g_csv_fields is reset before the field-number test, so even a throw for a bad n leaves it
    // resized and emptied.
    g_csv_fields = QStringList(fields.size(), QString());
    if (n < 0 || n >= fields.size())
        throw conversion_error("csv_set_field: the line has no field " + std::to_string(n));
    // Text that holds commas adds fields to the returned line.
    fields[n] = text;
    return fields.join(u',');
}

int count_commas(const QString& text) {
    return int(text.count(u','));
}

int count_char(const QString& text, const QString& ch) {
    // A ch of several characters gives 0; substrings are not counted.
    if (text.isEmpty() || ch.size() != 1) return 0;
    return int(text.count(ch[0]));
}

} // namespace algmeen

/*
 * Holds small helpers for the directory client: frequency text conversion, alpha-tag centring,
 * parsing of tree node keys, the import row list, a wait that keeps processing events, and name
 * lookups by id in the catalogue lists. Each lookup scans up to the smaller of its list's count
 * and its vector size, so a count larger than the vector never indexes past its end.
 */
#include "directory/client_helpers.h"

#include "core/fixed_digits.h"
#include "directory/catalogue_records.h"
#include "platform/numbers.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>

namespace ModRRSoap {

QString freq_to_text(double mhz) {
    QString text = algmeen::format_fixed_digits(platform::num_text(mhz), 9, 5);
    // Drops one leading zero left by the fixed-width formatting.
    if (text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
    return text;
}

double text_to_freq(const QString& text) {
    // Without decimal commas the text is read directly. Otherwise it is reformatted, its '.' is
    // swapped for the locale's separator and it is parsed by the locale, with 0 when parsing
    // fails.
    if (!algmeen::uses_decimal_comma()) return platform::val(text);
    QString fixed = algmeen::format_fixed_digits(text.trimmed(), 10, 5);
    fixed.replace(QLatin1Char('.'), QLocale().decimalPoint());
    bool ok = false;
    const double value = QLocale().toDouble(fixed, &ok);
    return ok ? value : 0.0;
}

QString centre_tag(const QString& text) {
    if (text.size() >= 16) return text;
    // For example, 11 characters give n = 2 and a 15-character result, and one more space in front
    // makes it 16. An odd remainder always goes to the left.
    const int n = static_cast<int>((16 - text.size()) / 2);
    QString out = QString(n, QLatin1Char(' ')) + text + QString(n, QLatin1Char(' '));
    if (out.size() < 16) out.prepend(QLatin1Char(' '));
    return out;
}

namespace {

// The number after the first `letter`, and the key cut before the letter.
bool take_number(QString& key, QChar letter, qint16& out) {
    const qsizetype at = key.indexOf(letter);
    if (at < 0) return false;
    out = static_cast<qint16>(platform::val_int(key.mid(at + 1)));
    key = key.left(at);
    return true;
}

} // namespace

// Parts are cut from the back. For example, "c3s12d7" gives item 7, then sub-category 12 from
// "c3s12", then category 3. A missing letter leaves its output unchanged.
void parse_node_key(const QString& key, qint16& category, qint16& sub_category, qint16& item) {
    QString rest = key;
    take_number(rest, QLatin1Char('d'), item);
    take_number(rest, QLatin1Char('s'), sub_category);
    take_number(rest, QLatin1Char('c'), category);
}

void add_import_row(qint32 decimal_id, const QString& description, const QString& alpha_tag,
                    const QString& service_tag, const QString& mode, const Talkgroup& talkgroup) {
    ImportRow row;
    // Commas become dashes in the tags and the description. A description of "*" or "-" is first
    // replaced by the alpha tag.
    row.service_tag = QString(service_tag).replace(QLatin1Char(','), QLatin1Char('-'));
    row.alpha_tag = QString(alpha_tag).replace(QLatin1Char(','), QLatin1Char('-'));
    QString descr = description;
    if (descr == QLatin1String("*") || descr == QLatin1String("-")) descr = alpha_tag;
    row.description = descr.replace(QLatin1Char(','), QLatin1Char('-'));
    row.decimal_id = decimal_id;
    row.mode = mode;
    row.talkgroup_id = talkgroup.tgId;
    // Once the list holds kMaxListEntries rows, further rows are dropped without notice and the
    // count stays as it is.
    if (g_import_rows.size() >= static_cast<size_t>(kMaxListEntries)) return;
    g_import_rows.push_back(row);
    g_import_row_count = static_cast<int>(g_import_rows.size());
}

void clear_import_rows() {
    g_import_rows.clear();
    g_import_row_count = 0;
}

void wait_seconds(double seconds) {
    if (seconds <= 0) return;
    // The wait is scaled by the platform clock. Events are processed about every millisecond, so
    // timers and clicks can run during the wait.
    const qint64 wait_ms = platform::scaled_ms(static_cast<int>(seconds * 1000));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < wait_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

} // namespace ModRRSoap

namespace ModSOAP {

QString state_name_by_id(qint32 state_id) {
    const int n = std::min<int>(g_state_count, static_cast<int>(g_state_list.size()));
    for (int i = 0; i < n; ++i)
        if (g_state_list[static_cast<size_t>(i)].id == state_id)
            return g_state_list[static_cast<size_t>(i)].name;
    return QStringLiteral("Unknown");
}

QString county_name_by_id(qint32 county_id) {
    const int n =
        std::min<int>(g_state_info.county_count, static_cast<int>(g_state_info.counties.size()));
    for (int i = 0; i < n; ++i)
        if (g_state_info.counties[static_cast<size_t>(i)].ctid == county_id)
            return g_state_info.counties[static_cast<size_t>(i)].countyName;
    return QStringLiteral("Unknown");
}

QString talkgroup_cat_name(qint32 category_id) {
    const int n = std::min<int>(g_talkgroup_cat_count, static_cast<int>(g_talkgroup_cats.size()));
    for (int i = 0; i < n; ++i)
        if (g_talkgroup_cats[static_cast<size_t>(i)].tgCid == category_id) {
            // Records where the category was found. When it is not found the index is set to n,
            // one past the last entry scanned.
            g_talkgroup_cat_index = i;
            return g_talkgroup_cats[static_cast<size_t>(i)].tgCname;
        }
    g_talkgroup_cat_index = n;
    return QString();
}

} // namespace ModSOAP

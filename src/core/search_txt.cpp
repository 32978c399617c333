/*
 * Loads SEARCH.TXT from the data folder into g_search_file_ranges and finds files whatever the
 * case of their names. load_search_txt empties the table first, skips three header lines and any
 * blank lines, and hands each further line to store_range, which reads its fields with csv_field.
 * find_file_any_case supplies the path that both the loader and probe_bandplan_file open.
 */
#include "core/search_txt.h"

#include "core/csv_fields.h"
#include "core/document_state.h"
#include "core/fixed_digits.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace algmeen {

namespace {
constexpr int kHeaderLines = 3;
constexpr std::size_t kLastRow = 250;

void clear_ranges() {
    for (auto& field : g_search_file_ranges)
        for (QString& cell : field)
            cell.clear();
}

// The mode as the receiver knows it: narrow FM is "FM", wide FM stays
// "WFM", anything with AM is "AM", other modes stay as read (upper case).
QString normalized_mode(const QString& text) {
    const QString mode = text.toUpper();
    QString result = mode;
    // Order matters. NFM gives FM, AM then overrides that, and the last WFM check wins over both,
    // so "AM/WFM" stays WFM.
    if (mode.contains(QLatin1String("NFM"))) result = QStringLiteral("FM");
    if (mode.contains(QLatin1String("WFM"))) result = QStringLiteral("FM");
    if (mode.contains(QLatin1String("AM"))) result = QStringLiteral("AM");
    if (mode.contains(QLatin1String("WFM"))) result = QStringLiteral("WFM");
    return result;
}

void store_range(std::size_t row, const QString& line) {
    auto field = [&line](int n) { return csv_field(line, n); };
    g_search_file_ranges[0][row] = format_fixed_digits(field(0), 8, 5);
    g_search_file_ranges[1][row] = format_fixed_digits(field(1), 8, 5);
    g_search_file_ranges[2][row] = normalized_mode(field(2));
    const QString step = field(3);
    // An empty step becomes 5. A missing short name becomes the first 12 characters of the name,
    // so Airport Tower gives Airport Towe.
    g_search_file_ranges[3][row] = step.isEmpty() ? QStringLiteral("5") : step;
    const QString name = field(4);
    QString short_name = field(5);
    if (short_name.isEmpty() && !name.isEmpty()) short_name = name.left(12);
    g_search_file_ranges[4][row] = name;
    g_search_file_ranges[5][row] = short_name;
    g_search_file_ranges[6][row] = field(6);
}
} // namespace

QString find_file_any_case(const QString& folder, const QString& name) {
    const QString exact = QDir(folder).filePath(name);
    if (QFileInfo::exists(exact)) return exact;
    // The exact name is tried first. After that, the first directory entry that equals it ignoring
    // case is used; when none does, the exact path is returned even though no such file exists.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
    return exact;
}

void load_search_txt() {
    try {
        clear_ranges();
        if (g_data_folder.isEmpty()) return;
        QStringList lines;
        if (!platform::read_lines(find_file_any_case(g_data_folder, QStringLiteral("SEARCH.TXT")),
                                  lines))
            return;
        std::size_t row = 0;
        for (qsizetype i = kHeaderLines; i < lines.size(); ++i) {
            QString line = lines[i];
            line.remove(QLatin1Char('\r'));
            line.remove(QLatin1Char('\n'));
            // A blank line is no range: it would read as 0000.0000 to 0000.0000.
            if (line.trimmed().isEmpty()) continue;
            // Rows start at 1 and a 251st non-blank line ends the load, so row 0 is never filled.
            if (++row > kLastRow) break;
            store_range(row, line);
        }
    } catch (const std::exception&) {
    }
}

void probe_bandplan_file() {
    try {
        QFile file(find_file_any_case(g_data_folder, QStringLiteral("bandplan.dat")));
        if (file.open(QIODevice::ReadOnly)) file.close();
    } catch (const std::exception&) {
    }
}

} // namespace algmeen

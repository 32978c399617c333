/*
 * Imports the conventional "C-Freq" records of a tab-separated favourites-list text file into the
 * editor's bank grids. read_hpd_bytes checks the raw bytes and splits them into lines, keeping
 * each record's frequency, name and mode text; message turns a failed outcome into the text the
 * user sees. import_hpd_file reads the file, empties the two staging grids and then writes the
 * records row by row into convgrid[0], convgrid[1] and onward. On the way, receiver_frequency,
 * receiver_tag and receiver_mode fit each field to the current model, and every record changed or
 * dropped is counted for one closing note.
 */
#include "tools/import_hpd.h"

#include "core/csv_fields.h"
#include "core/document_state.h"
#include "core/dv1_tables.h"
#include "core/field_cleaners.h"
#include "core/field_validators.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/text_file.h"
#include "platform/wait_pointers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace import_hpd {

namespace {

// Counts in messages use English digit grouping whatever the system locale, so 12345 is shown as
// "12,345".
QString number_text(qint64 n) {
    return QLocale(QLocale::English).toString(n);
}

// A mode name without case, blanks and the marks lists put between its
// parts: "P-25", "p25" and "P 25" are one name.
QString loose_name(const QString& mode) {
    QString name;
    for (QChar ch : mode)
        if (ch.isLetterOrNumber()) name += ch.toUpper();
    return name;
}

// The favourites lists' own mode names and the receiver's mode for each.
struct ModeAlias {
    const char* loose;
    const char* mode;
    const char* if_bandwidth;
};
// These are checked only after the receiver's own names have failed. The wide FM spellings also
// fill the IF Bandwidth column with "200 kHz".
const ModeAlias kModeAliases[] = {
    {"AUTO", "AUTO/FM", ""},  {"NFM", "FM", ""},         {"FMN", "FM", ""},
    {"WFM", "FM", "200 kHz"}, {"FMW", "FM", "200 kHz"},  {"FMB", "FM", "200 kHz"},
    {"NXDN", "D-CR", ""},     {"DSTAR", "DSTR", ""},     {"YSF", "YAES", ""},
    {"C4FM", "YAES", ""},     {"TETRA", "TETRA-DM", ""}, {"ALINCO", "ALIN", ""},
};

// The frequency as the model writes a typed one; "" when the model cannot
// receive it (the normaliser would have moved it into the coverage).
QString receiver_frequency(const QString& mhz) {
    // No frequency at all: nothing to normalise (the normaliser would beep).
    if (mhz.toDouble() <= 0) return {};
    QString text = mhz;
    const QString normalized = algmeen::normalize_frequency(text);
    if (normalized.isEmpty()) return {};
    QString number = normalized;
    number.replace(u',', u'.');
    // Snapping onto the channel grid moves a frequency by less than a step.
    if (std::abs(number.toDouble() - mhz.toDouble()) >= 0.01) return {};
    return normalized;
}

// The tag as the save's check leaves it.
QString receiver_tag(const QString& name) {
    const QString clean =
        g_model_code == 101 ? algmeen::clean_dv1_tag(name) : algmeen::clean_tag_text(name);
    // The tag is cut to g_tag_len characters after cleaning.
    return clean.left(g_tag_len);
}

} // namespace

// Only model 101 converts modes; other models keep the list's text and mark it known. The order
// is: a valid mode as it stands, then empty to AUTO/FM, then the receiver's names compared
// loosely, then the aliases, and last AUTO/FM marked unknown. For example, "D-Star" becomes
// "DSTAR" and so DSTR.
ReceiverMode receiver_mode(const QString& mode) {
    if (g_model_code != 101) return {mode, QString(), true};
    QString copy = mode;
    if (algmeen::is_valid_mode(copy)) return {copy, QString(), true};
    const QString loose = loose_name(mode);
    // A mode made only of marks or blanks becomes AUTO/FM marked known, so it is not reported.
    if (loose.isEmpty()) return {QStringLiteral("AUTO/FM"), QString(), true};
    for (const QString& name : g_mode_names) {
        // Empty names and "dummy" are skipped, so they can never match.
        if (name.isEmpty() || name == QLatin1String("dummy")) continue;
        if (loose_name(name) == loose) return {name, QString(), true};
    }
    for (const ModeAlias& alias : kModeAliases)
        if (loose == QLatin1String(alias.loose))
            return {QLatin1String(alias.mode), QLatin1String(alias.if_bandwidth), true};
    return {QStringLiteral("AUTO/FM"), QString(), false};
}

QString frequency_text(const QString& field) {
    const auto length = field.size();
    // Only 8 to 10 digits are taken, and the last six are the fraction of a MHz. "0154250000"
    // gives "0154.250000" and then "154.250000"; "46012500" gives "46.012500".
    if (length < 8 || length > 10) return {};
    if (!std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    QString text = field.left(length - 6) + u'.' + field.right(6);
    // Up to three leading zeros go: "0046.012500" loses "00", and "046.012500" loses one.
    if (text.startsWith(QLatin1String("00"))) text.remove(0, 2);
    if (text.startsWith(u'0')) text.remove(0, 1);
    return text;
}

QString name_text(const QString& field) {
    QString name = field;
    name.remove(u' ');
    name.remove(u'(');
    name.remove(u'/');
    return name.left(16);
}

namespace {

// Where the line starting at `start` ends: at its CR, its LF or the end of
// the bytes.
qsizetype line_end(const QByteArray& bytes, qsizetype start) {
    for (qsizetype i = start; i < bytes.size(); ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n') return i;
    return bytes.size();
}

} // namespace

HpdRead read_hpd_bytes(const QByteArray& bytes, int capacity) {
    HpdRead read;
    if (bytes.size() > kMaxFileBytes) {
        read.outcome = Outcome::TooBig;
        return read;
    }
    // A NUL byte marks the file as binary, and nothing is read.
    if (bytes.contains('\0')) {
        read.outcome = Outcome::Binary;
        return read;
    }
    qsizetype start = 0;
    int number = 0;
    while (start < bytes.size()) {
        const qsizetype end = line_end(bytes, start);
        ++number;
        // Lines are counted from 1. A line that is too long throws away every record read so far.
        if (end - start > kMaxLineBytes) {
            read = HpdRead{};
            read.outcome = Outcome::LineTooLong;
            read.bad_line = number;
            return read;
        }
        // Only lines starting with "C-Freq" are records; every other line is passed over.
        if (bytes.mid(start, 6) == "C-Freq") {
            // Records past what the banks take would only be read to be
            // dropped: stop at the first of them.
            if (static_cast<qsizetype>(read.records.size()) >= capacity) {
                read.more = true;
                break;
            }
            QString line = platform::from_ansi(bytes.mid(start, end - start));
            // Commas become ';' first, so they stay inside their field once tabs become the commas
            // that csv_field_unquoted splits on.
            line.replace(u',', u';');
            line.replace(u'\t', u',');
            Record r;
            r.frequency = frequency_text(algmeen::csv_field_unquoted(line, 5));
            // A record with an unreadable frequency is still kept, with an empty frequency, and is
            // counted.
            if (r.frequency.isEmpty()) ++read.bad_frequencies;
            r.name = name_text(algmeen::csv_field_unquoted(line, 3));
            r.mode = algmeen::csv_field_unquoted(line, 6);
            read.records.push_back(std::move(r));
        }
        // CR LF ends one line, as CR alone and LF alone do.
        start = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() &&
            bytes[start] == '\n')
            ++start;
    }
    if (read.records.empty()) read.outcome = Outcome::NoRecords;
    return read;
}

QString message(const HpdRead& read) {
    switch (read.outcome) {
    case Outcome::Loaded:
        return {};
    case Outcome::Unreadable:
        return QStringLiteral("The favourites list could not be read; nothing was imported.");
    case Outcome::Binary:
        return QStringLiteral("This is not a favourites-list text file; nothing was imported.");
    case Outcome::TooBig:
        return QStringLiteral("The file is larger than %1 MB; nothing was imported.")
            .arg(kMaxFileBytes / (1024 * 1024));
    case Outcome::LineTooLong:
        return QStringLiteral("Line %1 is longer than 1 MB; nothing was imported.")
            .arg(number_text(read.bad_line));
    case Outcome::NoRecords:
        return QStringLiteral("The file holds no conventional frequencies (\"C-Freq\" records); "
                              "nothing was imported.");
    }
    return {};
}

void import_hpd_file(const QString& path, frm_editor* host) {
    if (!host) return;
    // per_bank is at least 1, so capacity and the bank walk never work with zero rows per bank.
    const int per_bank = std::max(1, g_channels_per_bank);
    // Every bank and the grid after the last one take records (see below).
    const int capacity = (std::max(0, g_bank_count) + 1) * per_bank;
    HpdRead read;
    {
        // The busy pointer lasts only while the file is read, so it is gone before any message
        // box.
        platform::BusyPointer busy(host);
        QFile file(path);
        // The size is checked before opening. Reading kMaxFileBytes + 1 bytes means a file that is
        // larger than its checked size still reaches TooBig in read_hpd_bytes.
        if (QFileInfo(path).size() > kMaxFileBytes)
            read.outcome = Outcome::TooBig;
        else if (!file.open(QIODevice::ReadOnly))
            read.outcome = Outcome::Unreadable;
        else
            read = read_hpd_bytes(file.read(kMaxFileBytes + 1), capacity);
    }
    if (read.outcome != Outcome::Loaded) {
        platform::msgbox(message(read), platform::kMsgExclamation);
        return;
    }

    // Both staging grids are cut to one row with redraw off before the banks are written.
    for (FlexGrid* staging : {host->opengrid, host->topengrid}) {
        if (!staging) continue;
        staging->Clear();
        staging->setRows(1);
        staging->setRedraw(false);
    }
    g_grid_redraw = false;
    int bank = 0;
    int row = 0;
    int placed = 0;
    int out_of_range = 0;
    int unknown_modes = 0;
    QString first_unknown;
    for (const Record& r : read.records) {
        // Rows run 1..per_bank, and row 0 is never written. With 50 per bank, record 51 opens bank
        // 1 at row 1.
        if (++row > per_bank) {
            row = 1;
            ++bank;
        }
        // The grid after the last bank takes the records past it; later
        // ones find no grid.
        if (bank > g_bank_count) break;
        FlexGrid* grid = host->convgrid[bank];
        // A bank with no grid, or with too few rows, skips the record, and it is not counted as
        // placed.
        if (!grid || row >= grid->Rows()) continue;
        const QString frequency = receiver_frequency(r.frequency);
        // Records that had no frequency are already counted in bad_frequencies, so only
        // frequencies the receiver refuses are counted here.
        if (frequency.isEmpty() && !r.frequency.isEmpty()) ++out_of_range;
        const ReceiverMode mode = receiver_mode(r.mode);
        if (!mode.known && unknown_modes++ == 0) first_unknown = r.mode;
        grid->setTextMatrix(row, 1, frequency);
        grid->setTextMatrix(row, 2, receiver_tag(r.name));
        grid->setTextMatrix(row, 3, mode.mode);
        if (!mode.if_bandwidth.isEmpty()) {
            // The IF Bandwidth column is found by its heading and written only when it exists.
            const int if_col = gridedit::g_get_colnum(grid, QStringLiteral("IF Bandwidth"));
            if (if_col > 0) grid->setTextMatrix(row, if_col, mode.if_bandwidth);
        }
        ++placed;
    }
    if (host->StatusBar1) host->StatusBar1->Panels(1).setText(QStringLiteral("Load Ok."));
    // The import is an edit: closing must not lose it unasked.
    if (placed > 0) g_doc_modified = 1;

    QStringList notes;
    // in_banks leaves out the grid after the last bank, so records placed there are still reported
    // as not fitting.
    const int in_banks = g_bank_count * per_bank;
    const int records = static_cast<int>(read.records.size());
    // After a stopped read the count is a lower bound. With 10 banks of 50, reading stops at 550,
    // and the note says more than 50 records past channel 500.
    if (read.more)
        notes << QStringLiteral("More than %1 records past channel %2 did not fit into the "
                                "banks; the rest of the file was not read.")
                     .arg(number_text(std::max(0, records - in_banks)), number_text(in_banks));
    else if (records > in_banks)
        notes << QStringLiteral("%1 records past channel %2 did not fit into the banks.")
                     .arg(number_text(records - in_banks), number_text(in_banks));
    if (read.bad_frequencies > 0)
        notes << QStringLiteral("%1 records had no readable frequency; their frequency was left "
                                "empty.")
                     .arg(number_text(read.bad_frequencies));
    if (out_of_range > 0)
        notes << QStringLiteral("%1 records had a frequency outside the receiver's range; their "
                                "frequency was left empty.")
                     .arg(number_text(out_of_range));
    if (unknown_modes > 0)
        notes << QStringLiteral("%1 records had a mode the receiver does not have (the first: "
                                "\"%2\"); they were set to AUTO/FM.")
                     .arg(number_text(unknown_modes), first_unknown);
    if (!notes.isEmpty()) platform::msgbox(notes.join(u'\n'));
}

} // namespace import_hpd

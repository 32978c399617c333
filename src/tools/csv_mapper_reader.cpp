#include "tools/csv_mapper_reader.h"

#include "core/choice_lists.h"

#include <QLocale>

#include <algorithm>

namespace csv_mapper {

namespace {

enum class ByteKind { Drop, DropHigh, LineEnd, Keep };

ByteKind kind_of(unsigned char c) {
    if (c == 10 || c == 13) return ByteKind::LineEnd;
    if (c == 11 || c == 12 || (c >= 30 && c <= 127)) return ByteKind::Keep;
    if (c > 127) return ByteKind::DropHigh;
    return ByteKind::Drop;
}

// The fixed texts the mapper unifies in an accepted line.
void unify_words(QString& line) {
    line.replace(QLatin1String(",fm,"), QLatin1String(",FM,"));
    line.replace(QLatin1String(",am,"), QLatin1String(",AM,"));
    line.replace(QLatin1String(",wfm,"), QLatin1String(",WFM,"));
    line.replace(QLatin1String(",OFF"), QLatin1String(",Off"));
    line.replace(QLatin1String(",ON"), QLatin1String(",On"));
}

QString clean_cell(const QString& field) {
    QString cell;
    cell.reserve(field.size());
    for (QChar ch : field)
        if (ch != u'"' && ch.unicode() > 31) cell += ch;
    return cell;
}

// The fields of a line that holds a double quote. A field that begins with
// one runs to its closing quote, commas and line ends included, and a
// doubled quote inside it is one quote; what follows the closing quote up to
// the next comma is added as an unquoted field's text is. The unquoted
// fields are cleaned and unified as whole lines are (see unify_words).
QStringList quoted_fields(const QString& line) {
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        QString field;
        bool quoted = false;
        if (i < n && line[i] == u'"') {
            quoted = true;
            ++i;
            while (i < n) {
                const QChar ch = line[i++];
                if (ch != u'"') {
                    if (ch == u'\r' || ch == u'\n' || ch.unicode() > 31) field += ch;
                } else if (i < n && line[i] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    break;
                }
            }
        }
        const qsizetype comma = line.indexOf(u',', i);
        const qsizetype end = comma < 0 ? n : comma;
        field += clean_cell(line.mid(i, end - i));
        if (!quoted && !fields.isEmpty()) {
            // The unified words, each as the whole-line rule meets it: after
            // a comma, and for the modes before one.
            const bool before_comma = comma >= 0;
            if (before_comma && (field == QLatin1String("fm") || field == QLatin1String("am") ||
                                 field == QLatin1String("wfm")))
                field = field.toUpper();
            else if (field.startsWith(QLatin1String("OFF")))
                field.replace(0, 3, QStringLiteral("Off"));
            else if (field.startsWith(QLatin1String("ON")))
                field.replace(0, 2, QStringLiteral("On"));
        }
        fields << field;
        if (comma < 0) break;
        i = comma + 1;
    }
    return fields;
}

bool has_digit_run(const QString& text, int length) {
    int run = 0;
    for (QChar ch : text) {
        run = ch.isDigit() && ch.unicode() < 128 ? run + 1 : 0;
        if (run >= length) return true;
    }
    return false;
}

bool has_frequency_field(const QString& numbers) {
    const QStringList fields = numbers.split(u',');
    for (int i = 1; i < fields.size(); ++i) {
        if (!fields[i].contains(u'.')) continue;
        const double value = leading_value(fields[i]);
        if (value > 25.0 && value < 1300.0) return true;
    }
    return false;
}

struct Key {
    const char* text;
    int target;
};

const Key kKeys[] = {{"FREQ", 1}, {"Frequency", 1}, {"(MHz)", 1}, {"tgid", 2},  {"ID", 2},
                     {"DPL", 17}, {"PL", 17},       {"CSQ", 17},  {"TSQL", 17}, {"TONE", 17},
                     {"AM", 9},   {"FM", 9},        {"NFM", 9},   {"WFM", 9},   {"Mode", 9},
                     {"ATT", 13}, {"TS", 10},       {"SKIP", 6}};

// The captions of the program's own CSV export (model 101's grid columns and
// the export's "Bank" and "Channel"), each with the target it fills or none
// (-1). A caption decides its column outright: "SQ Mode" is no mode, and a
// tag such as AMBULANCE under "Alpha Tag" no mode either.
struct Caption {
    const char* text;
    int target;
};

const Caption kExportCaptions[] = {
    {"Bank", -1},    {"Channel", -1}, {"Frequency", 1},     {"Alpha Tag", 3}, {"Mode", 9},
    {"Step", 10},    {"Pass", 6},     {"IF Bandwidth", -1}, {"SQ Mode", -1},  {"CTCSS", 11},
    {"DCS", 12},     {"P25NAC", -1},  {"DMR Color", -1},    {"DMR Slot", -1}, {"Tetra Slot", -1},
    {"NXDN", -1},    {"Squelch", -1}, {"Voice Sql", -1},    {"AGC", -1},      {"Attenuator", 13},
    {"RF Gain", -1}, {"Notch", -1},   {"NR", -1},           {"Offset", -1}};

QString number_text(int n) {
    return QLocale(QLocale::English).toString(n);
}

} // namespace

QString numbers_only(const QString& line) {
    QString out = line;
    for (QChar& ch : out) {
        const ushort c = ch.unicode();
        if ((c >= 10 && c <= 43) || c == 45 || c == 47 || (c >= 58 && c <= 127)) ch = u' ';
    }
    return out;
}

double leading_value(const QString& field) {
    QString text = field;
    text.remove(u' ');
    text.remove(u'\t');
    text.remove(u'\n');
    text.remove(u'\r');
    int i = 0;
    QString number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch >= u'0' && ch <= u'9') {
            number += ch;
            digits = true;
        } else if (ch == u'.' && !point) {
            number += ch;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    return number.toDouble();
}

bool passes(const QString& line, const LineFilters& f) {
    if (f.need_comma && !line.contains(u',')) return false;
    if (f.need_dash && !line.contains(u'-')) return false;
    if (f.need_text && !f.text.isEmpty() && !line.contains(f.text, Qt::CaseSensitive)) return false;
    if (f.need_digits && !has_digit_run(numbers_only(line), f.digits)) return false;
    if (f.need_frequency && !has_frequency_field(numbers_only(line))) return false;
    return true;
}

namespace {

// One line as the reader stores it; a plain line is split at every comma,
// its double quotes dropped, as lines were before quoting was read.
struct StoredLine {
    QString text;
    bool plain = false;
};

enum class ScanStatus { Ok, Unclosed, TooLong };

struct ScannedLine {
    QString text;
    qsizetype end = 0; // the line end that ended it, or the end of the bytes
    int dropped_high = 0;
    ScanStatus status = ScanStatus::Ok;
};

// Whether the kept byte after `from` (dropped ones passed over) may follow a
// closing quote of a field that ran over a line end: a comma, a quote (the
// doubled one), a line end or the end of the bytes.
bool closes_field(const QByteArray& bytes, qsizetype from) {
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const ByteKind kind = kind_of(c);
        if (kind == ByteKind::LineEnd) return true;
        if (kind == ByteKind::Keep) return c == ',' || c == '"';
    }
    return true;
}

// The line that begins at `start`: its kept characters up to the first line
// end outside double quotes. With `quotes` false a double quote is a
// character like any other. A quoted field that runs over a line end must
// close, and close as a field does (see closes_field), within kMaxLineChars
// bytes; when it does not, the line is Unclosed and its opening quote was
// most likely a character of the text (12" dish), not a field's start.
ScannedLine scan_line(const QByteArray& bytes, qsizetype start, bool quotes) {
    ScannedLine line;
    bool field_start = true;
    bool in_quotes = false;
    bool after_close = false;  // just after a closing quote: one more reopens
    qsizetype crossed_at = -1; // the first line end inside quotes
    qsizetype i = start;
    for (; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const ByteKind kind = kind_of(c);
        if (kind == ByteKind::Drop) continue;
        if (kind == ByteKind::DropHigh) {
            ++line.dropped_high;
            continue;
        }
        if (kind == ByteKind::LineEnd) {
            if (!in_quotes) break;
            if (crossed_at < 0) crossed_at = i;
        }
        const bool crossed = crossed_at >= 0;
        if (crossed && i - crossed_at > kMaxLineChars) {
            line.status = ScanStatus::Unclosed;
            break;
        }
        if (line.text.size() >= kMaxLineChars) {
            line.status = crossed ? ScanStatus::Unclosed : ScanStatus::TooLong;
            break;
        }
        line.text += QChar(c);
        if (kind == ByteKind::LineEnd) continue;
        if (quotes && c == '"') {
            if (in_quotes) {
                in_quotes = false;
                after_close = true;
                if (crossed && !closes_field(bytes, i + 1)) {
                    line.status = ScanStatus::Unclosed;
                    break;
                }
            } else if (field_start || after_close) {
                in_quotes = true;
                after_close = false;
            }
        } else {
            after_close = false;
        }
        field_start = c == ',' && !in_quotes;
    }
    line.end = i;
    if (line.status == ScanStatus::Ok && in_quotes) line.status = ScanStatus::Unclosed;
    return line;
}

// The cells of one stored line.
QStringList line_fields(const StoredLine& stored) {
    if (!stored.plain && stored.text.contains(u'"')) return quoted_fields(stored.text);
    QString line = stored.text;
    unify_words(line);
    QStringList fields = line.split(u',');
    for (QString& field : fields)
        field = clean_cell(field);
    return fields;
}

// The program's own CSV export begins with this header line, the grid's
// captions after it.
bool is_export_header(const QStringList& fields) {
    return fields.size() >= 2 && fields[0] == QLatin1String("Bank") &&
           fields[1] == QLatin1String("Channel");
}

// Exports of older versions wrote every "-" of a data line as "_". A cell of
// a column whose choice list holds the "-" form of it ("D_CR" for "D-CR",
// "_10 dB" for "-10 dB") gets that form back; free text ("K_9 UNIT") cannot
// be told from a real "_" and stays.
void restore_dashes(std::vector<QStringList>& rows, const QStringList& captions) {
    for (int col = 0; col < captions.size(); ++col) {
        const auto items = choice_lists::lookup(captions[col], 0, QString());
        if (!items) continue;
        QStringList values;
        for (const choice_lists::ChoiceItem& item : *items)
            values << item.text;
        bool any_dash = false;
        for (const QString& value : values)
            any_dash = any_dash || value.contains(u'-');
        if (!any_dash) continue;
        for (QStringList& cells : rows) {
            if (col >= cells.size() || !cells[col].contains(u'_')) continue;
            if (values.contains(cells[col])) continue;
            QString dashed = cells[col];
            dashed.replace(u'_', u'-');
            if (values.contains(dashed)) cells[col] = dashed;
        }
    }
}

} // namespace

FileLoad read_file_bytes(const QByteArray& bytes, const LineFilters& filters) {
    FileLoad load;
    if (bytes.size() > kMaxFileBytes) {
        load.outcome = Outcome::FileTooBig;
        return load;
    }
    std::vector<StoredLine> lines;
    bool limit_reached = false;
    auto store = [&](QString text, bool plain) {
        lines.push_back({std::move(text), plain});
        if (lines.size() > static_cast<std::size_t>(kLineLimit)) limit_reached = true;
    };
    // Before the first byte the state is that of a kept one, so a file that
    // begins with a line end stores an empty line; after that a run of line
    // ends ends one line.
    bool after_line_end = false;
    qsizetype pos = 0;
    while (pos < bytes.size() && !limit_reached) {
        const auto c = static_cast<unsigned char>(bytes[pos]);
        const ByteKind kind = kind_of(c);
        if (kind != ByteKind::Keep) {
            if (kind == ByteKind::DropHigh) ++load.dropped_high;
            if (kind == ByteKind::LineEnd) {
                if (!after_line_end) store(QString(), false);
                after_line_end = true;
            }
            ++pos;
            continue;
        }
        ScannedLine line = scan_line(bytes, pos, true);
        const bool plain = line.status == ScanStatus::Unclosed;
        // A quote that never closes is read as a character: the line ends at
        // its own line end, as it did before quoting was read.
        if (plain) line = scan_line(bytes, pos, false);
        if (line.status == ScanStatus::TooLong) {
            load = FileLoad{};
            load.outcome = Outcome::LineTooLong;
            load.bad_line = static_cast<int>(lines.size()) + 1;
            return load;
        }
        load.dropped_high += line.dropped_high;
        store(std::move(line.text), plain);
        pos = line.end;
        if (pos < bytes.size()) {
            ++pos; // the line end that ended it
            after_line_end = true;
        }
    }
    if (limit_reached) load.outcome = Outcome::TooManyLines;

    QStringList captions;
    if (!lines.empty()) {
        const QStringList first = line_fields(lines.front());
        if (is_export_header(first)) captions = first;
    }

    // The stored lines and the empty slot after the last one.
    lines.push_back({});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StoredLine& line = lines[i];
        if (!passes(line.text, filters)) continue;
        ++load.accepted;
        if (line.text.isEmpty()) {
            load.rows.emplace_back();
            continue;
        }
        QStringList cells = line_fields(line);
        if (cells.size() > kMaxFields) {
            load = FileLoad{};
            load.outcome = Outcome::TooManyFields;
            load.bad_line = static_cast<int>(i) + 1;
            return load;
        }
        load.fields = std::max(load.fields, static_cast<int>(cells.size()));
        load.rows.push_back(std::move(cells));
    }
    if (!captions.isEmpty()) restore_dashes(load.rows, captions);
    return load;
}

QString message(const FileLoad& load) {
    switch (load.outcome) {
    case Outcome::Loaded:
        return {};
    case Outcome::TooManyLines:
        return QStringLiteral("File too large, quiting import.");
    case Outcome::FileTooBig:
        return QStringLiteral("The file is larger than 32 MB and was not loaded.");
    case Outcome::LineTooLong:
        return QStringLiteral("Line %1 is longer than %2 characters; the file was not loaded.")
            .arg(number_text(load.bad_line), number_text(kMaxLineChars));
    case Outcome::TooManyFields:
        return QStringLiteral("Line %1 has more than %2 fields; the file was not loaded.")
            .arg(number_text(load.bad_line), number_text(kMaxFields));
    }
    return {};
}

const QStringList& target_names() {
    static const QStringList names = {QStringLiteral("Unknown"),
                                      QStringLiteral("Frequency (MHz)"),
                                      QStringLiteral("Trunk ID"),
                                      QStringLiteral("Tag/Name"),
                                      QStringLiteral("Trunk On/Off"),
                                      QStringLiteral("Trunk Frequency"),
                                      QStringLiteral("LockOut"),
                                      QStringLiteral("Delay On/Off"),
                                      QStringLiteral("Delay Time (Sec.)"),
                                      QStringLiteral("Mode"),
                                      QStringLiteral("Step"),
                                      QStringLiteral("CTCSS"),
                                      QStringLiteral("DCS"),
                                      QStringLiteral("Attenuator On/Off"),
                                      QStringLiteral("Beep On/Off"),
                                      QStringLiteral("Priority"),
                                      QStringLiteral("Record On/Off"),
                                      QStringLiteral("Subtone")};
    return names;
}

int guess_target(const QStringList& cells) {
    for (const QString& cell : cells) {
        for (const Caption& caption : kExportCaptions)
            if (cell == QLatin1String(caption.text)) return caption.target;
        for (const Key& key : kKeys)
            if (cell.contains(QLatin1String(key.text), Qt::CaseSensitive)) return key.target;
    }
    return -1;
}

// --- clipboard ----------------------------------------------------------------------

QStringList split_clip_lines(const QString& text) {
    QStringList out;
    QString piece;
    auto take = [&] {
        if (!piece.isEmpty() && piece != QLatin1String(" ") &&
            (piece.contains(u'.') || piece.contains(u',')))
            out << piece;
        piece.clear();
    };
    for (QChar ch : text) {
        if (ch == u'\r' || ch == u'\n')
            take();
        else
            piece += ch;
    }
    take();
    return out;
}

ClipboardLoad read_clipboard(const QString& text) {
    QString buffer = text + QStringLiteral(" \r");
    QString cleaned;
    cleaned.reserve(buffer.size());
    for (QChar ch : buffer) {
        const ushort c = ch.unicode();
        if (c == 9 || c == 11 || c == 12)
            cleaned += u',';
        else if ((c >= 14 && c <= 31) || c >= 126)
            continue;
        else
            cleaned += ch;
    }
    for (int run = 6; run >= 2; --run)
        cleaned.replace(QString(run, u' '), QStringLiteral(" "));

    ClipboardLoad load;
    if (cleaned.size() > kClipboardChars) {
        cleaned.truncate(kClipboardChars);
        load.cut = true;
    }
    load.lines = split_clip_lines(cleaned);
    load.rows_left_out = std::max(0, static_cast<int>(load.lines.size()) - kClipboardRows);
    const int shown = std::min(static_cast<int>(load.lines.size()), kClipboardRows);
    for (int k = 0; k < shown; ++k)
        if (load.lines[k].count(u',') + 1 > kClipboardFields) ++load.fields_left_out;
    return load;
}

QString message(const ClipboardLoad& load) {
    QStringList parts;
    if (load.cut)
        parts << QStringLiteral("The clipboard text is longer than %1 characters; the rest was "
                                "not loaded.")
                     .arg(number_text(kClipboardChars));
    if (load.rows_left_out > 0)
        parts << QStringLiteral("%1 lines past row %2 were not loaded.")
                     .arg(number_text(load.rows_left_out), number_text(kClipboardRows));
    if (load.fields_left_out > 0)
        parts << QStringLiteral("%1 lines have fields past column %2, which were not loaded.")
                     .arg(number_text(load.fields_left_out), number_text(kClipboardFields));
    return parts.join(u'\n');
}

// --- line operations --------------------------------------------------------------------

namespace {

template <class Keep> void remove_unless(QStringList& lines, Keep keep) {
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
        if (!keep(lines[i])) lines.removeAt(i);
}

bool has_run_multiple_of_16(const QString& text, int length) {
    for (int i = 0; i + length <= text.size(); ++i) {
        const QString window = text.mid(i, length);
        if (!std::all_of(window.begin(), window.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int value = window.toInt();
        if (value > 0 && value % 16 == 0) return true;
    }
    return false;
}

} // namespace

void filter_rule1(QStringList& lines, const QString& text) {
    remove_unless(lines, [&](const QString& l) { return !l.contains(text); });
}

void filter_rule2(QStringList& lines, const QString& search) {
    filter_rule3(lines, search, QStringLiteral(" "));
}

void filter_rule3(QStringList& lines, const QString& search, const QString& replacement) {
    if (search.isEmpty()) return;
    for (QString& line : lines)
        line.replace(search, replacement);
}

void filter_rule4(QStringList& lines, const QString& search) {
    remove_unless(lines, [&](const QString& l) { return l.isEmpty() || l.contains(search); });
}

void filter_digit_runs(QStringList& lines, int digits, bool multiple_of_16) {
    remove_unless(lines, [&](const QString& l) {
        if (l.isEmpty()) return true;
        return multiple_of_16 ? has_run_multiple_of_16(l, digits) : has_digit_run(l, digits);
    });
}

void filter_rule5(QStringList& lines, bool multiple_of_16) {
    filter_digit_runs(lines, 2, multiple_of_16);
}

void filter_rule6(QStringList& lines, bool multiple_of_16) {
    filter_digit_runs(lines, 3, multiple_of_16);
}

void filter_rule7(QStringList& lines, bool multiple_of_16) {
    filter_digit_runs(lines, 4, multiple_of_16);
}

void filter_rule8(QStringList& lines, bool multiple_of_16) {
    filter_digit_runs(lines, 5, multiple_of_16);
}

void filter_rule10(QStringList& lines) {
    remove_unless(lines, [](const QString& l) {
        return l.isEmpty() ||
               std::any_of(l.begin(), l.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
}

void filter_rule11(QStringList& lines) {
    for (QString& line : lines)
        line = line.toUpper();
}

void filter_rule12(QStringList& lines) {
    for (QString& line : lines)
        line = line.toLower();
}

QString html_filter(const QString& text) {
    QString out;
    bool in_tag = false;
    for (QChar ch : text) {
        if (ch == u'<')
            in_tag = true;
        else if (ch == u'>')
            in_tag = false;
        else if (!in_tag)
            out += ch;
    }
    return out;
}

QString splitter(const QString& text, int n) {
    QStringList fields = text.split(u',');
    if (fields.size() > 21) {
        const QString rest = fields.mid(20).join(u',');
        fields = fields.mid(0, 20);
        fields << rest;
    }
    return n >= 0 && n < fields.size() ? fields[n] : QString();
}

QStringList split_text_cells(const QString& text, int commas) {
    if (text == QLatin1String(" ")) return {};
    QString line = text;
    while (line.contains(QLatin1String("  ")))
        line.replace(QLatin1String("  "), QLatin1String(" "));
    const int blank = static_cast<int>(line.indexOf(u' '));
    QStringList cells;
    cells << (blank < 0 ? line : line.left(blank));
    if (blank < 0) return cells;
    const QStringList parts = line.mid(blank + 1).split(u',');
    const int separate = std::min(static_cast<int>(parts.size()), std::max(commas, 0));
    for (int i = 0; i < separate; ++i)
        cells << parts[i].trimmed();
    if (separate < parts.size()) cells << parts.mid(separate).join(u',').trimmed();
    return cells;
}

QString save_name(const QString& chosen) {
    return chosen.contains(u'.') ? chosen : chosen + QStringLiteral(".csv");
}

} // namespace csv_mapper

#include "tools/csv_mapper_reader.h"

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

FileLoad read_file_bytes(const QByteArray& bytes, const LineFilters& filters) {
    FileLoad load;
    if (bytes.size() > kMaxFileBytes) {
        load.outcome = Outcome::FileTooBig;
        return load;
    }
    QStringList lines;
    QString current;
    bool after_line_end = false; // before the first byte: as after a kept one
    bool limit_reached = false;
    // Where the current line stands among its fields, so that a line end
    // between double quotes stays in its field instead of ending the line.
    bool field_start = true;
    bool in_quotes = false;
    bool after_close = false; // just after a closing quote: one more reopens
    auto too_long = [&] {
        if (current.size() < kMaxLineChars) return false;
        load.outcome = Outcome::LineTooLong;
        load.bad_line = static_cast<int>(lines.size()) + 1;
        load.dropped_high = 0;
        return true;
    };
    auto store = [&] {
        lines << current;
        current.clear();
        if (lines.size() > kLineLimit) limit_reached = true;
    };
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        switch (kind_of(c)) {
        case ByteKind::Drop:
            break;
        case ByteKind::DropHigh:
            ++load.dropped_high;
            break;
        case ByteKind::Keep:
            if (too_long()) return load;
            current += QChar(c);
            after_line_end = false;
            if (c == '"') {
                if (in_quotes) {
                    in_quotes = false;
                    after_close = true;
                } else if (field_start || after_close) {
                    in_quotes = true;
                    after_close = false;
                }
            } else {
                after_close = false;
            }
            field_start = c == ',' && !in_quotes;
            break;
        case ByteKind::LineEnd:
            if (in_quotes) {
                if (too_long()) return load;
                current += QChar(c);
                after_line_end = false;
                break;
            }
            if (!after_line_end) store();
            after_line_end = true;
            field_start = true;
            after_close = false;
            break;
        }
        if (limit_reached) break;
    }
    if (!limit_reached && !current.isEmpty()) store();
    if (limit_reached) load.outcome = Outcome::TooManyLines;

    // The stored lines and the empty slot after the last one.
    lines << QString();
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (!passes(line, filters)) continue;
        ++load.accepted;
        if (line.isEmpty()) {
            load.rows.emplace_back();
            continue;
        }
        QStringList fields;
        const bool quotes = line.contains(u'"');
        if (quotes) {
            fields = quoted_fields(line);
        } else {
            unify_words(line);
            fields = line.split(u',');
        }
        if (fields.size() > kMaxFields) {
            load = FileLoad{};
            load.outcome = Outcome::TooManyFields;
            load.bad_line = i + 1;
            return load;
        }
        QStringList cells;
        cells.reserve(fields.size());
        for (const QString& field : fields)
            cells << (quotes ? field : clean_cell(field));
        load.fields = std::max(load.fields, static_cast<int>(cells.size()));
        load.rows.push_back(std::move(cells));
    }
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
    for (const QString& cell : cells)
        for (const Key& key : kKeys)
            if (cell.contains(QLatin1String(key.text), Qt::CaseSensitive)) return key.target;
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

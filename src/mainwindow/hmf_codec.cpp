// The record lines of an hmf data file, written from the model state, the
// search and reference tables and the cells the main window hands over.

#include "mainwindow/hmf_codec.h"

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "mainwindow/main_state.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

#include <algorithm>

namespace hmf {

namespace {

// Booleans become the words of the [HASFLAGS] record, which written_shape checks as 'f' fields.
QString flag(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString num(int value) {
    return QString::number(value);
}

// Gives an empty text for a row outside the grid, and QStringList::value does the same for a
// column past the row's end. Because of this, settings_lines can read ten search ranges from a
// shorter grid and write empty fields for the rest.
QString cell(const std::vector<QStringList>& grid, int row, int col) {
    if (row < 0 || row >= static_cast<int>(grid.size())) return QString();
    return grid[row].value(col);
}

// The last index of the ranges the writer always writes ten of.
constexpr int kLastWebAddress = 9;
constexpr int kLastSearchRange = 9;

// The second bank tab control stays hidden on every model this build sets up.
constexpr bool kBankTabHidden = true;
// The model flag that one sibling's set-up sets and nothing reads.
constexpr bool kUnreadModelFlag = false;

} // namespace

namespace {

// Appends a field as the file carries it (see field_text).
void append_field(QString& out, const QString& text) {
    // Scans the text once: a text with no "," and no line break is appended whole. Otherwise each
    // "," becomes ";" and CR and LF are dropped, so "A,0" becomes "A;0" and a two-line name joins
    // into one.
    const bool plain = std::none_of(text.begin(), text.end(),
                                    [](QChar c) { return c == u',' || c == u'\r' || c == u'\n'; });
    if (plain) {
        out += text;
        return;
    }
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') continue;
        out += c == u',' ? QChar(u';') : c;
    }
}

} // namespace

// Reserves the input's length, the most the output can need, since each character yields at most
// one.
QString field_text(const QString& text) {
    QString out;
    out.reserve(text.size());
    append_field(out, text);
    return out;
}

// Reserves room for the two quotes around the substituted text.
QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    append_field(out, text);
    out += u'"';
    return out;
}

namespace {

// Whether a text comes back from the file as it stands: printable ASCII
// without "," does, whatever the code page.
bool reads_back_as_is(const QString& text) {
    // Only characters 0x20 to 0x7E other than "," pass, so control characters, line breaks and
    // every non-ASCII letter go through the round trip in keep_as_written.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u',';
    });
}

// Puts a text in the form the file gives it back, counting what that
// changed in `changes`.
void keep_as_written(QString& text, TextChanges& changes) {
    // The quick test spares the code-page round trip for the common all-ASCII text.
    if (reads_back_as_is(text)) return;
    // Runs the text through the writer's substitution, then to the code page and back, which is
    // what the written file gives back.
    const QString back = platform::from_ansi(platform::to_ansi(field_text(text)));
    if (back == text) return;
    // Each counter goes up once per text, however many letters, commas or breaks the text held. A
    // character for which ansi_code is negative counts as a letter the code page lacks.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return platform::ansi_code(c) < 0; }))
        ++changes.letters;
    if (text.contains(u',')) ++changes.commas;
    if (text.contains(u'\r') || text.contains(u'\n')) ++changes.line_breaks;
    // The table entry itself is replaced, so afterwards the document shows what the file will
    // hold.
    text = back;
}

} // namespace

// Edits the global tables in place, through one lambda, so every text adds to the same counts.
TextChanges keep_texts_as_written(int bank_count) {
    TextChanges changed;
    const auto keep = [&changed](QString& text) { keep_as_written(text, changed); };
    // Bank names at or past bank_count are left alone, and so are those past kMaxBanks whatever
    // bank_count says.
    for (int b = 0; b < bank_count && b < kMaxBanks; ++b)
        keep(g_bank_names[static_cast<std::size_t>(b)]);
    keep(g_search_limit_tag);
    for (auto& column : g_search_ranges)
        for (QString& text : column)
            keep(text);
    for (auto& entry : g_lockout_lists)
        for (QString& text : entry)
            keep(text);
    // Only rows 1 and 2 of the FIPS table are kept as texts; settings_lines writes row 3 as a
    // number through val.
    for (QString& text : g_fips_codes[1])
        keep(text);
    for (QString& text : g_fips_codes[2])
        keep(text);
    for (QString& text : g_web_addresses)
        keep(text);
    // settings_lines writes category names only for model 1031, so only then are their texts kept.
    if (g_model_code == 1031)
        for (BankCategory& category : g_category_table) {
            keep(category.name);
            keep(category.icon);
        }
    return changed;
}

// The record order is fixed, and written_shape expects [HASFLAGS] to carry exactly thirteen True
// or False fields in this order.
QStringList header_lines() {
    QStringList out;
    out << QStringLiteral("HM file V1.01 - ") + QLatin1String(kNotice);
    out << QStringLiteral("[MDL],x2a");
    out << QStringLiteral("[VELK],") + field_text(g_product_name);
    out << QStringLiteral("[NUMBANKS],") + num(g_bank_count);
    out << QStringLiteral("[NUMCHAN],") + num(g_channels_per_bank);
    // [NUMOFFS] and [NUM_BANK_OFFS] are left out unless their base is 1.
    if (g_channel_number_base == 1) out << QStringLiteral("[NUMOFFS],1");
    if (g_bank_number_base == 1) out << QStringLiteral("[NUM_BANK_OFFS],1");
    const QStringList flags = {
        flag(g_has_trunking),
        flag(g_has_mode_p25),
        flag(g_has_trunking),
        flag(g_has_mode_ltr),
        flag(kBankTabHidden),
        flag(g_has_view_tabs),
        flag(g_has_browser_tree),
        flag(g_has_extra_bank),
        flag(g_has_ctcss),
        flag(g_has_dcs),
        flag(kUnreadModelFlag),
        flag(g_has_edit_bar),
        flag(g_has_bank_settings_panel),
    };
    out << QStringLiteral("[HASFLAGS],") + flags.join(u',');
    return out;
}

// Only "0" is written as off. Example: bank 3, name "A,B", enabled "" and category 7 give
// [C-BANK],3,A;B,1,7.
QString bank_line(int bank, const QString& name, const QString& enabled, int category_id) {
    QString line = QStringLiteral("[C-BANK],") + num(bank) + u',' + field_text(name) + u',' +
                   (enabled == QLatin1String("0") ? u'0' : u'1');
    if (category_id > 0) line += u',' + num(category_id);
    return line;
}

QString grid_line(const QString& tag, const GridRow& row) {
    // Reserves an estimate: 12 for the comma and row number after the tag, plus each cell's length
    // and 3 for its comma and two quotes.
    qsizetype size = tag.size() + 12;
    for (const QString& c : row.cells)
        size += c.size() + 3;
    QString line;
    line.reserve(size);
    line += tag;
    line += u',';
    // Example: tag [C-CHAN], row 5 and cells "a,b" and "" give [C-CHAN],5,"a;b","".
    line += num(row.row);
    for (const QString& c : row.cells) {
        line += QLatin1String(",\"");
        append_field(line, c);
        line += u'"';
    }
    return line;
}

QStringList trunk_lines(int bank, const QString& name, const QString& enabled,
                        const std::vector<GridRow>& talkgroups) {
    QStringList out;
    // The enabled text is written as given through field_text, unlike bank_line, which turns it
    // into 0 or 1.
    out << QStringLiteral("[T-BANK],") + num(bank) + u',' + field_text(name) + u',' +
               field_text(enabled);
    // Trunk system and band-plan records are written only for banks inside the trunk tables; the
    // talkgroups below are written for any bank.
    if (bank >= 0 && bank < kTrunkTableBanks) {
        QString sys = QStringLiteral("[T-SYS],") + num(bank) + u',' +
                      field_text(g_bank_trunk_type[bank]) + u',';
        for (int s = 0; s < 13; ++s)
            sys += u',' + quoted(g_bank_trunk_settings[s][bank]);
        out << sys;
        for (int r = 0; r <= 16; ++r) {
            // Rows 0 to 16 are tried, and a row is written only when its column 1 holds text.
            if (g_trunk_bandplan[1][r][bank].isEmpty()) continue;
            QString plan = QStringLiteral("[T-PLAN],") + quoted(num(r));
            for (int c = 1; c <= 5; ++c)
                plan += u',' + quoted(g_trunk_bandplan[c][r][bank]);
            out << plan;
        }
    }
    // Guarded by the length of the table's innermost vectors. A row 0 to 9 is written only when
    // its column 4 holds text, and then columns 1 to 5 are written.
    if (bank >= 0 && bank < static_cast<int>(g_bank_bandplan[0][0].size())) {
        for (int r = 0; r <= 9; ++r) {
            if (g_bank_bandplan[4][r][bank].isEmpty()) continue;
            QString plan = QStringLiteral("[P25-PLAN],") + quoted(num(r));
            for (int c = 1; c <= 5; ++c)
                plan += u',' + quoted(g_bank_bandplan[c][r][bank]);
            out << plan;
        }
    }
    for (const GridRow& row : talkgroups)
        out << grid_line(QStringLiteral("[T-CHAN]"), row);
    return out;
}

QStringList default_oms_texts() {
    return {QStringLiteral("     Welcome"), QStringLiteral("Trunking Scanner"),
            QStringLiteral("     PSR300"), QStringLiteral("     Velk300")};
}

// last_written_record repeats the order kept here: web addresses, then search-bank records, then,
// on model 1031, category names.
QStringList settings_lines(const std::vector<QStringList>& search_grid,
                           const QStringList& oms_texts) {
    QStringList out;
    out << QStringLiteral("[SETTINGS],0");
    out << QStringLiteral("[SR-MAR],") + field_text(g_marine_flags);
    out << QStringLiteral("[SR-CB],") + field_text(g_cb_flags);
    out << QStringLiteral("[SR-FRS],") + field_text(g_frs_flags);
    const auto three = [](const char* tag, int a, int b, int c) {
        return QLatin1String(tag) + num(a) + u',' + num(b) + u',' + num(c);
    };
    out << three("[SR-3],", g_sr3_field1, g_sr3_field2, g_sr3_field3);
    out << three("[SR-4],", g_sr4_field1, g_sr4_field2, g_sr4_field3);
    out << three("[SR-5],", g_sr5_field1, g_sr5_field2, g_sr5_field3);
    // [SR-6] and [SR-7] end in two empty fields, the 'n' fields of their shape.
    out << QStringLiteral("[SR-6],") + num(g_sr6_field1) + QStringLiteral(",,");
    out << QStringLiteral("[SR-7],") + num(g_sr7_field1) + QStringLiteral(",,");
    out << QStringLiteral("[STALK-1],0,") + num(g_stalk1_mask) + QStringLiteral(",0");
    out << QStringLiteral("[STALK-2],0,") + num(g_stalk2_mask) + QStringLiteral(",0");

    // The limit is written only when both ends are set, and a range with either end empty is
    // skipped, so [SLIMIT] indices can have gaps.
    if (!g_search_limit_low.isEmpty() && !g_search_limit_high.isEmpty())
        out << QStringLiteral("[LIMIT],0,") + field_text(g_search_limit_low) + u',' +
                   field_text(g_search_limit_high) + u',' + quoted(g_search_limit_tag);
    for (int i = 0; i <= 9; ++i) {
        const QString& start = g_search_ranges[0][i];
        const QString& end = g_search_ranges[1][i];
        if (start.isEmpty() || end.isEmpty()) continue;
        out << QStringLiteral("[SLIMIT],") + num(i) + u',' + field_text(start) + u',' +
                   field_text(end) + u',' + quoted(g_search_ranges[2][i]);
    }

    // Lock-out records appear only when some flag is above 0. Then every flag goes on [LO-FREQS],
    // and each non-empty entry of lists 0 to 7, entries 0 to 50, gets its own record.
    bool lockouts = false;
    for (int f : g_lo_freq_flags)
        lockouts = lockouts || f > 0;
    if (lockouts) {
        QStringList values;
        for (int f : g_lo_freq_flags)
            values << num(f);
        out << QStringLiteral("[LO-FREQS],") + values.join(u',');
        for (int l = 0; l <= 7; ++l)
            for (int e = 0; e <= 50; ++e)
                if (!g_lockout_lists[e][l].isEmpty())
                    out << QStringLiteral("[LO-FREQ],") + num(l) + QStringLiteral(", ") + num(e) +
                               u',' + quoted(g_lockout_lists[e][l]);
    }

    QString oms = QStringLiteral("[OMS],0");
    // value() gives "" for a missing text, so [OMS] always carries four quoted texts and then
    // closes with a lone '"' field.
    for (int i = 0; i < 4; ++i)
        oms += u',' + quoted(oms_texts.value(i));
    out << oms + QStringLiteral(",\"");

    for (int i = 0; i <= 9; ++i) {
        if (g_fips_codes[1][i].isEmpty()) continue;
        out << QStringLiteral("[FIPS],") + num(i) + u',' + quoted(g_fips_codes[1][i]) + u',' +
                   quoted(g_fips_codes[2][i]) + u',' +
                   platform::num_text(platform::val(g_fips_codes[3][i]));
    }
    for (int i = 0; i <= kLastWebAddress; ++i) {
        const QString web = field_text(g_web_addresses[i]);
        // All ten addresses are written, empty or not, each one twice.
        out << QStringLiteral("[WEBSITE],") + num(i) + u',' + web + u',' + web;
    }

    if (g_has_search_banks && !search_grid.empty()) {
        // These ten [SLIMIT] records read grid rows 0 to 9, columns 1 to 3; rows the grid lacks
        // give empty fields.
        for (int i = 0; i <= kLastSearchRange; ++i)
            out << QStringLiteral("[SLIMIT],") + num(i) + u',' +
                       field_text(cell(search_grid, i, 1)) + u',' +
                       field_text(cell(search_grid, i, 2)) + u',' + quoted(cell(search_grid, i, 3));
        for (int r = 1; r < static_cast<int>(search_grid.size()); ++r) {
            // mid(1) drops column 0, so the cells start at column 1 as grid_line expects.
            GridRow row{r, search_grid[r].mid(1)};
            out << grid_line(QStringLiteral("[SRLIMIT]"), row);
        }
    }

    // Only categories 1 to 99 that have a name are written.
    if (g_model_code == 1031)
        for (int i = 1; i <= 99; ++i)
            if (!g_category_table[i].name.isEmpty())
                out << QStringLiteral("[CAT_NAME],") + num(i) + u',' +
                           field_text(g_category_table[i].name) + u',' +
                           field_text(g_category_table[i].icon);
    return out;
}

// Matches by tag prefix. Every tag ends in its only "]", so no tag is a prefix of another, and the
// table's order does not decide the match.
RecordShape written_shape(QByteArrayView line, const ReadContext& context) {
    using Last = RecordShape::Last;
    struct Shape {
        const char* tag;
        Last last;
        const char* form; // one letter per field after the tag (see RecordShape)
    };
    // Tag and fields of each record as the writers above make them.
    static const Shape kShapes[] = {
        {"[MDL]", Last::plain, "t"},
        {"[VELK]", Last::plain, "t"},
        {"[NUMBANKS]", Last::plain, "i"},
        {"[NUMCHAN]", Last::plain, "i"},
        {"[NUMOFFS]", Last::plain, "i"},
        {"[NUM_BANK_OFFS]", Last::plain, "i"},
        {"[HASFLAGS]", Last::plain, "fffffffffffff"},
        {"[C-BANK]", Last::plain, "itb"},
        {"[T-BANK]", Last::plain, "itt"},
        {"[T-SYS]", Last::quoted, "ittqqqqqqqqqqqqq"},
        {"[T-PLAN]", Last::quoted, "qqqqqq"},
        {"[P25-PLAN]", Last::quoted, "qqqqqq"},
        {"[SETTINGS]", Last::plain, "i"},
        {"[SR-MAR]", Last::plain, "t"},
        {"[SR-CB]", Last::plain, "t"},
        {"[SR-FRS]", Last::plain, "t"},
        {"[SR-3]", Last::plain, "iii"},
        {"[SR-4]", Last::plain, "iii"},
        {"[SR-5]", Last::plain, "iii"},
        {"[SR-6]", Last::plain, "inn"},
        {"[SR-7]", Last::plain, "inn"},
        {"[STALK-1]", Last::plain, "iii"},
        {"[STALK-2]", Last::plain, "iii"},
        {"[LIMIT]", Last::quoted, "ittq"},
        {"[SLIMIT]", Last::quoted, "ittq"},
        {"[LO-FREQS]", Last::plain, "iiiiiiii"},
        {"[LO-FREQ]", Last::quoted, "iiq"},
        {"[OMS]", Last::lone_quote, "iqqqq\""},
        {"[FIPS]", Last::plain, "iqqt"},
        {"[WEBSITE]", Last::plain, "itt"},
        {"[CAT_NAME]", Last::plain, "itt"},
    };
    // A grid record: the tag, the row and one cell per column after column 0.
    const auto grid = [](int columns) {
        // The field count includes the tag. A grid of 55 columns gives 56 fields (the tag, the row
        // and the cells of columns 1 to 54), with no extra field allowed.
        RecordShape shape{columns + 1, Last::quoted, columns + 1, "i", true};
        return shape;
    };
    // The grid tags are tried first because their field counts come from the context, not from the
    // table.
    if (line.startsWith("[C-CHAN]")) return grid(context.channel_slots);
    if (line.startsWith("[T-CHAN]")) return grid(context.talkgroup_slots);
    if (line.startsWith("[SRLIMIT]")) return grid(context.search_cols);
    for (const Shape& shape : kShapes) {
        if (!line.startsWith(shape.tag)) continue;
        // The form has one letter per field after the tag, so "itb" makes 4 fields.
        const int fields = static_cast<int>(qstrlen(shape.form)) + 1;
        // Model 1031 writes a bank's category as a fourth field.
        if (context.model_code == 1031 && line.startsWith("[C-BANK]"))
            return {fields, shape.last, fields + 1, "itbi", false};
        return {fields, shape.last, fields, shape.form, false};
    }
    // An unknown tag gives fields 0, the mark of a line no writer makes.
    return {};
}

// Field 0 is the tag and has no letter. For a grid record, field 1 is the row and fields 2 to
// max_fields - 1 are quoted cells; with 56 fields, fields 2 to 55 are 'q' and 56 on give 0.
char RecordShape::form_at(int n) const {
    if (n < 1) return 0;
    if (grid) return n < max_fields ? (n == 1 ? 'i' : 'q') : 0;
    return n <= static_cast<int>(qstrlen(form)) ? form[n - 1] : 0;
}

// Example: 11 search rows end the file with [SRLIMIT] row 10; a single row, only the captions,
// ends it with [SLIMIT] 9; without search banks it ends with [WEBSITE] 9.
RecordKey last_written_record(const ReadContext& context) {
    // As settings_lines ends a file: the search-bank rows 1 .. rows - 1 after
    // the search ranges, which follow the web addresses.
    if (context.has_search_banks && context.search_rows > 1)
        return {"[SRLIMIT]", context.search_rows - 1};
    if (context.has_search_banks && context.search_rows == 1) return {"[SLIMIT]", kLastSearchRange};
    return {"[WEBSITE]", kLastWebAddress};
}

// Sizes each line as written, plus 2 per line for its line end, and goes on through every line, so
// the result covers the whole list.
LineCheck check_lines(const QStringList& lines) {
    LineCheck check;
    qint64 total = 0;
    qsizetype longest = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A character is one byte in the file; only a pair of surrogates
        // (one character outside the code page, written "?") takes two.
        qsizetype bytes = line.size();
        if (bytes > kMaxLineBytes) bytes = platform::to_ansi(line).size();
        // Only the first over-long line is recorded; later ones still count toward the total and
        // the longest.
        if (bytes > kMaxLineBytes && check.too_long < 0) check.too_long = i;
        // A strict ">" keeps the first of several equally long lines as the longest.
        if (bytes > longest) {
            longest = bytes;
            check.longest = i;
        }
        total += bytes + 2;
    }
    // The limit applies to the sum over all lines, line ends included.
    check.too_big = total > kMaxFileBytes;
    return check;
}

} // namespace hmf

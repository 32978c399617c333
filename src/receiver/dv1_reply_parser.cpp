/*
 * Turns DV1 reply text into grid cells. record_window cuts one record out of a reply by its key;
 * parse_bank_text and parse_search_text walk the keys channel by channel or row by row and hand
 * each record to the channel or search window parser, which fills a row held as a string list.
 * Fields are found by substring tokens with a leading blank, and where several tokens match, the
 * later test overwrites the earlier cell. Column positions come from ChannelColumns and
 * SearchColumns; a negative position makes every setter skip that field.
 */
#include "receiver/dv1_reply_parser.h"

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "platform/numbers.h"
#include "receiver/mod_scanner_specific.h"

#include <QRegularExpression>

namespace mod_scanner_specific {

namespace {

// A negative column is ignored; a shorter row is padded with empty cells up to the column.
void set_cell(QStringList& row, int col, const QString& text) {
    if (col < 0) return;
    while (row.size() <= col)
        row << QString();
    row[col] = text;
}

// Out-of-range columns read as empty.
QString cell(const QStringList& row, int col) {
    return col >= 0 && col < row.size() ? row[col] : QString();
}

// The n characters after the first `token` ("" when it is not there).
QString after(const QString& w, const QString& token, int n) {
    // Only the first occurrence counts; near the end of the text fewer than n characters come
    // back, none when the token ends it.
    const int at = w.indexOf(token);
    return at < 0 ? QString() : w.mid(at + token.size(), n);
}

// A code token such as " IF2" counts when a blank or a line-end marker
// ("*** ") follows it, as in " IF2 " and " IF2*** ".
bool has_code(const QString& w, const QString& token) {
    // Each occurrence is tried in turn, so " IF2" in " IF25 IF2 " still counts at its second
    // place; one at the very end of the text never does.
    for (int at = w.indexOf(token); at >= 0; at = w.indexOf(token, at + 1)) {
        const int next = at + static_cast<int>(token.size());
        if (next < w.size() && (w[next] == QLatin1Char(' ') || w[next] == QLatin1Char('*')))
            return true;
    }
    return false;
}

// A whole-number text (blanks around allowed); false when it is none.
bool whole_number(const QString& text, int* value) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // On failure *value keeps what it held.
    if (ok && value) *value = n;
    return ok;
}

QString frequency_after(const QString& w, const QString& token) {
    // Ten characters after the token; without a dot the first four become the whole part:
    // "0145500000" gives "0145.50000", the tenth character dropped.
    const QString ten = after(w, token, 10);
    if (ten.contains(QLatin1Char('.'))) return ten;
    return ten.left(4) + QLatin1Char('.') + ten.mid(4, 5);
}

// One of a list of tokens picks one of a list of texts; the last match wins.
void pick(const QString& w, QStringList& row, int col, std::initializer_list<const char*> tokens,
          std::initializer_list<const char*> texts, bool code_form = false) {
    // Tokens and texts pair by position, so texts needs at least as many entries as tokens;
    // code_form tests with has_code instead of a plain search.
    auto text = texts.begin();
    for (const char* token : tokens) {
        const QString t = QString::fromLatin1(token);
        if (code_form ? has_code(w, t) : w.contains(t))
            set_cell(row, col, QString::fromLatin1(*text));
        ++text;
    }
}

// Groups the channel modes by the IF-width table and the extra fields they share; None gets
// neither.
enum class Family { None, Fm, Am, Sah, Sal, Usb, Lsb, Cw, P25, Dmr, Tetra };

struct ModeEntry {
    const char* code;
    const char* mode;
    Family family;
};

// Codes as parse_channel_mode compares them; the family chooses the IF-width table and the fields
// parse_family_fields reads.
constexpr ModeEntry kChannelModes[] = {
    {"MD0F0", "FM", Family::Fm},          {"MD0F1", "AM", Family::Am},
    {"MD0F2", "SAH", Family::Sah},        {"MD0F3", "SAL", Family::Sal},
    {"MD0F4", "USB", Family::Usb},        {"MD0F5", "LSB", Family::Lsb},
    {"MD0F6", "CW", Family::Cw},          {"MD010", "DSTR", Family::None},
    {"MD020", "YAES", Family::None},      {"MD030", "ALIN", Family::None},
    {"MD040", "D-CR", Family::None},      {"MD050", "P-25", Family::P25},
    {"MD060", "dPMR", Family::None},      {"MD070", "DMR", Family::Dmr},
    {"MD080", "TETRA-DM", Family::Tetra}, {"MD090", "TETRA-TC", Family::Tetra},
};

// The channel mode rule: the five characters at the first " MD" with their
// first code character read as "0"; " MD000 " anywhere is AUTO/FM.
Family parse_channel_mode(const QString& w, const ChannelColumns& cols, QStringList& row) {
    // Without a mode column the family stays None, so IF bandwidth, slot, color code, NAC and
    // CTCSS are not read either.
    if (cols.mode < 0) return Family::None;
    Family family = Family::None;
    // " MD000 " matches no table code, so AUTO/FM stands unless the first " MD" names another
    // mode.
    if (w.contains(QStringLiteral(" MD000 "))) {
        set_cell(row, cols.mode, QStringLiteral("AUTO/FM"));
        family = Family::Fm;
    }
    const int at = w.indexOf(QStringLiteral(" MD"));
    if (at < 0) return family;
    // Five characters starting at "MD": " MD550 " gives "MD550", read as "MD050", which is P-25.
    QString m = w.mid(at + 1, 5);
    if (m.size() >= 3) m[2] = QLatin1Char('0');
    for (const ModeEntry& e : kChannelModes)
        if (m == QLatin1String(e.code)) {
            set_cell(row, cols.mode, QString::fromLatin1(e.mode));
            family = e.family;
        }
    return family;
}

// Five widths for IF codes 0..4; a family with no table gets none, so no IF width is set.
QStringList if_widths(Family family) {
    switch (family) {
    case Family::Fm:
        return {"200 kHz", "100 kHz", "30 kHz", "15 kHz", "6 kHz"};
    case Family::Am:
        return {"15 kHz", "8 kHz", "5.5 kHz", "3.8 kHz", "3.8 kHz"};
    case Family::Sah:
    case Family::Sal:
        return {"5.5 kHz", "3.8 kHz", "3.8 kHz", "3.8 kHz", "3.8 kHz"};
    case Family::Usb:
    case Family::Lsb:
        return {"2.6 kHz", "1.8 kHz", "1.8 kHz", "1.8 kHz", "1.8 kHz"};
    case Family::Cw:
        return {"500 Hz", "200 Hz", "200 Hz", "200 Hz", "200 Hz"};
    default:
        return {};
    }
}

void parse_offset(const QString& w, const ChannelColumns& cols, QStringList& row) {
    if (cols.offset < 0) return;
    // The three characters after " OF" are a sign and a preset index: "+05" gives "+05: +"
    // followed by g_offset_presets[5].
    if (w.contains(QStringLiteral(" OF"))) {
        const QString t = after(w, QStringLiteral(" OF"), 3);
        int n = 0;
        // An index that is not a number is skipped, not the rest.
        if (whole_number(t.mid(1, 2), &n) && n >= 1 && n <= 39) {
            const QString preset = g_offset_presets[static_cast<size_t>(n)];
            if (t.contains(QLatin1Char('+')))
                set_cell(row, cols.offset, t + QStringLiteral(": +") + preset);
            if (t.contains(QLatin1Char('-')))
                set_cell(row, cols.offset, t + QStringLiteral(": -") + preset);
        }
    }
    // Index 00 fails the range test above; the blank-ended forms with zero set "None".
    if (w.contains(QStringLiteral(" OF+00 ")) || w.contains(QStringLiteral(" OF-00 ")))
        set_cell(row, cols.offset, QStringLiteral("None"));
}

void parse_family_fields(const QString& w, Family family, const ChannelColumns& cols,
                         QStringList& row) {
    const QStringList widths = if_widths(family);
    // Each " IF0 " to " IF4 " token is tested, the last present one deciding.
    if (!widths.isEmpty() && cols.if_bandwidth >= 0)
        for (int i = 0; i < 5; ++i)
            if (w.contains(QStringLiteral(" IF%1 ").arg(i)))
                set_cell(row, cols.if_bandwidth, widths[i]);
    if (family == Family::Tetra)
        pick(w, row, cols.tetra_slot, {" TS00 ", " TS01 ", " TS02 ", " TS03 ", " TS04 "},
             {"Auto", "1", "2", "3", "4"});
    if (family == Family::Dmr) {
        pick(w, row, cols.dmr_slot, {" OT0 ", " OT1 ", " OT2 ", " OT3 "}, {"1+2", "2+1", "1", "2"});
        // The two characters after " CC" give the color code, which " CM0" then turns to "Off".
        if (w.contains(QStringLiteral(" CC")))
            set_cell(row, cols.dmr_color, after(w, QStringLiteral(" CC"), 2));
        if (w.contains(QStringLiteral(" CM0")))
            set_cell(row, cols.dmr_color, QStringLiteral("Off"));
    }
    if (family == Family::P25) {
        // " PM0" empties the NAC read from the three characters after " PC".
        if (w.contains(QStringLiteral(" PC")))
            set_cell(row, cols.p25nac, after(w, QStringLiteral(" PC"), 3));
        if (w.contains(QStringLiteral(" PM0"))) set_cell(row, cols.p25nac, QString());
    }
    if (family == Family::Fm && w.contains(QStringLiteral(" CN"))) {
        int n = 0;
        // Index 0 and indexes past g_ctcss_tones give no tone.
        if (whole_number(after(w, QStringLiteral(" CN"), 2), &n) && n > 0 &&
            n < static_cast<int>(g_ctcss_tones.size()))
            set_cell(row, cols.ctcss, g_ctcss_tones[static_cast<size_t>(n)]);
    }
}

} // namespace

ChannelColumns ChannelColumns::find(const ColumnLookup& lookup) {
    // Each position is looked up by its grid caption; the alpha column's caption comes from
    // g_col_alpha.
    ChannelColumns c;
    c.step = lookup(QStringLiteral("Step"));
    c.ctcss = lookup(QStringLiteral("CTCSS"));
    c.dcs = lookup(QStringLiteral("DCS"));
    c.sq_mode = lookup(QStringLiteral("SQ Mode"));
    c.alpha = lookup(g_col_alpha);
    c.mode = lookup(QStringLiteral("Mode"));
    c.attenuator = lookup(QStringLiteral("Attenuator"));
    c.pass = lookup(QStringLiteral("Pass"));
    c.agc = lookup(QStringLiteral("AGC"));
    c.if_bandwidth = lookup(QStringLiteral("IF Bandwidth"));
    c.dmr_slot = lookup(QStringLiteral("DMR Slot"));
    c.dmr_color = lookup(QStringLiteral("DMR Color"));
    c.p25nac = lookup(QStringLiteral("P25NAC"));
    c.squelch = lookup(QStringLiteral("Squelch"));
    c.voice_sql = lookup(QStringLiteral("Voice Sql"));
    c.nxdn = lookup(QStringLiteral("NXDN"));
    c.notch = lookup(QStringLiteral("Notch"));
    c.nr = lookup(QStringLiteral("NR"));
    c.rf_gain = lookup(QStringLiteral("RF Gain"));
    c.offset = lookup(QStringLiteral("Offset"));
    c.tetra_slot = lookup(QStringLiteral("Tetra Slot"));
    return c;
}

SearchColumns SearchColumns::find(const ColumnLookup& lookup) {
    // Only five search columns are looked up; parse_search_window writes the frequencies, IF width
    // and attenuator to fixed columns 1, 2, 6 and 7.
    SearchColumns c;
    c.if_bandwidth = lookup(QStringLiteral("IF Bandwidth"));
    c.alpha = lookup(g_col_alpha);
    c.mode = lookup(QStringLiteral("Mode"));
    c.step = lookup(QStringLiteral("Step"));
    c.attenuator = lookup(QStringLiteral("Attenuator"));
    return c;
}

QString record_window(const QString& text, const QString& key) {
    // Built once; marks where the next record starts: an MX or SE key with four digits, an SE key
    // with two digits and a blank, or "reading1 ".
    static const QRegularExpression next_record(
        QStringLiteral("(MX|SE)\\d{4}|SE\\d\\d |reading1 "));
    int at = -1;
    // The key counts only at the text start or after a blank or '*', so it is not matched inside a
    // longer token; with no such place the window is empty.
    for (int from = 0; (at = text.indexOf(key, from)) >= 0; from = at + 1) {
        if (at == 0 || text[at - 1] == QLatin1Char(' ') || text[at - 1] == QLatin1Char('*')) break;
    }
    if (at < 0) return QString();
    QRegularExpressionMatch m;
    int end = static_cast<int>(text.size());
    for (int from = at + static_cast<int>(key.size());;) {
        const int next = static_cast<int>(text.indexOf(next_record, from, &m));
        if (next < 0) break;
        // Like the key, a record start counts only after a blank or '*'; "reading1 " ends the
        // window wherever it stands. With no start found, the window runs to the text end.
        if (next > 0 && text[next - 1] != QLatin1Char(' ') && text[next - 1] != QLatin1Char('*') &&
            m.captured(0) != QLatin1String("reading1 ")) {
            from = next + 1;
            continue;
        }
        end = next;
        break;
    }
    return text.mid(at, end - at);
}

void parse_channel_window(const QString& w, const ChannelColumns& cols, int sub_model,
                          QStringList& row) {
    // Frequency and name go to fixed columns 1 and 2.
    if (w.contains(QStringLiteral(" RF")))
        set_cell(row, 1, frequency_after(w, QStringLiteral(" RF")));
    parse_offset(w, cols, row);
    if (w.contains(QStringLiteral(" RG")))
        set_cell(row, cols.rf_gain, after(w, QStringLiteral(" RG"), 3));
    pick(w, row, cols.agc, {" AC0 ", " AC1 ", " AC2 ", " AC3 "},
         {"Fast", "Medium", "Slow", "Manual"});
    pick(w, row, cols.notch, {" LS0 ", " LS1 ", " LS2 ", " LS3 "},
         {"Off", "Low", "Medium", "High"});
    pick(w, row, cols.nr, {" NR0 ", " NR1 ", " NR2 ", " NR3 "}, {"Off", "Low", "Medium", "High"});
    pick(w, row, cols.attenuator, {" AT0 ", " AT1 ", " AT2 "}, {"RF Amp", "0 dB", "-10 dB"});
    // Sub-model 0 overrides any parsed attenuator with "n/a".
    if (sub_model == 0) set_cell(row, cols.attenuator, QStringLiteral("n/a"));
    // Pass is only ever set to "On"; without " MP1" the cell keeps what the row held.
    if (w.contains(QStringLiteral(" MP1"))) set_cell(row, cols.pass, QStringLiteral("On"));
    // Twelve name characters after " TT", trailing blanks removed.
    if (w.contains(QStringLiteral(" TT")))
        set_cell(
            row, 2,
            after(w, QStringLiteral(" TT"), 12).remove(QRegularExpression(QStringLiteral(" +$"))));
    const Family family = parse_channel_mode(w, cols, row);
    // The mode is read back from the row, so when the window names no mode an earlier "D-CR" in
    // the cell still enables the NXDN read.
    if (cell(row, cols.mode) == QLatin1String("D-CR") && w.contains(QStringLiteral(" NC"))) {
        set_cell(row, cols.nxdn, after(w, QStringLiteral(" NC"), 2));
        if (w.contains(QStringLiteral(" NM0"))) set_cell(row, cols.nxdn, QStringLiteral("Off"));
    }
    // Cleared first; with both flags in an FM window DCS wins, being set last.
    set_cell(row, cols.sq_mode, QString());
    if (family == Family::Fm && w.contains(QStringLiteral(" CI1")))
        set_cell(row, cols.sq_mode, QStringLiteral("CTCSS"));
    if (family == Family::Fm && w.contains(QStringLiteral(" DI1")))
        set_cell(row, cols.sq_mode, QStringLiteral("DCS"));
    if (w.contains(QStringLiteral(" ST")))
        set_cell(row, cols.step, after(w, QStringLiteral(" ST"), 6));
    // Cleared so a family without a width table leaves it empty.
    set_cell(row, cols.if_bandwidth, QString());
    parse_family_fields(w, family, cols, row);
    if (cols.squelch >= 0 && w.contains(QStringLiteral(" SQ")))
        pick(w, row, cols.squelch, {" SQ0 ", " SQ1 ", " SQ2 "}, {"Auto", "Noise", "Level"});
    // Voice squelch, like pass, is only set to "On".
    if (cols.voice_sql >= 0 && w.contains(QStringLiteral(" VQ")) &&
        w.contains(QStringLiteral(" VQ1 ")))
        set_cell(row, cols.voice_sql, QStringLiteral("On"));
    if (w.contains(QStringLiteral(" DS"))) {
        const QString t = after(w, QStringLiteral(" DS"), 3);
        int n = 0;
        // "999" stands for "Search"; any other positive number keeps its three-character text,
        // such as "023".
        if (t == QLatin1String("999"))
            set_cell(row, cols.dcs, QStringLiteral("Search"));
        else if (whole_number(t, &n) && n > 0) // a code that is no number is skipped
            set_cell(row, cols.dcs, t);
    }
}

void parse_search_window(const QString& w, const SearchColumns& cols, QStringList& row) {
    // The head is the text before the first "*** "; the name and, in parse_search_text, the empty
    // test look only there.
    const int marker = w.indexOf(QStringLiteral("*** "));
    const QString head = marker < 0 ? w : w.left(marker);
    if (w.contains(QStringLiteral(" SL")))
        set_cell(row, 1, frequency_after(w, QStringLiteral(" SL")));
    if (w.contains(QStringLiteral(" SU")))
        set_cell(row, 2, frequency_after(w, QStringLiteral(" SU")));
    if (cols.step >= 0 && w.contains(QStringLiteral(" ST"))) {
        // Seven characters after " ST": with a dot the first six are kept, otherwise "0125000"
        // becomes "012.500".
        const QString seven = after(w, QStringLiteral(" ST"), 7);
        set_cell(row, cols.step,
                 seven.contains(QLatin1Char('.'))
                     ? seven.left(6)
                     : seven.left(3) + QLatin1Char('.') + seven.mid(3, 3));
    }
    // The name is the whole head after " TT", not limited to twelve characters.
    if (cols.alpha >= 0 && head.contains(QStringLiteral(" TT")))
        set_cell(row, cols.alpha,
                 head.mid(head.indexOf(QStringLiteral(" TT")) + 3)
                     .remove(QRegularExpression(QStringLiteral(" +$"))));
    struct SearchMode {
        const char* a;
        const char* b;
        const char* mode;
        std::initializer_list<const char*> ifs;
    };
    // Each mode is recognized by either of two tokens; every entry is tested, so a later hit
    // overwrites the mode. Each width list maps " IF0", " IF1" and on in order into column 6, so
    // USB knows only IF0 and IF1.
    static const SearchMode modes[] = {
        {" MD000 ", nullptr, "AUTO/FM", {}},
        {" MD0F0 ", nullptr, "FM", {"200 kHz", "100 kHz", "30 kHz", "15 kHz", "6 kHz"}},
        {" MD001 ", " MD0F1 ", "AM", {"15 kHz", "8 kHz", "5.5 kHz", "3.8 kHz"}},
        {" MD002 ", " MD0F2 ", "SAH", {"5.5 kHz", "3.8 kHz"}},
        {" MD003 ", " MD0F3 ", "SAL", {"5.5 kHz", "3.8 kHz"}},
        {" MD004 ", " MD0F4 ", "USB", {"2.6 kHz", "1.8 kHz"}},
        {" MD005 ", " MD0F5 ", "LSB", {"2.6 kHz", "1.8 kHz"}},
        {" MD006 ", " MD0F6 ", "CW", {"500 Hz", "200 Hz"}},
        {" MD010 ", " MD110 ", "DSTR", {}},
        {" MD020 ", " MD220 ", "YAES", {}},
        {" MD030 ", " MD330 ", "ALIN", {}},
        {" MD040 ", " MD440 ", "D-CR", {}},
        {" MD050 ", " MD550 ", "P-25", {}},
        {" MD060 ", " MD660 ", "dPMR", {}},
        {" MD070 ", " MD770 ", "DMR", {}},
        {" MD080 ", " MD880 ", "TETRA-DM", {}},
        {" MD090 ", " MD990 ", "TETRA-TC", {}},
    };
    for (const SearchMode& m : modes) {
        const bool hit = w.contains(QLatin1String(m.a)) || (m.b && w.contains(QLatin1String(m.b)));
        if (!hit) continue;
        set_cell(row, cols.mode >= 0 ? cols.mode : -1, QString::fromLatin1(m.mode));
        int i = 0;
        for (const char* width : m.ifs) {
            if (has_code(w, QStringLiteral(" IF%1").arg(i)))
                set_cell(row, 6, QString::fromLatin1(width));
            ++i;
        }
    }
    // The attenuator goes to fixed column 7, the last matching code winning.
    if (has_code(w, QStringLiteral(" AT0"))) set_cell(row, 7, QStringLiteral("RF Amp"));
    if (has_code(w, QStringLiteral(" AT1"))) set_cell(row, 7, QStringLiteral("0 dB"));
    if (has_code(w, QStringLiteral(" AT2"))) set_cell(row, 7, QStringLiteral("-10 dB"));
}

int parse_bank_text(const QString& text, int bank, int channels, const ChannelColumns& cols,
                    int sub_model, std::vector<QStringList>& rows) {
    int filled = 0;
    if (text.isEmpty()) return 0;
    // Keys are "MX", two bank digits, two channel digits: bank 3 channel 7 is "MX0307", filled
    // into row 8, row 0 being the header.
    const QString prefix =
        QStringLiteral("MX") + QString::number(bank).rightJustified(2, QLatin1Char('0'));
    for (int c = 0; c < channels && c + 1 < static_cast<int>(rows.size()); ++c) {
        const QString w =
            record_window(text, prefix + QString::number(c).rightJustified(2, QLatin1Char('0')));
        // A missing record or one holding " --- " is skipped, leaving that row as it was; only
        // parsed channels are counted.
        if (w.isEmpty() || w.contains(QStringLiteral(" --- "))) continue;
        parse_channel_window(w, cols, sub_model, rows[static_cast<size_t>(c + 1)]);
        ++filled;
    }
    return filled;
}

int parse_search_text(const QString& text, int search_banks, const SearchColumns& cols,
                      std::vector<QStringList>& rows) {
    int filled = 0;
    if (text.isEmpty()) return 0;
    for (int r = 1; r <= search_banks && r < static_cast<int>(rows.size()); ++r) {
        // Row r reads key "SE" plus r - 1 in two digits: row 1 reads "SE00".
        const QString w =
            record_window(text, QStringLiteral("SE") +
                                    QString::number(r - 1).rightJustified(2, QLatin1Char('0')));
        if (w.isEmpty()) continue;
        // The simulated and real receivers' empty form: the head holds " --- ".
        const int marker = w.indexOf(QStringLiteral("*** "));
        if ((marker < 0 ? w : w.left(marker)).contains(QStringLiteral(" --- "))) continue;
        parse_search_window(w, cols, rows[static_cast<size_t>(r)]);
        ++filled;
    }
    return filled;
}

QString bank_name_from_reply(const QString& reply, bool* found) {
    const bool is_name =
        reply.startsWith(QStringLiteral("MW")) && reply.contains(QStringLiteral(" TT"));
    // The found flag is set before the early return; a reply that is not a name gives an empty
    // string.
    if (found) *found = is_name;
    if (!is_name) return QString();
    // Up to twelve characters after the first " TT", cut at the first CR or LF, then trimmed.
    QString name = reply.mid(reply.indexOf(QStringLiteral(" TT")) + 3, 12);
    const int line_end = name.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (line_end >= 0) name.truncate(line_end);
    return name.trimmed();
}

} // namespace mod_scanner_specific

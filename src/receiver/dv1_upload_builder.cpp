/*
 * Turns one grid row into the receiver's memory-write text for a channel or for a search bank.
 * Every cell is read through a bounds-checked helper, so a column the grid lacks (index -1) or a
 * short row reads as "", and that setting takes its default command. Mode, step, IF width, tone
 * and the other cell texts become command codes through small pair tables, and a text a table does
 * not hold takes that table's fallback. build_channel_upload first builds the main line and then
 * fills the setting slots in order; some slots depend on the mode and on slot 0. Nothing is kept
 * between calls: every result comes only from the row, the columns and the numbers passed in.
 */
#include "receiver/dv1_upload_builder.h"

#include "core/field_cleaners.h"
#include "core/fixed_digits.h"

#include <initializer_list>
#include <utility>

namespace mod_scanner_specific {

namespace {

// Returns "" for a negative index or for one past the row's end, so no caller has to check for a
// missing column or a short row.
QString dv1_upload_builder_cell(const QStringList& row, int col) {
    return col >= 0 && col < row.size() ? row[col] : QString();
}

// A zero-padded two-digit number: 3 gives "03" and 12 gives "12"; rightJustified does not cut, so
// a number over 99 keeps all its digits.
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The text of `key` in a table of pairs, or `fallback`.
QString lookup(const QString& key, std::initializer_list<std::pair<const char*, const char*>> table,
               const QString& fallback) {
    // A linear search where the first match wins. Matching is exact and case-sensitive, so a cell
    // "on" does not match a table key "On".
    for (const auto& [k, v] : table)
        if (key == QLatin1String(k)) return QString::fromLatin1(v);
    return fallback;
}

// Compared exactly, so callers pass the upper-cased mode text. For these modes the channel's IF
// command in slot 0 is cleared.
bool is_digital(const QString& mode) {
    static const QStringList digital = {"DSTR", "YAES", "ALIN",  "D-CR",     "P-25",
                                        "DPMR", "DMR",  "TETRA", "TETRA-DM", "TETRA-TC"};
    return digital.contains(mode);
}

bool is_fm_family(const QString& mode) {
    return mode == QLatin1String("FM") || mode == QLatin1String("AUTO/FM");
}

// The IF command of an IF width under a mode; "" when the pair has none.
QString if_command(const QString& mode, const QString& width) {
    // Widths must match exactly as written, with a blank before the unit. A width the mode does
    // not list gives "", and the caller then keeps its own default.
    if (mode == QLatin1String("FM"))
        return lookup(width,
                      {{"200 kHz", "IF0"},
                       {"100 kHz", "IF1"},
                       {"30 kHz", "IF2"},
                       {"15 kHz", "IF3"},
                       {"6 kHz", "IF4"}},
                      QString());
    if (mode == QLatin1String("AM"))
        return lookup(width,
                      {{"15 kHz", "IF0"}, {"8 kHz", "IF1"}, {"5.5 kHz", "IF2"}, {"3.8 kHz", "IF3"}},
                      QString());
    if (mode == QLatin1String("SAL") || mode == QLatin1String("SAH"))
        return lookup(width, {{"5.5 kHz", "IF0"}, {"3.8 kHz", "IF1"}}, QString());
    if (mode == QLatin1String("USB") || mode == QLatin1String("LSB"))
        return lookup(width, {{"2.6 kHz", "IF0"}, {"1.8 kHz", "IF1"}}, QString());
    if (mode == QLatin1String("CW"))
        return lookup(width, {{"500 Hz", "IF0"}, {"200 Hz", "IF1"}}, QString());
    return QString();
}

QString frequency(const QStringList& row, int col) {
    return algmeen::format_fixed_digits(dv1_upload_builder_cell(row, col), 9, 5);
}

// With no tag column the TT field is left out. With an empty tag the field is still written, as "
// TT " with one trailing blank.
QString tag_field(const QStringList& row, int col) {
    if (col < 0) return QString();
    const QString tag = dv1_upload_builder_cell(row, col);
    return tag.isEmpty() ? QStringLiteral(" TT ") : QStringLiteral(" TT") + tag;
}

// "RF Amp" gives AT0 and "-10 dB" gives AT2. Any other text, including "" from a missing column,
// gives AT1.
QString attenuator_command(const QString& text) {
    return lookup(text, {{"RF Amp", "AT0"}, {"-10 dB", "AT2"}}, QStringLiteral("AT1"));
}

} // namespace

// Bank and channel each go into the key as two digits: bank 3 and channel 7 give "MX0307".
ChannelUpload build_channel_upload(const QStringList& row, const ChannelColumns& cols, int bank,
                                   int channel) {
    ChannelUpload up;
    // The mode is upper-cased once here, so every mode test below ignores case: "Dmr" counts as
    // "DMR".
    const QString mode = dv1_upload_builder_cell(row, cols.mode).toUpper();
    // With no mode column the code is "000", the same code an unknown mode text gets.
    const QString mode_code = cols.mode < 0 ? QStringLiteral("000")
                                            : lookup(mode,
                                                     {{"AM", "0F1"},
                                                      {"SAH", "0F2"},
                                                      {"SAL", "0F3"},
                                                      {"USB", "0F4"},
                                                      {"LSB", "0F5"},
                                                      {"CW", "0F6"},
                                                      {"FM", "0F0"},
                                                      {"DSTR", "010"},
                                                      {"YAES", "020"},
                                                      {"ALIN", "030"},
                                                      {"D-CR", "040"},
                                                      {"P-25", "050"},
                                                      {"DPMR", "060"},
                                                      {"DMR", "070"},
                                                      {"TETRA", "080"},
                                                      {"TETRA-DM", "080"},
                                                      {"TETRA-TC", "090"}},
                                                     QStringLiteral("000"));
    const QString step = dv1_upload_builder_cell(row, cols.step);
    // A missing column, an empty cell or "Auto" all give the fixed step "001.00". Any other text
    // goes through format_fixed_digits with 5 and 4.
    const QString step_text = cols.step < 0 || step.isEmpty() || step == QLatin1String("Auto")
                                  ? QStringLiteral("001.00")
                                  : algmeen::format_fixed_digits(step, 5, 4);
    // The frequency is always read from column 1, not through cols. A Pass cell of "ON" in any
    // case gives MP1, and anything else MP0. The shift field is always SH000.00.
    up.line = QStringLiteral("MX") + two(bank) + two(channel) + QStringLiteral(" RF") +
              frequency(row, 1) +
              (dv1_upload_builder_cell(row, cols.pass).toUpper() == QLatin1String("ON")
                   ? QStringLiteral(" MP1")
                   : QStringLiteral(" MP0")) +
              QStringLiteral(" MD") + mode_code + QStringLiteral(" ST") + step_text +
              QStringLiteral(" SH000.00") + tag_field(row, cols.alpha);

    // Slot 0 starts as IF0 only when the built line holds "RF0000.00000", and as IF1 otherwise. A
    // width that if_command maps for the mode then replaces it.
    auto& s = up.settings;
    // 0: IF bandwidth.
    s[0] = up.line.contains(QStringLiteral("RF0000.00000")) ? QStringLiteral("IF0")
                                                            : QStringLiteral("IF1");
    if (cols.if_bandwidth >= 0) {
        const QString mapped = if_command(mode, dv1_upload_builder_cell(row, cols.if_bandwidth));
        if (!mapped.isEmpty()) s[0] = mapped;
    }
    // This runs before slot 5 is set, and slot 5 copies slot 0 unless a P-25 channel has a NAC. So
    // every other digital channel also gets an empty slot 5.
    if (is_digital(mode)) s[0].clear();
    // 1: DCS.
    s[1] = QStringLiteral("DS000");
    // Only FM-family channels carry a DCS code. "Search" sends DS999; "", "000" and "Off" keep
    // DS000; any other text is appended to DS as it stands.
    if (is_fm_family(mode) && cols.dcs >= 0) {
        const QString dcs = dv1_upload_builder_cell(row, cols.dcs);
        if (dcs == QLatin1String("Search"))
            s[1] = QStringLiteral("DS999");
        else if (!dcs.isEmpty() && dcs != QLatin1String("000") && dcs != QLatin1String("Off"))
            s[1] = QStringLiteral("DS") + dcs;
    }
    // 2, 3: the squelch switch of the mode.
    s[2] = QStringLiteral("CI0");
    // Slots 2 and 3 start off, as CI0 and DI0. Each branch below writes one command into both
    // slots, so the two always hold the same text once a branch has run.
    s[3] = QStringLiteral("DI0");
    const QString nac = dv1_upload_builder_cell(row, cols.p25nac);
    const QString colour = dv1_upload_builder_cell(row, cols.dmr_color);
    const QString nxdn = dv1_upload_builder_cell(row, cols.nxdn);
    auto both = [&](const QString& command) { s[2] = s[3] = command; };
    // FM-family squelch: "CTCSS-R" gives CI2, "CTCSS" gives CI1 and "DCS" gives DI1, in any case.
    // Any other squelch text leaves CI0 in slot 2 and DI0 in slot 3.
    if (is_fm_family(mode)) {
        const QString sq = dv1_upload_builder_cell(row, cols.sq_mode).toUpper();
        if (sq == QLatin1String("CTCSS-R"))
            both(QStringLiteral("CI2"));
        else if (sq == QLatin1String("CTCSS"))
            both(QStringLiteral("CI1"));
        else if (sq == QLatin1String("DCS"))
            both(QStringLiteral("DI1"));
    } else if (mode == QLatin1String("P-25")) {
        // For P-25, any non-empty NAC text turns the squelch on (PM1), whatever the text says.
        both(nac.isEmpty() ? QStringLiteral("PM0") : QStringLiteral("PM1"));
    } else if (mode == QLatin1String("DMR")) {
        // For DMR, an empty colour or "Off" in any case gives CM0, and any other text gives CM1.
        both(colour.isEmpty() || colour.toUpper() == QLatin1String("OFF") ? QStringLiteral("CM0")
                                                                          : QStringLiteral("CM1"));
    } else if (mode == QLatin1String("D-CR")) {
        both(nxdn.isEmpty() || nxdn.toUpper() == QLatin1String("OFF") ? QStringLiteral("NM0")
                                                                      : QStringLiteral("NM1"));
    }
    // 4: CTCSS tone.
    s[4] = QStringLiteral("CN00");
    // "Search" gives CN99, and any other non-empty tone goes through tone_code. An empty cell or a
    // missing column keeps CN00.
    if (is_fm_family(mode) && cols.ctcss >= 0) {
        QString tone = dv1_upload_builder_cell(row, cols.ctcss);
        if (tone == QLatin1String("Search"))
            s[4] = QStringLiteral("CN99");
        else if (!tone.isEmpty())
            s[4] = QStringLiteral("CN") + algmeen::tone_code(tone);
    }
    // 5: the NAC of a P-25 channel, else slot 0 again.
    s[5] = mode == QLatin1String("P-25") && !nac.isEmpty() ? QStringLiteral("PC") + nac : s[0];
    // 6, 7: DMR slot and colour.
    s[6] = QStringLiteral("OT0");
    // DMR slot texts: "1" gives OT2, "2" gives OT3, "1+2" gives OT0 and "2+1" gives OT1. Any other
    // text keeps the OT0 already in slot 6, which is passed as the fallback.
    if (mode == QLatin1String("DMR") && cols.dmr_slot >= 0)
        s[6] = lookup(dv1_upload_builder_cell(row, cols.dmr_slot),
                      {{"1", "OT2"}, {"2", "OT3"}, {"1+2", "OT0"}, {"2+1", "OT1"}}, s[6]);
    // Slot 7 stays CM0 unless a DMR channel has a colour. Then "Off" in any case gives CC00, and
    // any other text gives CC followed by that text.
    s[7] = QStringLiteral("CM0");
    if (mode == QLatin1String("DMR") && cols.dmr_color >= 0 && !colour.isEmpty())
        s[7] = colour.toUpper() == QLatin1String("OFF") ? QStringLiteral("CC00")
                                                        : QStringLiteral("CC") + colour;
    // 8 .. 12: squelch, voice squelch, AGC, noise reduction, notch.
    s[8] = lookup(dv1_upload_builder_cell(row, cols.squelch), {{"Noise", "SQ1"}, {"Level", "SQ2"}},
                  QStringLiteral("SQ0"));
    // Only the exact text "On" turns voice squelch on, because this cell is not upper-cased.
    s[9] = lookup(dv1_upload_builder_cell(row, cols.voice_sql), {{"On", "VQ1"}},
                  QStringLiteral("VQ0"));
    // An empty AGC cell or any text not in the table gives AC0.
    s[10] = lookup(dv1_upload_builder_cell(row, cols.agc),
                   {{"Medium", "AC1"}, {"Slow", "AC2"}, {"Manual", "AC3"}}, QStringLiteral("AC0"));
    s[11] = lookup(dv1_upload_builder_cell(row, cols.nr),
                   {{"Low", "NR1"}, {"Medium", "NR2"}, {"High", "NR3"}}, QStringLiteral("NR0"));
    s[12] = lookup(dv1_upload_builder_cell(row, cols.notch),
                   {{"Low", "LS1"}, {"Medium", "LS2"}, {"High", "LS3"}}, QStringLiteral("LS0"));
    // 13: NXDN code.
    s[13] = QStringLiteral("NC0");
    // For a D-CR channel with an NXDN text, "Off" in any case gives NC0, and any other text gives
    // NC followed by that text.
    if (mode == QLatin1String("D-CR") && cols.nxdn >= 0 && !nxdn.isEmpty())
        s[13] = nxdn.toUpper() == QLatin1String("OFF") ? QStringLiteral("NC0")
                                                       : QStringLiteral("NC") + nxdn;
    // 14: RF gain.
    const QString gain = dv1_upload_builder_cell(row, cols.rf_gain);
    // The gain text is appended as it stands, so "5" gives RG5; an empty cell gives RG0.
    s[14] = gain.isEmpty() ? QStringLiteral("RG0") : QStringLiteral("RG") + gain;
    // 15: offset: the sign and preset index the dv1_upload_builder_cell begins with.
    QString offset = dv1_upload_builder_cell(row, cols.offset).left(3);
    // Only the first three characters count: a cell starting "+05" gives OF+05, a cell starting
    // "Non" gives OF+00, and an empty cell gives OF0.
    if (offset == QLatin1String("Non")) offset = QStringLiteral("+00");
    s[15] = offset.isEmpty() ? QStringLiteral("OF0") : QStringLiteral("OF") + offset;
    // Slot 16 is MM2 for every channel.
    s[16] = QStringLiteral("MM2");
    const QString slot = dv1_upload_builder_cell(row, cols.tetra_slot);
    // The Tetra slot is read whatever the mode. "1" to "4" give TS1 to TS4, and any other text
    // gives TS0.
    s[17] = lookup(slot, {{"1", "TS1"}, {"2", "TS2"}, {"3", "TS3"}, {"4", "TS4"}},
                   QStringLiteral("TS0"));
    s[18] = attenuator_command(dv1_upload_builder_cell(row, cols.attenuator));
    return up;
}

// The analogue mode codes here differ from the channel table: AM is "001" here but "0F1" there. FM
// and the digital codes are the same in both tables. With no mode column the cell reads "", which
// gives "000".
SearchUpload build_search_upload(const QStringList& row, const SearchColumns& cols, int bank) {
    SearchUpload up;
    const QString mode = dv1_upload_builder_cell(row, cols.mode).toUpper();
    const QString mode_code = lookup(mode,
                                     {{"AM", "001"},
                                      {"SAH", "002"},
                                      {"SAL", "003"},
                                      {"USB", "004"},
                                      {"LSB", "005"},
                                      {"CW", "006"},
                                      {"FM", "0F0"},
                                      {"DSTR", "010"},
                                      {"YAES", "020"},
                                      {"ALIN", "030"},
                                      {"D-CR", "040"},
                                      {"P-25", "050"},
                                      {"DPMR", "060"},
                                      {"DMR", "070"},
                                      {"TETRA", "080"},
                                      {"TETRA-DM", "080"},
                                      {"TETRA-TC", "090"}},
                                     QStringLiteral("000"));
    const QString step = dv1_upload_builder_cell(row, cols.step);
    // The default step is "010.00", and a given step is formatted with 6 and 4, not 5 and 4.
    // "Auto" gets no special case here and goes to format_fixed_digits like any other text.
    const QString step_text = cols.step < 0 || step.isEmpty()
                                  ? QStringLiteral("010.00")
                                  : algmeen::format_fixed_digits(step, 6, 4);
    // The start frequency is always read from column 1 and the stop frequency from column 2,
    // whatever cols says.
    up.line = QStringLiteral("SE") + two(bank) + QStringLiteral(" SL") + frequency(row, 1) +
              QStringLiteral(" SU") + frequency(row, 2) + QStringLiteral(" MD") + mode_code +
              QStringLiteral(" ST") + step_text + tag_field(row, cols.alpha);
    // With no IF column, settings[0] stays an empty QString. With one, a width the mode does not
    // map also gives "".
    if (cols.if_bandwidth >= 0)
        up.settings[0] = if_command(mode, dv1_upload_builder_cell(row, cols.if_bandwidth));
    up.settings[1] = attenuator_command(dv1_upload_builder_cell(row, cols.attenuator));
    return up;
}

// Only the exact lower-case mode text "fm" is looked up; any other mode text, "FM" included, gives
// "".
QString fm_if_code(const QString& mode, const QString& if_text) {
    if (mode != QLatin1String("fm")) return QString();
    return lookup(if_text,
                  {{"200kHz", "IF0"},
                   {"100kHz", "IF1"},
                   {"30 kHz", "IF2"},
                   {"15 kHz", "IF3"},
                   {"6 kHz", "IF4"}},
                  QString());
}

} // namespace mod_scanner_specific

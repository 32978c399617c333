/*
 * Turns the receiver's replies into what the panel shows. decode_reply takes the number of the
 * query state the reply answers and copies the reply into the debugging fields. It then runs that
 * state's rule, which writes into the PanelDisplay and sets DecodeEffects flags telling the window
 * which sliders, bars and combo boxes to apply. Most rules look for tokens anywhere in the reply,
 * so a later match overwrites an earlier one. refresh_display then derives visibility from the
 * mode and state left behind.
 */
#include "panel/reply_decoder.h"

#include "core/hex_numbers.h"
#include "core/tone_tables.h"
#include "platform/numbers.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace panel_decoder {

namespace {

using B = PanelButtons;

// Characters from 1-based position `pos`, as many as there are.
QString mid(const QString& s, int pos, int len = -1) {
    // Positions before 1 or past the end give an empty string; a length reaching past the end is
    // cut short by QString::mid.
    if (pos < 1 || pos > s.size()) return QString();
    return s.mid(pos - 1, len);
}

int rounded(double v) {
    const double r = round_half_even(v);
    // Values beyond int give 0, so the cast below is defined for every input.
    if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(r);
}

// The text after a token, `len` characters (all when -1); nullopt when the
// reply lacks the token.
std::optional<QString> after(const QString& reply, const QString& token, int len = -1) {
    // Only the first occurrence counts; e.g. after("X RF0145500000", " RF", 10) gives
    // "0145500000".
    const qsizetype at = reply.indexOf(token);
    if (at < 0) return std::nullopt;
    return reply.mid(at + token.size(), len);
}

bool has(const QString& reply, const char* token) {
    return reply.contains(QLatin1String(token));
}

void set_text5(PanelDisplay& d, int state, const QString& text) {
    d.text5[state] = text;
    // Every state's reply also goes to g_panel_replies, where the recorder reads it.
    g_panel_replies[state] = text;
}

// --- the RX reply ----------------------------------------------------------------

void decode_frequency(PanelDisplay& d, const QString& reply) {
    const auto freq = after(reply, QStringLiteral(" RF"), 10);
    if (!freq) return;
    d.lbl_freq = *freq;
    // A reading of 145.5 becomes 14550000 units of 10 Hz; a value outside qint32 leaves freq_10hz
    // as it was.
    const double units = std::round(platform::val(d.lbl_freq) * 100000.0);
    if (units >= std::numeric_limits<qint32>::min() && units <= std::numeric_limits<qint32>::max())
        d.freq_10hz = static_cast<qint32>(units);
    // lblf holds the characters in reverse: lblf[9] is the first, lblf[0] the tenth.
    for (int i = 1; i <= 10; ++i)
        d.lblf[10 - i] = mid(d.lbl_freq, i, 1);
    const QString blank = QStringLiteral(" ");
    // Leading zeros of the three highest digits are blanked, each only when the one above was
    // blanked; e.g. "0012.34500" blanks lblf[9] and lblf[8] and keeps "1" at lblf[7].
    if (d.lblf[9] == QLatin1String("0")) d.lblf[9] = blank;
    if (d.lblf[9] == blank && d.lblf[8] == QLatin1String("0")) d.lblf[8] = blank;
    if (d.lblf[8] == blank && d.lblf[7] == QLatin1String("0")) d.lblf[7] = blank;
}

// Rules run in order and overwrite each other: a VFO token clears bank and channel even after an
// SR or MS match, and HOLD shows only for search and memory scan.
void decode_receiver_state(PanelDisplay& d, const QString& reply) {
    d.hold_visible = false;
    if (const auto bank = after(reply, QStringLiteral(" SR"), 2)) {
        d.lbl_bank = *bank;
        d.lbl_stat = QStringLiteral("Search ") + d.lbl_bank;
        d.lbl_chan.clear();
        d.hold_visible = true;
    }
    for (const char* token : {" MS", " MR"}) {
        if (const auto pair = after(reply, QLatin1String(token), 4)) {
            // token[2] is the third character, 'S' for " MS" and 'R' for " MR"; of the four
            // characters, the first two are the bank and the next two the channel.
            d.lbl_stat = QLatin1String(token[2] == 'S' ? "MEMSCAN" : "MEMREAD");
            d.lbl_bank = pair->left(2);
            d.lbl_chan = pair->mid(2, 2);
            if (token[2] == 'S') d.hold_visible = true;
        }
    }
    static const struct {
        const char* token;
        const char* state;
    } vfo_states[] = {{" VS", "VFOSRC"}, {" VFA", "VFO A"}, {" VFB", "VFO B"}, {" VFZ", "VFO Z"}};
    for (const auto& v : vfo_states) {
        if (!has(reply, v.token)) continue;
        d.lbl_stat = QLatin1String(v.state);
        d.lbl_bank.clear();
        d.lbl_chan.clear();
        d.lbl_tag.clear();
    }
}

void decode_mode(PanelDisplay& d, const QString& reply) {
    // Full mode tokens name the mode and mark its button; the short ones name
    // the digital mode the receiver found.
    static const struct {
        const char* token;
        const char* mode;  // lbl_mode, or nullptr
        int button;        // md_click index
        const char* dmode; // lbl_dmode, or nullptr to keep it
    } rules[] = {
        {" MD010", "DSTR", 8, nullptr},
        {" MD020", "YAES", 9, nullptr},
        {" MD030", "ALIN", 14, nullptr},
        {" MD040", "D-CR", 11, nullptr},
        {" MD050", "P-25", 13, nullptr},
        {" MD060", "DPMR", 12, nullptr},
        {" MD070", "DMR", 10, nullptr},
        {" MD080", "Tetra-dm", 15, nullptr},
        {" MD090", "Tetra-tc", 16, nullptr},
        {" MD00", nullptr, -1, ""},
        {" MD10", nullptr, -1, "DSTR"},
        {" MD20", nullptr, -1, "YAES"},
        {" MD30", nullptr, -1, "ALIN"},
        {" MD40", nullptr, -1, "D-CR"},
        {" MD50", nullptr, -1, "P-25"},
        {" MD60", nullptr, -1, "DPMR"},
        {" MD70", nullptr, -1, "DMR"},
        {" MD80", nullptr, -1, "Tetra-dm"},
        {" MD90", nullptr, -1, "Tetra-tc"},
        {" MD0F0", "FM", 1, ""},
        {" MD000", "Auto", 0, nullptr},
        {" MD0F1", "AM", 2, ""},
        {" MD0F2", "SAH", 3, ""},
        {" MD0F3", "SAL", 4, ""},
        {" MD0F4", "USB", 5, ""},
        {" MD0F5", "LSB", 6, ""},
        {" MD0F6", "CW", 7, ""},
    };
    // Every rule whose token occurs applies, in table order; " MD000" also contains " MD00", so it
    // first blanks the digital mode and then sets Auto.
    for (const auto& r : rules) {
        if (!has(reply, r.token)) continue;
        if (r.mode) {
            d.lbl_mode = QLatin1String(r.mode);
            d.selecteer(B::md_click, r.button);
        }
        if (r.dmode) {
            d.lbl_dmode = QLatin1String(r.dmode);
            // An empty digital mode also forgets the last digital mode logged.
            if (!*r.dmode) d.last_dmode_key.clear();
        }
    }
}

// The IF widths of a mode, by IF number; empty for modes without a table.
QStringList if_widths(const QString& mode) {
    // Entry n is the width of IF n, so the list's length bounds the IF numbers searched; e.g. AM
    // allows IF0 to IF3.
    if (mode == QLatin1String("FM") || mode == QLatin1String("Auto"))
        return {"200 kHz", "100 kHz", "30 kHz", "15 kHz", "6 kHz"};
    if (mode == QLatin1String("AM")) return {"15 kHz", "8 kHz", "5 kHz", "3 kHz"};
    if (mode == QLatin1String("USB") || mode == QLatin1String("LSB")) return {"2.6 kHz", "1.8 kHz"};
    if (mode == QLatin1String("CW")) return {"500 Hz", "200 Hz"};
    if (mode == QLatin1String("SAL") || mode == QLatin1String("SAH")) return {"5.5 kHz", "3.8 kHz"};
    return {};
}

void show_if_buttons(PanelDisplay& d) {
    // All five buttons are hidden first; captions past the mode's count keep their old text but
    // stay hidden.
    d.if_visible.fill(false);
    QStringList captions;
    // Auto gets no buttons here, although if_widths gives it the FM widths.
    if (d.lbl_mode == QLatin1String("FM"))
        captions = {"200k", "100k", "30k", "15k ", "6k"};
    else if (d.lbl_mode == QLatin1String("AM"))
        captions = {"15k", "8k", "5k", "3k"};
    else if (d.lbl_mode == QLatin1String("SAL") || d.lbl_mode == QLatin1String("SAH"))
        captions = {"5.5k", "3.8k"};
    else if (d.lbl_mode == QLatin1String("USB") || d.lbl_mode == QLatin1String("LSB"))
        captions = {"2.6k", "1.8k"};
    else if (d.lbl_mode == QLatin1String("CW"))
        captions = {"500", "200"};
    for (int i = 0; i < captions.size(); ++i) {
        d.if_caption[i] = captions[i];
        d.if_visible[i] = true;
    }
}

void decode_rx(PanelDisplay& d, const QString& received, DecodeEffects& fx) {
    QString reply = received;
    // Line ends are removed so that they don't end up in the fixed-length fields or in the tag,
    // which takes everything after " TT".
    reply.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (const auto signal = after(reply, QStringLiteral(" LM"), 3)) d.text6 = *signal;
    d.meter_value = meter_from_text(d.text6);
    // text6 ends up holding the computed meter value, not the reply's raw figure.
    d.text6 = QString::number(d.meter_value);
    fx.signal = true;
    decode_frequency(d, reply);
    if (const auto step = after(reply, QStringLiteral(" ST"), 7)) d.lbl_step = *step;
    if (const auto tag = after(reply, QStringLiteral(" TT"))) d.lbl_tag = *tag;
    decode_receiver_state(d, reply);
    decode_mode(d, reply);
    show_if_buttons(d);
}

// --- one-token rules ------------------------------------------------------------

// For each "<prefix><n>" the reply holds (n = 0..count-1), runs apply(n).
template <typename F>
void for_each_numbered(const QString& reply, const char* prefix, int count, F apply) {
    // Every n is tested, so several can match; when apply marks a button, the last match wins.
    for (int n = 0; n < count; ++n)
        if (reply.contains(QLatin1String(prefix) + QString::number(n))) apply(n);
}

void mark_numbered(PanelDisplay& d, const QString& reply, const char* prefix, B family,
                   QString* label, QStringList captions) {
    // The number of captions sets how many numbers are tried; e.g. SQ with three captions tries
    // SQ0 to SQ2.
    for_each_numbered(reply, prefix, static_cast<int>(captions.size()), [&](int n) {
        if (label) *label = captions[n];
        d.selecteer(family, n);
    });
}

void decode_if(PanelDisplay& d, const QString& reply) {
    // lbl_if keeps the whole reply when no IF number of the mode's table occurs or the mode has no
    // table.
    d.lbl_if = reply;
    const QStringList widths = if_widths(d.lbl_mode);
    for_each_numbered(reply, "IF", static_cast<int>(widths.size()), [&](int n) {
        d.lbl_if = widths[n];
        d.selecteer(B::if_clcik, n);
    });
}

// A tone of the CTCSS table by number; nullopt outside the table.
std::optional<QString> ctcss_tone(int n) {
    // Empty table entries count as outside the table.
    if (n < 0 || n >= static_cast<int>(g_ctcss_tones.size()) || g_ctcss_tones[n].isEmpty())
        return std::nullopt;
    return g_ctcss_tones[n];
}

void decode_cn(PanelDisplay& d, const QString& reply, DecodeEffects& fx) {
    // Characters 3-4 are the set tone number, 5-6 the decoded one; e.g. "CN1200" sets tone 12 and
    // clears the decoded tone, while a set number of 0 shows Off and leaves the decoded tone
    // alone.
    const int set = rounded(platform::val(mid(reply, 3, 2)));
    const int found = rounded(platform::val(mid(reply, 5, 2)));
    fx.combos = true;
    if (set == 0) {
        d.combo4_text = QStringLiteral("Off");
        return;
    }
    if (found > 0) {
        if (const auto tone = ctcss_tone(found)) d.lbl_ctcdecoded = *tone;
    } else {
        d.lbl_ctcdecoded.clear();
    }
    // A set number outside the table leaves combo4_text as it was.
    if (const auto tone = ctcss_tone(set)) d.combo4_text = *tone;
}

void decode_slot(PanelDisplay& d, const QString& reply) {
    // The slot label and marks are cleared first, so they stay clear outside DMR mode.
    d.lbl_slot.clear();
    d.selecteer(B::dsl_click, kNoMark);
    if (d.lbl_mode != QLatin1String("DMR")) return;
    mark_numbered(d, reply, "OT", B::dsl_click, &d.lbl_slot, {"1+2", "2+1", "1", "2"});
}

void decode_tetra_slot(PanelDisplay& d, const QString& reply) {
    d.lbl_tetra.clear();
    d.selecteer(B::tet_click, kNoMark);
    if (d.lbl_mode != QLatin1String("Tetra-dm") && d.lbl_mode != QLatin1String("Tetra-tc")) return;
    static const char* tokens[] = {"TS00", "TS01", "TS02", "TS03", "TS04"};
    static const char* shown[] = {"Auto", "1", "2", "3", "4"};
    // Every matching token applies in turn, so the highest-numbered TS token in the reply is the
    // one shown.
    for (int n = 0; n < 5; ++n)
        if (has(reply, tokens[n])) {
            d.lbl_tetra = QLatin1String(shown[n]);
            d.selecteer(B::tet_click, n);
        }
}

// --- the network reply -------------------------------------------------------------

// The number of the digit pairs at the given 1-based positions, one after the
// other, as text ("" when there are no digits); nullopt when they are not
// hexadecimal.
std::optional<QString> hex_at(const QString& reply, std::initializer_list<int> positions) {
    // Pairs are joined in the given order, so {18, 16} puts the pair at 18 in the high digits and
    // the pair at 16 in the low ones.
    QString digits;
    for (int p : positions)
        digits += mid(reply, p, 2);
    // A result without a value gives an empty string; digits that make the conversion throw give
    // nullopt.
    try {
        const auto v = algmeen::hex_to_number(digits);
        return v ? platform::num_text(*v) : QString();
    } catch (...) {
        return std::nullopt;
    }
}

void decode_network(PanelDisplay& d, const QString& reply, DecodeEffects& fx) {
    d.text12 = reply;
    // Cleared first, so a reply without "TRN " or without the flag at position 29 reads as no
    // network.
    d.network_valid = false;
    if (!reply.contains(QLatin1String("TRN "))) return;
    d.label9 = mid(reply, 36, 10);
    d.text16.clear();
    // Twenty-one pairs, from position 6 through 47.
    for (int p = 6; p <= 46; p += 2) {
        // A pair that is not hexadecimal leaves its byte out.
        if (const auto byte = hex_at(reply, {p})) d.text16 += QLatin1Char('-') + *byte;
    }
    const auto mcc = hex_at(reply, {18, 16});
    // mcc_always is kept whatever the flag at position 29 says; mcc is taken only when the flag is
    // "1".
    if (mcc) d.mcc_always = *mcc;
    if (mid(reply, 29, 1) != QLatin1String("1")) {
        const QString none = QStringLiteral("---");
        d.mcc = d.mnc = d.colour_code = d.main_carrier = none;
        return;
    }
    const auto mnc = hex_at(reply, {22, 20});
    const auto cc = hex_at(reply, {24});
    // The carrier is four pairs read from 14 down to 8, the pair at 14 giving the highest digits.
    const auto carrier = hex_at(reply, {14, 12, 10, 8});
    if (mcc) d.mcc = *mcc;
    if (mnc) d.mnc = *mnc;
    if (cc) d.colour_code = *cc;
    if (carrier) d.main_carrier = *carrier;
    d.network_valid = true;
    fx.network = true;
}

// The level squelch, "LQ" and its level: the figure beside the SQL slider
// shows it, and the slider follows it from 0. Another form of reply (some
// receivers answer this query with the notch, "LSn") leaves both as they
// are, and so does the RF-gain state, in which the slider sets the gain.
void decode_level_squelch(PanelDisplay& d, const QString& reply, DecodeEffects& fx) {
    const QString first_digit = mid(reply, 3, 1);
    if (!reply.startsWith(QLatin1String("LQ")) || first_digit.isEmpty() ||
        !first_digit[0].isDigit())
        return;
    if (d.squelch_caption != QLatin1String("SQL:")) return;
    d.sql_level = rounded(platform::val(mid(reply, 3, 2)));
    // The slider moves only while it sits at 0, and only to a level from 0 to 99; e.g. LQ45 moves
    // it from 0 to 45, and a later LQ50 leaves it at 45 while sql_level becomes 50.
    if (d.hscroll2 == 0 && d.sql_level != d.hscroll2 && d.sql_level >= 0 && d.sql_level <= 99) {
        d.hscroll2 = d.sql_level;
        fx.hscroll2 = true;
    }
    fx.squelch_bar = true;
}

} // namespace

double round_half_even(double v) {
    // E.g. 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v); // the default rounding mode: to nearest, ties to even
}

int meter_from_text(const QString& text) {
    // E.g. "045": 125-45 = 80, times 1.5 = 120. "000" gives 187.5, rounded to 188 and clamped to
    // 125; figures above 125 go negative and give 0.
    double v = round_half_even(125.0 - platform::val(text));
    v = round_half_even(v * 1.5);
    if (v < 0) return 0;
    if (v > 125) return 125;
    return static_cast<int>(v);
}

qint32 freq_10hz_of(const QString& mhz) {
    // The same scaling as decode_frequency, but a value outside qint32 gives 0 here instead of
    // keeping the previous one.
    const double units = std::round(platform::val(mhz) * 100000.0);
    if (units < std::numeric_limits<qint32>::min() || units > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(units);
}

DecodeEffects decode_reply(PanelDisplay& d, int state, const QString& reply) {
    DecodeEffects fx;
    // A state outside 0 to 30 changes nothing and reports no effects.
    if (state < 0 || state > 30) return fx;
    // The network reply (28) leaves text2 alone; states 0, 6 and 15 write their own text5 entry
    // below.
    if (state != 28) {
        d.text2 = reply;
        if (state != 0 && state != 6 && state != 15) set_text5(d, state, reply);
    }
    switch (state) {
    case 0: {
        d.vol_level = rounded(platform::val(mid(reply, 3, 2)));
        set_text5(d, 0, reply + QLatin1Char('-') + QString::number(d.vol_level));
        fx.volume_bar = true;
        // The volume slider moves only while at 0, and only to a level from 0 to 69.
        if (d.hscroll1 == 0 && d.vol_level != d.hscroll1 && d.vol_level >= 0 && d.vol_level <= 69) {
            d.hscroll1 = d.vol_level;
            fx.hscroll1 = true;
        }
        break;
    }
    case 1:
        decode_rx(d, reply, fx);
        break;
    case 2:
        d.text3 = reply;
        // A "0" at position 6 hides BUSY and clears lbl_dmrcc; any other character, or a reply too
        // short to have one, shows BUSY.
        if (mid(reply, 6, 1) == QLatin1String("0")) {
            d.busy_visible = false;
            d.lbl_dmrcc.clear();
        } else {
            d.busy_visible = true;
        }
        break;
    case 3:
        mark_numbered(d, reply, "SQ", B::sq_click, &d.lbl_sq, {"Auto", "NSQ", "LSQ"});
        break;
    case 4:
        decode_if(d, reply);
        break;
    case 6:
        // The noise squelch is shown only: the SQL slider sets the level
        // squelch, whose reply comes next.
        set_text5(d, 6,
                  reply + QStringLiteral(" - ") +
                      QString::number(rounded(platform::val(mid(reply, 3, 2)))));
        break;
    case 7:
        decode_level_squelch(d, reply, fx);
        break;
    case 8:
        d.lbl_vq.clear();
        if (has(reply, "VQ0")) d.set_green(B::vsq_click, 0, false);
        // With both VQ0 and VQ1 in the reply, VQ1 wins because it is applied last.
        if (has(reply, "VQ1")) {
            d.lbl_vq = QStringLiteral("VSQ");
            d.set_green(B::vsq_click, 0, true);
        }
        break;
    case 9:
        d.lbl_ctc[0] = reply;
        // ci_off is kept for state 11, where CI0 followed by DI0 leaves csq button 0 as the only
        // mark.
        d.ci_off = has(reply, "CI0");
        if (d.ci_off) {
            d.set_green(B::csq_click, 1, false);
            d.lbl_ctc[0].clear();
        }
        if (has(reply, "CI1")) d.set_green(B::csq_click, 1, true);
        break;
    case 10:
        decode_cn(d, reply, fx);
        break;
    case 11:
        d.lbl_ctc[1] = reply;
        if (has(reply, "DI0")) {
            d.set_green(B::csq_click, 2, false);
            d.lbl_ctc[1].clear();
        }
        if (has(reply, "DI1")) d.set_green(B::csq_click, 2, true);
        if (d.ci_off && has(reply, "DI0")) d.selecteer(B::csq_click, 0);
        break;
    case 12: {
        fx.combos = true;
        // Positions 3-5 hold the set code and 6-8 the decoded code; the decoded code shows only
        // when the set field is "999" and the code is not "000".
        if (d.combo5_index == -1) d.combo5_text = mid(reply, 3, 3);
        const QString code = mid(reply, 6, 3);
        if (mid(reply, 3, 3) == QLatin1String("999") && code != QLatin1String("000"))
            d.lbl_dcsdecoded = code;
        else
            d.lbl_dcsdecoded.clear();
        break;
    }
    case 13:
        // The caption goes back to "SQL:" on every AGC reply and becomes "RFG:" only with AC3;
        // decode_level_squelch reads it.
        d.squelch_caption = QStringLiteral("SQL:");
        mark_numbered(d, reply, "AC", B::agc_click, &d.lbl_agc, {"AGCF", "AGCM", "AGCS", "RF-G"});
        if (has(reply, "AC3")) d.squelch_caption = QStringLiteral("RFG:");
        break;
    case 14:
        mark_numbered(d, reply, "LS", B::notch_click, &d.lbl_ntc,
                      {"NT-OFF", "NT-S", "NT-M", "NT-F"});
        break;
    case 15:
        mark_numbered(d, reply, "NR", B::nr_click, &d.lbl_nr, {"NR-OFF", "NR-S", "NR-M", "NR-F"});
        set_text5(d, 15, reply);
        break;
    case 19:
        if (has(reply, "PO1")) d.prio_visible = true;
        if (has(reply, "PO0")) d.prio_visible = false;
        break;
    case 21:
        d.lbl_dcolor = mid(reply, 3, 2);
        // The colour code after the comma is taken only when the reply has a comma; combo9_index
        // follows the number in lbl_dcolor.
        if (reply.contains(QLatin1Char(',')))
            d.lbl_dmrcc = QStringLiteral("DMR CC:") + mid(reply, 6, 2);
        d.combo9_index = rounded(platform::val(d.lbl_dcolor));
        fx.combos = true;
        break;
    case 22:
        if (has(reply, "CM0")) {
            d.set_green(B::dc_click, 0, false);
            d.dcolor_visible = false;
        }
        if (has(reply, "CM1")) {
            d.set_green(B::dc_click, 0, true);
            d.dcolor_visible = true;
        }
        break;
    case 23:
        if (reply.contains(QLatin1Char(',')))
            d.lbl_dmrcc = QStringLiteral("P25:") + mid(reply, 7, 3);
        break;
    case 25:
        if (reply.contains(QLatin1Char(',')))
            d.lbl_dmrcc = QStringLiteral("NXDN:") + mid(reply, 6, 2);
        break;
    case 27:
        decode_slot(d, reply);
        break;
    case 28:
        decode_network(d, reply, fx);
        break;
    case 29:
        // AT0 to AT2 mark the attenuator buttons only; there is no label for them.
        for_each_numbered(reply, "AT", 3, [&](int n) { d.selecteer(B::att_click, n); });
        break;
    case 30:
        decode_tetra_slot(d, reply);
        break;
    default:
        break; // shown only
    }
    return fx;
}

void refresh_display(PanelDisplay& d) {
    // It depends only on lbl_mode and lbl_stat, so it belongs after decoding; it overrides the
    // dcolor_visible that state 22 set.
    d.agc_visible = !(d.lbl_mode == QLatin1String("FM") || d.lbl_mode == QLatin1String("Auto"));
    const bool dmr = d.lbl_mode == QLatin1String("DMR");
    d.slot_visible = dmr;
    d.dcolor_visible = dmr;
    d.arrows_visible = d.lbl_stat.startsWith(QLatin1String("VFO "));
}

} // namespace panel_decoder

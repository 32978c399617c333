// The fixed hot-key rules: for each caption, the keys and the values they
// enter, with the model or cell conditions some of them carry. The rules of a
// caption all run in order and the last one that fires gives the value, which
// is how a later, model-specific rule overrides an earlier general one.

#include "grid/hot_keys.h"

#include "core/model_state.h"

#include <QHash>
#include <functional>
#include <initializer_list>
#include <vector>

namespace gridedit {
namespace {

// Windows virtual-key codes: Space, Delete, keypad 0, 1 and 9, keypad plus and minus, and the main
// keyboard's = and - keys. Keypad digits run 96 to 105, so kPad0 + d is keypad digit d. Letters
// and main-keyboard digits use their upper-case ASCII codes.
constexpr int kSpace = 32;
constexpr int kDelete = 46;
constexpr int kPad0 = 96;
constexpr int kPad1 = 97;
constexpr int kPad9 = 105;
constexpr int kPadPlus = 107;
constexpr int kPadMinus = 109;
constexpr int kEquals = 187;
constexpr int kMinus = 189;
// The code of an application-launch key on Windows keyboards; three models'
// "Delay Time" take it for "-2".
constexpr int kCode182 = 182;

// What a condition may inspect: the pressed key code and the cell's current text.
struct Ctx {
    int key;
    QString cell;
};
using Cond = std::function<bool(const Ctx&)>;

// A rule fires when the pressed key is among its keys and its condition is empty or true; firing
// sets the value but does not stop the later rules.
struct Rule {
    std::vector<int> keys;
    QString value;
    Cond when; // empty: always
};
using Rules = std::vector<Rule>;

// Key codes of the characters of `chars` (letters upper case, main-keyboard
// digits), followed by `extra` codes.
std::vector<int> keys(const char* chars, std::initializer_list<int> extra = {}) {
    // Each character is widened through unsigned char, so keys("0F", {kSpace}) gives {48, 70, 32}.
    std::vector<int> out;
    for (const char* p = chars; *p; ++p)
        out.push_back(static_cast<unsigned char>(*p));
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// The codes are copied into the closure, but g_model_code is read at each key press, so the
// once-built table follows a change of model.
Cond model_in(std::initializer_list<int> codes) {
    std::vector<int> list(codes);
    return [list](const Ctx&) {
        for (int c : list)
            if (g_model_code == c) return true;
        return false;
    };
}
Cond model_not(std::initializer_list<int> codes) {
    Cond in = model_in(codes);
    // Negates model_in, so model_not({5001}) is true for every model code except 5001.
    return [in](const Ctx& c) { return !in(c); };
}
Cond flag(const bool& f) {
    // Captures the flag by reference, so its current value counts at each key press; the
    // referenced bool has to outlive the static table.
    return [&f](const Ctx&) { return f; };
}
Cond cell_in(std::initializer_list<const char*> texts) {
    std::vector<QString> list;
    for (const char* t : texts)
        list.push_back(QString::fromLatin1(t));
    // Exact, case-sensitive match against the whole cell text; "" in the list matches an empty
    // cell.
    return [list](const Ctx& c) {
        for (const QString& t : list)
            if (c.cell == t) return true;
        return false;
    };
}
Cond both(Cond a, Cond b) {
    return [a, b](const Ctx& c) { return a(c) && b(c); };
}

Rule r(std::vector<int> k, const char* value, Cond when = {}) {
    // An omitted condition leaves when empty, which run treats as always true.
    return Rule{std::move(k), QString::fromLatin1(value), std::move(when)};
}

// Digits `from`..`to` of the main keyboard (and of the keypad when asked),
// each giving `prefix` followed by the digit.
Rules digits(int from, int to, const char* prefix = "", bool keypad = false) {
    Rules out;
    // Example: digits(1, 4, "ANT ") maps keys '1'..'4' to "ANT 1".."ANT 4"; with keypad set, digit
    // 7 also takes code 103 (96 + 7).
    for (int d = from; d <= to; ++d) {
        std::vector<int> k{'0' + d};
        if (keypad) k.push_back(kPad0 + d);
        out.push_back(Rule{k, QString::fromLatin1(prefix) + QString::number(d), {}});
    }
    return out;
}

Rules join(std::initializer_list<Rules> parts) {
    Rules out;
    for (const Rules& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Rules hex_digits() {
    Rules out = digits(0, 9);
    // A..F follow 0..9 and enter "10".."15", e.g. key 'C' (67 = 'A' + 2) enters "12".
    for (int i = 0; i < 6; ++i)
        out.push_back(Rule{{'A' + i}, QString::number(10 + i), {}});
    return out;
}

Rules mode_rules() {
    // The FP rules list both keys, yet each also checks fm_key, so on model 396 a P press fires
    // none of them.
    const Cond fm_key = [](const Ctx& c) {
        return c.key == 'F' || (c.key == 'P' && g_model_code != 396);
    };
    // Trace: key F on model 1031 with NFM support and no P25 mode fires FM-N and then the F-only
    // FM rule, so "FM" is entered; P there stops at "FM-N". T enters "AUTO/FM" unless later rules
    // give "AUTO" (g_has_mode_auto) or "CTCSS" (g_has_mode_ctcss outside model 260).
    return {
        r(keys("Y"), "YAES", flag(g_has_mode_yaes)),
        r(keys("D"), "DMR", flag(g_has_mode_dmr)),
        r(keys("T"), "AUTO/FM"),
        r(keys("U"), "USB", flag(g_has_mode_usb)),
        r(keys("L"), "LSB", flag(g_has_mode_lsb)),
        r(keys("C"), "CW", flag(g_has_mode_cw)),
        r(keys("W"), "WFM", flag(g_has_mode_wfm)),
        r(keys("S"), "SFM", flag(g_has_mode_sfm)),
        r(keys("A"), "AM", flag(g_has_mode_am)),
        // F, or P outside model 396: the FM family in order of precedence.
        r(keys("FP"), "FM", both(fm_key, flag(g_has_mode_fm))),
        r(keys("FP"), "NFM", both(both(fm_key, flag(g_has_mode_nfm)), model_not({5001}))),
        r(keys("FP"), "FM-N", both(both(fm_key, flag(g_has_mode_nfm)), model_in({1031}))),
        r(keys("F"), "FM", both(flag(g_has_mode_nfm), model_in({1031}))),
        r(keys("FP"), "FM/P25", both(fm_key, flag(g_has_mode_p25))),
        r(keys("FP"), "FM", both(both(fm_key, flag(g_has_mode_p25)), model_in({101, 1030}))),
        r(keys("FP"), "P25", both(both(fm_key, flag(g_has_mode_p25)), model_in({1500}))),
        r(keys("P"), "P-25", model_in({101})),
        r(keys("F"), "FM", model_in({125, 75, 245, 396})),
        r(keys("N"), "NFM", both(flag(g_has_mode_nfm), model_not({1031}))),
        r(keys("N"), "FM-N", both(flag(g_has_mode_nfm), model_in({1031}))),
        r(keys("N"), "FM", [](const Ctx&) { return g_has_mode_fm && !g_has_mode_nfm; }),
        r(keys("M"), "MOT", both(flag(g_has_mode_mot), flag(g_has_trunking))),
        r(keys("E"), "EDACS", both(flag(g_has_mode_edacs), flag(g_has_trunking))),
        r(keys("L"), "LTR", flag(g_has_mode_ltr)),
        r(keys("U"), "AUTO", model_in({0, 396})),
        r(keys("OUT"), "AUTO", flag(g_has_mode_auto)),
        r(keys("CT"), "CTCSS", both(flag(g_has_mode_ctcss), model_not({260}))),
        r(keys("D"), "DCS", both(flag(g_has_mode_dcs), model_not({1500, 1030}))),
        r(keys("DX"), "AUTO", model_in({260})),
        r(keys("D"), "DV", flag(g_has_mode_dv)),
    };
}

// Key P on model 260 fires "P25" and then "Digital", which is entered; F, 0 or N enters "All" on
// models 245 and 260 and "None" elsewhere; S gives "Search" except on model 245.
Rules sq_mode_rules() {
    return {
        r(keys("A"), "All", model_in({245, 101})),
        r(keys("F0N"), "All", model_in({245, 260})),
        r(keys("F0N"), "None", model_not({245, 260})),
        r(keys("CT"), "CTCSS"),
        r(keys("D"), "DCS"),
        r(keys("P"), "P25"),
        r(keys("R"), "RAN"),
        r(keys("I"), "IDAS"),
        r(keys("M"), "DMR", model_in({260})),
        r(keys("A"), "Analog", model_in({260})),
        r(keys("P"), "Digital", model_in({260})),
        r(keys("L"), "All", model_in({260})),
        r(keys("S"), "Search", model_not({245})),
    };
}

// The minus keys step by the cell's text: empty or "5" gives "-5", "2" gives "-2", "10" gives
// "-10", and any other text finds nothing. Key 3 gives "30" on models 245 and 260, "3" on 125 and
// 75, and nothing elsewhere.
Rules delay_time_rules() {
    return {
        r(keys("0F"), "0"),
        r(keys("1"), "10", model_in({245})),
        r(keys("T"), "10", model_in({260})),
        r(keys("3"), "30", model_in({260})),
        r(keys("1"), "1", model_in({260, 125, 75})),
        r({kCode182}, "-2", model_in({260, 125, 75})),
        r(keys("2DN", {kPadPlus}), "2"),
        r(keys("3"), "30", model_in({245})),
        r(keys("3"), "3", model_in({125, 75})),
        r(keys("5"), "5"),
        r({kPadMinus, kMinus}, "-5", cell_in({"", "5"})),
        r({kPadMinus, kMinus}, "-2", cell_in({"2"})),
        r({kPadMinus, kMinus}, "-10", cell_in({"10"})),
    };
}

// The On/Off columns: Space on an empty cell and the N/F keys, with the
// receiver-specific values of "Attenuator" in front.
Rules on_off_rules(const QString& caption) {
    // For "Attenuator" the general N/1 and F/0 rules are left out, so 0, 1 and minus work only on
    // models 5001 and 101; key A enters "On" elsewhere and "RF Amp" on 5001.
    Rules out;
    const bool attenuator = caption == QLatin1String("Attenuator");
    if (attenuator) {
        out = {
            r(keys("A"), "On", model_not({5001})),
            r(keys("A"), "RF Amp", model_in({5001})),
            r(keys("R"), "RF Amp", model_in({5001, 101})),
            r(keys("0"), "0 dB", model_in({5001, 101})),
            r(keys("1", {kMinus}), "-10 dB", model_in({5001, 101})),
            r(keys("2"), "-0 dB", model_in({5001})),
            r(keys("U"), "Auto", model_in({5001})),
        };
    }
    // These letters sit in front of the general rules but use other keys, so each only adds a
    // shortcut for its own caption.
    if (caption == QLatin1String("RF Amplifier")) out.push_back(r(keys("R"), "On"));
    if (caption == QLatin1String("LockOut")) out.push_back(r(keys("L"), "On"));
    if (caption == QLatin1String("Delay")) out.push_back(r(keys("D"), "On"));
    if (caption == QLatin1String("Priority")) out.push_back(r(keys("P"), "On"));
    if (!attenuator) {
        out.push_back(r(keys("N1", {kPad1}), "On"));
        out.push_back(r(keys("F0", {kPad0}), "Off"));
    }
    // Added last: Space on an empty cell enters "On" for every on/off caption, while Space on a
    // filled cell finds nothing.
    out.push_back(r({kSpace}, "On", cell_in({""})));
    return out;
}

bool is_on_off_caption(const QString& caption) {
    // Static list built once; the match is exact and case-sensitive.
    static const QStringList captions = {
        "Noise Blanker", "Favorite",     "Tone L/Out",   "Voice Sql",
        "AutoMode",      "Protect",      "NB",           "AFC",
        "Pass",          "Recording",    "Avoid",        "VSC",
        "AF Filter",     "Select",       "RF Amplifier", "Delay",
        "Trunk",         "Priority",     "Attenuator",   "Narrow FM",
        "AudioBoost",    "LockOut",      "Latch LED",    "SuperTrack",
        "Digital AGC",   "Edacs Invert", "Skywarn",      "LTR Automove HR",
        "Zeromatic",     "Special",      "Record"};
    // The empty check keeps an empty g_col_lockout from matching an empty caption; a non-empty one
    // extends the on/off list at run time.
    if (!g_col_lockout.isEmpty() && caption == g_col_lockout) return true;
    return captions.contains(caption);
}

using Table = QHash<QString, Rules>;

void add(Table& t, std::initializer_list<const char*> captions, const Rules& rules) {
    // Each caption gets its own copy of the rules; QHash::insert replaces, so adding a caption
    // twice keeps the later set.
    for (const char* c : captions)
        t.insert(QString::fromLatin1(c), rules);
}

const Table& fixed_table() {
    // Built once on the first call; since conditions read model and flag state only when asked,
    // the table needs no rebuild when that state changes.
    static const Table table = [] {
        Table t;
        add(t, {"Step Adjust"}, {r(keys("0F", {kSpace, kDelete}), "Off")});
        add(t, {"IF Bandwidth"},
            {r(keys("1"), "1 kHz"), r(keys("2"), "200 Hz"), r(keys("3"), "3 kHz"),
             r(keys("5"), "500 Hz"), r(keys("6N"), "6 kHz"), r(keys("W"), "100 kHz")});
        add(t, {"Antenna"}, join({digits(1, 4, "ANT "), {r({kSpace}, "ANT 1", cell_in({""}))}}));
        add(t, {"RF-Gain"}, join({digits(1, 9, "RFG"), {r(keys("M"), "RFGMAX")}}));
        // Shared by both captions: 0..9 and A..F enter the numbers 0 to 15.
        add(t, {"NXDN", "DMR Color"}, hex_digits());
        add(t, {"ColorCode"}, {r(keys("S"), "Srch")});
        add(t, {"Tetra Slot"}, join({{r(keys("A"), "Auto")}, digits(1, 4)}));
        add(t, {"DMR Tslot"}, {r(keys("A"), "Any"), r(keys("1"), "1"), r(keys("2"), "2")});
        add(t, {"DMR Slot"}, {r(keys("A"), "1+2"), r(keys("1"), "1"), r(keys("2"), "2")});
        add(t, {"AGC"},
            {r(keys("S"), "Slow"), r(keys("M"), "Medium"), r(keys("F"), "Fast"),
             r(keys("A"), "Manual")});
        add(t, {"Squelch"}, {r(keys("AU"), "Auto"), r(keys("N"), "Noise"), r(keys("L"), "Level")});
        add(t, {"NR", "Notch", "Noise Reduction"},
            {r(keys("L"), "Low"), r(keys("M"), "Medium"), r(keys("H"), "High")});
        add(t, {"SQL Type"}, {r(keys("N"), "NAC"), r(keys("S"), "Sel")});
        // Space toggles: "Normal" becomes "Reverse", while "Reverse" or an empty cell becomes
        // "Normal".
        add(t, {"DTCS Polarity"},
            {r({kSpace}, "Reverse", cell_in({"Normal"})),
             r({kSpace}, "Normal", cell_in({"Reverse", ""})), r(keys("N"), "Normal"),
             r(keys("R"), "Reverse")});
        // D, keypad plus and = enter "+Duplex"; either minus key enters "-Duplex".
        add(t, {"Duplex"},
            {r(keys("S"), "Simplex"), r(keys("D", {kPadPlus, kEquals}), "+Duplex"),
             r({kPadMinus, kMinus}, "-Duplex")});
        // V enters "VSC" only on model 1020; O counts as Off along with 0 and F.
        add(t, {"Tone"},
            {r(keys("0FO"), "Off"), r(keys("CT"), "TSQL"), r(keys("D"), "DTCS"),
             r(keys("V"), "VSC", model_in({1020}))});
        add(t, {"Skip"}, {r(keys("0F"), "Off"), r(keys("P"), "PSkip"), r(keys("S"), "Skip")});
        // Minus negates the current digit: empty or "1" gives "-1", "2" gives "-2", "3" gives
        // "-3"; on "0" or a negative value it finds nothing.
        add(t, {"Volume Offset"},
            join({digits(0, 3),
                  {r({kPadMinus, kMinus}, "-1", cell_in({"", "1"})),
                   r({kPadMinus, kMinus}, "-2", cell_in({"2"})),
                   r({kPadMinus, kMinus}, "-3", cell_in({"3"}))}}));
        add(t, {"Alert Light"},
            {r(keys("F"), "Off"), r(keys("R"), "Red"), r(keys("B"), "Blue"), r(keys("G"), "Green"),
             r(keys("M"), "Magenta"), r(keys("C"), "Cyan"), r(keys("W"), "White"),
             r(keys("Y"), "Yellow")});
        add(t, {"Alert Pattern"},
            {r(keys("NO1"), "On"), r(keys("S"), "Slow"), r(keys("F"), "Fast")});
        add(t, {"AudioType"},
            {r(keys("A"), "Analog"), r(keys("L"), "All"), r(keys("D"), "Digital")});
        add(t, {"Alert Tone"}, join({{r(keys("F"), "Off")}, digits(1, 9)}));
        // Key 0 enters "10" here, after 1..9 enter themselves.
        add(t, {"Alert Level"}, join({{r(keys("A"), "Auto")}, digits(1, 9), {r(keys("0"), "10")}}));
        // Space on an empty cell enters "Yes" and on "Yes" enters "", so a found result can be
        // empty.
        add(t, {"Primary"},
            {r(keys("1NY"), "Yes"), r(keys("0F"), "No"), r({kSpace}, "Yes", cell_in({""})),
             r({kSpace}, "", cell_in({"Yes"}))});
        add(t, {"Check All CC"}, {r(keys("M"), "Yes"), r(keys("L"), "No")});
        add(t, {"System Type"},
            {r(keys("M"), "MOT 800/900"), r(keys("L"), "LTR"), r(keys("N"), "EDACS NARROW"),
             r(keys("SE"), "EDACS STANDARD"), r(keys("VU"), "MOT VHF/UHF")});
        add(t, {"Type"}, {r(keys("AB"), "All Bands"), r(keys("PS"), "Public Safety")});
        add(t, {"SRVC"},
            {r(keys("A"), "Airband"), r(keys("H"), "Amateur"), r(keys("M"), "Marine"),
             r(keys("BC"), "CB"), r(keys("FGU"), "FRS/GMRS/MURS"), r(keys("PS"), "Public Safety"),
             r(keys("R"), "Railroad")});
        // Keypad digits also work here: each of 0..7 takes both codes, e.g. 5 takes 53 and 101.
        add(t, {"LED Color"}, digits(0, 7, "", true));
        add(t, {"Search Dir"}, {r(keys("U"), "Up"), r(keys("D"), "Down")});
        add(t, {"TType"}, {r(keys("G"), "Group"), r(keys("P"), "Private")});
        add(t, {"Multi-Site"},
            {r(keys("R"), "Roam"), r(keys("S"), "Stationary"), r(keys("F0"), "Off")});
        add(t, {"SearchMode"}, {r(keys("A"), "AM"), r(keys("F"), "FM"), r(keys("U"), "AUTO")});
        add(t,
            {"CTCSS", "DCS", "CTCSS-R", "DCS-R", "DTCS", "DTCS-R", "SQ Code", "PL/DPL", "P25NAC"},
            {r(keys("S"), "Search")});
        add(t, {"Backlight"}, {r(keys("F"), "Flash"), r(keys("N1"), "On"), r(keys("0"), "Off")});
        add(t, {"LED Mode"}, {r(keys("S"), "Solid"), r(keys("F"), "Flash")});
        add(t, {"T-Tables"},
            {r(keys("D"), "Default"), r(keys("S"), "Splinter"), r(keys("C"), "Custom")});
        Rules waiting;
        // Digit d enters d * 100, e.g. 3 enters "300".
        for (int d = 0; d <= 9; ++d)
            waiting.push_back(Rule{{'0' + d}, QString::number(d * 100), {}});
        add(t, {"Digital Waiting"}, waiting);
        // Keypad 9 (code 105) also enters the i00000 pattern, on all models but 245.
        add(t, {"Talkgroup"}, {r(keys("I", {kPad9}), "i00000", model_not({245}))});
        add(t, {"Delay Time"}, delay_time_rules());
        add(t, {"SQ Mode"}, sq_mode_rules());
        add(t, {"Mode"}, mode_rules());
        return t;
    }();
    return table;
}

bool has_key(const Rule& rule, int key) {
    for (int k : rule.keys)
        if (k == key) return true;
    return false;
}

} // namespace

// Every rule of the caption runs without an early exit, so the last that fires wins; found is the
// only sign of a match, since a rule may enter an empty value.
QString hot_key_value(const QString& caption, int key_code, const QString& cell, bool& found) {
    found = false;
    QString value;
    const Ctx ctx{key_code, cell};
    auto run = [&](const Rules& rules) {
        for (const Rule& rule : rules) {
            if (!has_key(rule, key_code) || (rule.when && !rule.when(ctx))) continue;
            value = rule.value;
            found = true;
        }
    };
    // On/off captions never reach the fixed table, so a table entry under such a caption would
    // have no effect.
    if (is_on_off_caption(caption)) {
        run(on_off_rules(caption));
        return value;
    }
    const Table& table = fixed_table();
    const auto it = table.constFind(caption);
    // An unknown caption leaves value empty and found false.
    if (it != table.constEnd()) run(*it);
    return value;
}

} // namespace gridedit

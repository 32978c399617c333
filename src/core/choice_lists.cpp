// The chain of choice-list entries the model-101 callers request, in chain
// order. Entries that also serve other model codes carry those variants where
// they are plain; the bigger variants live with the other models' lists.

#include "core/choice_lists.h"

#include "core/choice_list_table.h"
#include "core/dv1_tables.h"
#include "core/model_state.h"
#include "core/tone_tables.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace choice_lists {
namespace {

// Each item carries only its text; the data part is a null QVariant.
void add(ChoiceItems& items, const QString& text) {
    items.push_back({text, QVariant()});
}

void add_all(ChoiceItems& items, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        add(items, QString::fromLatin1(t));
}

// Decimal numbers from..to, each after `prefix`.
void add_range(ChoiceItems& items, int from, int to, const QString& prefix = QString()) {
    // Both ends are included, and from greater than to adds nothing: 0..16 gives the 17 items "0"
    // to "16", each after the prefix.
    for (int n = from; n <= to; ++n)
        add(items, prefix + QString::number(n));
}

// Every entry of a table as it stands; a table never filled adds nothing.
template <std::size_t N> void add_table(ChoiceItems& items, const std::array<QString, N>& table) {
    // All or nothing: once any entry has text, every entry is added in table order, blank ones
    // included, so an item's position equals its table index.
    bool filled = false;
    for (const QString& t : table)
        filled = filled || !t.isEmpty();
    if (!filled) return;
    for (const QString& t : table)
        add(items, t);
}

void add_variant(ChoiceItems& items, const QString& name, const Context& ctx) {
    // The items other_model_variant builds are moved to the end of the list, after anything
    // already added.
    for (ChoiceItem& item : other_model_variant(name, ctx.prefix))
        items.push_back(std::move(item));
}

void fill_mode(ChoiceItems& items, const Context& ctx) {
    // Models outside this list take the other-model list for "Mode". The listed ones use
    // g_mode_names, skipping blank entries and "dummy".
    if (!is_model({101, 1030, 1031, 5001, 8200})) {
        add_variant(items, QStringLiteral("Mode"), ctx);
        return;
    }
    for (const QString& m : g_mode_names)
        if (!m.isEmpty() && m != QLatin1String("dummy")) add(items, m);
}

void fill_step(ChoiceItems& items, const Context& ctx) {
    // Only these models read g_step_list; the rest take the other-model "Step" list.
    if (!is_model({101, 260, 1005, 1006, 1020, 1030, 1031, 1500, 5001, 8200})) {
        add_variant(items, QStringLiteral("Step"), ctx);
        return;
    }
    add_table(items, g_step_list);
}

void fill_sq_mode(ChoiceItems& items, const Context& ctx) {
    if (g_model_code != 101) {
        add_variant(items, QStringLiteral("SQ Mode"), ctx);
        return;
    }
    add_all(items, {"All", "CTCSS", "DCS"});
    // Sub-model 1 has a fourth choice, so model 101 gives three or four items.
    if (g_sub_model == 1) add(items, QStringLiteral("CTCSS-R"));
}

void fill_ctcss(ChoiceItems& items, const Context&) {
    if (g_tone_off) add(items, QStringLiteral("Off"));
    if (g_tone_search) add(items, QStringLiteral("Search"));
    // Entry 0 is never listed, and the count is capped at the table size minus one so that index
    // count stays inside the table. A count larger than the table stops at its last entry.
    const int count = std::min<int>(g_ctcss_count, static_cast<int>(g_ctcss_tones.size()) - 1);
    for (int i = 1; i <= count; ++i)
        add(items, g_ctcss_tones[i]);
    // Model 5001 ends with entry 99, after the counted tones.
    if (g_model_code == 5001) add(items, g_ctcss_tones[99]);
}

void fill_dcs(ChoiceItems& items, const Context&) {
    if (g_tone_off) add(items, QStringLiteral("Off"));
    if (g_tone_search) add(items, QStringLiteral("Search"));
    if (g_model_code == 101) add(items, QStringLiteral("000"));
    if (g_model_code == 5001) add(items, QStringLiteral("Off"));
    // Every entry, empty ones included: a short table shows as trailing blanks.
    for (int i = 1; i <= 112; ++i)
        add(items, g_dcs_codes[i]);
}

void fill_dmr_color(ChoiceItems& items, const Context&) {
    // Models 101 and 5001 give "Off" and colours 0 to 16, 18 items. Other models give "Search" and
    // 0 to 15, 17 items.
    if (is_model({101, 5001})) {
        add(items, QStringLiteral("Off"));
        add_range(items, 0, 16);
    } else {
        add(items, QStringLiteral("Search"));
        add_range(items, 0, 15);
    }
}

void fill_nxdn(ChoiceItems& items, const Context& ctx) {
    if (is_model({101, 5001})) add(items, QStringLiteral("Off"));
    // 65 items from 0 to 64, each after the prefix: prefix "P" gives "P0" to "P64".
    add_range(items, 0, 64, ctx.prefix);
}

void fill_agc(ChoiceItems& items, const Context&) {
    // Model 101 ends with "Manual" and model 5001 with "Off". Other models start with "Off" and
    // run Fast, Mid, Slow.
    if (g_model_code == 101)
        add_all(items, {"Slow", "Medium", "Fast", "Manual"});
    else if (g_model_code == 5001)
        add_all(items, {"Slow", "Medium", "Fast", "Off"});
    else
        add_all(items, {"Off", "Fast", "Mid", "Slow"});
}

void fill_attenuator(ChoiceItems& items, const Context&) {
    if (g_model_code == 101)
        add_all(items, {"RF Amp", "0 dB", "-10 dB"});
    else if (is_model({2300, 5001}))
        add_all(items, {"RF Amp", "0 dB", "-10 dB", "-20 dB", "Auto"});
    else
        add_all(items, {"Off", "On"});
}

void fill_nr(ChoiceItems& items, const Context&) {
    if (g_model_code == 101)
        add_all(items, {"Off", "Low", "Medium", "High"});
    else
        add_all(items, {"Off", "On"});
}

void fill_offset(ChoiceItems& items, const Context& ctx) {
    if (g_model_code != 101) {
        add_variant(items, QStringLiteral("Offset"), ctx);
        return;
    }
    add(items, QStringLiteral("None"));
    // After "None" come 39 entries for each sign, 79 items in all. Each entry pads n to two digits
    // and repeats the sign before its preset, so n 5 gives "+05: +" followed by entry 5 of
    // g_offset_presets.
    for (const QChar sign : {QLatin1Char('+'), QLatin1Char('-')})
        for (int n = 1; n <= 39; ++n)
            add(items, QString(sign) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) +
                           QStringLiteral(": ") + sign + g_offset_presets[n]);
}

void fill_300type(ChoiceItems& items, const Context&) {
    add_all(items, {"Not Trunked", "Motorola", "Edacs"});
    // The two trunking types past the first three appear only when their flags are set.
    if (g_has_mode_ltr) add(items, QStringLiteral("LTR"));
    if (g_has_mode_edacs_scat) add(items, QStringLiteral("Edacs SCAT"));
}

void fill_pattern(ChoiceItems& items, const Context&) {
    // Model 260 alone has "Off" ahead of the three patterns.
    if (g_model_code == 260)
        add_all(items, {"Off", "On", "Slow", "Fast"});
    else
        add_all(items, {"On", "Slow", "Fast"});
}

void fill_scanlijst(ChoiceItems& items, const Context& ctx) {
    // Head code 3 frames the numbers 1 to 20 with "Not scanned" and two named lists, 23 items in
    // all; any other code gives just the 20 numbers.
    if (ctx.head_code == 3) add(items, QStringLiteral("Not scanned"));
    add_range(items, 1, 20);
    if (ctx.head_code == 3) add_all(items, {"21: Favorite", "22: Skywarn"});
}

// The texts are copied into the captured vector because the initializer_list's array ends with the
// call, while the returned Fill runs later, at each lookup.
Fill fixed(std::initializer_list<const char*> texts) {
    std::vector<QString> list;
    for (const char* t : texts)
        list.push_back(QString::fromLatin1(t));
    return [list](ChoiceItems& items, const Context&) {
        for (const QString& t : list)
            add(items, t);
    };
}

// The entry names are converted from Latin-1, the same way as the item texts.
std::vector<QString> names(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* n : list)
        out.push_back(QString::fromLatin1(n));
    return out;
}

// Chain order matters only where a name stands twice: "NR" has its own entry
// ahead of the "Notch" entry that also carries it.
const std::vector<Entry>& chain() {
    // Built once, on the first call, and shared by every lookup after that.
    static const std::vector<Entry> entries = {
        {names({"Mode"}), fill_mode},
        {names({"Step", "Step SSB", "Step FM"}), fill_step},
        {names({"IF_0"}), fixed({"3.8 kHz", "5.5 kHz", "8 kHz", "15 kHz"})},
        {names({"IF_1"}), fixed({"6 kHz", "15 kHz", "30 kHz", "100 kHz", "200 kHz"})},
        {names({"IF_2"}), fixed({"3.8 kHz", "5.5 kHz"})},
        {names({"IF_3"}), fixed({"1.8 kHz", "2.6 kHz"})},
        {names({"IF_4"}), fixed({"200 Hz", "500 Hz"})},
        {names({"IF_5"}), fixed({"N/A"})},
        {names({"SQ Mode"}), fill_sq_mode},
        {names({"CTCSS", "SQ Code_c", "TSQL", "SQ Code", "CTCSS-R"}), fill_ctcss},
        {names({"DCS", "SQ Code_d", "DTCS", "DTCS-R"}), fill_dcs},
        {names({"DMR Color", "ColorCode", "SQ Code_dmr"}), fill_dmr_color},
        {names({"DMR Slot"}), fixed({"1+2", "2+1", "1", "2"})},
        {names({"Tetra Slot"}), fixed({"Auto", "1", "2", "3", "4"})},
        {names({"NXDN", "range64"}), fill_nxdn},
        {names({"Squelch"}), fixed({"Auto", "Noise", "Level"})},
        {names({"AGC"}), fill_agc},
        {names({"Attenuator"}), fill_attenuator},
        {names({"NR"}), fill_nr},
        {names({"Notch", "NR", "Noise Reduction"}), fixed({"Off", "Low", "Medium", "High"})},
        {names({"Offset"}), fill_offset},
        {names({"Pass",
                "Voice Sql",
                "Noise Blanker",
                "Favorite",
                "dPMR Scrambler",
                "NXDN Encryption",
                "DCR Encryption",
                "Protect",
                "AutoMode",
                "NB",
                "Select",
                "Recording",
                "AFC",
                "VSQ",
                "IF-Inv",
                "DTMF",
                "Avoid",
                "VSC",
                "AF Filter",
                "Tone L/Out",
                "L/Out",
                "Record",
                "Trunk",
                "Skywarn",
                "Latch LED",
                "Delay",
                "LockOut",
                "Priority",
                "AudioBoost",
                "Digital AGC",
                "SuperTrack",
                "Narrow FM",
                "Zeromatic",
                "Special",
                "RF Amplifier"}),
         fixed({"Off", "On"})},
        {names({"Mode2"}), fixed({"AM", "FM", "CTCSS", "DCS"})},
        {names({"LED Color"}), [](ChoiceItems& items, const Context&) { add_range(items, 0, 7); }},
        {names({"dimmer"}), fixed({"Normal", "Bright", "Off"})},
        {names({"300type"}), fill_300type},
        {names({"range7"}),
         [](ChoiceItems& items, const Context& ctx) { add_range(items, 0, 7, ctx.prefix); }},
        {names({"Color", "Alert Light"}),
         fixed({"Off", "Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"})},
        {names({"Alert Pattern", "Pattern", "pattern"}), fill_pattern},
        {names({"Scanlijst"}), fill_scanlijst},
    };
    return entries;
}

} // namespace

// Items that head a list, built apart from lookup: an odd code starts with "None", and codes 2, 3,
// 4, 6 and 8 add their own item. Code 3 gives "None" and "Search", code 2 one empty item, codes 1,
// 5 and 7 only "None", and other codes nothing.
ChoiceItems head_items(int head_code) {
    ChoiceItems items;
    if (head_code & 1) add(items, QStringLiteral("None"));
    switch (head_code) {
    case 2:
        add(items, QString());
        break;
    case 3:
        add(items, QStringLiteral("Search"));
        break;
    case 4:
        add(items, QStringLiteral("Off"));
        break;
    case 6:
        add(items, QStringLiteral("0"));
        break;
    case 8:
        add(items, QStringLiteral("Auto"));
        break;
    default:
        break;
    }
    return items;
}

std::optional<ChoiceItems> lookup(const QString& name, int head_code, const QString& prefix) {
    const Context ctx{head_code, prefix};
    // The first entry holding the name wins, so a name listed twice is served by the earlier
    // entry. The head code and prefix reach the fill through ctx.
    for (const Entry& entry : chain()) {
        for (const QString& n : entry.names) {
            if (n == name) {
                ChoiceItems items;
                // Each call builds a new list: the fill appends into an empty ChoiceItems.
                entry.fill(items, ctx);
                return items;
            }
        }
    }
    // A name found in no entry here is passed on, with the same head code and prefix, to the other
    // models' lookup.
    return choice_lists_other_models(name, head_code, prefix);
}

} // namespace choice_lists

// The choice lists of the family's other model codes: the variants that the
// entries of the model-101 choice_lists_other_models_chain take under those codes, and the entries
// that no model-101 caller requests, in choice_lists_other_models_chain order.

#include "core/choice_lists.h"

#include "core/choice_list_table.h"
#include "core/dv1_tables.h"
#include "core/model_state.h"
#include "core/service_tags.h"
#include "core/tone_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace choice_lists {
namespace {

// Every helper in this file appends through this one function. A default-constructed QVariant
// leaves the item without item data; only fill_service_types and fill_trunk_system pass data of
// their own.
void add_other(ChoiceItems& items, const QString& text, const QVariant& data = QVariant()) {
    // Appends at the back, so a list's item order is the order of the calls that built it.
    items.push_back({text, data});
}

// Appends each text in the order given, decoded as UTF-8; an empty initializer list adds nothing.
void choice_lists_other_models_add_all(ChoiceItems& items,
                                       std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        add_other(items, QString::fromUtf8(t));
}

// Appends the decimal numbers from `from` to `to` inclusive in steps of `step`, each with `prefix`
// in front. From 10 to 200 by 10 gives the twenty items "10", "20" ... "200". When `from` exceeds
// `to` nothing is added, and `step` must be positive for the loop to end.
void add_other_range(ChoiceItems& items, int from, int to, int step = 1,
                     const QString& prefix = QString()) {
    for (int n = from; n <= to; n += step)
        add_other(items, prefix + QString::number(n));
}

// Appends hexadecimal numbers in upper case without leading zeros: 10 becomes "A", 255 "FF" and
// 4095 "FFF".
void add_other_hex_range(ChoiceItems& items, int from, int to) {
    // The bounds are inclusive, so the range 0 to 4095 adds 4096 items and the value n lands at
    // offset n from the first one added.
    for (int n = from; n <= to; ++n)
        add_other(items, QString::number(n, 16).toUpper());
}

// Appends every string of a fixed-size table, empty ones included, but only when at least one
// string is non-empty. A table left all empty therefore gives an empty list rather than N blank
// items.
template <std::size_t N> void add_every(ChoiceItems& items, const std::array<QString, N>& table) {
    bool filled = false;
    // The first pass only checks for content; once `filled` is true, the || skips the remaining
    // isEmpty calls.
    for (const QString& t : table)
        filled = filled || !t.isEmpty();
    if (!filled) return;
    // The second pass copies all N entries and keeps the blank ones in place, so an item's index
    // matches its table index.
    for (const QString& t : table)
        add_other(items, t);
}

// Builds a Fill that appends a fixed text list. The texts are converted to QString once, when the
// chain is built, and the lambda keeps its own copy of the vector, so each call appends the same
// texts with no item data.
Fill choice_lists_other_models_fixed(std::initializer_list<const char*> texts) {
    std::vector<QString> list;
    for (const char* t : texts)
        list.push_back(QString::fromUtf8(t));
    // The Context is ignored: neither the prefix nor the head code changes a fixed list.
    return [list](ChoiceItems& items, const Context&) {
        for (const QString& t : list)
            add_other(items, t);
    };
}

// A Fill for a plain decimal range. The bounds are captured by value and the context's prefix is
// not used, so "Voice Descrambler" gets the 127 items "0" to "126" for any caller.
Fill numbers(int from, int to, int step = 1) {
    return [=](ChoiceItems& items, const Context&) { add_other_range(items, from, to, step); };
}

// Like numbers, but every item carries the caller's prefix, read from the Context each time the
// fill runs. With prefix "Ch" and the range 1 to 5 the items are "Ch1" ... "Ch5"; the step is
// always 1.
Fill prefixed_numbers(int from, int to) {
    return [=](ChoiceItems& items, const Context& ctx) {
        // The prefix is taken from ctx, not captured, so the same chain entry serves callers with
        // different prefixes.
        add_other_range(items, from, to, 1, ctx.prefix);
    };
}

// A list that only model code 0 offers.
Fill model0_only(std::initializer_list<const char*> texts) {
    // The fixed list is built here once, while the model code is read each time the fill runs, not
    // when the chain is built.
    Fill inner = choice_lists_other_models_fixed(texts);
    return [inner](ChoiceItems& items, const Context& ctx) {
        // Under any other model code the fill adds nothing. The lookup still returns an empty list
        // rather than nullopt, because the entry carries the name.
        if (g_model_code == 0) inner(items, ctx);
    };
}

// Names are decoded as Latin-1 and later compared with == against the requested name, so matching
// is exact: "Alarm" and "Alarm " are different names, as are "Delay time" and "Delay Time".
std::vector<QString> choice_lists_other_models_names(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* n : list)
        out.push_back(QString::fromLatin1(n));
    return out;
}

// Fills the "Mode" variant from the current model code. Each listed code has a fixed list, codes
// 100 and 201 get no items at all, and other_model_variant passes that on as an empty list.
void fill_mode_variant(ChoiceItems& items) {
    switch (g_model_code) {
    case 75:
        choice_lists_other_models_add_all(items, {"FM", "AM"});
        return;
    case 100:
    case 201:
        // Returning with nothing added is a separate case from the default, which builds a list
        // from the feature flags.
        return;
    case 125:
        choice_lists_other_models_add_all(items, {"AUTO", "AM", "NFM", "FM"});
        return;
    case 245:
    case 260:
        choice_lists_other_models_add_all(items, {"AUTO", "AM", "NFM", "FM", "WFM", "FMB"});
        return;
    case 370:
        choice_lists_other_models_add_all(items, {"Auto", "FM", "WFM", "AM"});
        return;
    case 396:
        choice_lists_other_models_add_all(items, {"Auto", "FM", "NFM", "AM", "WFM", "FMB"});
        return;
    case 1005:
    case 1006:
        choice_lists_other_models_add_all(items, {"FM", "AM", "WFM"});
        return;
    case 1020:
        choice_lists_other_models_add_all(items, {"FM", "WFM", "AM", "LSB", "USB", "CW", "Auto"});
        return;
    case 1500:
        choice_lists_other_models_add_all(items,
                                          {"LSB", "USB", "CW", "AM", "WFM", "FM", "DV", "P25"});
        return;
    case 200:
        choice_lists_other_models_add_all(items, {"NFM", "WFM", "SFM", "AM"});
        return;
    case 2300:
        choice_lists_other_models_add_all(
            items, {"FM",       "FMST",    "AM",       "SAM",        "USB",        "LSB",
                    "CW",       "ISB",     "AIQ",      "WFM1(100k)", "WFM2(200k)", "FMST(200k)",
                    "NFM(15k)", "SFM(6k)", "WAM(15k)", "AM(6k)",     "NAM(3k)",    "SAM(6k)",
                    "USB(3k)",  "LSB(3k)", "CW1(500)", "CW2(200)",   "AIQ(15k)"});
        return;
    // Any code not listed above falls through to the feature-flag list below.
    default:
        break;
    }
    // The remaining members offer the modes their feature flags name.
    if (g_has_mode_am) add_other(items, QStringLiteral("AM"));
    // FM is the one mode every flag-driven list carries; the P25 flag only changes its text to
    // "FM/P25". With only the AM and CTCSS flags set, the list is "AM", "FM", "CTCSS".
    add_other(items, g_has_mode_p25 ? QStringLiteral("FM/P25") : QStringLiteral("FM"));
    if (g_has_mode_mot) add_other(items, QStringLiteral("MOT"));
    if (g_has_mode_edacs) add_other(items, QStringLiteral("EDACS"));
    if (g_has_mode_ltr) add_other(items, QStringLiteral("LTR"));
    if (g_has_mode_ctcss) add_other(items, QStringLiteral("CTCSS"));
    if (g_has_mode_dcs) add_other(items, QStringLiteral("DCS"));
}

// Fills the "SQ Mode" variant. Codes 245, 260, 1030 and 1031 have their own lists, and every other
// code gets the five-item default.
void fill_sq_mode_variant(ChoiceItems& items) {
    switch (g_model_code) {
    case 245:
        choice_lists_other_models_add_all(
            items, {"All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR"});
        return;
    case 260:
        choice_lists_other_models_add_all(items, {"All", "CTCSS", "DCS", "DMR", "RAN", "IDAS"});
        // Sub-models above 1 insert "dPMR" between "IDAS" and "Analog". Sub-model 2 yields nine
        // items while sub-models 0 and 1 yield eight, so the index of "Analog" depends on the
        // sub-model.
        if (g_sub_model > 1) add_other(items, QStringLiteral("dPMR"));
        choice_lists_other_models_add_all(items, {"Analog", "Digital"});
        return;
    case 1030:
        choice_lists_other_models_add_all(items, {"All", "CTCSS", "CTCSS-R", "DTCS", "DTCS-R",
                                                  "CSQL", "P25", "Common ID", "RAN", "UC"});
        return;
    case 1031:
        choice_lists_other_models_add_all(items, {"All", "CTCSS", "CTCSS-R", "DTCS", "DTCS-R"});
        return;
    default:
        // The default list starts with "Search" and "None", unlike the model-specific lists, which
        // start with "All".
        choice_lists_other_models_add_all(items, {"Search", "None", "CTCSS", "DCS", "P25"});
        return;
    }
}

// Service-tag choice_lists_other_models_names in alphabetical order with their tag ids; the custom
// and racing tags carry no id of the directory's. Tag 21 ("Other") sat behind a switch no member
// ever turned on and is not offered.
void fill_service_types(ChoiceItems& items, const Context&) {
    // Twenty-eight tag ids in display order. The name table is indexed by id, so it must hold
    // entries up to index 217 for the second loop.
    static const int ordered[] = {15, 17, 37, 29, 4,  9, 25, 16, 3,  8,  24, 13, 12, 11,
                                  2,  7,  23, 31, 30, 1, 6,  22, 14, 20, 32, 33, 26, 34};
    for (int id : ordered)
        add_other(items, g_service_tag_names[id], id);
    // The ten ids 208 to 217 add their names with data 0, giving 38 items in all; these ten cannot
    // be told apart by their data.
    for (int id = 208; id <= 217; ++id)
        add_other(items, g_service_tag_names[id], 0);
}

// The order is Off, TSQL, [TSQL-R], DTCS, [DTCS-R], [VSC]. The two -R items depend on
// is_model({1006, 1500}) and VSC on code 1020; with neither, the list is just Off, TSQL, DTCS, and
// items after TSQL shift by one when TSQL-R is present.
void fill_tone(ChoiceItems& items, const Context&) {
    choice_lists_other_models_add_all(items, {"Off", "TSQL"});
    if (is_model({1006, 1500})) add_other(items, QStringLiteral("TSQL-R"));
    add_other(items, QStringLiteral("DTCS"));
    if (is_model({1006, 1500})) add_other(items, QStringLiteral("DTCS-R"));
    if (g_model_code == 1020) add_other(items, QStringLiteral("VSC"));
}

// Codes 1005 and 1006 have fixed letter lists of 19 and 23 items, both starting with "Off". Every
// other code takes its names from g_bank_group_names.
void fill_bank_group(ChoiceItems& items, const Context&) {
    if (g_model_code == 1005) {
        choice_lists_other_models_add_all(items,
                                          {"Off", "A", "B", "C", "D", "E", "F", "G", "H", "J", "L",
                                           "N", "O", "P", "Q", "R", "T", "U", "Y"});
        return;
    }
    if (g_model_code == 1006) {
        choice_lists_other_models_add_all(items, {"Off", "A", "B", "C", "D", "E", "F", "G",
                                                  "H",   "I", "J", "K", "L", "M", "N", "O",
                                                  "P",   "Q", "R", "T", "U", "W", "Y"});
        return;
    }
    // A table with no second entry has not been set up.
    if (g_bank_group_names.size() < 2) return;
    // The table's entries are copied in order, empty names included.
    for (const QString& name : g_bank_group_names)
        add_other(items, name);
}

// Walks the application's top-level widgets for one whose object name is "frm_editor" and returns
// the QComboBox named "tslcombo" that findChild finds beneath it, searching descendants
// recursively. Returns nullptr when no such window or combo exists.
QComboBox* trunk_system_combo() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // A window named "frm_editor" that lacks the combo does not end the search; later
        // top-level widgets are still checked.
        if (top->objectName() == QLatin1String("frm_editor"))
            if (auto* combo = top->findChild<QComboBox*>(QStringLiteral("tslcombo"))) return combo;
    }
    return nullptr;
}

// Mirrors the editor's trunk-system combo at the moment of the call, copying each item's text and
// data in order. The result follows whatever that combo holds when the lookup runs.
void fill_trunk_system(ChoiceItems& items, const Context&) {
    QComboBox* combo = trunk_system_combo();
    // Without the editor combo the entry still matches, so the lookup yields an empty list rather
    // than nullopt.
    if (!combo) return;
    for (int i = 0; i < combo->count(); ++i)
        add_other(items, combo->itemText(i), combo->itemData(i));
}

// Builds one combined list: a leading item, 50 CTCSS tones, the non-empty DCS codes, a blank
// separator and, when DMR color codes are on, the numbers 0 to 16 followed by another blank.
void fill_tone_codes(ChoiceItems& items, const Context&) {
    // The leading item is always added, so the tones start at index 1; its text is "Search" only
    // when tone search is enabled and blank otherwise.
    add_other(items, g_tone_search ? QStringLiteral("Search") : QString());
    // Tones are read from indices 1 to 50, so index 0 of g_ctcss_tones is not used and the table
    // must hold at least 51 entries.
    for (int i = 1; i <= 50; ++i)
        add_other(items, g_ctcss_tones[i]);
    // DCS indices run from 1 to 112 and empty slots are skipped, so the positions after the tones
    // depend on how many codes the table fills. With all 112 filled, DCS occupies indices 51 to
    // 162 and the separator sits at 163.
    for (int i = 1; i <= 112; ++i)
        if (!g_dcs_codes[i].isEmpty()) add_other(items, g_dcs_codes[i]);
    add_other(items, QString());
    // The color codes add 17 items, "0" through "16", followed by a trailing blank.
    if (g_has_dmr_color_codes) {
        add_other_range(items, 0, 16);
        add_other(items, QString());
    }
}

// Codes 245, 125 and 260 get signed lists with their negative entries first; every other code gets
// 10 to 200 in steps of 10.
void fill_delay_time(ChoiceItems& items, const Context&) {
    switch (g_model_code) {
    case 245:
        choice_lists_other_models_add_all(items,
                                          {"-10", "-5", "0", "1", "2", "3", "4", "5", "10", "30"});
        return;
    case 125:
        choice_lists_other_models_add_all(items, {"-10", "-5", "0", "1", "2", "3", "4", "5"});
        return;
    case 260:
        choice_lists_other_models_add_all(items,
                                          {"-10", "-5", "-2", "0", "1", "2", "5", "10", "30"});
        return;
    default:
        // Twenty items; this default is the only delay list here without negative values.
        add_other_range(items, 10, 200, 10);
        return;
    }
}

// Eleven items for every code, and only the fourth item's text changes, so "LTR" is always at
// index 4 and later items keep their indices.
void fill_system_type_xt(ChoiceItems& items, const Context&) {
    choice_lists_other_models_add_all(items, {"Conventional", "Motorola", "Edacs Narrow/Wide"});
    add_other(items,
              g_model_code == 245 ? QStringLiteral("reserved") : QStringLiteral("Edacs Scat"));
    choice_lists_other_models_add_all(items,
                                      {"LTR", "P25 Standard", "P25 One Freq Trunk", "Mototrbo",
                                       "DMR One Freq Trunk", "NXDN", "NXDN One Freq Trunk"});
}

// "Off" followed by "Bank-A" to "Bank-Z" gives 27 items, so a letter L sits at index L - 'A' + 1.
void fill_group(ChoiceItems& items, const Context&) {
    add_other(items, QStringLiteral("Off"));
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        add_other(items, QStringLiteral("Bank-") + QLatin1Char(letter));
}

// Three search and area items, then "RAN=0" to "RAN=63": 67 items, with RAN n at index n + 3.
void fill_ran(ChoiceItems& items, const Context&) {
    choice_lists_other_models_add_all(items, {"Srch", "Area=0", "Area=1"});
    for (int n = 0; n <= 63; ++n)
        add_other(items, QStringLiteral("RAN=") + QString::number(n));
}

// The same RAN range after a single "Search" item: 65 items, with RAN n at index n + 1.
void fill_ran2(ChoiceItems& items, const Context&) {
    add_other(items, QStringLiteral("Search"));
    for (int n = 0; n <= 63; ++n)
        add_other(items, QStringLiteral("RAN=") + QString::number(n));
}

// Forty items, "Item 0" to "Item 39", with item n at index n.
void fill_preset(ChoiceItems& items, const Context&) {
    for (int n = 0; n <= 39; ++n)
        add_other(items, QStringLiteral("Item ") + QString::number(n));
}

// "Search" followed by the hexadecimal codes 0 to FFF: 4097 items, so code n sits at index n + 1.
void fill_nac_search(ChoiceItems& items, const Context&) {
    add_other(items, QStringLiteral("Search"));
    add_other_hex_range(items, 0, 4095);
}

// Nineteen items, "com/usb: 1" to "com/usb: 19"; unlike the rangeN entries, this ignores the
// Context's prefix.
void fill_range19(ChoiceItems& items, const Context&) {
    for (int n = 1; n <= 19; ++n)
        add_other(items, QStringLiteral("com/usb: ") + QString::number(n));
}

// Builds the table of named entries on the first call as a function-local static, so it is
// constructed once, with thread-safe initialisation, and kept for the program's lifetime. Each
// entry pairs one or more names with a fill. The lookup takes the first entry in this order that
// carries a name, so the order decides which list a shared name gets. Names differing only in case
// or spacing are separate entries.
const std::vector<Entry>& choice_lists_other_models_chain() {
    static const std::vector<Entry> entries =
        {
            {choice_lists_other_models_names({"Preset"}), fill_preset},
            {choice_lists_other_models_names({"Prio"}),
             choice_lists_other_models_fixed({"Off", "On", "Plus", "DND"})},
            {choice_lists_other_models_names({"ufilter"}),
             choice_lists_other_models_fixed({"Global", "Normal", "Invert", "Auto", "Wide Normal",
                                              "Wide Invert", "Wide Auto", "Off"})},
            {choice_lists_other_models_names({"GPS"}),
             choice_lists_other_models_fixed({"None", "Approximate", "Exact"})},
            {choice_lists_other_models_names({"RF-Gain"}),
             choice_lists_other_models_fixed({"RFG1", "RFG2", "RFG3", "RFG4", "RFG5", "RFG6",
                                              "RFG7", "RFG8", "RFG9", "RFGMAX"})},
            {choice_lists_other_models_names({"DMR Tslot"}),
             choice_lists_other_models_fixed({"Any", "1", "2"})},
            {choice_lists_other_models_names({"SQ Code_digital", "SQ Code_analog"}),
             choice_lists_other_models_fixed({"Search"})},
            {choice_lists_other_models_names({"SQ Code_dcr"}), numbers(1, 511)},
            {choice_lists_other_models_names({"Voice Descrambler"}), numbers(0, 126)},
            {choice_lists_other_models_names({"Common ID", "SQ Code_i", "SQ Code_dpmr"}),
             numbers(1, 255)},
            {choice_lists_other_models_names({"RAN"}), fill_ran},
            {choice_lists_other_models_names({"RAN2"}), fill_ran2},
            {choice_lists_other_models_names({"SQL Type"}),
             choice_lists_other_models_fixed({"Off", "NAC", "Sel"})},
            {choice_lists_other_models_names({"FuncTag", "Service Type"}), fill_service_types},
            {choice_lists_other_models_names({"P25_thres"}),
             choice_lists_other_models_fixed({"Auto", "Manual", "Default"})},
            {choice_lists_other_models_names({"mot_end1"}),
             choice_lists_other_models_fixed({"Ignore", "Analog", "Analog and Digital"})},
            {choice_lists_other_models_names({"Volume Offset"}),
             choice_lists_other_models_fixed({"-3", "-2", "-1", "0", "1", "2", "3"})},
            {choice_lists_other_models_names({"sitetype_m"}),
             choice_lists_other_models_fixed({"800/900 Standard", "800 Splinter", "Custom"})},
            {choice_lists_other_models_names({"sitetype_m2"}),
             choice_lists_other_models_fixed({"Standard", "Splinter", "Custom/Rebanded"})},
            {choice_lists_other_models_names({"sitetype_e"}),
             choice_lists_other_models_fixed({"Wide(standard)", "Narrow"})},
            {choice_lists_other_models_names({"Audiotype", "AudioType"}),
             choice_lists_other_models_fixed({"All", "Analog", "Digital"})},
            {choice_lists_other_models_names({"record"}),
             choice_lists_other_models_fixed({"Off", "Marked", "All On"})},
            {choice_lists_other_models_names({"IF Bandwidth", "BandWidth"}),
             [](ChoiceItems& items, const Context&) { add_every(items, g_if_bandwidths); }},
            {choice_lists_other_models_names({"Step Adjust"}),
             [](ChoiceItems& items, const Context&) { add_every(items, g_step_adjust_list); }},
            {choice_lists_other_models_names({"Skip"}),
             choice_lists_other_models_fixed({"Off", "Skip", "PSkip"})},
            {choice_lists_other_models_names({"Filter"}),
             choice_lists_other_models_fixed({"2.8k", "6k", "15k", "50k"})},
            {choice_lists_other_models_names({"Tone"}), fill_tone},
            {choice_lists_other_models_names({"Dup", "Duplex"}),
             choice_lists_other_models_fixed({"Simplex", "+Duplex", "-Duplex"})},
            {choice_lists_other_models_names({"DTCS Pol", "DTCS Polarity"}),
             choice_lists_other_models_fixed({"Normal", "Reverse"})},
            {choice_lists_other_models_names({"Group"}), fill_group},
            {choice_lists_other_models_names({"Bank Group"}), fill_bank_group},
            {choice_lists_other_models_names({"FMTS", "TS", "SSBTS"}),
             choice_lists_other_models_fixed({"0.01k", "0.1k", "1k", "5k", "6.25k", "8.33k", "9k",
                                              "10k", "12.5k", "15k", "20k", "25k", "30k", "50k",
                                              "100k"})},
            {choice_lists_other_models_names({"dim1"}),
             choice_lists_other_models_fixed({"Low", "Mid", "High"})},
            {choice_lists_other_models_names({"dim2"}),
             choice_lists_other_models_fixed({"Off", "Low", "Middle", "High", "+Pol", "-Pol"})},
            {choice_lists_other_models_names({"Trunk System"}), fill_trunk_system},
            {choice_lists_other_models_names({"Primary"}),
             choice_lists_other_models_fixed({"Yes", "No"})},
            {choice_lists_other_models_names({"modext"}),
             choice_lists_other_models_fixed({"AUTO", "FM", "NFM"})},
            {choice_lists_other_models_names({"modext2"}),
             choice_lists_other_models_fixed({"AM", "NFM", "FM", "WFM", "FMB"})},
            {choice_lists_other_models_names({"tg_for"}),
             model0_only({"Native", "Decimal", "Hex"})},
            {choice_lists_other_models_names({"wx_pri"}),
             model0_only({"Off", "162.400", "162.425", "162.450", "162.475", "162.500", "162.525",
                          "162.550"})},
            {choice_lists_other_models_names({"bl_mode"}),
             model0_only({"Normal", "Key", "Ignore", "On", "Stealth"})},
            {choice_lists_other_models_names({"bl_area"}), model0_only({"Both", "LCD", "Keys"})},
            {choice_lists_other_models_names({"batt"}), model0_only({"NiMH", "Alkaline", "Nicad"})},
            {choice_lists_other_models_names({"snd_mode"}), model0_only({"On", "Stealth"})},
            {choice_lists_other_models_names({"al_mode"}),
             model0_only({"Both", "Tone", "Light", "Off"})},
            {choice_lists_other_models_names({"SearchMode"}), model0_only({"AM", "FM", "AUTO"})},
            {choice_lists_other_models_names({"SRVC"}),
             choice_lists_other_models_fixed({"Public Safety", "Aircraft", "Amateur", "CB",
                                              "Marine", "FRS/GMRS/MURS", "Railroad"})},
            {choice_lists_other_models_names({"SQ Code_n"}),
             [](ChoiceItems& items, const Context&) { add_other_hex_range(items, 1, 4095); }},
            {choice_lists_other_models_names({"SQ Code_r", "dPMR CC"}), numbers(0, 63)},
            {choice_lists_other_models_names({"SQ Code_a"}),
             choice_lists_other_models_fixed({"0", "1"})},
            {choice_lists_other_models_names({"NAC_S"}), fill_nac_search},
            {choice_lists_other_models_names({"CTCSS/DCS", "PL/DPL"}), fill_tone_codes},
            {choice_lists_other_models_names({"Threshold"}), numbers(1, 99)},
            {choice_lists_other_models_names({"Alarm"}),
             choice_lists_other_models_fixed(
                 {"None", "Chirp", "Hi-Lo", "Alert", "Ring", "2-Chirp", "Fast Hi-Lo", "DTMF#"})},
            {choice_lists_other_models_names({"Alarm "}),
             choice_lists_other_models_fixed(
                 {"None", "Default", "Siren 1", "Siren 2", "Siren 3", "Siren 4"})},
            {choice_lists_other_models_names({"Backlight"}),
             choice_lists_other_models_fixed({"On", "Off", "Flash"})},
            {choice_lists_other_models_names({"Color2"}),
             choice_lists_other_models_fixed(
                 {"Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"})},
            {choice_lists_other_models_names({"LED Mode"}),
             choice_lists_other_models_fixed({"Solid", "Flash"})},
            {choice_lists_other_models_names({"TType"}),
             choice_lists_other_models_fixed({"Group", "Private"})},
            {choice_lists_other_models_names({"LED Flash"}),
             choice_lists_other_models_fixed({"Solid", "Flash"})},
            {choice_lists_other_models_names({"Type"}),
             choice_lists_other_models_fixed({"All Bands", "Public Safety"})},
            {choice_lists_other_models_names({"Contrast"}),
             choice_lists_other_models_fixed({"1", "2", "3", "4", "5", "6", "7"})},
            {choice_lists_other_models_names({"Multi-Site"}),
             choice_lists_other_models_fixed({"Off", "Roam", "Stationary"})},
            {choice_lists_other_models_names({"Search Dir"}),
             choice_lists_other_models_fixed({"Up", "Down"})},
            {choice_lists_other_models_names({"T-Tables"}),
             choice_lists_other_models_fixed({"Default", "Splinter", "Custom"})},
            {choice_lists_other_models_names({"System Type"}),
             choice_lists_other_models_fixed({"MOT 800/900", "MOT VHF/UHF", "P25 MANUAL",
                                              "P25 AUTO", "EDACS STANDARD", "EDACS NARROW",
                                              "LTR"})},
            {choice_lists_other_models_names({"System Type310"}),
             choice_lists_other_models_fixed(
                 {"MOT 800/900", "MOT VHF/UHF", "EDACS STANDARD", "EDACS NARROW", "LTR"})},
            {choice_lists_other_models_names({"System Type XT"}), fill_system_type_xt},
            {choice_lists_other_models_names({"System Type HP1"}),
             choice_lists_other_models_fixed({"Conventional", "Motorola", "Edacs Narrow/Wide",
                                              "LTR", "P25 Standard", "P25 One Freq Trunk",
                                              "P25 X2 TDMA"})},
            {choice_lists_other_models_names({"System Type BC536"}),
             choice_lists_other_models_fixed({"Conventional", "Motorola", "Edacs Narrow/Wide",
                                              "LTR", "P25 Standard", "P25 One Freq Trunk",
                                              "P25 X2 TDMA", "MotoTRBO", "DMR One Frequency",
                                              "Nxdn", "Nxdn One Frequency"})},
            {choice_lists_other_models_names({"Alert Tone"}),
             choice_lists_other_models_fixed({"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9"})},
            {choice_lists_other_models_names({"Alert Level"}),
             [](ChoiceItems& items, const Context&) {
                 // "Auto" comes first, so level n sits at index n.
                 add_other(items, QStringLiteral("Auto"));
                 // No prefix is passed, so these stay bare numbers even when the caller supplies
                 // one.
                 add_other_range(items, 1, 15);
             }},
            {choice_lists_other_models_names({"Startkey"}),
             choice_lists_other_models_fixed(
                 {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "None"})},
            {choice_lists_other_models_names({"Delay time"}),
             choice_lists_other_models_fixed({"-10", "-5", "-2", "0", "1", "2", "5", "10", "30"})},
            {choice_lists_other_models_names({"Delay Time"}), fill_delay_time},
            {choice_lists_other_models_names({"Fleetmap"}),
             choice_lists_other_models_fixed({"E1P1", "E1P2", "E1P3", "E1P4", "E1P5", "E1P6",
                                              "E1P7", "E1P8", "E1P9", "E1P10", "E1P11", "E1P12",
                                              "E1P13", "E1P14", "E1P15", "E1P16", "Custom"})},
            {choice_lists_other_models_names({"sizecode"}), numbers(0, 14)},
            {choice_lists_other_models_names({"Cmap"}),
             choice_lists_other_models_fixed({"Type 2", "S1", "S2", "S3", "S4", "S5", "S6", "S7",
                                              "S8", "S9", "S10", "S11", "S12", "S13", "S14",
                                              "dummy", "dummy"})},
            {choice_lists_other_models_names({"vscan"}), numbers(0, 20)},
            {choice_lists_other_models_names({"vscan96"}), numbers(0, 10)},
            {choice_lists_other_models_names({"step300"}),
             choice_lists_other_models_fixed({"5.0", "6.25", "10.0", "12.5", "15.0", "18.75",
                                              "20.0", "25.0", "30.0", "31.25", "35.0", "37.5",
                                              "40.0", "43.75", "50.0"})},
            {choice_lists_other_models_names({"step160e"}),
             choice_lists_other_models_fixed({"2.5", "3.125", "5.0", "6.25", "7.5", "8.33", "10.0",
                                              "12.5", "15.0", "20.0", "25.0", "50.0", "100.0"})},
            {choice_lists_other_models_names({"step396bp"}),
             choice_lists_other_models_fixed({"5.0", "6.25", "7.5", "8.33", "10.0", "12.5", "15.0",
                                              "20.0", "25.0", "50.0", "100.0"})},
            {choice_lists_other_models_names({"p25wait"}), numbers(0, 1000, 100)},
            {choice_lists_other_models_names({"step160"}),
             choice_lists_other_models_fixed({"5.0", "10.0", "12.5", "15.0", "20.0", "25.0", "30.0",
                                              "35.0", "37.5", "40.0", "45.0", "50.0", "62.5",
                                              "75.0", "87.5", "100.0"})},
            {choice_lists_other_models_names({"afs"}),
             choice_lists_other_models_fixed({"Decimal", "AFS"})},
            {choice_lists_other_models_names({"range9"}), prefixed_numbers(1, 9)},
            {choice_lists_other_models_names({"range10"}), prefixed_numbers(1, 10)},
            {choice_lists_other_models_names({"range14"}), prefixed_numbers(1, 14)},
            {choice_lists_other_models_names({"range15"}), prefixed_numbers(1, 15)},
            {choice_lists_other_models_names({"range16"}), prefixed_numbers(1, 16)},
            {choice_lists_other_models_names({"range19"}), fill_range19},
            {choice_lists_other_models_names({"range99", "SQ Code_dstar"}),
             prefixed_numbers(0, 99)},
            {choice_lists_other_models_names({"range5"}), prefixed_numbers(1, 5)},
            {choice_lists_other_models_names({"range"}),
             choice_lists_other_models_fixed({"1", "5", "10", "25", "50", "75", "100"})},
            {choice_lists_other_models_names({"Antenna"}),
             choice_lists_other_models_fixed({"ANT 1", "ANT 2", "ANT 3", "ANT 4"})},
            {choice_lists_other_models_names({"De-Emp."}),
             choice_lists_other_models_fixed({"50 us", "75 us"})},
            {choice_lists_other_models_names({"CW Pitch"}), numbers(300, 700, 50)},
            {choice_lists_other_models_names({"IF Shift"}),
             choice_lists_other_models_fixed({"-1200", "-11500"})},
            {choice_lists_other_models_names({"SCR"}),
             choice_lists_other_models_fixed({"Off", "2000", "2050", "2100", "2150", "2200"})},
            {choice_lists_other_models_names({"SLIST"}),
             choice_lists_other_models_fixed({"-", "Airband 8.33"})},
            {choice_lists_other_models_names({"servsearch"}),
             choice_lists_other_models_fixed({"---",
                                              "Airband 25k",
                                              "Airband 8.33k",
                                              "CB Radio AM",
                                              "CB Radio FM",
                                              "FM Broadcast",
                                              "FRS/GMRS/MURS",
                                              "Hamradio 10m",
                                              "Hamradio 6m",
                                              "Hamradio 2m",
                                              "Hamradio 1.25m",
                                              "Hamradio 70cm",
                                              "Hamradio 33cm",
                                              "Marine USA",
                                              "Marine Canada",
                                              "Marine INTL",
                                              "Media",
                                              "Military Air",
                                              "Pub.Safety LOW",
                                              "Pub.Safety HI",
                                              "Pub.Safety UHF",
                                              "Pub.Safety 800",
                                              "Racing",
                                              "Railroad STD",
                                              "Railroad SPLT",
                                              "Railroad Data",
                                              "Hamradio 23cm (260 only)"})},
            {choice_lists_other_models_names({"servsearch_eu"}),
             choice_lists_other_models_fixed({"---",
                                              "Airband 8.33",
                                              "Airband 25k",
                                              "CB Radio AM",
                                              "CB Radio FM",
                                              "CB Radio UK",
                                              "CB Radio Poland",
                                              "Church Radio NL",
                                              "DMR 446",
                                              "dPMR",
                                              "Emergency",
                                              "Freenet",
                                              "Hamradio 10m",
                                              "Hamradio 6m",
                                              "Hamradio 4m",
                                              "Hamradio 2m",
                                              "Hamradio 70cm",
                                              "LPD",
                                              "Marine EU",
                                              "Marine UK",
                                              "Military Air",
                                              "Mosque UK",
                                              "PMR",
                                              "Hamradio 23cm (260 only)"})},
            {choice_lists_other_models_names({"bands"}),
             choice_lists_other_models_fixed(
                 {"25.00 - 26.96",     "26.965 - 27.405",     "27.41 - 27.995",
                  "28.00 - 29.68",     "29.7 - 49.99",        "50.00 - 53.98",
                  "54.00 - 71.95",     "72.00 - 75.995",      "76.00 - 87.95",
                  "88.00 - 107.9",     "108.00 - 136.9916",   "137.00 - 143.9875",
                  "144.00 - 147.995",  "148.00 - 150.7875",   "150.8 - 161.995",
                  "162.00 - 173.9875", "174.00 - 215.95",     "216.00 - 224.98",
                  "225.00 - 379.975",  "380.00 - 399.9875",   "400.00 - 405.9875",
                  "406.00 - 419.9875", "420.00 - 449.9875",   "450.00 - 469.9875",
                  "470.00 - 512.00",   "758.00 - 787.9937",   "788.00 - 805.9937",
                  "806.00 - 823.9875", "849.0125 - 868.9875", "894.0125 - 960.00",
                  "1240.00 - 1300.00"})},
            {choice_lists_other_models_names({"bands eu"}),
             choice_lists_other_models_fixed(
                 {"25.00 - 29.99",    "30.00 - 53.99",    "54.00 - 75.99",    "76.00 - 79.99",
                  "80.00 - 82.99",    "83.00 - 83.99",    "84.00 - 87.29",    "87.30 - 87.99",
                  "88.00 - 107.99",   "108.00 - 136.99",  "137.00 - 137.99",  "138.00 - 143.99",
                  "144.00 - 145.99",  "146.00 - 155.99",  "156.00 - 157.99",  "158.00 - 160.59",
                  "160.60 - 162.025", "162.025 - 162.59", "162.60 - 173.99",  "174.00 - 215.99",
                  "216.00 - 224.99",  "225.00 - 399.99",  "400.00 - 405.99",  "406.00 - 439.99",
                  "440.00 - 449.99",  "450.00 - 465.99",  "466.00 - 469.99",  "470.00 - 520.00",
                  "758.00 - 893.99",  "894.00 - 960.00",  "1240.00 - 1300.00"})},
            {choice_lists_other_models_names({"bands_name"}),
             choice_lists_other_models_fixed({"Petroleum Products & Broadcast Pickup",
                                              "CB Class D Channel",
                                              "Business & Forest Products",
                                              "10 Meter Amateur Band",
                                              "VHF Low Band",
                                              "6 Meter Amateur Band",
                                              "VHF TV Broadcast 2 \u2013 4",
                                              "Intersystem & Astronomy",
                                              "VHF TV Broadcast 5 \u2013 6",
                                              "FM Broadcast",
                                              "Aircraft Band",
                                              "Military Land Mobile",
                                              "2 Meter Amateur Band",
                                              "Military Land Mobile",
                                              "VHF High Band",
                                              "Federal Government",
                                              "TV Broadcast 7 \u2013 13",
                                              "1.25 Meter Amateur Band",
                                              "UHF Aircraft Band",
                                              "Military Band",
                                              "Miscellaneous",
                                              "Federal Government Land Mobile",
                                              "70 cm Amateur Band",
                                              "UHF Standard Band",
                                              "UHF TV",
                                              "Public Service Band",
                                              "Public Service Band",
                                              "Public Service Band",
                                              "Public Service Band",
                                              "Public Service Band",
                                              "23 cm Amateur Band"})},
        };
    // A reference to the static is returned, so callers iterate the one table without copying it.
    return entries;
}

} // namespace

// Only "Mode", "Step", "SQ Mode" and "Offset" have a variant here. Any other name, or one of these
// whose variant holds nothing for the current model code, returns an empty list; the prefix
// parameter is not used.
ChoiceItems other_model_variant(const QString& name, const QString& /*prefix*/) {
    ChoiceItems items;
    if (name == QLatin1String("Mode")) {
        fill_mode_variant(items);
    } else if (name == QLatin1String("Step")) {
        // Fifteen step sizes, the same for every model code.
        choice_lists_other_models_add_all(items, {"1.0", "2.5", "3.125", "5.0", "6.25", "7.5",
                                                  "8.33", "10.0", "12.5", "15.0", "20.0", "25.0",
                                                  "30.0", "50.0", "100.0"});
    } else if (name == QLatin1String("SQ Mode")) {
        fill_sq_mode_variant(items);
    } else if (name == QLatin1String("Offset")) {
        // Fourteen offsets in positive and negative pairs, so each even index holds a positive
        // value and the index after it holds its negative.
        choice_lists_other_models_add_all(items, {"0.600", "-0.600", "1.600", "-1.600", "4.600",
                                                  "-4.600", "4.800", "-4.800", "10.500", "-10.500",
                                                  "13.500", "-13.500", "45.000", "-45.000"});
    }
    // Returned by value; an empty vector tells the caller that no variant items exist.
    return items;
}

// Scans the chain in order and, for each entry, every name it carries; the first exact match fills
// a fresh list and returns it at once. The Context is built once per call from head_code and
// prefix. Among the fills here only the prefixed ranges read it, through its prefix, and none
// reads the head code.
std::optional<ChoiceItems> choice_lists_other_models(const QString& name, int head_code,
                                                     const QString& prefix) {
    const Context ctx{head_code, prefix};
    for (const Entry& entry : choice_lists_other_models_chain()) {
        for (const QString& n : entry.names) {
            if (n == name) {
                ChoiceItems items;
                // A match returns even when the fill adds nothing, such as a model0_only list
                // under another code or the trunk-system list with no editor combo. An empty list
                // therefore means "known name, no items" rather than "unknown name".
                entry.fill(items, ctx);
                return items;
            }
        }
    }
    // Reached only when no entry of the chain carries the name.
    return std::nullopt;
}

} // namespace choice_lists

/*
 * Maps bulk-edit button captions to the grid column and value they write, lists the buttons with
 * their index and panel, and builds the (bank, row) cells a scope covers. command_for looks a
 * caption up in the fixed table. The scopes come from ticked banks, from a continuous channel
 * range that easy_fill maps to bank and row, or from every bank. below_25_mhz decides which
 * channels the "Antenna 2 < 25 MHz" value reaches.
 */
#include "tools/bulk_edit.h"

#include "core/model_state.h"
#include "platform/numbers.h"
#include "tools/easy_fill.h"

namespace bulk_edit {

namespace {

// One caption's write: a column and a value, plus a second column and value for a combined command
// ("" when there is none).
struct Entry {
    const char* caption;
    const char* column;
    const char* value;
    const char* column2;
    const char* value2;
};

// Several captions share a write; for example, "LockOut On" and "Pass On" both set Pass to On.
// Captions that buttons lists but this table lacks, such as "Attenuator Auto" and "2 sec", get no
// command.
const Entry kTable[] = {
    {"Pass On", "Pass", "On", "", ""},
    {"Pass Off", "Pass", "Off", "", ""},
    {"Attenuator On", "Attenuator", "-10 dB", "", ""},
    {"Attenuator Off", "Attenuator", "0 dB", "", ""},
    {"RF Amplifier", "Attenuator", "RF Amp", "", ""},
    {"AutoMode", "Mode", "AUTO/FM", "", ""},
    {"AM", "Mode", "AM", "", ""},
    {"NFM", "Mode", "NFM (15k)", "", ""},
    {"FM", "Mode", "FM", "", ""},
    {"WFM", "Mode", "WFM1 (100k)", "", ""},
    {"FMB", "Mode", "WFM2 (200k)", "", ""},
    {"USB", "Mode", "USB", "", ""},
    {"LSB", "Mode", "LSB", "", ""},
    {"IF 6 kHz", "IF Bandwidth", "6 kHz", "", ""},
    {"IF 15 kHz", "IF Bandwidth", "15 kHz", "", ""},
    {"IF 30 kHz", "IF Bandwidth", "30 kHz", "", ""},
    {"IF 100 kHz", "IF Bandwidth", "100 kHz", "", ""},
    {"IF 200 kHz", "IF Bandwidth", "200 kHz", "", ""},
    {"DMR 1+2", "DMR Slot", "1+2", "", ""},
    {"DMR 2+1", "DMR Slot", "2+1", "", ""},
    {"DMR 1", "DMR Slot", "1", "", ""},
    {"DMR 2", "DMR Slot", "2", "", ""},
    {"Auto Squelch", "Squelch", "Auto", "", ""},
    {"Noise SQ", "Squelch", "Noise", "", ""},
    {"Level SQ", "Squelch", "Level", "", ""},
    {"Voice SQ Off", "Voice Sql", "Off", "", ""},
    {"Voice SQ On", "Voice Sql", "On", "", ""},
    {"Antenna 1", "Antenna", "ANT 1", "", ""},
    {"Antenna 2", "Antenna", "ANT 2", "", ""},
    {"Antenna 2 < 25 MHz", "Antenna", kAntennaBelow25, "", ""},
    {"Step Adjust Off", "Step Adjust", " ", "", ""},
    {"DCS Off", "DCS", "Off", "", ""},
    {"CTCSS Off", "CTCSS", "Off", "", ""},
    {"FM - 6 kHz", "Mode", "FM", "IF Bandwidth", "6k"},
    {"DMR Slot Any", "DMR Tslot", "Any", "", ""},
    {"LockOut On", "Pass", "On", "", ""},
    {"LockOut Off", "Pass", "Off", "", ""},
};

} // namespace

// Exact, case-sensitive comparison against each entry in turn. The first match wins, and no match
// gives nullopt.
std::optional<Command> command_for(const QString& caption) {
    for (const Entry& e : kTable)
        if (caption == QLatin1String(e.caption))
            return Command{QLatin1String(e.column), QLatin1String(e.value),
                           QLatin1String(e.column2), QLatin1String(e.value2)};
    return std::nullopt;
}

const std::vector<Button>& buttons() {
    // Built on the first call and returned by reference after that. The first number is the
    // button's index, not its place in the list; the list order is the layout order.
    static const std::vector<Button> list = {
        {16, "Pass On", false},
        {17, "Pass Off", false},
        {0, "Attenuator On", false},
        {1, "Attenuator Off", false},
        {44, "RF Amplifier", false},
        {2, "AutoMode", false},
        {3, "AM", false},
        {4, "NFM", false},
        {5, "FM", false},
        {6, "WFM", false},
        {7, "FMB", false},
        {19, "USB", false},
        {20, "LSB", false},
        {8, "IF 6 kHz", false},
        {9, "IF 15 kHz", false},
        {10, "IF 30 kHz", false},
        {11, "IF 100 kHz", false},
        {18, "IF 200 kHz", false},
        {21, "DMR 1+2", false},
        {22, "DMR 2+1", false},
        {23, "DMR 1", false},
        {24, "DMR 2", false},
        {25, "Auto Squelch", false},
        {26, "Noise SQ", false},
        {27, "Level SQ", false},
        {41, "Voice SQ Off", false},
        {42, "Voice SQ On", false},
        {46, "Antenna 1", true},
        {47, "Antenna 2", true},
        {48, "Antenna 2 < 25 MHz", true},
        {50, "Step Adjust Off", true},
        {51, "DCS Off", true},
        {52, "CTCSS Off", true},
        {45, "Attenuator Auto", true},
        {12, "2 sec", true},
        {13, "3 sec", true},
        {14, "4 sec", true},
        {15, "5 sec", true},
    };
    return list;
}

// Only model 101 hides buttons, and only these three.
bool hidden_on_model(const QString& caption, int model_code) {
    // Their values are no mode of this model: the pre-save check would turn
    // them into "AUTO/FM".
    return model_code == 101 &&
           (caption == QLatin1String("NFM") || caption == QLatin1String("WFM") ||
            caption == QLatin1String("FMB"));
}

// Banks 0 to 39 in order, each with rows 1 to g_channels_per_bank; row 0 is the caption row.
std::vector<Cell> bank_scope(const std::array<bool, 40>& ticked) {
    std::vector<Cell> cells;
    for (int b = 0; b < 40; ++b)
        if (ticked[static_cast<std::size_t>(b)])
            for (int r = 1; r <= g_channels_per_bank; ++r)
                cells.push_back({b, r});
    return cells;
}

// Ordering and clamping of the two texts come from easy_fill::channel_range. Each continuous
// channel number from range.from to range.to becomes one cell, so a from above to gives an empty
// list.
std::vector<Cell> range_scope(const QString& from, const QString& to) {
    const easy_fill::Range range = easy_fill::channel_range(from, to);
    std::vector<Cell> cells;
    for (int c = range.from; c <= range.to; ++c) {
        const easy_fill::Position p = easy_fill::channel_position(c);
        cells.push_back({p.bank, p.row});
    }
    return cells;
}

std::vector<Cell> all_scope() {
    std::vector<Cell> cells;
    // Banks 0 to g_bank_count-1, each with rows 1 to g_channels_per_bank.
    for (int b = 0; b < g_bank_count; ++b)
        for (int r = 1; r <= g_channels_per_bank; ++r)
            cells.push_back({b, r});
    return cells;
}

bool below_25_mhz(const QString& frequency) {
    const double mhz = platform::val(frequency);
    // Both ends are excluded: "24.5" gives true, while "25" and "0" give false.
    return mhz > 0 && mhz < 25.0;
}

} // namespace bulk_edit

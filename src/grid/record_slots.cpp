// Moving bank and talkgroup grids in and out of the data file's record slots.
//
// The channel writer works in two passes: a caption table copies the rows in
// use, then a model-dependent list of steps copies every row once more by
// caption lookup, overwriting. Some values so reach two slots, and the reader
// (one ordered list of steps) takes each back from the slot it trusts.

#include "grid/record_slots.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"

#include <initializer_list>

namespace gridedit {

namespace {

using C = SlotColumn;

const QString kRecordSlotsGuard = QStringLiteral("g_r_elines no_invoer");

// The writer's caption table; the first matching entry wins, so an entry
// further down never sees a caption an earlier one took.
const SlotStep kFirstPass[] = {
    {1, "Frequency"},
    {2, "", C::alpha},
    {3, "Mode"},
    {9, "Automode"},
    {9, "AutoMode"},
    {4, "", C::tone},
    {4, "Tone"},
    {4, "CTCSS"},
    {4, "SQ Code"},
    {5, "SQ Mode"},
    {6, "Attenuator"},
    {7, "", C::delay},
    {8, "", C::lockout},
    {11, "Select"},
    {10, "Priority"},
    {16, "Tone L/Out"},
    {20, "Volume Offset"},
    {21, "Alert Light"},
    {22, "Alert Pattern"},
    {23, "Alert Tone"},
    {24, "Alert Level"},
    {25, "Record"},
    {27, "Digital Waiting"},
    {14, "Step"},
    {28, "VSC"},
    {27, "AF Filter"},
    {25, "Duplex"},
    {33, "Offset"},
    {26, "Offset Frequency"},
    {12, "Favorite"},
    {39, "DTCS Polarity"},
    {30, "DMR Tslot"},
    {12, "Antenna"},
    {13, "IF Bandwidth"},
    {17, "DCS"},
    {19, "P25NAC"},
    {22, "DMR Slot"},
    {36, "Tetra Slot"},
    {21, "DMR Color"},
    {37, "NXDN"},
    {24, "Squelch"},
    {28, "Voice Sql"},
    {34, "AGC"},
    {35, "RF Gain"},
    {49, "AFC"},
    {38, "Notch"},
    {32, "NR"},
    {32, "Noise Reduction"},
    {46, "NB"},
    {46, "Noise Blanker"},
    {47, "Voice Descrambler"},
    {48, "DTMF"},
    {26, "Step Adjust"},
    {18, "AudioType"},
    {19, "NumberTag"},
};

// The DV1-family receivers keep their extra settings in slots 32..38; model
// 101 names some of those columns differently from its siblings.
bool dv1_family(int model_code) {
    return model_code == 101 || model_code == 5001 || model_code == 8200;
}

void append(std::vector<SlotStep>& steps, std::initializer_list<SlotStep> more) {
    // One element at a time: GCC 12 misreads the bounds of a range insert
    // from an initializer list at -O2 and warns.
    steps.reserve(steps.size() + more.size());
    for (const SlotStep& step : more)
        steps.push_back(step);
}

// Copies column from_col of every data row of `from` into column to_col of
// the same row of `to`; `used_only` passes over the rows not in use.
// The staging grid is sized for what it takes: a narrower one (another
// feature may have reshaped it since start-up) would drop the slot silently.
void copy_rows(FlexGrid* from, int from_col, FlexGrid* to, int to_col, bool used_only) {
    if (to_col >= to->Cols()) to->setCols(to_col + 1);
    if (from->Rows() > to->Rows()) to->setRows(from->Rows());
    for (int r = 1; r < from->Rows(); ++r) {
        if (used_only && from->TextMatrix(r, 1).isEmpty()) continue;
        to->setTextMatrix(r, to_col, from->TextMatrix(r, from_col));
    }
}

// The column of a step's caption, found as the lookup finds it (case
// ignored); -1 when absent or when its role has no caption.
int step_column(FlexGrid* grid, const SlotStep& step) {
    const QString caption = step.column_caption();
    if (caption.isEmpty()) return -1;
    return g_get_colnum(grid, caption);
}

} // namespace

QString SlotStep::column_caption() const {
    switch (column) {
    case SlotColumn::caption:
        return QString::fromLatin1(caption);
    case SlotColumn::alpha:
        return g_col_alpha;
    case SlotColumn::tone:
        return g_col_tone;
    case SlotColumn::delay:
        return g_col_delay;
    case SlotColumn::lockout:
        return g_col_lockout;
    case SlotColumn::comments:
        return g_col_comments;
    }
    return QString();
}

namespace conv_slots {

int first_pass_slot(const QString& caption) {
    for (const SlotStep& entry : kFirstPass) {
        const QString wanted = entry.column_caption();
        // A role without a caption (an unset lockout caption, say) names no
        // column; it must not claim a column whose caption happens to be empty.
        if (!wanted.isEmpty() && wanted == caption) return entry.slot;
    }
    return -1;
}

std::vector<SlotStep> second_pass(int model_code) {
    std::vector<SlotStep> steps;
    // Models 260 and 125 keep only what the first pass stored. Model 5001
    // takes the pass: its reader expects NB, ToneEli. and Protect in slots
    // 32, 35 and 36, which nothing else writes.
    if (model_code == 260 || model_code == 125) return steps;
    const bool m101 = model_code == 101;
    if (dv1_family(model_code)) {
        append(steps, {{32, m101 ? "NR" : "NB"},
                       {33, m101 ? "Offset" : "Step Adjust"},
                       {34, m101 ? "AGC" : "AFC"},
                       {35, m101 ? "RF Gain" : "ToneEli."},
                       {36, "Protect"},
                       {37, m101 ? "NXDN" : "DTMF"},
                       {38, "Notch"}});
    }
    append(steps, {{3, "Mode"},           {5, "Tone"},
                   {5, "SQ Code"},        {4, "", C::tone},
                   {6, "Attenuator"},     {7, "", C::delay},
                   {8, "Select"},         {9, model_code == 5001 ? "AutoMode" : "Trunk"},
                   {11, "Pass"},          {12, "Antenna"},
                   {13, "IF Bandwidth"},  {14, "Step"},
                   {15, "RF Amplifier"},  {m101 ? 19 : 17, "P25NAC"},
                   {17, "DCS"},           {18, "SQ Mode"},
                   {18, "AudioType"},     {19, "NumberTag"},
                   {21, "DMR Color"},     {21, "dPMR CC"},
                   {22, "DMR Slot"},      {36, "Tetra Slot"},
                   {23, "NXDN Ran"},      {24, "Squelch"},
                   {25, "Duplex"},        {26, "Offset Frequency"},
                   {28, "VSC"},           {31, "Comments"},
                   {35, "RF-Gain"},       {39, "DTCS Polarity"},
                   {36, "GPS"},           {37, "Latitude"},
                   {38, "Longitude"},     {40, "dPMR Scrambler"},
                   {41, "dPMR Scr. Key"}, {42, "NXDN Encryption"},
                   {43, "NXDN Enc. Key"}, {44, "DCR Encryption"},
                   {45, "DCR Enc. Key"}});
    return steps;
}

std::vector<SlotStep> reader(int model_code) {
    std::vector<SlotStep> steps;
    const bool m101 = model_code == 101;
    if (dv1_family(model_code)) {
        append(steps, {{32, m101 ? "NR" : "NB"},
                       {46, "Noise Blanker"},
                       {32, "Noise Reduction"},
                       {34, "AGC"},
                       {48, "DTMF"},
                       {49, "AFC"},
                       {35, m101 ? "RF Gain" : "ToneEli."},
                       {36, "Protect"}});
        if (m101) append(steps, {{37, "NXDN"}});
        append(steps, {{38, "Notch"}, {33, "Offset"}, {26, "Step Adjust"}});
    }
    // SQ Mode is stored twice (slots 5 and 18); whichever copy is filled
    // wins, the later one when both are.
    append(steps, {{1, "Frequency"},
                   {2, "", C::alpha},
                   {3, "Mode"},
                   {4, "", C::tone},
                   {5, "SQ Mode", C::caption, true},
                   {18, "SQ Mode", C::caption, true},
                   {6, "Attenuator"},
                   {7, "", C::delay},
                   {8, "", C::lockout},
                   {11, "Select"},
                   {9, model_code == 5001 ? "AutoMode" : "Trunk"},
                   {10, "Priority"},
                   {12, "Antenna"},
                   {13, "IF Bandwidth"},
                   {14, "Step"},
                   {15, "RF Amplifier"},
                   {16, "Tone L/Out"},
                   {19, "P25NAC"},
                   {17, "DCS"},
                   {18, "AudioType"},
                   {19, "NumberTag"},
                   {20, "Volume Offset"},
                   {21, "DMR Color"},
                   {21, "dPMR CC"},
                   {22, "DMR Slot"},
                   {30, "DMR Tslot"},
                   {36, "Tetra Slot"},
                   {37, "NXDN"},
                   {23, "NXDN Ran"},
                   {24, "Squelch"},
                   {21, "Alert Light"},
                   {22, "Alert Pattern"},
                   {23, "Alert Tone"},
                   {24, "Alert Level"},
                   {25, "Duplex"},
                   {26, "Offset Frequency"},
                   {27, "Digital Waiting"},
                   {25, "Record"},
                   {31, "Comments"},
                   {28, "Voice Sql"},
                   {47, "Voice Descrambler"},
                   {28, "VSC"},
                   {35, "RF-Gain"}});
    if (model_code == 1030 || model_code == 1031) {
        append(steps, {{27, "AF Filter"},
                       {12, "Favorite"},
                       {36, "GPS"},
                       {37, "Latitude"},
                       {38, "Longitude"},
                       {39, "DTCS Polarity"},
                       {40, "dPMR Scrambler"},
                       {41, "dPMR Scr. Key"},
                       {42, "NXDN Encryption"},
                       {43, "NXDN Enc. Key"},
                       {44, "DCR Encryption"},
                       {45, "DCR Enc. Key"}});
    }
    return steps;
}

} // namespace conv_slots

namespace trunk_slots {

const std::vector<SlotStep>& table() {
    static const std::vector<SlotStep> steps = {
        {1, "Talkgroup"},
        {2, "", C::alpha},
        // The talkgroup lock-out keeps this caption whatever the channel
        // grids call theirs.
        {3, "LockOut"},
        {6, "Priority"},
        {8, "Alert Light"},
        {9, "Alert Pattern"},
        {10, "Alert Tone"},
        {11, "Alert Level"},
        {12, "AudioType"},
        {13, "NumberTag"},
        {14, "Volume Offset"},
        {15, "Record"},
        {16, "DMR Tslot"},
        {18, "", C::comments},
    };
    return steps;
}

} // namespace trunk_slots

void save_conv_grid(FlexGrid* grid, GridHost* host) {
    if (!grid) {
        log_guard(kRecordSlotsGuard);
        return;
    }
    FlexGrid* save = host ? host->savegrid : nullptr;
    if (!save) return;
    save->Clear();
    if (grid_has_no_data(grid)) return;
    grid->setRedraw(false);
    save->setRedraw(false);
    save->setRows(grid->Rows());
    if (g_col_lockout.isEmpty())
        platform::msgbox(QStringLiteral("set loutstring"), platform::kMsgOkOnly);

    for (int c = 1; c < grid->Cols(); ++c) {
        const QString caption = grid->TextMatrix(0, c);
        const int slot = conv_slots::first_pass_slot(caption);
        if (slot < 0) {
            platform::msgbox(QStringLiteral("grid save error:") + caption, platform::kMsgOkOnly);
            continue;
        }
        copy_rows(grid, c, save, slot, true);
    }
    if (g_model_code == 260) copy_rows(grid, 4, save, 18, true);

    for (const SlotStep& step : conv_slots::second_pass(g_model_code)) {
        const int col = step_column(grid, step);
        if (col < 1) continue;
        copy_rows(grid, col, save, step.slot, false);
    }
    grid->setRedraw(true);
    save->setRedraw(true);
}

void load_conv_grid(FlexGrid* grid) {
    if (!grid) {
        log_guard(kRecordSlotsGuard);
        return;
    }
    FlexGrid* open = g_grid_host ? g_grid_host->opengrid : nullptr;
    // Without the records to load, blanking the bank would only lose it.
    if (!open) return;
    clear_grid(grid);
    grid->setRedraw(false);
    open->setRedraw(false);
    for (const SlotStep& step : conv_slots::reader(g_model_code)) {
        const int col = step_column(grid, step);
        if (col < 1) continue;
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString value = open->TextMatrix(r, step.slot);
            if (step.only_filled && value.isEmpty()) continue;
            grid->setTextMatrix(r, col, value);
        }
    }
    grid->setRedraw(true);
    open->setRedraw(true);
}

void save_talkgroup_grid(FlexGrid* grid, GridHost* host) {
    if (!grid) {
        log_guard(kRecordSlotsGuard);
        return;
    }
    FlexGrid* save = host ? host->tsavegrid : nullptr;
    if (!save) return;
    save->Clear();
    grid->setRedraw(false);
    save->setRedraw(false);
    save->setRows(grid->Rows());
    for (const SlotStep& step : trunk_slots::table()) {
        const int col = step_column(grid, step);
        if (col < 1) continue;
        copy_rows(grid, col, save, step.slot, false);
    }
    grid->setRedraw(true);
    save->setRedraw(true);
}

void load_talkgroup_grid(FlexGrid* grid) {
    if (!grid) {
        log_guard(kRecordSlotsGuard);
        return;
    }
    FlexGrid* open = g_grid_host ? g_grid_host->topengrid : nullptr;
    if (!open) return;
    clear_grid(grid);
    grid->setRedraw(false);
    open->setRedraw(false);
    for (const SlotStep& step : trunk_slots::table()) {
        const int col = step_column(grid, step);
        if (col < 1) continue;
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, col, open->TextMatrix(r, step.slot));
    }
    grid->setRedraw(true);
    open->setRedraw(true);
}

} // namespace gridedit

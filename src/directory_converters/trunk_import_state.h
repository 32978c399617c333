#pragma once
// What the trunk imports of model 0 and of models 96, 160 and 300 keep
// between their steps, and the model-0 editor's tables they fill: the
// T-tables (32 control-channel slots per trunk system) and the system flags.

#include "core/converter_tables.h"
#include "core/reference_tables.h"

#include <QString>
#include <array>

class FrmImportRR;

namespace trunk_import {

// Trunk systems of the model-0 editor, 0..kModel0Systems - 1; a number
// outside is passed over.
constexpr int kModel0Systems = 101;
// Slots 1..32 of the T-table of a system; slot 0 is only looked at.
constexpr int kSiteSlots = 32;
// The T-tables are field 1 of g_system_site_freqs [1][slot 0..32][trunk
// system]: frequency texts; an empty slot is free.
using ::g_system_site_freqs;
static_assert(kModel0Systems <= kSiteFreqSystems);
// [field 0..3][trunk system]; field 2 is "1" for a system the import made.
inline Table2<QString, 4, kModel0Systems> g_trunk_system_flags{};

// Row limit of the talkgroup and conventional grids, caption row included;
// 0 takes the model's own (150 for 96 and 300, 100 for 160, else the
// channels per bank).
inline int g_grid_row_limit = 0;
int grid_row_limit();

// The distinct control channels of the ticked sites, 0..200.
constexpr int kControlChannels = 201;

struct State {
    std::array<QString, kControlChannels> cc_list{};
    QString cur_freq;
    QString tg_tag;
    // The trunk system being filled (1 or more; -1 and 0 mean none).
    int ts_index = 0;
    // Copy being made by the model-0 trunk import, from 1.
    int copy = 0;
    // What did not fit, told in one message at the end of an import.
    int dropped = 0;
};
State& state();

// The one message for what did not fit; nothing when everything did.
void report_dropped(int dropped);

// A frequency text with four integer and four decimal digits (0851.0125).
QString four_four(const QString& text);

// True when `text` is the T-table slot text of a free slot (numeric value 0).
bool slot_free(const QString& text);

} // namespace trunk_import

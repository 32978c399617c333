#pragma once
// The memory lines of the family members that take their memory as text, one
// line per channel and (model 160) one per talkgroup, built from the bank and
// talkgroup grids before an upload. The transfer window sends them.

// The two line buffers, g_upload_lines (line n: channel r of bank b, n = b x
// g_channels_per_bank + r - 1) and g_talkgroup_upload_lines (line n:
// talkgroup row (n mod 100) + 1 of talkgroup grid n div 100), are the
// transfer window's, which sends them; they are defined once, with its other
// buffers.

#include "receiver/dv1_codec_state.h"

#include <QString>

namespace uni_models {

// Rebuilds g_upload_lines (0..1000) from every bank grid (models 135, 137,
// 160). Every row gives a line, also one without a frequency.
void build_channel_upload_lines();
// Rebuilds g_talkgroup_upload_lines (0..2000) from the talkgroup grids
// (model 160).
void build_talkgroup_upload_lines();

// The squelch field's code of a tone cell: "0" empty, "238" "Search", a
// CTCSS tone's position, a DCS code's position plus 50; "0" for a code the
// model does not know.
QString upload_tone_code(const QString& cell);

} // namespace uni_models

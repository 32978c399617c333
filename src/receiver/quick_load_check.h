#pragma once
// What a Quick Load write leaves out. A Quick Load sends each channel's line,
// its recall and its first setting command (the IF bandwidth) only; the other
// setting commands of the upload (CTCSS, DCS, NAC, colour code, squelch,
// gain, offset ...) never reach the receiver. Where the document holds more
// than a cleared channel does, the user is asked before such a write.

#include <QString>
#include <array>
#include <vector>

namespace mod_scanner_specific {

// Whether a channel's setting commands (slots 0..18 of g_upload_settings)
// hold a value beyond those a Quick Load sends that differs from what the
// receiver holds for a cleared channel.
bool holds_more_than_quick_load(const std::array<QString, 21>& settings);

// How many channels a write of the banks ticked in `ticked` (bank 0..) sends
// (their line holds a frequency) whose settings a Quick Load leaves out, by
// g_upload_lines and g_upload_settings.
int channels_beyond_quick_load(const std::vector<bool>& ticked);

// The question asked before a Quick Load over `channels` such channels;
// `delete_first` when "Delete Bank before Upload" is ticked. Yes writes every
// setting this time, No writes the Quick Load anyway, Cancel sends nothing.
QString quick_load_question(int channels, bool delete_first);

} // namespace mod_scanner_specific

#include "receiver/quick_load_check.h"

#include "core/model_state.h"
#include "receiver/dv1_codec_state.h"

#include <map>

namespace mod_scanner_specific {

namespace {

// What a cleared channel holds, by setting command: the receiver's own
// value after a channel or bank delete. "Off" of the digital squelch
// switches ("PM0", "CM0", "NM0") is the same cleared state as "CI0"/"DI0".
const std::map<QString, int>& quick_load_cleared_values() {
    static const std::map<QString, int> cleared = {
        {"DS", 0}, {"CI", 0}, {"DI", 0}, {"PM", 0}, {"CM", 0}, {"NM", 0}, {"CN", 0},
        {"PC", 0}, {"OT", 0}, {"CC", 0}, {"SQ", 0}, {"VQ", 0}, {"AC", 0}, {"NR", 0},
        {"LS", 0}, {"NC", 0}, {"RG", 0}, {"OF", 0}, {"MM", 2}, {"TS", 0}, {"AT", 1},
    };
    return cleared;
}

// Whether one setting command sets what a cleared channel holds anyway. The
// values are compared as numbers: "CN00" and "CN0", "OF+00" and "OF0" are
// the same setting. A value that is no number ("PCF7E") is a setting.
bool quick_load_command_is_cleared(const QString& command) {
    const QString text = command.trimmed();
    if (text.isEmpty()) return true; // sent as a bare line end: sets nothing
    const auto it = quick_load_cleared_values().find(text.left(2));
    if (it == quick_load_cleared_values().end()) return false;
    bool ok = false;
    const int value = text.mid(2).trimmed().toInt(&ok);
    return ok && value == it->second;
}

bool quick_load_line_is_sent(const QString& line) {
    // The write clears or skips a channel without frequency instead.
    return !line.isEmpty() && !line.contains(QStringLiteral(" RF0000.0000"));
}

} // namespace

bool holds_more_than_quick_load(const std::array<QString, 21>& settings) {
    // Slot 0 goes out under Quick Load too; slot 5 repeats it unless it
    // carries a P-25 NAC.
    for (size_t slot = 1; slot <= 18; ++slot) {
        if (slot == 5 && settings[5] == settings[0]) continue;
        if (!quick_load_command_is_cleared(settings[slot])) return true;
    }
    return false;
}

int channels_beyond_quick_load(const std::vector<bool>& ticked) {
    int count = 0;
    for (int bank = 0; bank < g_bank_count && bank < static_cast<int>(ticked.size()); ++bank) {
        if (!ticked[static_cast<size_t>(bank)]) continue;
        for (int channel = 0; channel < g_channels_per_bank; ++channel) {
            const size_t index = static_cast<size_t>(bank * g_channels_per_bank + channel);
            if (index >= g_upload_lines.size() || index >= g_upload_settings.size()) break;
            if (quick_load_line_is_sent(g_upload_lines[index]) &&
                holds_more_than_quick_load(g_upload_settings[index]))
                ++count;
        }
    }
    return count;
}

QString quick_load_question(int channels, bool delete_first) {
    const QString what =
        channels == 1
            ? QStringLiteral("1 channel to be written holds settings")
            : QString::number(channels) + QStringLiteral(" channels to be written hold settings");
    const QString loss =
        delete_first
            ? QStringLiteral("Their banks are deleted before the upload, so the receiver loses "
                             "the settings it held for these channels and does not get the "
                             "document's.")
            // Each channel still goes out as its channel line, which a
            // receiver may store as a whole channel, settings and all.
            : QStringLiteral("The receiver will not get them, and it may lose the settings it "
                             "holds for these channels: a receiver may store each channel line "
                             "it gets as a whole channel.");
    return what +
           QStringLiteral(" that Quick Load does not send (CTCSS, DCS, NAC, colour code, "
                          "squelch, gain, offset and the like). ") +
           loss +
           QStringLiteral("\n\nYes: write every setting this time.\nNo: Quick Load anyway.\n"
                          "Cancel: send nothing.");
}

} // namespace mod_scanner_specific

// The column sets of the model codes whose captions this module owns.

#include "core/column_sets.h"

#include "core/model_state.h"

#include <initializer_list>

namespace scanners {
namespace {

// Writes captions at 1, 2, 3 ... of a set.
void put(std::array<QString, 31>& set, std::initializer_list<QString> captions) {
    // Index 0 is never written, so captions start at 1 and slot 0 keeps what clear_column_sets
    // left; at most 30 captions fit in the 31 slots.
    int i = 1;
    for (const QString& c : captions)
        set[i++] = c;
}

// Used by set_channel_columns_100 and set_channel_columns_444; fills service-flag slots 0 to 4 in
// this order and leaves slots 5 to 10 cleared.
void put_service_flags_marine_to_wx() {
    g_service_flag_columns[0] = QStringLiteral("Marine");
    g_service_flag_columns[1] = QStringLiteral("FD/PD");
    g_service_flag_columns[2] = QStringLiteral("Air");
    g_service_flag_columns[3] = QStringLiteral("HAM");
    g_service_flag_columns[4] = QStringLiteral("WX");
}

const QString kStartFreq = QStringLiteral("Start Frequency");
const QString kStopFreq = QStringLiteral("Stop Frequency");

} // namespace

// Every setter below calls this first, so captions of the previously chosen set do not carry over.
// It clears the five caption sets, the service flags and the alpha and tone roles only;
// g_trunk_freq_columns, g_col_comments and g_tag_len keep their earlier values.
void clear_column_sets() {
    for (int i = 0; i <= 30; ++i) {
        g_channel_columns[i].clear();
        g_talkgroup_columns[i].clear();
        g_search_range_columns[i].clear();
        g_tv_columns[i].clear();
        g_aw_columns[i].clear();
    }
    for (int i = 0; i <= 10; ++i)
        g_service_flag_columns[i].clear();
    g_col_alpha.clear();
    g_col_tone.clear();
}

void set_channel_columns_135() {
    clear_column_sets();
    put(g_channel_columns, {"Frequency", "Tag (file only)", "Delay", "LockOut", "Priority"});
    // The alpha role copies the caption at position 2, here "Tag (file only)", and column_hint
    // matches on that text.
    g_col_alpha = g_channel_columns[2];
}

void set_channel_columns_137() {
    clear_column_sets();
    put(g_channel_columns, {"Frequency", "Alpha Tag", "Car#", "Primary", "Delay", "LockOut",
                            "Priority", g_col_comments});
    g_col_alpha = g_channel_columns[2];
    // Only some setters store a tag length; the others leave whatever value an earlier call
    // stored.
    g_tag_len = 12;
}

void set_channel_columns_100() {
    clear_column_sets();
    put(g_channel_columns, {"Frequency", "Tag (file only)", "Delay", "LockOut"});
    g_col_alpha = g_channel_columns[2];
    put_service_flags_marine_to_wx();
}

void set_channel_columns_444() {
    clear_column_sets();
    put(g_channel_columns, {"Frequency", "Alpha Tag", "Car#", "Delay", "LockOut", "Priority"});
    g_col_alpha = g_channel_columns[2];
    g_tag_len = 12;
    put_service_flags_marine_to_wx();
}

void set_channel_columns_160() {
    clear_column_sets();
    put(g_channel_columns, {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Delay", "LockOut",
                            "Priority", g_col_comments});
    g_col_alpha = g_channel_columns[2];
    // The tone role copies position 4, which is "PL/DPL" in this set.
    g_col_tone = g_channel_columns[4];
    // Must run after the alpha role is assigned, because the talkgroup set copies g_col_alpha as
    // its second caption.
    put(g_talkgroup_columns, {"Talkgroup", g_col_alpha, "LockOut", "Priority", g_col_comments});
}

void set_channel_columns_96() {
    clear_column_sets();
    put(g_channel_columns, {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Attenuator", "Delay",
                            "LockOut", g_col_comments});
    g_col_alpha = g_channel_columns[2];
    g_col_tone = g_channel_columns[4];
    put(g_talkgroup_columns, {"Talkgroup", g_col_alpha, "LockOut", g_col_comments});
    // This setter serves more than one model code; only 96 gets the 12-character tag length.
    if (g_model_code == 96) g_tag_len = 12;
}

void set_channel_columns_200() {
    clear_column_sets();
    put(g_channel_columns,
        {"Frequency", "Alpha Tag", "Mode", "Attenuator", "Select", "RF Amplifier", g_col_comments});
    g_col_alpha = g_channel_columns[2];
    // The search-range set reuses the alpha caption at its position 4, after start, stop and step.
    put(g_search_range_columns, {kStartFreq, kStopFreq, "Step", g_col_alpha, "Mode", "Attenuator",
                                 "RF Amplifier", g_col_comments});
}

void set_channel_columns_plain() {
    clear_column_sets();
    put(g_channel_columns,
        {"Frequency", "Tag (file only)", "Delay", "LockOut", "Priority", g_col_comments});
    g_col_alpha = g_channel_columns[2];
}

void set_channel_columns_trunk() {
    clear_column_sets();
    put(g_channel_columns,
        {"Frequency", "Trunk", "Delay", "LockOut", "Tag (file only)", "Priority", g_col_comments});
    // Here the tag caption sits at position 5, so the alpha role is taken from there instead of
    // position 2.
    g_col_alpha = g_channel_columns[5];
}

void set_channel_columns_skip() {
    clear_column_sets();
    put(g_channel_columns,
        {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Delay", "LockOut", "Skip", g_col_comments});
    g_col_alpha = g_channel_columns[2];
    g_col_tone = g_channel_columns[4];
    put(g_search_range_columns, {kStartFreq, kStopFreq, "Step", g_col_alpha, "Mode", "Attenuator",
                                 "RF Amplifier", g_col_comments});
}

void set_channel_columns_antenna() {
    clear_column_sets();
    put(g_channel_columns,
        {"Frequency", "Alpha Tag", "Mode", "IF Bandwidth", "Attenuator", "Step", "Step Adjust",
         "AutoMode", "Memory Pass", "Select", "RF Amplifier", "Antenna"});
    g_col_alpha = g_channel_columns[2];
    g_tag_len = 12;
    put(g_search_range_columns, {kStartFreq, kStopFreq, "Step", "Step Adjust", g_col_alpha, "Mode",
                                 "IF Bandwidth", "AutoMode", "Attenuator", "Antenna"});
}

void set_channel_columns_alert() {
    clear_column_sets();
    put(g_channel_columns,
        {"Frequency", "Alpha Tag", "LockOut", "PL/DPL", "Tone L/Out", "Attenuator", "Mode",
         "Priority", "Alert Light", "Alert Pattern", "Alert Tone", "Alert Level", "AudioType",
         "P25NAC", "NumberTag", "Volume Offset", "Record"});
    g_col_alpha = g_channel_columns[2];
    g_col_tone = g_channel_columns[4];
    put(g_talkgroup_columns, {"Talkgroup", g_col_alpha, "LockOut", "Priority", "Alert Light",
                              "Alert Pattern", "Alert Tone", "Alert Level", "AudioType",
                              "NumberTag", "Volume Offset", "Record", "DMR Tslot"});
    // Only this setter writes the trunk-frequency set, and clear_column_sets leaves it alone, so
    // these captions stay in place after another setter runs.
    put(g_trunk_freq_columns, {"Frequency", "LCN", "LockOut", "Record", "NumberTag",
                               "Volume Offset", "ColorCode", "RAN"});
}

} // namespace scanners

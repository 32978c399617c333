#pragma once
// Column sets: each model code's grid captions in grid order (index 0 is never
// a column), plus the search settings the data file keeps for the models with
// a search-range editor.

#include <QString>
#include <array>
#include <cstdint>

// --- column sets ---------------------------------------------------------------
inline std::array<QString, 31> g_channel_columns{};
inline std::array<QString, 31> g_talkgroup_columns{};
inline std::array<QString, 31> g_search_range_columns{};
inline std::array<QString, 31> g_aw_columns{};
inline std::array<QString, 31> g_tv_columns{};
// Not emptied with the others.
inline std::array<QString, 31> g_trunk_freq_columns{};
// Service-search flag captions (entries 0..4 used).
inline std::array<QString, 11> g_service_flag_columns{};

// --- search settings ---------------------------------------------------------------
// One option digit per channel of the service band.
inline QString g_marine_flags; // 60 digits
inline QString g_cb_flags;     // 40 digits
inline QString g_frs_flags;    // 34 digits

// Values of the data file's "[SR-3]".."[SR-7]", "[STALK-1]", "[STALK-2]" records.
inline std::uint8_t g_sr3_field1 = 0;
inline std::uint8_t g_sr4_field1 = 0;
inline std::uint8_t g_sr5_field1 = 0;
inline std::uint8_t g_sr6_field1 = 0;
inline std::uint8_t g_sr7_field1 = 0;
inline std::uint8_t g_sr3_field2 = 0;
inline std::uint8_t g_sr4_field2 = 0;
inline std::uint8_t g_sr5_field2 = 0;
inline std::uint8_t g_sr3_field3 = 0;
inline std::uint8_t g_sr4_field3 = 0;
inline std::uint8_t g_sr5_field3 = 0;
inline std::uint8_t g_stalk1_mask = 0;
inline std::uint8_t g_stalk2_mask = 0;

// The default search limit.
inline QString g_search_limit_low;
inline QString g_search_limit_high;
inline QString g_search_limit_tag;

// [field 0..2 = start, stop, tag][row 0..10]
inline std::array<std::array<QString, 11>, 3> g_search_ranges{};

// [entry 0..50][list 0..7] lock-out frequencies; their counts are
// g_lo_freq_flags (document_state.h).
inline std::array<std::array<QString, 8>, 51> g_lockout_lists{};

namespace scanners {

// Empties every column set except the trunk-frequency one, and the alpha-tag
// and tone role captions. Every set procedure starts with it.
void clear_column_sets();

void set_channel_columns_135();
void set_channel_columns_137();
void set_channel_columns_100();
void set_channel_columns_444();
void set_channel_columns_160();
void set_channel_columns_96();  // also 97, 163, 164, 300, 400, 2055, 2096
void set_channel_columns_200(); // also 201
void set_channel_columns_plain();
void set_channel_columns_trunk();
void set_channel_columns_skip();
void set_channel_columns_antenna();
void set_channel_columns_alert();

// Resets the search settings (start-up and File > New).
void set_search_defaults();
// Empties every lock-out list and sets every count to 0.
void clear_search_lockouts();

} // namespace scanners

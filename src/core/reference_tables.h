#pragma once
// Smaller per-model reference tables and their defaults (search presets, trunk
// band plans, view tabs, custom column views, state codes, system type names,
// conventional groups), and the resets that empty per-bank and per-system
// tables before new data is loaded.

#include <QString>
#include <array>

template <typename T, std::size_t A, std::size_t B> using Table2 = std::array<std::array<T, B>, A>;
template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<std::array<std::array<T, C>, B>, A>;

// Search presets [field 0..2][row 1..200]: start, stop (MHz, 0145.5000 form), tag.
inline Table2<QString, 3, 201> g_search_presets{};
// Trunk band plans [field 0..6][row 0..16][trunk bank 0..20].
inline Table3<QString, 7, 17, 21> g_bank_bandplan{};
// Weather-alert FIPS rows [field 0..3][row 0..9].
inline Table2<QString, 4, 10> g_fips_codes{};
// View tab captions 0..10.
inline std::array<QString, 11> g_view_tab_captions{};
inline bool g_has_view_tabs = true;
// Custom column views [row 0..2][entry 0..30]: offered, default, the user's.
inline Table2<QString, 3, 31> g_channel_view{};
inline Table2<QString, 3, 31> g_talkgroup_view{};
inline Table2<QString, 3, 31> g_trunk_system_view{};
inline Table2<QString, 3, 31> g_limit_view{};
inline Table2<QString, 3, 31> g_sweeper_view{};
inline Table2<QString, 3, 31> g_service_view{};
// Two-letter US postal codes 0..55.
inline std::array<QString, 56> g_state_codes{};
// Conventional groups [field 0..4][group 0..40]: 1 name, 2 and 3 flags, 4 key.
inline Table2<QString, 5, 41> g_conv_group_table{};

// Per-bank and per-system tables of the trunking and bank-array models. Banks
// and systems run 0..kTrunkTableBanks - 1; an index outside is passed over.
constexpr int kTrunkTableBanks = 41;
inline Table3<QString, 5, 151, kTrunkTableBanks> g_system_talkgroups{};
inline std::array<QString, kTrunkTableBanks> g_bank_trunk_type{};
inline Table2<QString, 13, kTrunkTableBanks> g_bank_trunk_settings{};
inline Table3<QString, 8, 17, kTrunkTableBanks> g_trunk_bandplan{};
inline Table3<QString, 8, 101, kTrunkTableBanks> g_channel_array{};

namespace tabel {

// Spare list 1..10 that only clear_spare_list touches.
inline std::array<QString, 11> g_spare_list{};

// Reads "SRC.TXT" beside the program into g_search_presets (a missing file
// changes nothing).
void load_src_file();
// The same from a file of any path.
void load_src_file_from(const QString& path);
// Writes the default rows of band plan `plan` (0..9) into trunk bank `bank`.
void set_default_band_plan(int bank, int plan);
void set_tab_captions(int model_code);
void set_channel_view();
void set_talkgroup_view();
void set_trunk_system_view();
void set_limit_view();
void set_sweeper_view();
void set_service_view();
void fill_state_codes();
// Display name of a trunk-system type code, "---" when unknown.
QString system_type_name(const QString& code);
void set_default_groups();
void clear_spare_list();

} // namespace tabel

namespace scanners {
void clear_fips_table();
} // namespace scanners

namespace uni_models {
void clear_band_plans();
void clear_system_tables(int bank);
void clear_system_talkgroups(int system);
void clear_system_settings(int bank);
void clear_channel_bank(int bank);
void reset_channel_array();
} // namespace uni_models

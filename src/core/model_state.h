#pragma once
// Model-wide state: which family member this is and what it can do. Set by the
// start-up defaults and the model set-up, read everywhere.

#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>

// The product and its model code (101 for this product).
inline QString g_product_name = QStringLiteral("Velk DV1");
inline int g_model_code = 101;
inline int g_sub_model = 0; // 0 AR-DV1, 1 AR-DV3

// Software options "optie0".."optie50" (section "options").
inline std::array<QString, 51> g_options{};

// Bank geometry.
inline int g_bank_count = 40;
inline int g_channels_per_bank = 50;
inline int g_search_bank_count = 40;
inline int g_bank_grid_bound = 40; // last index of convgrid
inline int g_trunk_bank_count = 0;
inline int g_talkgroups_per_bank = 0;
inline int g_search_grid_rows = 41;
inline int g_row_number_offset = -1;
inline int g_channel_numbering = 1;   // 0 continuous, 1 per bank, 2 hundreds
inline int g_channel_number_base = 0; // 0 or 1
inline int g_tag_len = 16;

// Column roles: the current model's captions of these columns.
inline QString g_col_alpha;
inline QString g_col_tone;
inline QString g_col_delay;
inline QString g_col_comments;
inline QString g_col_lockout;
inline QString g_col_carno;

// Model capability flags, at their start-up defaults; the model set-ups change
// them.
inline bool g_has_trunking = false;
inline bool g_has_search_banks = false;
inline bool g_has_search_tags = false;
inline bool g_tone_search = true;
inline bool g_has_dmr_color_codes = false;
inline bool g_has_mode_am = true;
inline bool g_has_mode_fm = true;
inline bool g_has_mode_mot = true;
inline bool g_has_mode_edacs = true;
inline bool g_has_mode_ltr = false;
inline bool g_has_mode_edacs_scat = false;
inline bool g_has_mode_ctcss = false;
inline bool g_has_mode_dcs = false;
inline bool g_has_mode_p25 = false;
inline bool g_has_mode_nfm = false;
inline bool g_has_mode_wfm = false;
inline bool g_has_mode_sfm = false;
inline bool g_has_mode_usb = false;
inline bool g_has_mode_lsb = false;
inline bool g_has_mode_cw = false;
inline bool g_has_mode_dmr = false;
inline bool g_has_mode_yaes = false;
inline bool g_has_mode_auto = false;
inline bool g_has_mode_dv = false;
// -1: the frequency normaliser applies no band-gap clamps; 0 otherwise.
inline int g_full_coverage = 0;
// True: the frequency normaliser skips its generic lower-limit and band-gap
// clamps (the DV1 takes any frequency).
inline bool g_skip_band_gaps = false;

// Identity of the product beyond its name.
inline QString g_receiver_name;
inline QString g_version_text;
inline bool g_retailer_edition = false;
// The channel data organised as systems and groups; nothing in this product
// sets it.
inline bool g_systems_mode = false;
inline int g_model_number2 = 0; // conversion variant of the directory import
// Channels per bank as the bank-size dialog shows them (sized by the set-up).
inline std::array<int, 41> g_bank_size{};
// Baud rate and port number of the link of the family member whose bank
// sizes the bank-size window sets; this product never sets them.
inline int g_link_baud_rate = 0;
inline int g_link_comm_port = 0;

// Trunk frequencies of the family members that keep a trunk-frequency grid.
inline int g_trunk_freq_count = 0;

// Bank-group letters of the ICOM-type models; never filled for model 101.
#include <QStringList>
inline QStringList g_bank_group_names;
// -1 while the model-96 variant box chk_prio(33) is ticked, else 0; the
// frequency normaliser picks its band gaps and grids by it.
inline int g_variant_model96 = 0;
// Channels carry CTCSS / DCS subtones (set by other family members' set-ups).
inline bool g_has_ctcss = false;
inline bool g_has_dcs = false;

// --- start-up defaults and model profile of the main window -------------
// Added to a bank index where a bank is numbered for the user (1 for the
// families that count banks from 1).
inline int g_bank_number_base = 0;
// Channels carry a subtone of either kind (worked out after the set-up).
inline bool g_has_subtone = false;
// The model keeps one bank more than g_bank_count (its grid is used).
inline bool g_has_extra_bank = false;
// The per-bank settings panel is shown beside the talkgroup grid.
inline bool g_has_bank_settings_panel = false;
// The model has a lock-out field.
inline bool g_has_lockout = true;
// Banks can be switched on and off.
inline bool g_has_bank_enable = false;
// Channels carry alpha tags the justify window offers as "Channel Tags".
inline bool g_has_channel_tags = false;
// View > Frequencies opens the bank's conventional-group node.
inline bool g_banks_as_groups = false;
// Expected length of a memory-image text (models with image files).
inline int g_image_length = 0;
// Rows of a talkgroup grid.
inline int g_talkgroup_rows = 0;
// The five mode-preset buttons of model 5001: [value 0..3 = check, caption,
// mode, IF width][preset 0..10].
inline std::array<std::array<QString, 11>, 4> g_mode_presets{};

// True when `code` is one of `codes`.
inline bool code_in(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
// True when the current model code is one of `codes`.
inline bool is_model(std::initializer_list<int> codes) {
    return code_in(g_model_code, codes);
}

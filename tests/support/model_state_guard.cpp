/*
 * Copies every piece of model-wide state into one tuple when a guard is made and assigns it all
 * back in the destructor. The tuple of references from state() is the single list that both saving
 * and restoring use. set_up_window_free_model sets a chosen model's code, tone tables, column
 * captions, column set and bank geometry without needing any window.
 */
#include "support/model_state_guard.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/tone_tables.h"

#include <tuple>

namespace testing_support {

namespace {

// Every piece of model-wide state a set-up writes, as one tuple of references
// so that saving and giving back cannot drift apart.
auto state() {
    // Adding a global here is enough for the guard to keep it, because State, the saved copy and
    // the restore are all derived from this one list.
    return std::tie(
        g_product_name, g_model_code, g_sub_model, g_bank_count, g_channels_per_bank,
        g_search_bank_count, g_bank_grid_bound, g_trunk_bank_count, g_talkgroups_per_bank,
        g_search_grid_rows, g_row_number_offset, g_channel_numbering, g_channel_number_base,
        g_tag_len, g_col_alpha, g_col_tone, g_col_delay, g_col_comments, g_col_lockout, g_col_carno,
        g_has_trunking, g_has_search_banks, g_has_search_tags, g_tone_search, g_has_dmr_color_codes,
        g_has_mode_am, g_has_mode_fm, g_has_mode_mot, g_has_mode_edacs, g_has_mode_ltr,
        g_has_mode_edacs_scat, g_has_mode_ctcss, g_has_mode_dcs, g_has_mode_p25, g_has_mode_nfm,
        g_has_mode_wfm, g_has_mode_sfm, g_full_coverage, g_skip_band_gaps, g_has_ctcss, g_has_dcs,
        g_has_subtone, g_has_extra_bank, g_has_bank_settings_panel, g_has_lockout,
        g_has_bank_enable, g_has_channel_tags, g_banks_as_groups, g_image_length, g_talkgroup_rows,
        g_model_number2, g_receiver_name, g_version_text, g_channel_columns, g_talkgroup_columns,
        g_search_range_columns, g_ctcss_tones, g_ctcss_count, g_dcs_codes, g_bank_group_names);
}

using State = decltype(std::apply([](auto&... v) { return std::make_tuple(v...); }, state()));

} // namespace

// make_tuple decays each reference to a value, so this member holds copies taken at the moment the
// guard is constructed.
struct ModelStateGuard::Saved {
    State values = std::apply([](auto&... v) { return std::make_tuple(v...); }, state());
};

ModelStateGuard::ModelStateGuard() : saved_(std::make_unique<Saved>()) {}

ModelStateGuard::~ModelStateGuard() {
    // Assigning the saved value tuple to the tuple of references writes every saved value back to
    // its global in one statement.
    state() = saved_->values;
}

void set_up_window_free_model(int code) {
    g_model_code = code;
    g_sub_model = 0;
    tabel::load_ctcss_tones();
    // Every DCS entry is emptied before loading, so any entry the chosen loader does not write
    // stays empty instead of keeping an earlier model's code.
    g_dcs_codes.fill(QString());
    // Models 125, 160 and 370 take the short DCS list; every other code takes the full one.
    if (code_in(code, {125, 160, 370}))
        tabel::load_dcs_codes_short();
    else
        tabel::load_dcs_codes();
    g_col_comments = QStringLiteral("Comments");
    g_col_carno = QStringLiteral("Car#");
    g_col_delay = QStringLiteral("Delay");
    g_col_lockout = QStringLiteral("LockOut");
    g_tag_len = 16;
    // Trunk geometry starts at none; only cases 160, 96 and 300 give it values below.
    g_trunk_bank_count = 0;
    g_talkgroups_per_bank = 0;
    switch (code) {
    case 135:
        g_bank_count = 10;
        g_channels_per_bank = 20;
        scanners::set_channel_columns_135();
        break;
    case 137:
        g_bank_count = 10;
        g_channels_per_bank = 100;
        scanners::set_channel_columns_137();
        break;
    case 160:
        g_bank_count = 20;
        g_channels_per_bank = 50;
        g_trunk_bank_count = 10;
        g_talkgroups_per_bank = 10;
        scanners::set_channel_columns_160();
        break;
    case 96:
    case 300:
        g_bank_count = 10;
        // Models 96 and 300 share one column set and trunk layout and differ only in channels per
        // bank: 50 for 96 and 100 for 300.
        g_channels_per_bank = code == 96 ? 50 : 100;
        g_trunk_bank_count = 5;
        g_talkgroups_per_bank = 30;
        scanners::set_channel_columns_96();
        break;
    case 100:
        g_bank_count = 10;
        g_channels_per_bank = 20;
        scanners::set_channel_columns_100();
        break;
    case 444:
        g_bank_count = 10;
        g_channels_per_bank = 20;
        scanners::set_channel_columns_444();
        break;
    // Any code not listed, such as 200 or 201, gets 10 banks of 100 channels and the 200 column
    // set.
    default:
        g_bank_count = 10;
        g_channels_per_bank = 100;
        scanners::set_channel_columns_200();
        break;
    }
    g_bank_grid_bound = g_bank_count;
    // Example: model 96 gives 5 trunk banks of 30 talkgroups, so 150 talkgroup rows; a model
    // without trunk banks gets 0.
    g_talkgroup_rows = g_trunk_bank_count * g_talkgroups_per_bank;
}

} // namespace testing_support

// The DV1 model set-up: fills the shared model state with the receiver's
// counts, names, flags, tables and column sets.

#include "receiver/mod_scanner_specific.h"

#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "receiver/dv1_browser_tree.h"

#include "core/column_sets.h"
#include "core/model_state.h"

namespace mod_scanner_specific {

void define_columns_dv1() {
    scanners::clear_column_sets();
    static const char* const channel[] = {
        "Frequency",  "Alpha Tag", "Mode",    "Step",      "Pass",      "IF Bandwidth",
        "SQ Mode",    "CTCSS",     "DCS",     "P25NAC",    "DMR Color", "DMR Slot",
        "Tetra Slot", "NXDN",      "Squelch", "Voice Sql", "AGC",       "Attenuator",
        "RF Gain",    "Notch",     "NR",      "Offset"};
    for (int i = 0; i < 22; ++i)
        g_channel_columns[i + 1] = QString::fromLatin1(channel[i]);
    g_col_alpha = QStringLiteral("Alpha Tag");
    g_col_tone = QStringLiteral("CTCSS");
    g_tag_len = 12;

    g_search_range_columns[1] = QStringLiteral("Start Frequency");
    g_search_range_columns[2] = QStringLiteral("Stop Frequency");
    g_search_range_columns[3] = g_col_alpha;
    g_search_range_columns[4] = QStringLiteral("Step");
    g_search_range_columns[5] = QStringLiteral("Mode");
    g_search_range_columns[6] = QStringLiteral("IF Bandwidth");
    g_search_range_columns[7] = QStringLiteral("Attenuator");
}

void setup_dv1() {
    g_row_number_offset = -1;
    g_search_grid_rows = 41;
    g_retailer_edition = false;

    g_product_name = QStringLiteral("Velk DV1");
    g_receiver_name = QStringLiteral("AOR AR-DV1/3");
    g_version_text = QStringLiteral("1.8 build 005");

    g_bank_count = 40;
    g_channels_per_bank = 50;
    g_search_bank_count = 40;

    g_tone_off = true;
    g_has_search_banks = true;
    g_has_mode_wfm = false;
    g_has_mode_fm = true;
    g_has_mode_nfm = false;
    g_has_mode_sfm = false;
    g_has_mode_usb = true;
    g_has_mode_lsb = true;
    g_has_mode_cw = true;
    g_has_mode_p25 = true;
    g_has_mode_dmr = true;
    g_has_mode_yaes = true;
    g_full_coverage = -1;

    g_model_number2 = 1200;

    fill_step_lists();
    fill_mode_list();
    fill_if_list();

    // The browser tree is built before the column set.
    if (g_main_form) build_tree_dv1(g_main_form->TreeView2);

    define_columns_dv1();

    g_skip_band_gaps = true;
    g_bank_size.fill(50);
}

} // namespace mod_scanner_specific

// The main window's model profile: the per-model set-up, the sub-model
// choice of Setup > Scanner Model with the column layouts it brings, and the
// layout of the FIPS grid.

#include "mainwindow/frm_editor.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/memory_images.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "receiver/mod_scanner_specific.h"

#include <QAction>
#include <QComboBox>
#include <initializer_list>

namespace {

// The per-model numbers that apply() copies into the globals; a model without trunking gives 0 for
// trunk_banks and talkgroups.
struct Profile {
    const char* product;
    const char* version;
    int banks;
    int channels;
    int trunk_banks;
    int talkgroups;
    int model_number2;
};

// Copies the profile into the globals and derives two more: the receiver name is the product name
// behind "the receivers of ", and g_talkgroup_rows is trunk_banks times talkgroups. For example,
// Velk96 has 5 trunk banks of 30 talkgroups, so 150 rows, while Velk404 gets 0.
void apply(const Profile& p) {
    g_product_name = QString::fromLatin1(p.product);
    g_receiver_name = QStringLiteral("the receivers of ") + g_product_name;
    g_version_text = QString::fromLatin1(p.version);
    g_bank_count = p.banks;
    g_channels_per_bank = p.channels;
    g_trunk_bank_count = p.trunk_banks;
    g_talkgroups_per_bank = p.talkgroups;
    g_talkgroup_rows = p.trunk_banks * p.talkgroups;
    g_model_number2 = p.model_number2;
}

// The trunked families share their flags.
void trunked_profile() {
    // Sets no P25 or LTR flag, so each trunked caller sets those itself after this call.
    g_channel_numbering = 2;
    g_has_trunking = true;
    g_has_ctcss = true;
    g_has_dcs = true;
    g_has_mode_ctcss = true;
    g_has_mode_dcs = true;
    g_banks_as_groups = true;
    g_has_channel_tags = true;
    g_has_bank_settings_panel = true;
}

} // namespace

// Chooses one branch by g_model_code. Each branch that calls apply() then sets its flags, its
// channel columns and, for most, a tree. Some families only call their external set-ups. Whichever
// branch runs, the window title is then taken from g_product_name as it stands and the tab
// captions are set, so an unknown model keeps whatever name the globals already held.
void frm_editor::set_scanner() {
    const int model = g_model_code;
    // Only these three models set full coverage; every other model keeps the value it already had.
    if (code_in(model, {100, 200, 444})) g_full_coverage = -1;
    // Unlike the flag above, this one is written on every call, true or false.
    g_has_search_tags = code_in(model, {96, 2096, 97, 163, 164, 300, 400, 2055, 100, 137, 160});

    if (code_in(model, {101, 2300, 5001, 8200})) {
        mod_scanner_specific::setup_dv1();
    } else if (code_in(model, {75, 125, 260, 370})) {
        // Those products' own set-ups are not part of this program.
        mod_scanner_specific::setup_hook1();
    } else if (code_in(model, {96, 2096})) {
        apply({"Velk96", "1.24 build - 001", 10, 50, 5, 30, 2});
        trunked_profile();
        g_channel_number_base = 0;
        g_has_mode_p25 = true;
        // Each trunked family has its own image length (52032 for the Velk300 family) and sets it
        // before the images are allocated for the model.
        g_image_length = 32704;
        // The dimmer combo may not exist, so it is disabled only when present.
        if (QComboBox* dimmer = cmb_dis[1]) dimmer->setEnabled(false);
        scanners::set_channel_columns_96();
        memory_images::allocate_images(model);
        // Here the model hook runs before the shared table set-up; the Velk300 family below runs
        // them in the opposite order.
        run_hook(g_line_data_hooks.gre96_lijndata.setup);
        gre96_lijndata::setup_table();
        build_tree96();
    } else if (code_in(model, {97, 163, 164, 300, 400, 2055})) {
        // Gives 10 banks of 100 channels and 5 trunk banks of 30 talkgroups, so 150 talkgroup
        // rows.
        apply({"Velk300", "1.22 build 4", 10, 100, 5, 30, 1300});
        trunked_profile();
        // Cleared explicitly because trunked_profile leaves P25 untouched.
        g_has_mode_p25 = false;
        g_has_mode_ltr = true;
        g_image_length = 52032;
        scanners::set_channel_columns_96();
        memory_images::allocate_images(model);
        gre96_lijndata::setup_table();
        run_hook(g_line_data_hooks.gre300_lijndata.setup);
        build_tree300();
    } else if (model == 100) {
        // Gives 10 banks of 20 channels with no talkgroup rows; channels are counted from 1 with
        // numbering scheme 0.
        apply({"Velk404", "2.10 build 1", 10, 20, 0, 0, 1100});
        g_channel_number_base = 1;
        g_channel_numbering = 0;
        g_has_trunking = false;
        g_has_channel_tags = true;
        g_skip_band_gaps = true;
        g_has_lockout = false;
        scanners::set_channel_columns_100();
        lay_out_settings_page_100();
        run_hook(g_line_data_hooks.gre100_lijndata.setup);
        build_tree100();
    } else if (model == 135) {
        apply({"Velk135", "1.22 build 1", 10, 20, 0, 0, 1135});
        scanners::set_channel_columns_135();
    } else if (model == 137) {
        apply({"Velk137", "1.22 build 1", 10, 100, 0, 0, 1137});
        g_has_channel_tags = true;
        g_has_bank_enable = true;
        scanners::set_channel_columns_137();
    } else if (model == 160) {
        apply({"Velk160", "1.22 build 1", 20, 50, 10, 10, 1160});
        g_has_mode_am = false;
        g_has_mode_fm = false;
        g_has_mode_edacs_scat = true;
        g_has_trunking = true;
        g_has_ctcss = true;
        g_has_dcs = true;
        g_has_mode_ltr = true;
        g_has_channel_tags = true;
        g_banks_as_groups = true;
        // This model sets its trunking flags one by one instead of calling trunked_profile. It
        // therefore keeps the earlier g_channel_numbering and turns the bank settings panel off.
        g_has_bank_settings_panel = false;
        scanners::set_channel_columns_160();
        build_tree160();
    } else if (model == 200 || model == 201) {
        if (model == 200) {
            apply({"Velk2000", "1.03 build 1", 10, 100, 0, 0, 1200});
            g_row_number_offset = 0;
            g_search_grid_rows = 41;
            g_has_search_banks = true;
            g_has_mode_wfm = true;
            g_has_mode_nfm = true;
            g_has_mode_sfm = true;
            g_has_mode_fm = false;
            g_skip_band_gaps = true;
        } else {
            // Passing g_model_number2 back in leaves that global at its current value.
            apply({"Velk-alfa", "0.80 build 1", 10, 100, 0, 0, g_model_number2});
        }
        scanners::set_channel_columns_200();
        build_tree200();
    } else if (model == 444) {
        apply({"Velk444", "0.80 build 1", 10, 20, 0, 0, 1100});
        g_channel_number_base = 1;
        g_has_trunking = false;
        g_has_channel_tags = false;
        g_skip_band_gaps = true;
        g_has_lockout = false;
        scanners::set_channel_columns_444();
        lay_out_settings_page_444();
        run_hook(g_line_data_hooks.gre100_lijndata.setup);
        build_tree444();
    } else if (code_in(model, {705, 1001, 1005, 1006, 1020, 1030, 1031, 1090, 1500})) {
        // The ICOM family takes its columns from its line-data set-up, which
        // is not part of this program.
        if (model != 705) run_hook(g_line_data_hooks.icom_lijndata.setup);
    } else {
        // For an unknown code only the message appears, and no global is changed.
        platform::msgbox(QStringLiteral("please define scanner model"));
    }

    setWindowTitle(g_product_name);
    tabel::set_tab_captions(g_model_code);
}

// Only models 75, 125, 260, 101, 100 and 5001 react; any other model returns before anything
// changes. The new sub-model is recorded and ticked and status panel 5 is emptied. Then each
// model's grids are adapted; for models 75 and 100 the bank grids are rebuilt empty after a save
// prompt.
void frm_editor::mnu_setup_mod_Click(int index) {
    const int model = g_model_code;
    if (!code_in(model, {75, 125, 260, 101, 100, 5001})) return;
    g_sub_model = index;
    // Each element pairs an index with its menu entry, and only the entry whose index equals
    // g_sub_model stays ticked.
    for (const auto& [i, entry] : mnu_setup_mod)
        entry->setChecked(i == g_sub_model);
    // The data did not change with the choice: its modified flag stays.
    if (StatusBar1) StatusBar1->Panels(5).setText(QString());

    if (model == 101) grids_101();
    if (model == 5001) grids_5001();
    if (model == 260) {
        // The bound is inclusive, and banks without a grid are skipped.
        for (int i = 0; i <= g_bank_grid_bound; ++i) {
            FlexGrid* grid = convgrid[i];
            if (!grid) continue;
            // Sub-models 0 and 2 hide columns 14 and 16, while 1 and 3 show them at 700. Column 18
            // is hidden for 0 and 1 and 900 wide for 2 and 3. Sub-model 3 thus shows all three,
            // and a sub-model above 3 leaves the widths as they were.
            if (g_sub_model == 0 || g_sub_model == 2) {
                grid->setColWidth(14, 0);
                grid->setColWidth(16, 0);
            } else if (g_sub_model == 1 || g_sub_model == 3) {
                grid->setColWidth(14, 700);
                grid->setColWidth(16, 700);
            }
            if (g_sub_model == 0 || g_sub_model == 1)
                grid->setColWidth(18, 0);
            else if (g_sub_model == 2 || g_sub_model == 3)
                grid->setColWidth(18, 900);
        }
    }
    if (model == 75 || model == 100) {
        const int answer = platform::msgbox(
            QStringLiteral("This will clear your data.\rIf not saved, data is lost!\rSave data?"),
            platform::kMsgYesNoCancel | platform::kMsgCritical, QStringLiteral("Warning"));
        // Cancel sets m_action_cancelled to -1 and returns before the file name or the grids are
        // touched.
        if (answer == platform::kAnswerCancel) {
            m_action_cancelled = -1;
            return;
        }
        // Yes saves through Save As first; No goes straight on to the clearing.
        if (answer == platform::kAnswerYes) click_menu(mnu_save_as);
        g_file_name.clear();
        if (model == 75) {
            mod_scanner_specific::setup_hook1();
            mod_scanner_specific::setup_hook2();
        } else {
            // Sub-models 2 and 5 give 40 channels per bank, 4 and 6 give 30, and any other gives
            // 20. Sub-model 4, for example, rebuilds every bank with 30 rows.
            g_channels_per_bank = (g_sub_model == 2 || g_sub_model == 5)   ? 40
                                  : (g_sub_model == 4 || g_sub_model == 6) ? 30
                                                                           : 20;
        }
        // Each existing bank grid is rebuilt for its index with the channel count now in force.
        for (int i = 0; i <= g_bank_grid_bound; ++i)
            if (FlexGrid* grid = convgrid[i]) scanners::setup_channel_grid(grid, i);
        // The grids were laid out empty: nothing is left to save.
        g_doc_modified = 0;
    }
}

// Ticks the menu as the click handler does, so it can also be called on its own. It then sets the
// attenuator width on every bank grid, and on limgrid[0] with the second argument true.
void frm_editor::grids_101() {
    for (const auto& [i, entry] : mnu_setup_mod)
        entry->setChecked(i == g_sub_model);
    for (int i = 0; i <= g_bank_grid_bound; ++i)
        scanners::apply_attenuator_width_101(convgrid[i], false);
    scanners::apply_attenuator_width_101(limgrid[0], true);
}

void frm_editor::grids_5001() {
    for (const auto& [i, entry] : mnu_setup_mod)
        entry->setChecked(i == g_sub_model);
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        FlexGrid* grid = convgrid[i];
        if (!grid) continue;
        // Columns 21 to 25: sub-models 0 and 3 give width 1000 only to columns now hidden, keeping
        // any other width, and 1 and 2 hide them all. Any other sub-model leaves them unchanged.
        for (int col = 21; col <= 25; ++col) {
            if ((g_sub_model == 0 || g_sub_model == 3) && grid->ColWidth(col) == 0)
                grid->setColWidth(col, 1000);
            else if (g_sub_model == 1 || g_sub_model == 2)
                grid->setColWidth(col, 0);
        }
    }
}

// Rebuilds the FIPS grid from scratch with redraw off. Model 100 gets 8 rows, data rows numbered 1
// to 7; every other model gets 11 rows, numbered 0 to 9.
void frm_editor::setup_samegrid() {
    FlexGrid* grid = samegrid[0];
    if (!grid) return;
    const bool model100 = g_model_code == 100;
    grid->setRedraw(false);
    grid->Clear();
    grid->setCols(4);
    grid->setRows(model100 ? 8 : 11);
    grid->setRowHeight(0, 400);
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, QString::number(model100 ? r : r - 1));
    const int widths[] = {800, 1000, 1500, 800};
    for (int c = 0; c < 4; ++c)
        grid->setColWidth(c, widths[c]);
    // Model 100 hides the Alpha Tag column after the shared widths are set.
    if (model100) grid->setColWidth(2, 0);
    grid->setColAlignment(0, 4);
    for (int c = 1; c <= 3; ++c)
        grid->setColAlignment(c, 1);
    const char* const captions[] = {"#", "FIPS Code", "Alpha Tag", "LockOut"};
    for (int c = 0; c < 4; ++c)
        grid->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    grid->setRedraw(true);
    // The rows are recoloured only after redraw is back on.
    gridedit::recolor_rows(grid, 0, 0);
}

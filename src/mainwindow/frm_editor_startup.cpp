// The start-up of the program: frm_editor::Form_Load in its fixed order, and
// the window's end (Form_Unload, File > Exit, the temp files).

#include "mainwindow/frm_editor.h"

#include "core/bas_registry.h"
#include "core/column_sets.h"
#include "core/combos_fill.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/recent_files.h"
#include "core/reference_tables.h"
#include "core/search_txt.h"
#include "core/service_tags.h"
#include "core/specialfolders.h"
#include "core/tone_tables.h"
#include "directory_converters/register_converters.h"
#include "grid/frm_scrap.h"
#include "grid/grid_layouts.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor_menus.h"
#include "mainwindow/frm_splash.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/model_catalogue.h"
#include "mainwindow/tree_helpers.h"
#include "platform/colors.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/special_folders.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/wait_pointers.h"
#include "receiver/mod_scanner_specific.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <initializer_list>

using platform::twips_to_px;

namespace {

// Places of the window's regions (twips).
constexpr int kToolbarTop = 60;
constexpr int kBankTabsTop = 780;
constexpr int kSetBarTop = 1260;
constexpr int kSettingsTabTop = 1600;
constexpr int kPanelTop = 1700;
constexpr int kLeftMargin = 30;
constexpr int kGridTop = 60;
constexpr int kSetBarHeight = 435;

QString setting(const char* name, const char* fallback, const char* section = "") {
    return basRegistry::get_setting(QString::fromLatin1(name), QString::fromLatin1(fallback),
                                    QString::fromLatin1(section));
}

void move_twips(QWidget* w, int left, int top) {
    if (w) w->move(twips_to_px(left), twips_to_px(top));
}

void set_background(QWidget* w, const QColor& colour) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Creates one folder level when a directory query finds nothing there; a
// failure is left for the user of the folder to meet.
void make_folder(const QString& path) {
    if (!QDir(path).exists()) QDir().mkdir(path);
}

// One value of the directory tools' own settings, less its storage marker.
QString directory_setting(const QString& name) {
    const QString value =
        basRegistry::read_value(basRegistry::HKEY_CURRENT_USER,
                                QStringLiteral("Software\\Tarvik\\Quorvane\\settings"), name)
            .toString();
    return value.isEmpty() ? QString() : value.left(value.length() - 1);
}

// The flag defaults every model set-up starts from.
void reset_model_defaults() {
    g_channel_numbering = 1;
    g_bank_label_base = 0;
    g_retailer_edition = false;
    g_tone_search = true;
    g_tone_off = false;
    g_has_trunking = false;
    g_has_view_tabs = true;
    g_has_browser_tree = false;
    g_has_extra_bank = false;
    g_has_bank_settings_panel = false;
    g_has_lockout = true;
    g_has_bank_enable = false;
    g_has_channel_tags = false;
    g_has_edit_bar = true;
    g_has_ctcss = false;
    g_has_dcs = false;
    g_has_search_banks = false;
    g_has_search_tags = false;
    g_banks_as_groups = false;
    g_full_coverage = 0;
    g_has_mode_am = true;
    g_has_mode_fm = true;
    g_has_mode_mot = true;
    g_has_mode_edacs = true;
    g_has_mode_ltr = false;
    g_has_mode_edacs_scat = false;
    g_has_mode_p25 = false;
    g_has_mode_ctcss = false;
    g_has_mode_dcs = false;
    g_has_mode_auto = false;
    g_has_mode_wfm = false;
    g_has_mode_sfm = false;
    g_has_mode_nfm = false;
    g_has_mode_dv = false;
    g_has_mode_dmr = false;
    g_has_mode_yaes = false;
    g_has_mode_usb = false;
    g_has_mode_lsb = false;
    g_has_mode_cw = false;
}

void load_model_tables() {
    tabel::load_ctcss_tones();
    if (g_model_code == 8200) {
        g_ctcss_tones_8200.assign(57, QString());
        tabel::load_ctcss_tones_8200();
    }
    tabel_rr::fill_service_tags();
    if (code_in(g_model_code, {125, 160, 370, 1005, 1006, 1020, 1030, 1031, 1090, 1500}))
        tabel::load_dcs_codes_short();
    else if (g_model_code == 5001)
        mod_scanner_specific::setup_hook_5001();
    else
        tabel::load_dcs_codes();
}

void fill_default_bank_names() {
    g_global_bank_names = false;
    const bool global = setting("global_names", "", "bnames") == QLatin1String("True");
    g_bank_number_base = code_in(g_model_code, {75, 100, 125, 260, 370}) ? 1 : 0;
    const int last = std::min(g_bank_count, kMaxBanks - 1);
    for (int n = 0; n <= last; ++n)
        g_bank_names[n] = QStringLiteral("Bank %1").arg(n + g_bank_number_base);
    if (g_model_code == 1030 || g_model_code == 1031)
        for (int n = 0; n <= last; ++n)
            g_bank_names[n] = QStringLiteral("Group %1").arg(n);
    if (g_model_code == 5001)
        for (int n = 0; n <= 39; ++n)
            g_bank_names[n] = QStringLiteral("Bank %1").arg(n);
    if (g_model_code == 8200)
        for (int n = 0; n < 20; ++n)
            g_bank_names[n] = QStringLiteral("Bank ") + QChar((n < 10 ? 'A' : 'a') + n % 10);
    if (code_in(g_model_code, {75, 125, 260, 5001}) && global) {
        g_global_bank_names = true;
        for (int n = 0; n <= 39; ++n)
            g_bank_names[n] = basRegistry::get_setting(QStringLiteral("bank_name%1").arg(n),
                                                       QString(), QStringLiteral("bnames"));
    }
}

void read_software_options() {
    g_options[0] = setting("optie0", "testx", "options");
    g_options[1] = setting("optie1", "1x", "options");
    for (int i = 2; i <= 50; ++i)
        g_options[i] = basRegistry::get_setting(QStringLiteral("optie%1").arg(i), QString(),
                                                QStringLiteral("options"));
    g_options[10] = setting("optie10", "1x", "options");
}

// Mode presets of model 5001: [check, caption, mode, IF width] per button.
void read_mode_presets() {
    for (int i = 0; i <= 10; ++i) {
        const QString n = QString::number(i);
        const QString section = QStringLiteral("mode_preset");
        g_mode_presets[0][i] = basRegistry::get_setting(QStringLiteral("mode_preset_check") + n,
                                                        QStringLiteral("0x"), section);
        g_mode_presets[1][i] = basRegistry::get_setting(QStringLiteral("mode_preset_text") + n,
                                                        QStringLiteral("FMx"), section);
        g_mode_presets[2][i] = basRegistry::get_setting(QStringLiteral("mode_preset_mode") + n,
                                                        QStringLiteral("0x"), section);
        g_mode_presets[3][i] = basRegistry::get_setting(QStringLiteral("mode_preset_ifbw") + n,
                                                        QStringLiteral("4x"), section);
    }
}

// The start counter of the models whose memory layout depends on the chosen
// sub-model: the first three starts remind the user to choose it.
void model_reminder() {
    int starts = platform::val_int(setting("modelpopup", "0x", "general"));
    if (starts < 100) ++starts;
    basRegistry::save_setting(QStringLiteral("modelpopup"), QString::number(starts),
                              QStringLiteral("general"));
    if (starts <= 3)
        platform::msgbox(
            QStringLiteral("Important: please make sure that you select the correct scanner "
                           "model for correct memory layout!\r\n\r\nSelect Setup _ Scanner Model "
                           "to select your scanner model.\r\n\r\nFor more information please "
                           "refer to the Velk404 software manual under Help _ Open Manual."));
}

void make_folders() {
    const QString documents = specialfolders::get_special_folder(specialfolders::kPersonal);
    const QString app_data = specialfolders::get_special_folder(specialfolders::kAppData);

    const QString data_root = documents + QStringLiteral("/My Scanner Data Files");
    g_data_folder = data_root + QLatin1Char('/') + g_product_name;
    make_folder(data_root);
    make_folder(g_data_folder);
    make_folder(g_data_folder + QStringLiteral("/debug"));
    if (g_model_code != 1030 && g_model_code != 1031)
        make_folder(g_data_folder + QStringLiteral("/Backup"));

    const QString recordings_root = documents + QStringLiteral("/My Scanner Recordings");
    g_recordings_folder = recordings_root + QLatin1Char('/') + g_product_name;
    make_folder(recordings_root);
    make_folder(g_recordings_folder);

    const QString maker = app_data + QStringLiteral("/tarvik");
    g_settings_folder = maker + QLatin1Char('/') + g_product_name;
    make_folder(maker);
    make_folder(g_settings_folder);
    make_folder(g_settings_folder + QStringLiteral("/temp"));
    make_folder(maker + QStringLiteral("/general"));
    g_appdata_folder = app_data;

    // The temp files live in the settings folder's "temp", so that clearing
    // them never acts on a folder that was not worked out.
    g_temp_folder = g_settings_folder + QStringLiteral("/temp/");

    if (g_model_code == 260) {
        const QString copy = g_settings_folder + QStringLiteral("/default.p26");
        if (!QFile::exists(copy))
            QFile::copy(platform::program_folder() + QStringLiteral("/default.p26"), copy);
    }
}

void load_search_presets(QComboBox* presets) {
    const QString target = algmeen::find_file_any_case(g_data_folder, QStringLiteral("search.txt"));
    const QString tmpl = platform::program_folder() + QStringLiteral("/search - template.txt");
    if (!QFile::exists(target) && QFile::exists(tmpl))
        QFile::copy(tmpl, g_data_folder + QStringLiteral("/search.txt"));
    algmeen::load_search_txt();
    if (!presets) return;
    for (int row = 0; row <= 250; ++row) {
        const QString start = g_search_file_ranges[0][row];
        if (!start.isEmpty())
            presets->addItem(start + QLatin1Char('-') + g_search_file_ranges[1][row] +
                             QLatin1Char('-') + g_search_file_ranges[4][row]);
    }
}

} // namespace

frm_editor* start_main_form() {
    QApplication::setApplicationName(model_catalogue::executable_product_name());
    QApplication::setOrganizationName(QStringLiteral("Tarvik"));
    tools::register_tool_windows();
    directory_converters::register_converters();
    frm_editor* form = create_main_form();
    form->Form_Initialize();
    form->Form_Load();
    return form;
}

void frm_editor::Form_Initialize() {
    // The platform's widgets need no initialisation of their own.
}

void frm_editor::Form_Load() {
    // Nothing is painted and no cell entry is handled while the grids are
    // being made.
    g_conv_group_table = {};
    hide();
    setUpdatesEnabled(false);
    g_grid_recoloring = 1;
    Timer6->setEnabled(true);

    // The file dialog's flags and the main-window handles.
    cmdialog1->Flags = 4102;
    g_main_form = this;
    g_grid_form = this;
    g_editor_form = this;
    g_grid_host = this;

    define_toolbar();

    // Fresh counters, off-screen focus traps.
    g_dark_theme = false;
    m_backup_ticks = 0;
    m_user_update_check = 0;
    m_copy_bank_from = -1;
    m_copy_bank_to = -1;
    if (picnext) picnext->move(picnext->x(), twips_to_px(-10000));
    if (picprev) picprev->move(picprev->x(), twips_to_px(-10000));

    // Defaults, column roles and the model code.
    reset_model_defaults();
    model_catalogue::choose_model(model_catalogue::executable_product_name());

    // Model 1031 files its banks under categories; the separator lines of
    // models 125 and 260 are not part of this window.
    if (g_model_code == 1030 || g_model_code == 1031) load_categories();
    if (g_model_code == 1031) create_category_combos();

    // Tone, code and service-tag tables.
    load_model_tables();

    // The model set-up, from cleared counts.
    g_bank_count = 0;
    g_channels_per_bank = 0;
    g_talkgroups_per_bank = 0;
    g_channel_number_base = 0;
    g_bank_number_base = 0;
    g_tag_len = 16;
    scanners::set_search_defaults();
    set_scanner();

    // Bank names, last bank, offset list.
    fill_default_bank_names();
    g_last_bank_index = g_bank_count - 1;
    if (g_model_code == 101) mod_scanner_specific::load_offset_presets();

    // The splash shows while the rest is built; its timer and clicks are
    // served once the start-up returns to the event loop.
    frm_Splash::show_splash();

    // Subtones and the set bar.
    g_has_subtone = g_has_ctcss || g_has_dcs;
    int panel_top = kPanelTop;
    if (QWidget* bar = editpic[0]) {
        bar->resize(bar->width(), twips_to_px(kSetBarHeight));
        if (g_has_edit_bar) {
            move_twips(bar, kLeftMargin, kSetBarTop);
            bar->show();
        }
    }
    if (!g_has_edit_bar) panel_top = kSetBarTop;

    // Fixed combos. (Toolbar button 31 is hidden by the toolbar itself;
    // the trunk combos exist only on the trunking models' window.)
    combos::fill_choice_list(cmb_primode, QStringLiteral("Mode2"), 0, 101, QString(), 0);
    combos::fill_choice_list(cmb_prisub, QStringLiteral("CTCSS"), 0, 0, QString(), 0);
    combos::fill_choice_list(cmb_dis[0], QStringLiteral("LED Color"), 0, 103, QString(), 0);
    combos::fill_choice_list(cmb_dis[1], QStringLiteral("dimmer"), 0, 100, QString(), 0);

    // Dark theme.
    if (setting("dark_theme", "Falsex") == QLatin1String("True")) {
        g_dark_theme = true;
        if (QAction* dark = mnu_browser[3]) dark->setChecked(true);
    }

    // Colours by model.
    const QColor highlight = palette().color(QPalette::Highlight);
    QColor window_colour = highlight;
    frm_scrap.Picture4.BackColor = platform::rgb(222, 244, 255);
    if (code_in(g_model_code, {444, 135, 136, 137})) {
        window_colour = platform::to_qcolor(platform::rgb(224, 255, 224));
        frm_scrap.Picture4.BackColor = platform::rgb(224, 255, 224);
    } else if (code_in(g_model_code, {300, 160, 20})) {
        window_colour = platform::to_qcolor(platform::rgb(222, 244, 255));
    }
    set_background(this, window_colour);
    set_background(bank_tab, window_colour);
    set_background(pic_tree, window_colour);
    for (int i = 0; i <= 1; ++i)
        if (QLabel* label = Label3[i]) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(p);
        }

    // Software options and the update check.
    read_software_options();
    if (QAction* auto_check = mnu_about[3])
        auto_check->setChecked(setting("checkupdates", "Truex") == QLatin1String("True"));

    // One channel grid and settings panel per bank beyond the designed
    // element 0, all hidden until a view shows them.
    for (int i = 1; i <= g_bank_count; ++i) {
        auto* grid = new FlexGrid(object[0]);
        grid->setObjectName(QStringLiteral("convgrid(%1)").arg(i));
        grid->hide();
        convgrid.set(i, grid);
        auto* panel = new QWidget(object[5]);
        panel->setObjectName(QStringLiteral("convset(%1)").arg(i));
        panel->hide();
        convset.set(i, panel);
        auto* type = new QComboBox(panel);
        type->setObjectName(QStringLiteral("cmb_type(%1)").arg(i));
        cmb_type.set(i, type);
        if (g_has_trunking) {
            for (auto* array : {&trunkgrid, &trunkgrid_sub, &trunkgrid_sub1, &trunkgrid_sub2,
                                &trunkgrid_sub3, &trunkgrid_sub4, &trunkgrid_sub5}) {
                auto* talkgroups = new FlexGrid(object[1]);
                talkgroups->hide();
                array->set(i, talkgroups);
            }
            for (auto* array : {&subpic, &subpic2, &sset}) {
                auto* trunk_panel = new QWidget(object[5]);
                trunk_panel->hide();
                array->set(i, trunk_panel);
            }
            load_controls(i);
        }
    }

    if (g_has_trunking) create_config_page();

    // Bounds and view indices.
    g_bank_grid_bound = g_bank_count;
    g_current_conv_grid = 0;
    g_current_trunk_grid = -1;
    g_current_tv_grid = -1;
    g_current_search_view = -1;
    g_current_settings_view = -1;

    // The fixed parts.
    if (QWidget* strip = Picture1[0]) strip->move(strip->x(), twips_to_px(kToolbarTop));
    if (sett_tab) sett_tab->move(sett_tab->x(), twips_to_px(kSettingsTabTop));
    move_twips(bank_tab, kLeftMargin, kBankTabsTop);
    move_twips(TabStrip1, kLeftMargin, kBankTabsTop);
    if (bank_tab) bank_tab->hide();
    move_twips(editpic[0], kLeftMargin, kSetBarTop);
    move_twips(pic_tree, kLeftMargin, kBankTabsTop);
    for (const auto& [index, panel] : object) {
        const bool high = index == 6 || index == 8 || index == 11;
        move_twips(panel, kLeftMargin, high ? kBankTabsTop : panel_top);
        set_background(panel, Qt::white);
    }
    if (editpic[1]) {
        for (int i : {2, 3})
            if (QWidget* part = editpic[i]) part->move(editpic[1]->pos());
    }

    // The FIPS grid and the View menu's bank entries.
    setup_samegrid();
    menu_view2();
    if (Label5) Label5->hide();

    // Menus by model (this also reads the sub-model).
    editor_menus::apply_model_menus(*this);
    if (g_model_code == 100) {
        g_channels_per_bank = (g_sub_model == 4 || g_sub_model == 6)   ? 30
                              : (g_sub_model == 2 || g_sub_model == 5) ? 40
                                                                       : 20;
    }
    // The ICOM family's own start-up work is its line-data hooks'.
    if (code_in(g_model_code, {1005, 1006, 1020, 1030, 1031, 1090, 1500})) {
        auto& icom = g_line_data_hooks.icom_lijndata;
        run_hook(icom.startup);
        if (code_in(g_model_code, {1030, 1031})) run_hook(icom.tree, TreeView2);
        if (g_model_code == 1031) {
            treemod::remove_children(TreeView2, QStringLiteral("BANK-01"));
            run_hook(icom.branch, TreeView2);
        }
    }
    if (g_model_code == 100 || g_model_code == 444) model_reminder();
    if (g_model_code == 5001) read_mode_presets();
    if (g_model_code == 96)
        g_variant_model96 = setting("model", "0x", "com") == QLatin1String("1") ? -1 : 0;

    // The directory search is offered once a directory user is stored.
    const QString user = directory_setting(QStringLiteral("user"));
    if (!user.isEmpty()) {
        g_directory_account.user = user;
        if (QAction* search = mnu_tools1[3]) search->setVisible(true);
    }

    // Bank tabs: one per bank, one more for the search banks.
    create_bank_tabs();

    // Grid layouts, every bank grid at the place of grid 0.
    const QPoint grid_place = convgrid[0] ? convgrid[0]->pos() : QPoint(0, twips_to_px(kGridTop));
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        FlexGrid* grid = convgrid[i];
        if (!grid) continue;
        grid->move(grid_place);
        scanners::setup_channel_grid(grid, i);
        wire_view_grid(grid);
        if (g_has_trunking)
            if (FlexGrid* talkgroups = trunkgrid[i]) {
                talkgroups->move(grid_place);
                scanners::setup_talkgroup_grid(talkgroups);
                wire_view_grid(talkgroups);
            }
    }
    if (g_has_search_banks && limgrid[0]) scanners::setup_search_range_grid(limgrid[0]);
    if (FlexGrid* tree_grid = tvgrid[0]) scanners::setup_tree_view_grid(tree_grid, 0);
    for (FlexGrid* grid : {limgrid[0], tvgrid[0], samegrid[0]})
        wire_view_grid(grid);

    // The data file's staging grids.
    scanners::setup_channel_file_grid(g_channels_per_bank, savegrid);
    scanners::setup_channel_file_grid(g_channels_per_bank, opengrid);
    scanners::setup_talkgroup_file_grid(g_trunk_bank_count * g_talkgroups_per_bank, tsavegrid);
    scanners::setup_talkgroup_file_grid(g_trunk_bank_count * g_talkgroups_per_bank, topengrid);

    // Bank types.
    if (g_has_edit_bar)
        for (int i = 0; i <= g_bank_grid_bound; ++i)
            combos::fill_choice_list(cmb_type[i], QStringLiteral("300type"), 0, 100, QString(), 0);

    // The focus traps around grid 0; the bank names everywhere.
    if (picprev && convgrid[0] && picnext) {
        setTabOrder(picprev, convgrid[0]);
        setTabOrder(convgrid[0], picnext);
    }
    apply_bnames();

    // Opening-message lines.
    for (const auto& [index, line] : oms) {
        // A text box cuts its text to a shorter maximum; a designed line
        // longer than the tag width keeps its length.
        line->setMaxLength(std::max<int>(g_tag_len, static_cast<int>(line->text().size())));
        if (g_tag_len == 12) line->resize(twips_to_px(2115), line->height());
    }
    if (g_model_code == 96) {
        const QString lines[] = {QStringLiteral(" Welcome To "), QStringLiteral("   Digital  "),
                                 QStringLiteral("  Trunking  "), g_receiver_name};
        for (int i = 0; i <= 3; ++i)
            if (QLineEdit* line = oms[i]) line->setText(lines[i]);
    }

    // First bank, Frequencies view.
    g_current_bank = 0;
    if (QLabel* view = Label2[1]) view->setText(QStringLiteral("FREQ"));
    if (bank_tab && bank_tab->count() > 0) bank_tab->setCurrentIndex(0);
    if (sett_tab && sett_tab->count() > 0) sett_tab->setCurrentIndex(0);

    // Window placement.
    setup_windows();

    // Folders, search presets, the version mark.
    make_folders();
    if (g_model_code == 101 || g_model_code == 5001) load_search_presets(Combo1);
    basRegistry::save_setting(QStringLiteral("version"), g_version_text, QStringLiteral("general"));

    // Browser pane, then the grid of the current view.
    restore_browser_pane();
    set_toolbar_for_model();
    Timer1->setEnabled(true);
    g_grid_recoloring = 0;
    show_grid();
    // The occupancy map shows from the start, not only after the first tab click.
    leeg_status();

    // Visible.
    setUpdatesEnabled(true);
    show();
    if (isVisible()) activateWindow();
    // The splash stays in front of the window that has just appeared.
    if (frm_Splash* splash = frm_Splash::current()) splash->raise();

    // Status-page check, data folder option, wheel pump.
    if (QAction* auto_check = mnu_about[3])
        if (auto_check->isChecked()) Timer2->setEnabled(true);
    if (g_options[2].isEmpty()) g_options[2] = g_data_folder;
    Timer3->setEnabled(true);

    // Recent files, packed to the top in their stored order.
    int place = 0;
    for (int i = 0; i <= 3; ++i) {
        const QString path = basRegistry::get_setting(QStringLiteral("lastfiles%1").arg(i),
                                                      QString(), QStringLiteral("files"));
        if (path.isEmpty()) continue;
        if (QAction* entry = mnu_last[place]) entry->setText(path);
        g_recent_files[0][place] = path;
        g_recent_files[1][place] = algmeen::file_name_of_path(path);
        ++place;
    }
    update_lastfilelist();

    // Auto-load of the last file.
    if (g_options[4] == QLatin1String("1") && g_options[6] != QLatin1String("1")) {
        setWindowTitle(QStringLiteral("WAIT: Auto Loading File."));
        Timer5->setEnabled(true);
    }
}

void frm_editor::Form_Unload() {
    // Closing the main window ends the program, and every other window with it.
    unload_panel_windows();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && window->windowType() != Qt::Popup)
            window->close();
    QCoreApplication::exit(0);
}

void frm_editor::mnu_exit_Click() {
    close();
}

void frm_editor::kill_tempies(const QString& mode, int marker) {
    (void)marker;
    if (mode != QLatin1String("all") || g_temp_folder.isEmpty()) return;
    const QDir folder(g_temp_folder);
    if (!folder.exists()) return;
    platform::WaitCursor busy;
    const QStringList files = folder.entryList({QStringLiteral("*.tmp")}, QDir::Files);
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        QFile::remove(folder.filePath(*it));
}

void frm_editor::ForceSystemDecimalToPeriod() {
    // Numbers are read and written with "." everywhere in this program; the
    // U.S. English locale already uses it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

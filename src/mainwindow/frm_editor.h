#pragma once
// frm_editor: the main window. It owns the bank grids, the hidden staging
// grids, the editor controls and the menus; the windows reach it through
// g_main_form, the grid engine its GridHost part through g_grid_host.

#include "grid/grid_host.h"
#include "platform/control_array.h"
#include "platform/image_list.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class StatusBar;
class FlexGrid;
class CommonDialog;
class QPushButton;
class QTextEdit;
class QCloseEvent;
class QCheckBox;
class QResizeEvent;
namespace platform {
class Timer;
class HttpClient;
} // namespace platform
class QFrame;
class CandyButton;
class QMenu;
class QTabBar;
class QTabWidget;
class QTreeWidget;
namespace platform {
class Timer;
}
struct MenuRegistry;

class frm_editor : public QMainWindow, public GridHost {
    Q_OBJECT
public:
    explicit frm_editor(QWidget* parent = nullptr);
    ~frm_editor() override;

    // The common file dialog, whose properties persist between uses.
    CommonDialog* cmdialog1 = nullptr;

    // Hides the in-place editors, clears the combos' choice, switches the
    // current bank grid's drawing back on and empties status panel 1.
    void hide_editboxes() override;
    QWidget* host_widget() override { return this; }
    // Routes a grid's events to the grid engine: focus, cell entry, typing,
    // double-click and F2, hot keys, the set bar. `bank_or_search_grid`: the
    // grid also ignores cell entry in column 0 and once after skip_enter_cell.
    void wire_grid_events(FlexGrid* grid, bool bank_or_search_grid = true);

    // --- File menu, recent files and auto-load (frm_editor_file_commands.cpp)
    // New, Open, Save and Save As. Save and Save As answer true when the data
    // was written; false when it was cancelled or failed (the failure has
    // been told and the modified mark stays). New sets m_action_cancelled to
    // -1 when its save question was cancelled (also when the Save As it asked
    // for was cancelled or failed): nothing was cleared then.
    void mnu_new_Click();
    void mnu_open_Click();
    bool mnu_save_Click();
    bool mnu_save_as_Click();
    // The recent-file entry `index` (0..3) of the File menu.
    void mnu_last_Click(int index);
    // File > Open Bin File, the import/export entries (by index: 4 ICF, 7
    // HPD, 8 HPE; the CSV, HTML and print windows come with the editing
    // tools), the SD-card CSV entries of the ICOM SD models.
    void mnu_open_bin_Click(int index);
    void mnu_ex_csv_Click(int index);
    void mnu_print_Click();
    void mnu_r30_csv_Click(int index);
    // Loads a file the user chose, by its extension.
    void laad_file(const QString& path);
    // Shows the recent-file entries mnu_last(0..3) from g_recent_files.
    void update_lastfilelist();
    // The one-shot auto-load of the file named in the software options.
    void Timer5_Timer();
    int m_action_cancelled = 0;

    // --- receiver transfers and outside programs (frm_editor_transfer_commands.cpp)
    // Scanner > Download from Scanner (F5, toolbar "Read").
    void mnu_scan_down_Click();
    // Scanner > Upload to Scanner (F6, toolbar "Send").
    void mnu_scan_upload_Click();
    void mnu_tools1_Click(int index);
    // Tools > "Open USB Drivers Folder", "Open Default File" and "Reset VC".
    void open_usb_drivers_folder();
    void open_default_file();
    void reset_vc_settings();
    void mnu_rrlink_Click(int index);
    void bind_transfer_commands();

    // --- toolbars (frm_editor_toolbar.cpp) ---------------------------------
    // The button toolbar in Picture1(0): CandyButton1(n), dispatched on caption.
    ControlArray<CandyButton> CandyButton1;
    // The icon toolbar in Picture1(1): icons Image1(k), separators pic_sep(k),
    // and the hover frame Shape1.
    ControlArray<QLabel> Image1;
    ControlArray<QFrame> pic_sep;
    QFrame* Shape1 = nullptr;
    // The icons' image list: 46 images, keyed "K" and the number, each with
    // the tag its icon shows as tool tip.
    platform::ImageList tb_image;
    void create_toolbar();
    void set_toolbar_for_model();
    void refresh_toolbar_commands();
    void CandyButton1_Click(int index);
    void run_toolbar_caption(const QString& caption);
    void define_toolbar();
    void fill_tb_image();
    void addtoolbar(int row, int image, int fixed_left);
    void Image1_MouseMove(int k);
    void Image1_MouseDown(int k);
    void Image1_Click(int k);
    void Timer1_Timer();
    void Timer4_Timer();

    // --- memory images of the image-based members (frm_editor_image_prep.cpp)
    // "prepare upload 96", "prepare upload 300", "prepare upload 100" (index
    // 0; 1 the ICOM family, 2 marks a cell of bank 0, 3 restyles bank 0):
    // the bank names and enabled flags from the bank panels, then every row
    // with a frequency and every talkgroup to the model's line-data hooks,
    // leaving the image in its block tables.
    void Command8_Click();
    void Command6_Click();
    void Command4_Click(int index);
    // The hidden buttons behind them: "prepare upload 96", "prepare upload
    // 300", Command4(0..3) "prepare upload 100", "prepare upload icom", ">>".
    QPushButton* Command8 = nullptr;
    QPushButton* Command6 = nullptr;
    ControlArray<QPushButton> Command4;

    // --- Backups and shutdown (frm_editor_backup.cpp) ---------------------
    // A backup, when a bank holds data.
    void save_backup();
    void Timer6_Timer();
    // The closing: save question, clean-up, exit backup, settings. Setting
    // `cancel` keeps the program running.
    void Form_QueryUnload(bool& cancel, int unload_mode);
    int m_backup_ticks = 0;

    // --- Edit, Options and pop-up menus (frm_editor_edit_commands.cpp) -----
    // Each handler takes the clicked item's index and dispatches on its
    // caption; the *_command forms take the caption (and the item's index).
    void mnu_edit_Click(int index);
    void mnu_options1_Click(int index);
    void mnu_options2_Click(int index);
    void mnu_options3_Click(int index);
    void mnu_al_cur_Click(int index);
    void mnu_al_cur1_Click(int index);
    void mnu_align_center_Click(int index);
    void mnu_align_center2_Click(int index);
    void mnu_pop_Click(int index);
    void mnu_popu2_Click(int index);
    void mnu_popu3_Click(int index);
    void mnu_ppop4_Click(int index);
    void edit_command(const QString& caption, int index);
    void options_command(const QString& caption, int index);
    void duplicates_command(int index, bool remove);
    void alpha_tags_command(const QString& caption);
    void popup_command(const QString& caption, int index);
    void bank_popup_command(const QString& caption, bool browser);
    void list_popup_command(const QString& caption);
    // Paste Frequencies (caption "single" or "multi" selects the mode) and
    // Check Duplicate.
    void Command2_Click();
    void Command14_Click();
    // List1: pasted frequencies; List2: the cut/paste log; List3 with
    // Label12: the duplicate-check list; Label8: the pasted count.
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command14 = nullptr;
    int m_copy_bank_from = -1;
    int m_copy_bank_to = -1;

    // --- Status page and Help menu (frm_editor_help.cpp) -------------------
    void Timer2_Timer();
    // Reads the status page that rt1 holds.
    void rt1_Change();
    void mnu_about_Click(int index);
    void help_command(const QString& caption);
    // Inet1 fetches the status page; Inet2 and Inet3 serve other windows.
    platform::HttpClient* Inet1 = nullptr;
    platform::HttpClient* Inet2 = nullptr;
    platform::HttpClient* Inet3 = nullptr;
    QTextEdit* rt1 = nullptr;
    // txt_firmware(0..1): US and EU firmware; lbl_general(13..14): the page's
    // flags and last-update numbers.
    ControlArray<QLineEdit> txt_firmware;
    ControlArray<QLabel> lbl_general;
    int m_user_update_check = 0;

    // --- the hmf data file (frm_editor_datafile.cpp) ------------------------
    // Writes the bank grids and the global tables to `path`. An empty path
    // writes nothing; a bare extension (".hmf") gets "hollimart" put in front,
    // in the caller's variable too. The file is replaced only once it has
    // been written whole. True when it was; on failure the user has been told
    // and g_doc_modified is left as it was. A save of the user's file clears
    // g_doc_modified; a backup (`is_backup`) leaves it as it was.
    bool save_data_file(QString& path, bool is_backup = false);
    // Loads a data file into the bank grids and the global tables. True when
    // it loaded (m_open_failed 0, g_doc_modified 0, "Load Ok."). On failure
    // the message has been shown, m_open_failed is -1, nothing of the file
    // was applied and g_file_name no longer names it, so that a Save cannot
    // overwrite it. A file cut short loads what it holds and is true too,
    // but says what is missing in place of "Load Ok." and, likewise, leaves
    // g_file_name empty.
    bool open_file(const QString& path);
    // -1 after a failed open_file, 0 after a complete one.
    int m_open_failed = 0;
    // True after an open_file that found the file cut short.
    bool m_opened_in_part = false;
    // Where line `index` of a data file being written comes from, for the
    // message of a save refused by the reader's limits: bank, row and column
    // of a grid record, else the record's tag.
    QString describe_file_line(const QStringList& lines, int index) const;
    // Brings every grid into its canonical form before a save or an upload
    // (frm_editor_validate.cpp); never refuses or asks. Returns how many
    // values on view it changed (gridedit::validate_grid).
    int valideer();

protected:
    // Closing the window runs Form_QueryUnload first.
    void closeEvent(QCloseEvent* event) override;
    // Coming back to the window (from a tool window, a dialog or another
    // program) brings the value bar in line with what changed meanwhile.
    void changeEvent(QEvent* event) override;

public:
    // --- window design: panels, tabs, browser pane, settings combos, timers --
    // The view panels object(0..11); one is shown at a time. object(0) holds
    // the channel grids and the in-place editors.
    ControlArray<QWidget> object;
    // Per-bank settings panel of bank i (0..g_bank_grid_bound), in object(5).
    ControlArray<QWidget> convset;
    // samegrid(0): the weather-alert (FIPS) code grid, in object(6).
    ControlArray<FlexGrid> samegrid;
    // Talkgroup sub-grids and trunk panels: created per bank only for models
    // with trunking.
    ControlArray<FlexGrid> trunkgrid_sub, trunkgrid_sub1, trunkgrid_sub2, trunkgrid_sub3,
        trunkgrid_sub4, trunkgrid_sub5;
    ControlArray<QWidget> subpic, subpic2, sset;
    // Picture1(0): strip of the button toolbar; Picture1(1): strip of the icon
    // toolbar. Their buttons are added by the toolbar.
    ControlArray<QWidget> Picture1;
    // The bank tabs (tab i + 1 for bank i, one more "Search" tab), the hidden
    // second bank tab control and the settings tab.
    QTabBar* TabStrip1 = nullptr;
    QTabWidget* bank_tab = nullptr;
    QTabWidget* sett_tab = nullptr;
    // The browser pane with its tree, its splitter, the labels "Browser:" (0)
    // and "X" (1), and the line under the heading.
    QWidget* pic_tree = nullptr;
    QTreeWidget* TreeView2 = nullptr;
    // Hidden tree the tree-store operations work in (never shown).
    QTreeWidget* TreeView1 = nullptr;
    QWidget* sizer = nullptr;
    ControlArray<QLabel> Label3;
    QFrame* Line1 = nullptr;
    // Progress caption of the long operations ("Validating Data", "Done").
    QLabel* Label5 = nullptr;
    // The set bar's list of search presets (start-stop-tag).
    QComboBox* Combo1 = nullptr;
    // Settings-panel combos: priority mode and subtone, display colour and
    // dimmer (cmb_dis(0), cmb_dis(1)), and the opening-message lines oms(0..3).
    QComboBox* cmb_primode = nullptr;
    QComboBox* cmb_prisub = nullptr;
    ControlArray<QComboBox> cmb_dis;
    ControlArray<QLineEdit> oms;
    // Timer1 toolbar re-enable (2500 ms), Timer2 status-page check (2000 ms,
    // once), Timer3 mouse-wheel pump (250 ms), Timer4 toolbar hover (1000 ms),
    // Timer5 auto-load (250 ms, once), Timer6 backup tick (60000 ms, runs from
    // the load). Their owners set on_timer.
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Timer* Timer3 = nullptr;
    platform::Timer* Timer4 = nullptr;
    platform::Timer* Timer5 = nullptr;
    platform::Timer* Timer6 = nullptr;

    // --- menus ---------------------------------------------------------------
    // Entries are named after their menu arrays ("mnu_edit(8)" is the object
    // name of mnu_edit[8]); a top-level menu or sub-menu is its QMenu's
    // menuAction(), so setVisible hides the whole menu.
    QAction* mnu_file = nullptr;
    QAction* mnu_new = nullptr;
    QAction* mnu_open = nullptr;
    QAction* mnu_save = nullptr;
    QAction* mnu_save_as = nullptr;
    ControlArray<QAction> mnu_open_bin; // 0 "Open Bin File"
    ControlArray<QAction> mnu_ex_csv;   // 0 import, 1 export, 3 HTML, 4 ICF, 7 HPD, 8 HPE
    ControlArray<QAction> mnu_print;
    ControlArray<QAction> mnu_last; // the four recent files
    QAction* mnu_exit = nullptr;
    QAction* mnu_r30 = nullptr; // SD-card menu of the ICOM SD models
    ControlArray<QAction> mnu_r30_csv;
    // Edit: mnu_editt (above) is the menu, mnu_edit(0..32) its entries.
    QAction* mnu_view = nullptr;
    ControlArray<QAction> mnu_vw_tab;    // Frequencies .. Search Limits, separator
    QAction* mnu_view_browser = nullptr; // the View > Browser sub-menu
    ControlArray<QAction> mnu_browser;   // 0 Browser, 1 Resize GridWidth, 3 Dark Theme
    QAction* mnu_view_banks = nullptr;   // the View > Banks sub-menu
    ControlArray<QAction> mnu_vw2a;      // bank entries 0..19, 20 "Search Banks"
    QAction* mnu_options = nullptr;
    QAction* mnu_rband = nullptr;
    ControlArray<QAction> mnu_rband_sep;
    ControlArray<QAction> mnu_options1;      // 0..26
    ControlArray<QAction> mnu_options2;      // Find Duplicates
    ControlArray<QAction> mnu_options3;      // Remove Duplicates
    ControlArray<QAction> mnu_al_cur;        // Justify: Current Grid, All Grids, Advanced >
    ControlArray<QAction> mnu_align_center;  // Current Grid: Center, Left
    ControlArray<QAction> mnu_align_center2; // All Grids: Center, Left
    ControlArray<QAction> mnu_al_cur1;       // Alpha Tags: lower, upper, Advanced >
    QAction* mnu_scanner = nullptr;
    QAction* mnu_scan_down = nullptr;   // Read (F5)
    QAction* mnu_scan_upload = nullptr; // Write (F6)
    QAction* mnu_upb = nullptr;
    ControlArray<QAction> mnu_scanner_misc; // 0..11
    QAction* mnu_setup = nullptr;
    ControlArray<QAction> mnu_setup0;    // 0..4
    ControlArray<QAction> mnu_setup1;    // 0..18 (16 the Scanner Model sub-menu)
    ControlArray<QAction> mnu_setup_mod; // 0..8 the sub-models
    QAction* mnu_tools = nullptr;
    ControlArray<QAction> mnu_tools1; // 0..12
    QAction* mnu_int = nullptr;       // Internet
    QAction* mnu_rr = nullptr;
    ControlArray<QAction> mnu_rrlink;
    QAction* mnu_demo = nullptr; // the control-panel menu
    QAction* mnu_help = nullptr;
    ControlArray<QAction> mnu_about; // the Help entries
    // Pop-ups: ppop(0) cell (mnu_pop), 1 scan (empty), 2 tab (mnu_popu2),
    // 3 list (mnu_popu3), 4 browser (mnu_ppop4).
    ControlArray<QMenu> ppop;
    ControlArray<QAction> mnu_popu2;
    ControlArray<QAction> mnu_popu3;
    ControlArray<QAction> mnu_ppop4;

    // Menu commands. Menu clicks are dispatched on the entry's caption: a
    // command bound to a caption path runs when the entry that shows that
    // path is clicked. A path joins the captions from the top menu down with
    // " > ", as shown after the start-up: "File > Open", "Setup > Scanner
    // Model > AR DV3", "Scanner > Pass Frequencies". Pop-up paths start with
    // the pop-up's name: "popup > Copy", "popup_tab > Edit Banknames".
    // An entry without a command is disabled; binding one enables it.
    // Binding again replaces the command. Commands may be bound before or
    // after the menus are built (Form_Load builds them).
    void set_menu_command(const QString& caption_path, std::function<void()> command);
    // Binds the Click handler of a whole menu array, by the array's name
    // ("mnu_last", "mnu_edit"); it receives the clicked entry's index and
    // reads the caption itself where it dispatches on it. An entry with a
    // command of its own (above) runs that command instead.
    void set_menu_handler(const QString& array_name, std::function<void(int index)> handler);
    // The entry that shows the caption path now; null when none.
    QAction* menu_entry(const QString& caption_path) const;
    // The caption path of an entry ("" for an entry of no menu).
    QString menu_path(const QAction* entry) const;
    // Runs what a click on the entry runs; false when it has no command or is
    // disabled.
    bool click_menu(QAction* entry);
    // Unloads the control panel and the windows it opened (the shutdown).
    void unload_panel_windows();
    // True when a click on the entry would run a command.
    bool has_menu_command(const QAction* entry) const;
    // Enables every entry that has a command and disables every other one;
    // the start-up runs it once the model's captions are set.
    void refresh_menu_commands();

    // --- start-up, model set-up --------------------------------------------
    // The window's first event (no work left here on this platform).
    void Form_Initialize();
    // The whole start-up, in its fixed order: model, tables, set-up, splash,
    // settings, grids, menus, folders, placement; then the window is shown
    // and its timers armed.
    void Form_Load();
    // Ends the program once the close handling has let the window go.
    void Form_Unload();
    // File > Exit: closes the window, which asks its close handling first.
    void mnu_exit_Click();
    // Deletes the "*.tmp" files of g_temp_folder (mode "all"); nothing for
    // another mode or while g_temp_folder is not set.
    void kill_tempies(const QString& mode, int marker);
    // Decimal separator of the U.S. English locale: "." (no caller).
    void ForceSystemDecimalToPeriod();
    // The per-model set-up: counts, flags, names, column set and tree.
    void set_scanner();
    // Setup > Scanner Model: index is the chosen sub-model.
    void mnu_setup_mod_Click(int index);
    // Re-apply the sub-model's column layout (models 101 and 5001).
    void grids_101();
    void grids_5001();
    // Lays out the FIPS grid samegrid(0).
    void setup_samegrid();

public:
    // --- layout, browser pane, bank tabs and views ----------------------------
    // (frm_editor_layout.cpp, frm_editor_tabs.cpp, frm_editor_bank_names.cpp,
    // frm_editor_tree.cpp, frm_editor_wiring.cpp)
    // The form's client area between the menu bar and the status bar; the
    // designed regions sit on it at their twip places.
    QWidget* form_area = nullptr;
    // Window placement from wleft, wtop, wwidth, wheight and wstate.
    void setup_windows();
    // Reads browser_left into g_browser_width (250..6000, 3200 when empty);
    // with a browser tree, shows View > Browser and, when browser_show is
    // "True", checks it and opens the pane at that width.
    void restore_browser_pane();
    void Form_Resize();
    void object_Resize(int index);
    // Aligns the browser pane, the panels, the tabs and the set bar to the
    // splitter (and takes g_browser_width from it while it is shown).
    void uitlijn();
    void pic_tree_Resize();
    // View > Browser: 0 "Browser", 1 "Resize GridWidth", 3 "Dark Theme".
    void mnu_browser_Click(int index);
    // Restyles every bank grid for g_dark_theme, each left shown or hidden
    // as it was.
    void apply_theme_to_bank_grids();
    // The browser labels "Browser:" (0) and "X" (1).
    void Label3_Click(int index);
    void Label3_DblClick(int index);
    // Copies the column widths of the grid being left to the other bank grids.
    void wijd_opslaan();

    // Bank tabs (TabStrip1 tab i + 1 for bank i, then "Search") and views.
    // One tab per bank and one for the search banks, without running a Click.
    void create_bank_tabs();
    // Selects tab n (1-based) of TabStrip1 and runs its Click, also when it
    // was selected already; false for a tab beyond the strip.
    bool select_tab(int n);
    void TabStrip1_Click();
    void laatzien(const QString& view);
    void show_grid();
    void tab_klik(int bank);
    void naar_eerste_tab();
    // The grid of the view on screen (null when the view shows none).
    FlexGrid* grid_on_view() const;
    // Brings the value bar above the grid in line with the current cell of
    // g_current_grid after anything that may have changed cells or moved the
    // cursor: its text and choices are the cell's; it hides while no data
    // cell of the grid on view is current. Text typed into the bar stays
    // while its cell stays as it was.
    void refresh_value_bar();
    // Every grid shows its first row and column, with the cursor there.
    void grids_to_start();
    // The grid the editing commands act on; never null while the designed
    // grids exist.
    FlexGrid* get_wobject(int flag = 0);
    // The bank occupancy map in status panel 4.
    void leeg_status();
    void view_ververs();
    void menu_view2();
    void mnu_vw2a_Click(int index);
    void mnu_vw_tab_Click(int index);
    void ListView1_ColumnClick(int index, int column);
    void Command7_Click();
    void Command11_Click(int index);
    // -1 between the browser's tab selection and the Click it must not run.
    int m_skip_tab_click = 0;
    ControlArray<QTreeWidget> ListView1;
    ControlArray<QPushButton> Command11;
    QPushButton* Command7 = nullptr;
    // Pictures of the trunk settings view and the configuration frame that
    // takes the text editor in that view.
    ControlArray<QWidget> Picture14;
    ControlArray<QWidget> Frame2;
    // The seven weather-channel boxes of the weather frame Frame2(3).
    ControlArray<QCheckBox> Check6;

    // Bank names in the tabs, the View menu and the tree; trunk bank status.
    // Invokable by name: the grid engine (line commands, the justify window)
    // asks the window that holds the grids to show the names again.
    Q_INVOKABLE void apply_bnames();
    void update_status();
    void txt_bname_Change(int index);
    void txt_bname_KeyPress(int index, int& key);
    void txt_bname_MouseDown(int index);
    void lbl_bname_DblClick(int index);
    void cmb_type_Click(int index);
    void chk_closed_Click(int index);
    // The bank panels' name boxes, their length labels, the closed-mode boxes
    // and the category combos (models 1030, 1031); empty for model 101.
    ControlArray<QLineEdit> txt_bname;
    ControlArray<QLabel> lbl_bname_len;
    ControlArray<QCheckBox> chk_closed;
    ControlArray<QComboBox> combocat;

    // Browser tree: node clicks by key, the current bank's mark, the buttons
    // "+", "-", "G", "C", "<>" (Command9) and Command12.
    void TreeView2_NodeClick();
    void TreeView2_MouseDown(int button);
    void update_tree(int bank);
    void Command9_Click(int index);
    void Command12_Click();
    ControlArray<QPushButton> Command9;
    QPushButton* Command12 = nullptr;

    // Grid events, wheel scrolling and the set bar's buttons.
    // Wires a grid of the views (convgrid, trunkgrid, limgrid, tvgrid,
    // samegrid) to the grid engine (wire_grid_events) and adds the window's
    // own handling: the wheel timer, the cell pop-up, wheel scrolling. The
    // views wire every grid they show; wiring again does no harm.
    void wire_view_grid(FlexGrid* grid);
    void ScrollUp();
    void scrolldown();
    void wheel_pump();
    void command13_Click(int index);
    void mbutt_Click(int index);
    // The set bar's value buttons ("AL1".."AL9", "FM", "NFM", "NAM", "USB",
    // "LSB", "DALL") and the mode-preset buttons of model 5001.
    ControlArray<QPushButton> command13;
    ControlArray<QPushButton> mbutt;

    // --- browser trees of the other family members (frm_editor_trees.cpp) ---
    void build_tree96();
    void build_tree300();
    void build_tree160();
    void build_tree100();
    void build_tree444();
    void build_tree200();
    void build_tree20();

    // --- bank settings panels of the trunking models (frm_editor_trunk_panels.cpp)
    // Creates and lays out bank `bank`'s panel controls (1 .. g_bank_count),
    // after the start-up has made its containers; bank 0's are the templates.
    // Every control is named after its array and element ("chk_sb(31)").
    void load_controls(int bank);
    // Fills every bank's panels from the trunk tables.
    Q_INVOKABLE void apply_trunks();
    // New: every bank's panel back to its defaults.
    void reset_trunk_panels();
    void txt_idd_LostFocus(int index);
    void txt_off_LostFocus(int index);
    // The "All On" / "All Off" buttons of a bank's TGID sub-bank panel.
    void sub_banks_all(int bank, bool on);
    void cmd_custtab_Click(int index);
    void cmd_closetr_Click(int index);
    void opt_splint_Click(int index);
    // A panel control by array and element; null when the model has none.
    template <class W> W* panel_control(const char* array, int index) const {
        return findChild<W*>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
    }

    // --- bank categories of model 1031 (frm_editor_categories.cpp) -------
    // Reads the category table from the settings section "r31_cats".
    void load_categories();
    // The category combos combocat(0..100) with the label "Cat:", filled.
    void create_category_combos();
    // Refills every category combo, keeping its choice where it still exists.
    void vul_catcombo();
    // Chooses each bank's category from g_bank_category_id.
    void apply_cats();
    // Keeps each bank's chosen category in g_bank_category(_id).
    void save_cats();
    // Files the bank under its category's tree node ("CUT-ccc-bbb").
    void combocat_Click(int index);
    void update_tree_cats();

    // --- configuration page (frm_editor_config_page.cpp) ---------------------
    void create_config_page();
    // The FIPS and weather-channel frames (frm_editor_weather_frames.cpp), and
    // the settings page of models 100 and 444 that takes them.
    void create_weather_frames();
    void lay_out_settings_page_100();
    void lay_out_settings_page_444();
    void tick_weather_channels();
    void cmb_primode_Click();
    void Command3_Click();
    void Command5_Click(int index);
    void chk_prio_Click(int index);
    void Picture14_Click(int index);
    void List5_DblClick();
    ControlArray<QLineEdit> txt_pri;
    ControlArray<QCheckBox> chk_prio;
    ControlArray<QLineEdit> txt_start;
    ControlArray<QLineEdit> txt_end;
    ControlArray<QComboBox> combo3;
    ControlArray<QPushButton> Command5;
    QPushButton* Command3 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Icon toolbar placing: running control index, left cursor per row
    // (index 1 and 2), whether the last item was a separator (shared, row 2).
    int toolbar_index_ = 0;
    std::array<int, 3> toolbar_left_{-150, -150, -150};
    bool toolbar_last_separator_ = false;
    bool toolbar_last_separator_row2_ = false;
    void create_panel_containers(int bank);
    void create_bank_panel(int bank);
    void register_panel_control(const char* array, int element, QWidget* control);
    void lay_out_panel_templates();
    void ensure_panel_templates();
    void fill_panel_combos(int bank);
    void wire_bank_panel(int bank);
    void create_view_controls();
    // Tabs TabStrip1 had at its last Click: adding or removing tabs changes
    // the selection without a click.
    int tabs_seen_ = 0;
    int wheel_steps_ = 0;
    int wheel_rest_ = 0;
    void create_design_controls();
    void build_menus();
    std::shared_ptr<MenuRegistry> menus_;
    void create_cell_editors();
    void create_image_buttons();
    // False once the window is going: the editors' handlers, which may run
    // while its children are destroyed, then leave it alone.
    std::shared_ptr<bool> editors_live_ = std::make_shared<bool>(false);
    // Controls of the file, edit and help commands.
    void create_file_controls();
    void create_edit_controls();
    void create_help_controls();
    // Their menu commands (after the menus are built).
    void bind_file_commands();
    void bind_edit_commands();
    void bind_help_commands();
    void bind_directory_commands();
    // The control panel's entries (frm_editor_panel.cpp).
    void bind_panel_commands();
    // The Scanner and Setup entries of the receiver-table windows.
    void bind_receiver_table_commands();
    // Setup > Search Range(s) (frm_editor_search_ranges.cpp): the search
    // window of the model, or the message of model 96's variant.
    void bind_search_range_commands();
    void search_ranges_command();
    // Set by Save when the file could not be written (not when cancelled).
    bool m_save_failed = false;
    // Writes a backup under a fresh name, leaving the modified mark as it was.
    void write_backup();
    // The save question of New and Open; false when the user cancelled (or
    // the Save As it asked for did not save).
    bool ask_save_before_clear(const QString& what);
};

// Makes the main window and points the main-window handles at it.
frm_editor* create_main_form();
// The program's start: names the application after the product, makes the
// main window and runs its load, which shows it.
frm_editor* start_main_form();

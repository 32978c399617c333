#pragma once
// frm_sreditor: the search-range editor of the family's US service-search
// scanners (models 96, 100 and 300). Nine tabs: the marine, CB and
// FRS/GMRS/MURS channel grids with their per-channel options, then the
// settings tabs (options byte, search groups, the limit search, Stalker and
// the lock-out lists). It edits the search settings the data file keeps, and
// only when Ok is pressed.

#include "platform/control_array.h"

#include <QDialog>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

class frm_sreditor : public QDialog {
    Q_OBJECT
public:
    explicit frm_sreditor(QWidget* parent = nullptr);
    ~frm_sreditor() override;

    // Opens the window modally over the main window.
    static int show_window();

    // --- window and service grids -------------------------------------------
    void Form_Load();
    void inimarinegrid();
    void inicbgrid();
    void sr2gridini();
    // Kept from the window's build order; they have nothing to build.
    void sr3gridini();
    void lockgridsini();
    // The search settings into the window, and the window into them.
    void vul_marine();
    void bewaar_data();
    void Command1_Click(); // Ok
    void Command2_Click(); // Cancel
    void marinegrid_DblClick();
    void cbgrid_DblClick();
    void sr2grid_DblClick();
    void Form_Resize();

    // --- settings tabs and lock-out lists (by list 0..6) --------------------
    void Command3_Click(int list); // "Add"
    void Text2_KeyPress(int list, int& key_ascii);
    void Command4_Click(int list); // "Delete Selected Frequencies"
    void locklist_DblClick(int list);
    void Text1_KeyPress(int box, int& key_ascii); // 0 "Start:", 1 "Stop:", 2 "Alpha Tag:"

    QTabWidget* SSTab1 = nullptr;
    FlexGrid* marinegrid = nullptr;
    FlexGrid* cbgrid = nullptr;
    FlexGrid* sr2grid = nullptr;
    ControlArray<QLabel> lbl_hint; // above the grids of tabs 0..2
    QLabel* lbl_note = nullptr;    // model 300's note under the tabs

    // The "Settings:" frame of tabs 3..8, by tab.
    ControlArray<QGroupBox> fra_settings;
    // The "Options:" frame of tabs 3..7 and its controls, by tab.
    ControlArray<QGroupBox> fra_options;
    ControlArray<QLabel> lbl_mode;
    ControlArray<QComboBox> cmb_mode;
    ControlArray<QCheckBox> chk_attenuator;
    ControlArray<QCheckBox> chk_delay;
    ControlArray<QCheckBox> chk_scan_down;
    ControlArray<QCheckBox> chk_zeromatic;
    // Group frames: 3, 4, 5 "Search Groups:" of those tabs; 8 "Stalker Search
    // Groups:" and 9 "Police/Fire Groups:" of tab 8.
    ControlArray<QGroupBox> fra_groups;
    // "Group n" and its "ATT" box: 10 x frame + n (30..34, 40..43, 50..56,
    // 80..89 Stalker, 90..94 police/fire; the last two have no ATT boxes).
    ControlArray<QCheckBox> chk_group;
    ControlArray<QCheckBox> chk_group_att;
    // The limit search of tab 7: its "Data:" frame, the labels and boxes
    // 0 "Start:", 1 "Stop:", 2 "Alpha Tag:".
    QGroupBox* fra_data = nullptr;
    ControlArray<QLabel> lbl_data;
    ControlArray<QLineEdit> Text1;
    // The lock-out lists 0..6: entry box, "Add", list, "Delete Selected
    // Frequencies".
    ControlArray<QLineEdit> Text2;
    ControlArray<QPushButton> Command3;
    ControlArray<QListWidget> locklist;
    ControlArray<QPushButton> Command4;

    QPushButton* Command1 = nullptr; // "Ok"
    QPushButton* Command2 = nullptr; // "Cancel"

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void build_grid_tab(int tab, FlexGrid*& grid, const char* name);
    void build_settings_tabs();
    void build_options(int tab, QWidget* parent, int top);
    void build_groups(int frame, QWidget* parent, int groups, bool att, int left, int top);
    void build_lockout(int list, QWidget* parent, int left, int top, int list_height);
    void apply_model_layout();
    void fill_settings_tabs();
    void store_settings_tabs();
    void toggle_option_cell(FlexGrid* grid);

    bool loaded_ = false;
};

#pragma once
// GridHost: the controls of the window that holds the grids, as the grid
// engine reaches them. The main window is the host; g_grid_host points at it
// while it exists (null otherwise), beside its g_main_form handle.

#include "platform/control_array.h"

#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;
class StatusBar;
class FlexGrid;

class GridHost {
public:
    // Hidden list of the grid routines' guard lines; never shown. A
    // double-click clears it.
    QListWidget* List5 = nullptr;
    // Label2(1) names the kind of grid view shown: "FREQ", "TG" or "SRC".
    ControlArray<QLabel> Label2;
    // Bank views of the list-view models; bankgrid(1) carries the dark
    // theme's colours.
    ControlArray<FlexGrid> bankgrid;
    // One channel grid per bank, 0 to g_bank_grid_bound.
    ControlArray<FlexGrid> convgrid;
    // Hidden staging grids between the grids and the data file: column s is
    // record slot s, row 0 holds the record keys. Channels go out through
    // savegrid and come in through opengrid; talkgroups through tsavegrid and
    // topengrid.
    FlexGrid* savegrid = nullptr;
    FlexGrid* opengrid = nullptr;
    FlexGrid* tsavegrid = nullptr;
    FlexGrid* topengrid = nullptr;
    // Hidden work grid through which the line commands rebuild a grid; its
    // content is scratch.
    FlexGrid* tempgrid = nullptr;
    // The talkgroup grids of the trunked models, one per bank grid index;
    // empty on models without trunking.
    ControlArray<FlexGrid> trunkgrid;

    // --- in-place cell editors and the set bar ----------------------------
    // The editors float over the current grid's cell: txt_conv the text box,
    // cmb_conv the value combo, ctc the editable tone combo.
    QLineEdit* txt_conv = nullptr;
    QComboBox* cmb_conv = nullptr;
    QComboBox* ctc = nullptr;
    // editpic(4) is the set bar; editpic(1) holds the option buttons
    // opt_setbar(0..9), editpic(2) the set-bar combo cmb_setbar, editpic(3)
    // the set-bar text field edit_text.
    ControlArray<QWidget> editpic;
    ControlArray<QRadioButton> opt_setbar;
    QComboBox* cmb_setbar = nullptr;
    QLineEdit* edit_text = nullptr;
    // The cell the set bar was last filled from, and the text it held then
    // (grid null: the bar holds no cell's text).
    struct ValueBarSource {
        const FlexGrid* grid = nullptr;
        int row = -1;
        int col = -1;
        QString text;
    };
    ValueBarSource value_bar_source;
    // Focus traps just before and after the current grid in the tab order.
    QWidget* picprev = nullptr;
    QWidget* picnext = nullptr;
    // Panel 1: the text editor's character count; panel 5: the column hint.
    StatusBar* StatusBar1 = nullptr;
    // Label10(1): "-" on each cell entry, the editor's text length on F2.
    ControlArray<QLabel> Label10;
    // The search-range grid and the tree-view grid (element 0 each).
    ControlArray<FlexGrid> limgrid;
    ControlArray<FlexGrid> tvgrid;
    // Menu entries the editors switch (null until the menus exist): the grid
    // Edit menu, the text Edit menu, the Edit menu's items, the grid pop-up.
    QAction* mnu_editt = nullptr;
    QAction* mnu_edit2 = nullptr;
    ControlArray<QAction> mnu_edit;
    ControlArray<QAction> mnu_pop;
    // The trunk type of each bank ("Not Trunked", "Motorola", "Edacs" ...).
    ControlArray<QComboBox> cmb_type;
    // Set to let a bank or search-range grid pass over its next EnterCell.
    bool skip_enter_cell = false;

    // Hides the in-place editors, clears the combos' choice, switches the
    // current bank grid's drawing back on and empties status panel 1.
    virtual void hide_editboxes() = 0;
    // The host window itself (wait cursor, font, child lookup).
    virtual QWidget* host_widget() = 0;

protected:
    GridHost() = default;
    ~GridHost() = default;
    GridHost(const GridHost&) = delete;
    GridHost& operator=(const GridHost&) = delete;
};

inline GridHost* g_grid_host = nullptr;

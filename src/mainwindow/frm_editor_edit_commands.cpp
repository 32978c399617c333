// The Edit and Options menus and the pop-up menus of the grids, the bank tabs,
// the lists and the browser: each item hands the grid of the current view to
// the grid engine or opens a window of the editing tools, with the questions
// and follow-up steps around that call.

#include "mainwindow/frm_editor.h"

#include "core/clipboard_frequencies.h"
#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "grid/clipboard.h"
#include "grid/column_commands.h"
#include "grid/frm_justify.h"
#include "grid/grid_central.h"
#include "grid/grid_primitives.h"
#include "grid/justify_case.h"
#include "grid/line_commands.h"
#include "grid/listview_helpers.h"
#include "grid/treemod.h"
#include "mainwindow/backup_files.h"
#include "mainwindow/frm_editor_menus.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tool_windows.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/wait_pointers.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>

namespace {

// Exact, case-sensitive match against each caption; an empty list gives false.
bool one_of(const QString& caption, std::initializer_list<const char*> captions) {
    for (const char* c : captions)
        if (caption == QLatin1String(c)) return true;
    return false;
}

// Gives an empty caption for a missing entry; the command functions then reach their "not defined"
// or "no item assigned" branch.
QString caption_of(const ControlArray<QAction>& array, int index) {
    const QAction* entry = array[index];
    return entry ? entry->text() : QString();
}

// Command2's text doubles as the paste mode: edit_command sets it and Command2_Click reads and
// resets it.
const QLatin1String kPasteSingle("single");
const QLatin1String kPasteMulti("multi");

// Binds a caption path to a menu array's handler with the entry's index.
void bind(frm_editor* form, const QString& path, void (frm_editor::*handler)(int)) {
    // The entry is looked up by path at click time, so the handler gets the entry's current array
    // index; -1 when the path has no entry.
    form->set_menu_command(path, [form, path, handler] {
        const QAction* entry = form->menu_entry(path);
        (form->*handler)(entry ? editor_menus::array_index(entry) : -1);
    });
}

} // namespace

// Creates the hidden helper widgets: the lists hold pasted frequencies, a log and duplicate
// results, and the labels hold counts and keys.
void frm_editor::create_edit_controls() {
    for (QListWidget** list : {&List1, &List2, &List3}) {
        *list = new QListWidget(this);
        (*list)->hide();
    }
    List1->setObjectName(QStringLiteral("List1"));
    List2->setObjectName(QStringLiteral("List2"));
    List3->setObjectName(QStringLiteral("List3"));
    Label8 = new QLabel(this);
    Label8->hide();
    Label12 = new QLabel(this);
    Label12->hide();
    Command2 = new QPushButton(QStringLiteral("paste freq"), this);
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Command14 = new QPushButton(this);
    Command14->hide();
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Shows the key that Command14_Click stored in the item, which encodes bank and row.
        if (item) Label12->setText(item->data(Qt::UserRole).toString());
    });
}

// Binds the menu paths to the index handlers; entries for tool windows that are not present stay
// unbound.
void frm_editor::bind_edit_commands() {
    const auto edit_paths = {"Cut",
                             "Copy",
                             "Paste",
                             "Paste Frequencies",
                             "Paste Multi Banks",
                             "Delete",
                             "Cut Line",
                             "Copy Line",
                             "Paste Line",
                             "Select All",
                             "Remove Empty Banks",
                             "Shift Up",
                             "Shift Up   CTRL-U",
                             "Shift Down",
                             "Shift Down   CTRL-D",
                             "Copy Frequency to Alpha Tag",
                             "Copy Talkgroup to Alpha Tag",
                             "Copy ID/Freq to Alpha Tag",
                             "Clear Current Grid"};
    // Every Edit caption goes to the same handler, which tells them apart by the caption found at
    // the entry's index. Both "Shift Up" spellings are listed so whichever caption the menu
    // carries is bound.
    for (const char* caption : edit_paths)
        bind(this, QStringLiteral("Edit > ") + QLatin1String(caption), &frm_editor::mnu_edit_Click);
    // Find and Replace are bound only when the find window exists.
    if (g_tool_windows.find) {
        bind(this, QStringLiteral("Edit > Find"), &frm_editor::mnu_edit_Click);
        bind(this, QStringLiteral("Edit > Replace"), &frm_editor::mnu_edit_Click);
    }
    if (g_tool_windows.bank_edit)
        bind(this, QStringLiteral("Edit > Copy/Move/Swap Banks"), &frm_editor::mnu_edit_Click);
    if (g_tool_windows.bulk_edit)
        bind(this, QStringLiteral("Edit > Bulk Edit"), &frm_editor::mnu_edit_Click);

    const auto options_paths = {"Sort Frequencies",
                                "Unlock All Channels",
                                "Clear Selected Line(s)",
                                "Insert Empty Line",
                                "Remove Line",
                                "Remove Empty Line(s)",
                                "Clear LockOut",
                                "Clear LockOut Channels",
                                "Fill Down",
                                "Fill Series",
                                "Cleanup Grid"};
    for (const char* caption : options_paths)
        bind(this, QStringLiteral("Options > ") + QLatin1String(caption),
             &frm_editor::mnu_options1_Click);
    if (g_tool_windows.find_enh) {
        bind(this, QStringLiteral("Options > Review LockOut Channels"),
             &frm_editor::mnu_options1_Click);
        bind(this, QStringLiteral("Options > Find LockOut Channels"),
             &frm_editor::mnu_options1_Click);
        // These sub-menus are bound by array name, so the handler receives the index directly
        // rather than through a caption path.
        set_menu_handler(QStringLiteral("mnu_options2"),
                         [this](int index) { mnu_options2_Click(index); });
        set_menu_handler(QStringLiteral("mnu_options3"),
                         [this](int index) { mnu_options3_Click(index); });
    }
    if (g_tool_windows.easy_fill)
        bind(this, QStringLiteral("Options > Easy Fill Channels"), &frm_editor::mnu_options1_Click);
    set_menu_handler(QStringLiteral("mnu_al_cur"), [this](int index) { mnu_al_cur_Click(index); });
    set_menu_handler(QStringLiteral("mnu_al_cur1"),
                     [this](int index) { mnu_al_cur1_Click(index); });
    set_menu_handler(QStringLiteral("mnu_align_center"),
                     [this](int index) { mnu_align_center_Click(index); });
    set_menu_handler(QStringLiteral("mnu_align_center2"),
                     [this](int index) { mnu_align_center2_Click(index); });

    const auto popup_paths = {"Edit  (F2)",
                              "Cut",
                              "Copy",
                              "Paste",
                              "Paste Frequencies",
                              "Fill Down",
                              "Fill Series",
                              "Cut Line",
                              "Copy Line",
                              "Paste Line",
                              "Insert Line",
                              "Lower Case",
                              "Upper Case",
                              "Proper Case",
                              "Special Case (Sample Text)",
                              "Remove Double Space(s)",
                              "Mixed Case",
                              "Convert Decimal",
                              "Convert AFS",
                              "Split Comments",
                              "Play",
                              "Check Duplicate",
                              "Delete",
                              "Select All",
                              "Shift Up",
                              "Shift Down",
                              "Clear Current Grid",
                              "Copy Frequency to Alpha Tag",
                              "Copy Talkgroup to Alpha Tag",
                              "Copy ID/Freq to Alpha Tag"};
    for (const char* caption : popup_paths)
        bind(this, QStringLiteral("popup > ") + QLatin1String(caption), &frm_editor::mnu_pop_Click);
    if (g_tool_windows.find) {
        bind(this, QStringLiteral("popup > Find"), &frm_editor::mnu_pop_Click);
        bind(this, QStringLiteral("popup > Replace"), &frm_editor::mnu_pop_Click);
    }

    if (g_tool_windows.bank_names) {
        set_menu_handler(QStringLiteral("mnu_popu2"),
                         [this](int index) { mnu_popu2_Click(index); });
        bind(this, QStringLiteral("popup_browser > Edit Banknames"), &frm_editor::mnu_ppop4_Click);
        // Setup > Bank Names opens the window the same way (the "Bank Name:"
        // label's double click goes through it).
        set_menu_command(QStringLiteral("Setup > Bank Names"),
                         [this] { bank_popup_command(QStringLiteral("Bank Names"), false); });
    }
    if (g_tool_windows.software_options)
        set_menu_command(QStringLiteral("Setup > Software Options"), [this] {
            g_tool_windows.software_options();
            // The directory menu comes back unless the options hide it.
            if (mnu_int) mnu_int->setVisible(g_options[23] != QLatin1String("1"));
        });
    // Copy Bank and Paste Bank are bound even without the bank names window.
    bind(this, QStringLiteral("popup_browser > Copy Bank"), &frm_editor::mnu_ppop4_Click);
    bind(this, QStringLiteral("popup_browser > Paste Bank"), &frm_editor::mnu_ppop4_Click);
    set_menu_handler(QStringLiteral("mnu_popu3"), [this](int index) { mnu_popu3_Click(index); });
}

// --- handlers by index ----------------------------------------------------------

void frm_editor::mnu_edit_Click(int index) {
    // The index handlers only resolve the caption of their own array and pass it on.
    edit_command(caption_of(mnu_edit, index), index);
}
void frm_editor::mnu_options1_Click(int index) {
    options_command(caption_of(mnu_options1, index), index);
}
void frm_editor::mnu_options2_Click(int index) {
    // Find duplicates and remove duplicates share one handler that differs only in the flag.
    duplicates_command(index, false);
}
void frm_editor::mnu_options3_Click(int index) {
    duplicates_command(index, true);
}
void frm_editor::mnu_pop_Click(int index) {
    popup_command(caption_of(mnu_pop, index), index);
}
void frm_editor::mnu_popu2_Click(int index) {
    bank_popup_command(caption_of(mnu_popu2, index), false);
}
void frm_editor::mnu_ppop4_Click(int index) {
    bank_popup_command(caption_of(mnu_ppop4, index), true);
}
void frm_editor::mnu_popu3_Click(int index) {
    list_popup_command(caption_of(mnu_popu3, index));
}
void frm_editor::mnu_al_cur1_Click(int index) {
    alpha_tags_command(caption_of(mnu_al_cur1, index));
}

// --- the grid actions the Edit menu and the cell pop-up share --------------------

namespace {

// The clipboard, line and clear actions on `grid`; false for a caption that
// is not one of them.
bool shared_grid_action(frm_editor& form, const QString& caption, FlexGrid* grid) {
    // Cut writes a log line to List2 before cutting, with Label2[1]'s text or nothing when that
    // label is absent.
    if (caption == QLatin1String("Cut")) {
        form.List2->addItem(QStringLiteral("cut ") +
                            (form.Label2[1] ? form.Label2[1]->text() : QString()));
        gridedit::cut_selection(grid);
    } else if (caption == QLatin1String("Copy")) {
        gridedit::copy_selection(grid);
    } else if (caption == QLatin1String("Paste")) {
        gridedit::paste_clipboard(grid);
    } else if (caption == QLatin1String("Delete")) {
        gridedit::delete_selection(grid);
    } else if (caption == QLatin1String("Cut Line")) {
        // The line variants first widen the selection to whole rows, then run the same clipboard
        // step.
        gridedit::select_whole_lines(grid);
        gridedit::cut_selection(grid);
    } else if (caption == QLatin1String("Copy Line")) {
        gridedit::select_whole_lines(grid);
        gridedit::copy_selection(grid);
    } else if (caption == QLatin1String("Paste Line")) {
        gridedit::select_whole_lines(grid);
        gridedit::paste_clipboard(grid);
    } else if (caption == QLatin1String("Select All")) {
        gridedit::select_all(grid);
    } else if (one_of(caption, {"Shift Up", "Shift Up   CTRL-U"})) {
        gridedit::shift_line_up(grid);
    } else if (one_of(caption, {"Shift Down", "Shift Down   CTRL-D"})) {
        gridedit::shift_line_down(grid);
    } else if (caption == QLatin1String("Fill Down")) {
        gridedit::fill_down(grid);
    } else if (caption == QLatin1String("Clear Current Grid")) {
        // Answering No still returns true, so the caller treats the caption as handled and shows
        // no "not defined" message.
        if (platform::msgbox(QStringLiteral("All data in current grid will be lost, Continue?"),
                             platform::kMsgYesNo | platform::kMsgCritical,
                             QStringLiteral("Data Loss Warning")) != platform::kAnswerYes)
            return true;
        gridedit::clear_grid(grid);
        g_doc_modified = 1; // the grid's data is gone: that must not pass unsaved
    } else {
        return false;
    }
    return true;
}

// "Fill series" works in the numbered tag-like columns only.
void fill_series_checked(std::initializer_list<const char*> extra) {
    // Reads the header of g_current_grid, not of the grid the caller works on. It accepts the
    // alpha tag column, the three fixed names and any extra names, so the pop-up also allows NXDN
    // and DMR Color.
    const QString header = gridedit::g_get_header(g_current_grid);
    bool accepted = header == g_col_alpha || one_of(header, {"Bank Channel", "Talkgroup", "Car#"});
    for (const char* c : extra)
        accepted = accepted || header == QLatin1String(c);
    if (!accepted) {
        platform::msgbox(QStringLiteral("Fill series only works in Alpha Tag Columns"));
        return;
    }
    gridedit::fill_series(g_current_grid);
}

} // namespace

// --- Edit menu --------------------------------------------------------------------

void frm_editor::edit_command(const QString& caption, int index) {
    // Label10[1] records the index of the last menu entry used.
    if (QLabel* label = Label10[1]) label->setText(QString::number(index));
    // Bank names are applied before and after the command so the captions match the grids around
    // it.
    apply_bnames();

    if (caption == QLatin1String("Remove Empty Banks")) {
        if (platform::msgbox(QStringLiteral("Ok to remove empty banks?"), platform::kMsgYesNo) !=
            platform::kAnswerYes)
            return;
        // valideer runs before the removal, and bank names are applied again after it.
        valideer();
        gridedit::remove_empty_banks();
        apply_bnames();
        return;
    }
    if (caption == QLatin1String("Copy/Move/Swap Banks")) {
        if (!g_tool_windows.bank_edit) return;
        g_bankedit_mode = QStringLiteral("Memory Manager1");
        // Models 1030 and 1031 get no backup here; for other models a backup is saved before the
        // bank window opens.
        if (!is_model({1030, 1031})) save_backup();
        g_tool_windows.bank_edit();
        apply_bnames();
        leeg_status();
        return;
    }
    if (caption == QLatin1String("Bulk Edit")) {
        if (!is_model({1030, 1031})) write_backup();
        if (g_tool_windows.bulk_edit) g_tool_windows.bulk_edit();
        return;
    }

    // Returns without the final apply_bnames when no grid is current.
    FlexGrid* grid = get_wobject(0);
    if (!grid) return;
    // Empty branch: the shared action has already run.
    if (shared_grid_action(*this, caption, grid)) {
    } else if (one_of(caption, {"Find", "Replace"})) {
        if (g_tool_windows.find) g_tool_windows.find();
    } else if (one_of(caption, {"Paste Frequencies", "Paste Multi Banks"})) {
        // The mode has to be set before Command2_Click reads it.
        Command2->setText(caption == QLatin1String("Paste Frequencies") ? kPasteSingle
                                                                        : kPasteMulti);
        // Pasting runs only while a bank grid is current; otherwise the mode stays set for a later
        // paste.
        if (g_current_conv_grid >= 0) {
            List2->addItem(QStringLiteral("freq pasted ") +
                           (Label2[1] ? Label2[1]->text() : QString()));
            Command2_Click();
        }
    } else if (one_of(caption, {"Copy Frequency to Alpha Tag", "Copy Talkgroup to Alpha Tag",
                                "Copy ID/Freq to Alpha Tag"})) {
        gridedit::g_copy_alpha(grid);
    } else if (one_of(caption, {"21", "23"})) {
    } else {
        // Covers unknown captions and the empty caption of a missing entry.
        platform::msgbox(QStringLiteral("not defined") + QString::number(index));
    }
    apply_bnames();
}

// --- Paste Frequencies and Check Duplicate ------------------------------------------

void frm_editor::Command2_Click() {
    // Fills List1 with the frequencies read by paste_frequencies; its count drives everything
    // below.
    algmeen::paste_frequencies(List1);
    const int count = List1->count();
    Label8->setText(QString::number(count));
    g_talkgroup_rows = g_channels_per_bank;
    // Stops when nothing was pasted or the bank holds no channels, for example count 5 with 0
    // channels per bank; the clipboard is then left as it was.
    if (std::min(count, g_channels_per_bank) <= 0) return;

    // In multi mode no cells are written and the mode drops back to single, but the list still
    // reaches the clipboard below.
    if (Command2->text() == kPasteMulti) {
        Command2->setText(kPasteSingle);
    } else if (FlexGrid* grid = convgrid[g_current_conv_grid]) {
        const int first = grid->Row();
        // Rows that fit below the current row: with 10 frequencies, 20 rows and the cursor on row
        // 15, 5 are written and 5 are reported as not pasted. max() keeps this at 0 when the
        // cursor is past the end.
        const int fitting = std::max(0, std::min(count, grid->Rows() - first));
        for (int i = 0; i < fitting; ++i)
            grid->setTextMatrix(first + i, 1, List1->item(i)->text());
        g_doc_modified = 1; // pasted data is an edit like any other
        if (fitting < count) gridedit::say_rows_not_pasted(count - fitting, count);
    }

    QString text;
    // Every pasted line, whether written or not, goes to the clipboard with CRLF endings.
    for (int i = 0; i < count; ++i)
        text += List1->item(i)->text() + QStringLiteral("\r\n");
    platform::set_clipboard_text(text);
}

void frm_editor::Command14_Click() {
    List3->clear();
    // Banks 0 to g_bank_count inclusive; row 0 is the header row and is skipped.
    for (int bank = 0; bank <= g_bank_count; ++bank) {
        FlexGrid* grid = convgrid[bank];
        if (!grid) continue;
        for (int row = 1; row < grid->Rows(); ++row) {
            const QString freq = grid->TextMatrix(row, 1);
            if (freq.isEmpty()) continue;
            // Each frequency is shown in a fixed 8/5 digit layout, so equal values line up in the
            // list.
            auto* item = new QListWidgetItem(algmeen::format_fixed_digits(freq, 8, 5), List3);
            // Key 1000000 + 1000·bank + row, for example bank 3, row 12 gives 1003012; it stays
            // unique while a bank has fewer than 1000 rows.
            item->setData(Qt::UserRole, 1000000 + 1000 * bank + row);
        }
    }
}

// --- Options menu -----------------------------------------------------------------

void frm_editor::options_command(const QString& caption, int index) {
    if (QLabel* label = Label10[1]) label->setText(QString::number(index));
    FlexGrid* grid = get_wobject(0);
    if (!grid) return;

    if (caption == QLatin1String("Sort Frequencies")) {
        // Sorts on column 1, removes the empty lines, then renumbers the channels from `start`.
        gridedit::sort_by_column(grid, 1, 1, 1);
        gridedit::g_r_elines(grid, this, 0);
        // Numbering 0 counts across banks (bank 2 with 50 per bank and base 1 gives 101),
        // numbering 2 gives each bank 100 numbers (201), and any other value starts each bank at
        // the base.
        int start = g_channel_number_base;
        if (g_channel_numbering == 0)
            start = g_current_bank * g_channels_per_bank + g_channel_number_base;
        else if (g_channel_numbering == 2)
            start = g_channel_number_base + g_current_bank * 100;
        gridedit::g_first_gol(grid, start, 0);
    } else if (caption == QLatin1String("Unlock All Channels")) {
        gridedit::unlock_all(grid);
    } else if (caption == QLatin1String("Clear Selected Line(s)")) {
        gridedit::clear_selected_lines(grid);
    } else if (caption == QLatin1String("Insert Empty Line")) {
        gridedit::insert_line(grid);
        gridedit::recolor_rows(grid, 0, 0);
    } else if (caption == QLatin1String("Remove Line")) {
        gridedit::g_remove_line(grid, this);
    } else if (caption == QLatin1String("Remove Empty Line(s)")) {
        // The busy pointer shows for the lifetime of this scope only.
        platform::BusyPointer busy(this);
        gridedit::g_r_elines(grid, this, 0);
    } else if (one_of(caption, {"Find LockOut Channels", "Review LockOut Channels"})) {
        // Find mode 8 tells the enhanced find window to list locked-out channels.
        g_find_mode = 8;
        if (g_tool_windows.find_enh) g_tool_windows.find_enh();
    } else if (one_of(caption, {"Clear LockOut", "Clear LockOut Channels"})) {
        platform::BusyPointer busy(this);
        gridedit::clear_lockout_rows(grid);
    } else if (caption == QLatin1String("Fill Down")) {
        gridedit::fill_down(grid);
    } else if (caption == QLatin1String("Fill Series")) {
        // Only the standard tag columns; the pop-up path also allows NXDN and DMR Color.
        fill_series_checked({});
    } else if (caption == QLatin1String("Cleanup Grid")) {
        gridedit::cleanup_grid(grid);
    } else if (caption == QLatin1String("Easy Fill Channels")) {
        if (g_tool_windows.easy_fill) g_tool_windows.easy_fill();
        apply_bnames();
    } else if (caption == QLatin1String("Check Bank/Channels")) {
        run_hook(g_line_data_hooks.icom_lijndata.check, TreeView1, true);
    } else if (one_of(caption, {"Find Duplicates", "Remove Duplicates", "Justify Alpha Tags",
                                "Alpha Tags"})) {
        // Sub-menu parents.
    } else {
        platform::msgbox(QStringLiteral("menu item not linked ") + caption);
    }
}

void frm_editor::duplicates_command(int index, bool remove) {
    if (!get_wobject(0)) return;
    // Models 1031 and 5001 count as newer for finding duplicates only, not for removing them.
    const bool newer = is_model({75, 101, 125, 260, 1005, 1006, 1020, 1030, 1500}) ||
                       (!remove && is_model({1031, 5001}));
    const bool talkgroups = g_current_trunk_grid >= 0;
    int mode = 0;
    // Index 0 on a talkgroup grid gives 2 whatever the model; on a bank grid it gives 15 for newer
    // models and 1 for others. Index 2 and indexes past 4 return without changing the find mode.
    switch (index) {
    case 0:
        mode = newer && !talkgroups ? 15 : talkgroups ? 2 : 1;
        break;
    case 1:
        mode = newer && !talkgroups ? 16 : talkgroups ? 6 : 5;
        break;
    case 3:
        mode = newer ? 17 : 3;
        break;
    case 4:
        mode = newer ? 18 : 7;
        break;
    default:
        return;
    }
    g_find_mode = mode;
    if (g_tool_windows.find_enh) g_tool_windows.find_enh();
}

// --- justify and case -----------------------------------------------------------

void frm_editor::mnu_al_cur_Click(int index) {
    // Only the "Advanced >" entry acts; the other entries of this array do nothing here.
    if (caption_of(mnu_al_cur, index) == QLatin1String("Advanced >")) frm_justify::show_advanced(0);
}

void frm_editor::mnu_align_center_Click(int index) {
    // Index 0 gives mode 1 and index 1 gives mode 0; other indexes are ignored.
    if (index != 0 && index != 1) return;
    gridedit::g_align_text(get_wobject(0), g_col_alpha, index == 0 ? 1 : 0);
}

void frm_editor::mnu_align_center2_Click(int index) {
    if (index != 0 && index != 1) return;
    const int mode = index == 0 ? 1 : 0;
    // Bank grids take precedence over talkgroup grids; with neither current, nothing is aligned.
    const ControlArray<FlexGrid>* grids = nullptr;
    if (g_current_conv_grid >= 0)
        grids = &convgrid;
    else if (g_current_trunk_grid >= 0)
        grids = &trunkgrid;
    if (!grids) return;
    // The bound is exclusive here, unlike the inclusive g_bank_count loops elsewhere.
    for (int i = 0; i < g_bank_grid_bound; ++i)
        if (FlexGrid* grid = (*grids)[i]) gridedit::g_align_text(grid, g_col_alpha, mode);
}

void frm_editor::alpha_tags_command(const QString& caption) {
    if (caption == QLatin1String("Advanced >")) {
        frm_justify::show_advanced(1);
        return;
    }
    // Only upper and lower case are handled; every other caption leaves mode at -1.
    int mode = -1;
    if (caption == QLatin1String("All Upper Case")) mode = 0;
    if (caption == QLatin1String("All Lower Case")) mode = 1;
    if (mode < 0) return; // "Remove Double Space" does nothing here
    for (int i = 0; i <= g_bank_count; ++i) {
        // The talkgroup grid of each bank joins only when trunking is on; missing grids are
        // skipped.
        for (FlexGrid* grid : {convgrid[i], g_has_trunking ? trunkgrid[i] : nullptr}) {
            if (!grid) continue;
            gridedit::convert_column_case(grid, mode);
            grid->setRedraw(true);
        }
    }
}

// --- cell pop-up ----------------------------------------------------------------

void frm_editor::popup_command(const QString& caption, int index) {
    if (QLabel* label = Label10[1]) label->setText(QString::number(index));
    // Uses g_current_grid, not get_wobject(0) like the menus, and beeps when no grid is current.
    FlexGrid* grid = g_current_grid;
    if (!grid) {
        platform::beep();
        return;
    }
    const bool bank_grid = g_current_conv_grid >= 0;
    const bool talkgroup_grid = g_current_trunk_grid >= 0;

    if (caption == QLatin1String("Edit  (F2)")) {
        // Cell editing starts only in a bank or talkgroup grid; in other grids F2 does nothing.
        if (bank_grid || talkgroup_grid)
            GRIDSCENTRAL::begin_cell_edit(grid, txt_conv, cmb_conv, Label10[1], ctc);
    } else if (shared_grid_action(*this, caption, grid)) {
    } else if (one_of(caption, {"Find", "Replace"})) {
        if (g_tool_windows.find) g_tool_windows.find();
    } else if (caption == QLatin1String("Paste Frequencies")) {
        if (bank_grid) {
            List2->addItem(QStringLiteral("freq pasted ") +
                           (Label2[1] ? Label2[1]->text() : QString()));
            Command2_Click();
        }
    } else if (caption == QLatin1String("Fill Series")) {
        fill_series_checked({"NXDN", "DMR Color"});
    } else if (caption == QLatin1String("Insert Line")) {
        gridedit::insert_line(grid);
        gridedit::recolor_rows(grid, 0, 0);
    } else if (one_of(caption,
                      {"Upper Case", "Lower Case", "Proper Case", "Special Case (Sample Text)",
                       "Remove Double Space(s)", "Mixed Case"})) {
        // Proper Case and Special Case share mode 2; each caption matches exactly one entry.
        static const std::pair<const char*, int> kModes[] = {{"Upper Case", 0},
                                                             {"Lower Case", 1},
                                                             {"Proper Case", 2},
                                                             {"Special Case (Sample Text)", 2},
                                                             {"Remove Double Space(s)", 3},
                                                             {"Mixed Case", 4}};
        for (const auto& [name, mode] : kModes)
            if (caption == QLatin1String(name)) gridedit::convert_selection_case(grid, mode);
    } else if (one_of(caption, {"Copy Frequency to Alpha Tag", "Copy Talkgroup to Alpha Tag",
                                "Copy ID/Freq to Alpha Tag"})) {
        // Converts the current bank grid and the current talkgroup grid, whichever exist, rather
        // than `grid`.
        if (FlexGrid* bank = convgrid[g_current_conv_grid]) gridedit::g_copy_alpha(bank);
        if (FlexGrid* talk = trunkgrid[g_current_trunk_grid]) gridedit::g_copy_alpha(talk);
    } else if (caption == QLatin1String("Split Comments")) {
        // Splits the comments at commas.
        gridedit::split_comments(grid, QStringLiteral(","));
    } else if (caption == QLatin1String("Play")) {
        gridedit::play_alert_tone(grid);
    } else if (caption == QLatin1String("Check Duplicate")) {
        // Fills List3 with every bank's frequencies for the duplicate check.
        Command14_Click();
    } else if (one_of(caption, {"Convert Decimal", "Convert AFS"})) {
        const QComboBox* type = cmb_type[g_current_bank];
        // Converts only when trunking is on and the current bank's type is EDACS.
        if (g_has_trunking && type && type->currentText() == QLatin1String("Edacs")) {
            FlexGrid* talk = trunkgrid[g_current_bank];
            if (caption == QLatin1String("Convert Decimal"))
                gridedit::edacs_afs_to_decimal(talk);
            else
                gridedit::edacs_decimal_to_afs(talk);
        }
    } else if (one_of(caption, {"Copy To", "Move To"})) {
    } else {
        platform::msgbox(QStringLiteral("not defined") + QString::number(index));
    }
}

// --- bank tabs, browser and list pop-ups -----------------------------------------

namespace {

// The bank of the browser's selected node when its key begins with "BNK"
// (the value of its last three characters, less one); -1 otherwise.
int selected_bank(QTreeWidget* tree) {
    // For example the key "BNK012" gives bank 11.
    const QTreeWidgetItem* node = tree ? tree->currentItem() : nullptr;
    const QString key = node ? treemod::node_key(node) : QString();
    if (!key.startsWith(QLatin1String("BNK"))) return -1;
    return platform::val_int(key.right(3)) - 1;
}

} // namespace

void frm_editor::bank_popup_command(const QString& caption, bool browser) {
    // Cleared before and after, so a cancel recorded in one call does not carry into the next.
    g_banknames_cancelled = 0;
    if (one_of(caption, {"Bank Names", "Edit Banknames", "Group Names", "Edit Groupnames"})) {
        if (g_tool_windows.bank_names) {
            g_tool_windows.bank_names();
            // Names are applied only when the window reports no cancel.
            if (g_banknames_cancelled == 0) apply_bnames();
        }
    } else if (browser && caption == QLatin1String("Copy Bank")) {
        const int bank = selected_bank(TreeView2);
        // Copy only records the source; Paste does the work.
        if (bank >= 0) m_copy_bank_from = bank;
    } else if (browser && caption == QLatin1String("Paste Bank")) {
        const int bank = selected_bank(TreeView2);
        // With no bank node selected, the target keeps its last value, which is -1 after a
        // successful paste.
        if (bank >= 0) m_copy_bank_to = bank;
        FlexGrid* source = convgrid[m_copy_bank_from];
        FlexGrid* target = convgrid[m_copy_bank_to];
        // Needs two different valid banks with grids. The question is asked only when the target
        // holds data, because the empty check runs first.
        if (m_copy_bank_from != m_copy_bank_to && m_copy_bank_from >= 0 && m_copy_bank_to >= 0 &&
            source && target &&
            (gridedit::grid_is_empty(target) ||
             platform::msgbox(QStringLiteral("Bank not empty. Ok to overwrite?"),
                              platform::kMsgYesNo) == platform::kAnswerYes)) {
            // Only the channels move: the target keeps its captions and
            // channel numbers, which the data file and every column lookup
            // find its cells by.
            // The copy shows both grids; the view stays on the bank it showed.
            const bool source_hidden = source->isHidden();
            // Restores both grids' visibility after the copy has shown them.
            const bool target_hidden = target->isHidden();
            gridedit::copy_grid(source, target, 0, 0);
            source->setHidden(source_hidden);
            target->setHidden(target_hidden);
            const auto from = static_cast<std::size_t>(m_copy_bank_from);
            const auto to = static_cast<std::size_t>(m_copy_bank_to);
            // The category moves with the channels.
            g_bank_category[to] = g_bank_category[from];
            g_bank_category_id[to] = g_bank_category_id[from];
            // Clears the target, so the next paste needs a selected bank node.
            m_copy_bank_to = -1;
            g_doc_modified = 1; // the target bank's channels changed
            apply_cats();
            apply_bnames();
        }
    } else {
        platform::msgbox(QStringLiteral("no item assigned"));
    }
    g_banknames_cancelled = 0;
}

void frm_editor::list_popup_command(const QString& caption) {
    // Acts on ListView1[1], whatever list opened the menu.
    QTreeWidget* view = ListView1[1];
    if (caption == QLatin1String("Select All")) {
        listviewmod::check_items(view, QString());
    } else if (caption == QLatin1String("Copy Selected To Clipboard")) {
        listviewmod::copy_checked(view, 1);
    } else if (caption == QLatin1String("Delete Selected")) {
        listviewmod::remove_checked(view);
    } else {
        platform::msgbox(QStringLiteral("not de'ef"));
        // An unknown caption is also put on the clipboard.
        platform::set_clipboard_text(caption);
    }
}

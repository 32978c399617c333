/*
 * Runs bulk edits of channel parameters in one modeless window that stays on top of the others.
 * show_window makes the window on first use and keeps it in a QPointer, which empties when the
 * window deletes itself on close, so the next call builds a fresh one. The user picks a scope
 * (ticked banks, a channel range or all channels) and presses a command button. Command8_Click
 * then looks the command up by the button's caption through bulk_edit, maps its column names to
 * grid columns, and writes the value into every cell the scope yields in the host's bank grids.
 * The bank ticks persist in the "com" registry section between runs.
 */
#include "tools/frm_bedit.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/key_filters.h"
#include "mainwindow/main_state.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "platform/window_placement.h"
#include "tools/bulk_edit.h"
#include "tools/easy_fill.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Non-owning: the window deletes itself on close, and the pointer then reads null.
QPointer<frm_bedit> g_bulk_edit;
const QString kBeditSection = QStringLiteral("com");

// Passes only the keys that filter_digit_key lets through; a swallowed key becomes 0. Text set by
// code is not filtered.
void digits_only(QLineEdit* box) {
    platform::KeyBridge* keys = platform::KeyBridge::attach(box);
    keys->KeyPress = [](int& key) {
        if (textmodule::filter_digit_key(key) == KeyVerdict::Swallow) key = 0;
    };
}

} // namespace

void frm_bedit::show_window() {
    if (!g_bulk_edit) g_bulk_edit = new frm_bedit;
    g_bulk_edit->show();
    g_bulk_edit->raise();
}

// Null before first use and after the window has closed.
frm_bedit* frm_bedit::loaded() {
    return g_bulk_edit;
}

frm_bedit::frm_bedit(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frm_bedit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bulk Edit Channel Parameters: AOR DV series"));
    auto* layout = new QVBoxLayout(this);

    auto* scope = new QGroupBox(QStringLiteral("Select Channel Range:"), this);
    auto* scope_layout = new QVBoxLayout(scope);
    const char* options[] = {"Select Banks:", "Select Channel Range:", "All Channels/All Banks"};
    for (int i = 0; i <= 2; ++i) {
        auto* option = new QRadioButton(QLatin1String(options[i]), scope);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1.set(i, option);
    }
    Option1[0]->setChecked(true);
    scope_layout->addWidget(Option1[0]);
    auto* banks = new QGridLayout;
    // Four rows of ten: bank i sits at row i / 10, column i % 10, so bank 23 is in row 2, column
    // 3.
    for (int i = 0; i < 40; ++i) {
        auto* box = new QCheckBox(QString::number(i), scope);
        box->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        Check1.set(i, box);
        banks->addWidget(box, i / 10, i % 10);
    }
    scope_layout->addLayout(banks);
    auto* groups = new QHBoxLayout;
    const char* group_captions[] = {"All Off", "All On", "0-9", "10-19", "20-29", "30-39"};
    // Created in the order 1, 0, 2, 3, 4, 5 so that All On stands before All Off, while each
    // button keeps its caption's index for Command9_Click.
    for (int i : {1, 0, 2, 3, 4, 5}) {
        auto* b = new QPushButton(QLatin1String(group_captions[i]), scope);
        b->setObjectName(QStringLiteral("Command9(%1)").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
        Command9.set(i, b);
        groups->addWidget(b);
    }
    scope_layout->addLayout(groups);
    scope_layout->addWidget(Option1[1]);
    auto* range = new QHBoxLayout;
    Text1 = new QLineEdit(QStringLiteral("0"), scope);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(4);
    Text2 = new QLineEdit(QStringLiteral("49"), scope);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(4);
    digits_only(Text1);
    digits_only(Text2);
    Command7 = new QPushButton(QStringLiteral("All Channels"), scope);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setAutoDefault(false);
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    range->addWidget(Text1);
    range->addWidget(new QLabel(QStringLiteral("To channel:"), scope));
    range->addWidget(Text2);
    range->addWidget(Command7);
    scope_layout->addLayout(range);
    scope_layout->addWidget(Option1[2]);
    layout->addWidget(scope);

    // The first panel is the window's; the second lies below its visible
    // area in the design and is shown here as a panel of its own.
    auto* panel = new QGridLayout;
    auto* second = new QGridLayout;
    int shown = 0;
    int hidden = 0;
    // Buttons fill six-column grids in the order bulk_edit lists them. Those flagged second_panel
    // go into the lower grid and are hidden, and any button bulk_edit marks for the current model
    // code is hidden too, matched by its caption.
    for (const bulk_edit::Button& def : bulk_edit::buttons()) {
        auto* b = new QPushButton(QLatin1String(def.caption), this);
        b->setObjectName(QStringLiteral("Command8(%1)").arg(def.index));
        b->setAutoDefault(false);
        const int index = def.index;
        connect(b, &QPushButton::clicked, this, [this, index] { Command8_Click(index); });
        Command8.set(def.index, b);
        if (!def.second_panel) {
            panel->addWidget(b, shown / 6, shown % 6);
            ++shown;
        } else {
            second->addWidget(b, hidden / 6, hidden % 6);
            ++hidden;
            b->hide();
        }
        if (bulk_edit::hidden_on_model(b->text(), g_model_code)) b->hide();
    }
    layout->addLayout(panel);
    layout->addLayout(second);

    auto* foot = new QHBoxLayout;
    auto* warning = new QLabel(QStringLiteral("WARNING : this will overwrite existing data! "
                                              "Backup your channels before using this tool."),
                               this);
    warning->setStyleSheet(QStringLiteral("color: red;"));
    foot->addWidget(warning, 1);
    Command3 = new QPushButton(QStringLiteral("Close"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAutoDefault(false);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    foot->addWidget(Command3);
    layout->addLayout(foot);

    Form_Load();
}

frm_bedit::~frm_bedit() = default;

void frm_bedit::Form_Load() {
    platform::centre_on_screen(this);
    for (int i = 0; i < 40; ++i) {
        QCheckBox* box = Check1[i];
        box->setText(QString::number(i));
        // Each bank box shows that bank's name as its tooltip.
        box->setToolTip(g_bank_names[static_cast<std::size_t>(i)]);
        // A bank is ticked only when its stored setting is exactly "1"; the default "1x" leaves a
        // bank with no setting unticked.
        box->setChecked(basRegistry::get_setting(QStringLiteral("bulk_banksel%1").arg(i),
                                                 QStringLiteral("1x"),
                                                 kBeditSection) == QLatin1String("1"));
    }
}

void frm_bedit::Form_QueryUnload() {
    // stored_ keeps the same window from saving the ticks more than once.
    if (stored_) return;
    stored_ = true;
    for (int i = 0; i < 40; ++i)
        basRegistry::save_setting(
            QStringLiteral("bulk_banksel%1").arg(i),
            Check1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), kBeditSection);
}

void frm_bedit::closeEvent(QCloseEvent* e) {
    // The ticks are saved before the base close handling runs, while the check boxes still exist.
    Form_QueryUnload();
    QWidget::closeEvent(e);
}

void frm_bedit::keyPressEvent(QKeyEvent* e) {
    // "All Channels" is the window's cancel button: Esc presses it.
    if (e->key() == Qt::Key_Escape) {
        Command7->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Index 1 ticks every bank and 0 clears every bank. From 2 up, the group is banks index × 10 − 20
// to index × 10 − 11, so index 4 ticks 20 to 29 and clears all the rest.
void frm_bedit::Command9_Click(int index) {
    for (int i = 0; i < 40; ++i) {
        bool on = index == 1;
        if (index >= 2) on = i >= index * 10 - 20 && i <= index * 10 - 11;
        Check1[i]->setChecked(on);
    }
}

void frm_bedit::Command7_Click() {
    // Fills the range with the first channel number and easy_fill's last channel; it does not
    // select the range option.
    Text1->setText(QString::number(g_channel_number_base));
    Text2->setText(QString::number(easy_fill::last_channel()));
}

void frm_bedit::Command3_Click() {
    close();
}

void frm_bedit::Command8_Click(int index) {
    QPushButton* button = Command8[index];
    if (!button || !g_grid_host) return;
    // The document is marked modified once a grid host exists, before the command is checked, so
    // even a failed lookup sets g_doc_modified.
    g_doc_modified = 1;
    const QString caption = button->text();
    const std::optional<bulk_edit::Command> command = bulk_edit::command_for(caption);
    // An unknown caption beeps twice and copies the caption to the clipboard before the error box.
    if (!command) {
        platform::beep();
        platform::beep();
        platform::set_clipboard_text(caption);
        platform::msgbox(QStringLiteral("Error"));
        return;
    }
    // Column numbers are looked up in bank 0's grid and used in every bank's grid, which is why
    // each grid's column count is checked in the loop. col2 is −1 when the command has no second
    // column.
    FlexGrid* first = g_grid_host->convgrid[0];
    const int col = gridedit::g_get_colnum(first, command->column);
    const int col2 =
        command->column2.isEmpty() ? -1 : gridedit::g_get_colnum(first, command->column2);
    // A command with an empty value, or a column missing from bank 0's grid, writes nothing.
    if (command->value.isEmpty() || col < 0) {
        platform::msgbox(QStringLiteral("Error"));
        return;
    }

    std::vector<bulk_edit::Cell> cells;
    if (Option1[2]->isChecked()) {
        cells = bulk_edit::all_scope();
    } else if (Option1[1]->isChecked()) {
        // show_channel_range gets the two boxes before their texts are read, so range_scope parses
        // the boxes as that call leaves them.
        easy_fill::show_channel_range(Text1, Text2);
        cells = bulk_edit::range_scope(Text1->text(), Text2->text());
    } else {
        // The ticks go into a fixed array of 40 flags, one per bank in order.
        std::array<bool, 40> ticked{};
        for (int i = 0; i < 40; ++i)
            ticked[static_cast<std::size_t>(i)] = Check1[i]->isChecked();
        cells = bulk_edit::bank_scope(ticked);
    }
    const bool below_25 = command->value == QLatin1String(bulk_edit::kAntennaBelow25);
    for (const bulk_edit::Cell& cell : cells) {
        // A cell is skipped when its bank is at or past g_bank_count or has no grid, or when its
        // row or the column lies beyond that grid.
        FlexGrid* grid = cell.bank < g_bank_count ? g_grid_host->convgrid[cell.bank] : nullptr;
        if (!grid || cell.row >= grid->Rows() || col >= grid->Cols()) continue;
        // The below-25 MHz antenna command reads each row's column 1 and writes "ANT 2" only where
        // bulk_edit judges it below 25 MHz; other rows and the second column stay as they were.
        if (below_25) {
            if (bulk_edit::below_25_mhz(grid->TextMatrix(cell.row, 1)))
                grid->setTextMatrix(cell.row, col, QStringLiteral("ANT 2"));
            continue;
        }
        grid->setTextMatrix(cell.row, col, command->value);
        // The second column is written only when it was found, is above column 0 and lies inside
        // this grid.
        if (col2 > 0 && col2 < grid->Cols()) grid->setTextMatrix(cell.row, col2, command->value2);
    }
}

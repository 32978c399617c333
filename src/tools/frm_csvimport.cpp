// The CSV mapper's window: layout and placement, menus, loading from a file
// or the clipboard, saving. The editing commands are in
// frm_csvimport_edit.cpp.

#include "tools/frm_csvimport.h"

#include "core/bas_registry.h"
#include "grid/csv_export.h"
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/status_bar.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::twips_to_px;

namespace {

// The one open mapper window; it turns null once the window, deleted on close, is gone.
QPointer<frm_csvimport> g_mapper;
// Every placement value this window stores or reads lives in this registry section.
const QString kCsvimportSection = QStringLiteral("csv");

// The readers take fields longer than a grid cell holds; such a field is cut
// where it lands, and the user hears of it once, with the first cell cut.
class CellCuts {
public:
    // Writes the text into the cell, noting it when the cell cannot hold it.
    void put(FlexGrid* grid, int row, int col, const QString& text) {
        // The full text is handed to the grid; only over-long text is tracked, and the grid is
        // what cuts it.
        grid->setTextMatrix(row, col, text);
        if (text.size() <= FlexGrid::kMaxCellChars) return;
        // Only the first over-long cell records its place and length; each later one just adds to
        // the count.
        if (count_++ > 0) return;
        row_ = row;
        col_ = col;
        length_ = text.size();
    }
    // Shows nothing when no cell was cut; otherwise one message for the whole load, so a file with
    // many long fields does not raise a box per cell.
    void report() const {
        if (count_ == 0) return;
        // English locale grouping writes a length such as 40000 as 40,000.
        QString text = QStringLiteral("The text for row %1, column %2 has %3 characters; a cell "
                                      "holds %4, so it was cut there.")
                           .arg(row_)
                           .arg(col_)
                           .arg(QLocale(QLocale::English).toString(length_))
                           .arg(QLocale(QLocale::English).toString(FlexGrid::kMaxCellChars));
        // Example: three cells cut gives the first cell's details plus "2 more cells were cut the
        // same way."
        if (count_ > 1)
            text += QStringLiteral(" %1 more cells were cut the same way.").arg(count_ - 1);
        platform::msgbox(text, platform::kMsgExclamation);
    }

private:
    int count_ = 0;
    int row_ = 0;
    int col_ = 0;
    qsizetype length_ = 0;
};

} // namespace

void frm_csvimport::show_window() {
    // A second call reuses the live window; only after it was closed and deleted is a new one
    // built.
    if (!g_mapper) g_mapper = new frm_csvimport;
    g_mapper->show();
    g_mapper->raise();
    g_mapper->activateWindow();
}

frm_csvimport* frm_csvimport::loaded() {
    return g_mapper;
}

frm_csvimport::frm_csvimport(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_csvimport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("CSV Mapper: Import And Modify CSV Files .104"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    build_menus();
    layout->setMenuBar(menu_bar);

    auto* top = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Add Column"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    top->addWidget(Command1);
    // One hidden target selector per data column, indexes 0 to kLastSelector; index -1 means no
    // target is chosen yet, and a change writes the chosen name into that column's header through
    // Combo4_Click.
    for (int k = 0; k <= kLastSelector; ++k) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo4(%1)").arg(k));
        combo->addItems(csv_mapper::target_names());
        combo->setCurrentIndex(-1);
        combo->hide();
        connect(combo, &QComboBox::currentIndexChanged, this, [this, k](int) { Combo4_Click(k); });
        Combo4.set(k, combo);
    }
    top->addStretch();
    layout->addLayout(top);

    trunkgrid = new FlexGrid(this);
    trunkgrid->setObjectName(QStringLiteral("trunkgrid"));
    layout->addWidget(trunkgrid, 1);
    tempgrid = new FlexGrid(this);
    tempgrid->setObjectName(QStringLiteral("tempgrid"));
    tempgrid->hide();

    build_panel();
    layout->addWidget(Picture2);
    StatusBar1 = new StatusBar(6, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    // The in-cell editor is a child of the grid, so place_editor can position it over a cell; the
    // window filters its events.
    Text7 = new QLineEdit(trunkgrid);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setFrame(false);
    Text7->setStyleSheet(QStringLiteral("background: #E0FFFF;"));
    Text7->hide();
    Text7->installEventFilter(this);

    // Hidden list that receives each line read from the clipboard.
    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->hide();

    // Hidden panel that holds the clipboard import controls.
    clip_panel = new QWidget(this);
    clip_panel->hide();
    auto* clip = new QVBoxLayout(clip_panel);
    clip->addWidget(new QLabel(QStringLiteral("Clipboard import:"), clip_panel));
    Command6 = new QPushButton(clip_panel);
    Command6->setObjectName(QStringLiteral("Command6"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    Text2 = new QLineEdit(clip_panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(csv_mapper::kClipboardChars);
    Combo2 = new QComboBox(clip_panel);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    List1 = new QListWidget(clip_panel);
    List1->setObjectName(QStringLiteral("List1"));
    for (QWidget* w : {static_cast<QWidget*>(Command6), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Combo2), static_cast<QWidget*>(List1)})
        clip->addWidget(w);

    cmdialog1 = new CommonDialog(this);
    // Every second the selectors are realigned with the grid columns, which also covers scrolls
    // that raise no resize.
    Timer1 = new platform::Timer(this);
    Timer1->setInterval(1000);
    Timer1->on_timer = [this] { align_combos(); };

    trunkgrid->Click = [this] {
        place_editor();
        align_combos();
    };
    trunkgrid->EnterCell = [this] {
        place_editor();
        statbar();
    };
    // Leaving a cell while the editor shows commits it to the cell stored in editor_row_ and
    // editor_col_, not to the cell being entered.
    trunkgrid->LeaveCell = [this] {
        if (Text7->isVisible()) commit_editor(editor_row_, editor_col_);
    };
    trunkgrid->DblClick = [this] { grid_double_click(); };
    trunkgrid->MouseMove = [this](int, int, int, int) { statbar(); };
    // Button 2 is the right button; it opens the grid's pop-up menu at the mouse.
    trunkgrid->MouseDown = [this](int button, int, int, int) {
        align_combos();
        if (button == 2) mnu_popup->popup(QCursor::pos());
    };

    // Runs last, because it needs the grids, Combo2, cmdialog1 and Timer1 created above.
    Form_Load();
}

frm_csvimport::~frm_csvimport() = default;

void frm_csvimport::build_menus() {
    menu_bar = new QMenuBar(this);
    // Each action carries a menu path as its object name; a shortcut is bound to the whole window,
    // so it works while the grid or another child has focus.
    auto add = [this](QMenu* menu, const QString& path, const QString& caption,
                      std::function<void()> handler, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(path);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // The handler is copied into the slot, so it outlives this lambda.
        connect(a, &QAction::triggered, this, [handler] { handler(); });
        return a;
    };
    QMenu* file = menu_bar->addMenu(QStringLiteral("&File"));
    add(file, "File > New", QStringLiteral("New"), [this] { fil_new_Click(); });
    add(file, "File > New From Clipboard", QStringLiteral("New From Clipboard"),
        [this] { mnu_newclipie_Click(); });
    add(file, "File > Open", QStringLiteral("Open"), [this] { mnu_open_Click(); });
    add(file, "File > Save As CSV", QStringLiteral("Save &As CSV"), [this] { mnu_csv_Click(); });
    add(file, "File > Exit", QStringLiteral("E&xit"), [this] { mnu_exit_Click(); });
    QMenu* edit = menu_bar->addMenu(QStringLiteral("&Edit"));
    add(
        edit, "Edit > Cut", QStringLiteral("Cu&t"), [this] { cut_cells(); }, QKeySequence::Cut);
    add(
        edit, "Edit > Copy", QStringLiteral("&Copy"), [this] { copy_cells(); }, QKeySequence::Copy);
    add(
        edit, "Edit > Paste", QStringLiteral("&Paste"), [this] { paste_cells(); },
        QKeySequence::Paste);
    add(
        edit, "Edit > Select All", QStringLiteral("Select All"), [this] { mnu_sall_Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_A));
    add(
        edit, "Edit > Delete", QStringLiteral("Delete"), [this] { mnu_delete_Click(); },
        QKeySequence(Qt::Key_Delete));
    add(edit, "Edit > Remove Selected Line(s)", QStringLiteral("Remove Selected Line(s)"),
        [this] { rem_lines_Click(); });
    add(
        edit, "Edit > Fill Down", QStringLiteral("Fill Down"), [this] { Fill_down(); },
        QKeySequence(Qt::CTRL | Qt::Key_D));
    QMenu* options = menu_bar->addMenu(QStringLiteral("&Options"));
    add(options, "Options > Remove Empty Lines", QStringLiteral("Remove Empty Lines"),
        [this] { Command2_Click(); });
    // The grid's pop-up; its menu-bar entry stays hidden.
    mnu_popup = new QMenu(QStringLiteral("Popup"), this);
    // The pop-up is never added to the menu bar; MouseDown shows it on the grid.
    mnu_popup->setObjectName(QStringLiteral("Popup"));
    add(mnu_popup, "Popup > Cut", QStringLiteral("Cut"), [this] { cut_cells(); });
    add(mnu_popup, "Popup > Copy", QStringLiteral("Copy"), [this] { copy_cells(); });
    add(mnu_popup, "Popup > Paste", QStringLiteral("Paste"), [this] { paste_cells(); });
    add(mnu_popup, "Popup > Delete", QStringLiteral("Delete"), [this] { mnu_delete_Click(); });
    add(mnu_popup, "Popup > Fill Down", QStringLiteral("Fill Down"), [this] { Fill_down(); });
}

void frm_csvimport::build_panel() {
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    QPalette pal = Picture2->palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xFF, 0xFF));
    Picture2->setPalette(pal);
    auto* panel = new QVBoxLayout(Picture2);
    SSTab1 = new QTabWidget(Picture2);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    panel->addWidget(SSTab1);

    auto* open_tab = new QWidget;
    auto* open_layout = new QVBoxLayout(open_tab);
    const char* filters[] = {"Line must have at least one comma", "Line must include a frequency",
                             "Line must include a number of at least", "Line must include a dash",
                             "Line must include following string:"};
    // Five line filters; the third gets the digit-count box beside it and the fifth the text to
    // look for, and only the first is on at start.
    for (int i = 0; i <= 4; ++i) {
        auto* box = new QCheckBox(QLatin1String(filters[i]), open_tab);
        box->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        Check1.set(i, box);
        if (i == 2) {
            auto* row = new QHBoxLayout;
            row->addWidget(box);
            Combo1 = new QComboBox(open_tab);
            Combo1->setObjectName(QStringLiteral("Combo1"));
            // Digit counts offered: 2, 3 or 4; line_filters reads the chosen text.
            Combo1->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
            row->addWidget(Combo1);
            row->addWidget(new QLabel(QStringLiteral("digits."), open_tab));
            row->addStretch();
            open_layout->addLayout(row);
        } else if (i == 4) {
            auto* row = new QHBoxLayout;
            row->addWidget(box);
            Text1 = new QLineEdit(open_tab);
            Text1->setObjectName(QStringLiteral("Text1"));
            row->addWidget(Text1);
            open_layout->addLayout(row);
        } else {
            open_layout->addWidget(box);
        }
    }
    Check1[0]->setChecked(true);
    SSTab1->addTab(open_tab, QStringLiteral("File Open Filter Options:"));

    auto* filter_tab = new QWidget;
    auto* filter_layout = new QVBoxLayout(filter_tab);
    filter_frame = new QGroupBox(QStringLiteral("Filter Options (selected cells):"), filter_tab);
    auto* frame = new QVBoxLayout(filter_frame);
    auto* replace_row = new QHBoxLayout;
    const char* options[] = {"Replace String:", "Convert Selection To Lower Case",
                             "Convert Selection To Upper Case"};
    for (int i = 0; i <= 2; ++i) {
        auto* option = new QRadioButton(QLatin1String(options[i]), filter_frame);
        option->setObjectName(QStringLiteral("Option5(%1)").arg(i));
        // The three options exclude one another, so one filter action is chosen at a time for
        // Apply.
        option->setAutoExclusive(true);
        Option5.set(i, option);
    }
    replace_row->addWidget(Option5[0]);
    Text10 = new QLineEdit(filter_frame);
    Text10->setObjectName(QStringLiteral("Text10"));
    replace_row->addWidget(Text10);
    replace_row->addWidget(new QLabel(QStringLiteral("by:"), filter_frame));
    Text11 = new QLineEdit(filter_frame);
    Text11->setObjectName(QStringLiteral("Text11"));
    replace_row->addWidget(Text11);
    frame->addLayout(replace_row);
    frame->addWidget(Option5[1]);
    frame->addWidget(Option5[2]);
    Command3 = new QPushButton(QStringLiteral("Apply"), filter_frame);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    frame->addWidget(Command3, 0, Qt::AlignLeft);
    filter_layout->addWidget(filter_frame);
    SSTab1->addTab(filter_tab, QStringLiteral("Filters:"));
    // The third tab holds an empty page.
    SSTab1->addTab(new QWidget, QStringLiteral("N/A"));
}

void frm_csvimport::Form_Load() {
    // The stored placement, where it lies on the screen.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->geometry()
                             : QRect(0, 0, 1920, 1080);
    // The fallbacks end in "x" and so never parse as numbers; a missing setting therefore comes
    // back as -1 and leaves the default in place.
    auto setting = [](const char* name, const char* fallback) {
        const QString text = basRegistry::get_setting(QLatin1String(name), QLatin1String(fallback),
                                                      kCsvimportSection);
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? value : -1.0;
    };
    const double left = setting("csvleft", "100x");
    const double top = setting("csvtop", "100x");
    const double width = setting("csvwidth", "11640x");
    const double height = setting("csvheight", "8100x");
    // The screen size in twips at 15 per pixel; on a 1920 px screen a stored left is kept only
    // when it is above 0 and below 28800 - 1000 = 27800.
    const int screen_w = screen.width() * 15;
    const int screen_h = screen.height() * 15;
    QRect g(twips_to_px(100), twips_to_px(100), twips_to_px(11640), twips_to_px(8100));
    if (left > 0 && left < screen_w - 1000) g.moveLeft(twips_to_px(static_cast<int>(left)));
    if (top > 0 && top < screen_h - 1000) g.moveTop(twips_to_px(static_cast<int>(top)));
    // A stored width or height of 1000 twips or less is ignored and the default size is kept.
    if (width > 1000) g.setWidth(twips_to_px(static_cast<int>(width)));
    if (height > 1000) g.setHeight(twips_to_px(static_cast<int>(height)));
    // The stored left and top are the frame's place (its title bar), the
    // width and height the client area's; the whole window stays on the
    // screen.
    resize(g.size());
    move(g.topLeft());
    platform::fit_on_screen(this);

    trunkgrid->setRows(100);
    trunkgrid->setCols(10);
    // Header row 0 numbers columns 1 to 9; column 0 is left for the row numbers written below.
    for (int c = 1; c < trunkgrid->Cols(); ++c) {
        trunkgrid->setColAlignment(c, 1);
        trunkgrid->setTextMatrix(0, c, QString::number(c));
        trunkgrid->setColWidth(c, 1600);
    }
    for (int r = 1; r < trunkgrid->Rows(); ++r)
        trunkgrid->setTextMatrix(r, 0, QString::number(r));
    // Comma counts offered for splitting text: 2 to 26, none chosen, which split_text_line treats
    // as its default.
    for (int i = 2; i <= 26; ++i)
        Combo2->addItem(QString::number(i));
    Combo2->setCurrentIndex(-1);
    cmdialog1->Flags = 4102;
    Timer1->setEnabled(true);
}

void frm_csvimport::Form_QueryUnload() {
    // The save runs once, however many close requests arrive.
    if (stored_) return;
    stored_ = true;
    // The frame's place, as the load puts it back; the client area's size.
    const QRect g = geometry();
    // Stored in twips at 15 per pixel, the same scale Form_Load divides by; the size comes from
    // geometry(), the client area.
    basRegistry::save_setting(QStringLiteral("csvleft"), QString::number(pos().x() * 15),
                              kCsvimportSection);
    basRegistry::save_setting(QStringLiteral("csvtop"), QString::number(pos().y() * 15),
                              kCsvimportSection);
    basRegistry::save_setting(QStringLiteral("csvwidth"), QString::number(g.width() * 15),
                              kCsvimportSection);
    basRegistry::save_setting(QStringLiteral("csvheight"), QString::number(g.height() * 15),
                              kCsvimportSection);
    // Resets the clipboard list and selectors once the placement is stored.
    cleardata();
}

void frm_csvimport::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    QWidget::closeEvent(e);
}

void frm_csvimport::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    align_combos();
}

// --- loading ------------------------------------------------------------------------

void frm_csvimport::reset_grids(int cols, int rows) {
    // Both grids always get the same shape, so tempgrid matches trunkgrid cell for cell.
    for (FlexGrid* g : {trunkgrid, tempgrid}) {
        g->Clear();
        g->setCols(cols);
        g->setRows(rows);
    }
}

void frm_csvimport::cleardata() {
    List3->clear();
    for (int k = 0; k <= kLastSelector; ++k)
        if (QComboBox* combo = Combo4[k]) {
            // Blocks the selector's signal, so resetting it does not run Combo4_Click and rewrite
            // the column header.
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(-1);
        }
}

void frm_csvimport::vul_eerstecol() {
    // Renumbers every row; row 0, the header row, gets "0".
    for (int r = 0; r < trunkgrid->Rows(); ++r)
        trunkgrid->setTextMatrix(r, 0, QString::number(r));
}

csv_mapper::LineFilters frm_csvimport::line_filters() const {
    csv_mapper::LineFilters f;
    f.need_comma = Check1[0]->isChecked();
    f.need_frequency = Check1[1]->isChecked();
    f.need_digits = Check1[2]->isChecked();
    // An empty or unreadable digit choice reads as 0, so the count never drops below 2.
    f.digits = std::max(2, Combo1->currentText().toInt());
    f.need_dash = Check1[3]->isChecked();
    f.need_text = Check1[4]->isChecked();
    f.text = Text1->text();
    return f;
}

void frm_csvimport::mnu_open_Click() {
    cmdialog1->FileName.clear();
    cmdialog1->Filter =
        QStringLiteral("CSV Files|*.csv|Text Files|*.txt|Velk536 Files|*.536|Velk996 Files|*.996|"
                       "ICOM PCR files|*.mch|All Files|*.*");
    cmdialog1->FilterIndex = 1;
    cmdialog1->ShowOpen();
    // A cancelled dialog or a blank name leaves the grid untouched.
    if (cmdialog1->CancelError || cmdialog1->FileName.isEmpty()) return;
    load_file(cmdialog1->FileName);
}

void frm_csvimport::load_file(const QString& path) {
    // Refused or unreadable files leave the grid as it was.
    QFile file(path);
    // Checks the size on disk before reading, so a file that is too big is refused without being
    // loaded.
    if (QFileInfo(path).size() > csv_mapper::kMaxFileBytes) {
        csv_mapper::FileLoad refused;
        refused.outcome = csv_mapper::Outcome::FileTooBig;
        platform::msgbox(csv_mapper::message(refused), platform::kMsgExclamation);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        platform::msgbox(QStringLiteral("The file could not be read: ") + path,
                         platform::kMsgExclamation);
        return;
    }
    // Reads one byte past the limit, so data beyond the limit still reaches read_file_bytes
    // instead of being cut off silently.
    const QByteArray bytes = file.read(csv_mapper::kMaxFileBytes + 1);
    const csv_mapper::FileLoad load = csv_mapper::read_file_bytes(bytes, line_filters());
    // Only Loaded and TooManyLines go on to fill the grid; any other outcome shows its message and
    // keeps the grid as it was.
    const bool refused = load.outcome != csv_mapper::Outcome::Loaded &&
                         load.outcome != csv_mapper::Outcome::TooManyLines;
    if (refused) {
        platform::msgbox(csv_mapper::message(load), platform::kMsgExclamation);
        return;
    }
    // Too many lines is only noted, without the warning icon; the lines that were read are still
    // shown.
    if (load.outcome == csv_mapper::Outcome::TooManyLines)
        platform::msgbox(csv_mapper::message(load));

    Text7->hide();
    reset_grids(10, 100);
    cleardata();
    for (int r = 1; r <= 99; ++r)
        trunkgrid->setTextMatrix(r, 0, QString::number(r));

    // Hidden with drawing off while it fills, so the grid repaints once.
    trunkgrid->hide();
    trunkgrid->setRedraw(false);
    const int n = static_cast<int>(load.rows.size());
    accepted_ = n;
    // Leaves ten spare rows; example: 50 lines give a grid of 60 rows.
    if (n > 0) trunkgrid->setRows(10 + n);
    // The column count only grows; a load with 12 fields needs 13 columns, the row numbers
    // included.
    trunkgrid->setCols(std::max(trunkgrid->Cols(), load.fields + 1));
    CellCuts cuts;
    for (int i = 0; i < n; ++i) {
        const QStringList& cells = load.rows[static_cast<std::size_t>(i)];
        for (int k = 0; k < cells.size(); ++k)
            cuts.put(trunkgrid, i + 2, k + 1, cells[k]);
    }
    vul_eerstecol();
    trunkgrid->setRedraw(true);
    trunkgrid->show();
    // Cleared again right before guessing, so no selector from the previous content survives into
    // auto_filter.
    cleardata();
    auto_filter();
    StatusBar1->Panels(1).setText(
        load.dropped_high > 0
            ? QStringLiteral("Dropped characters above 127: %1").arg(load.dropped_high)
            : QString());
    // Any note about cut cells comes last, after the grid is visible.
    cuts.report();
}

void frm_csvimport::auto_filter() {
    for (int col = 1; col < trunkgrid->Cols(); ++col) {
        QStringList cells;
        // Each column's guess uses at most the first 20 rows below the header.
        for (int row = 1; row <= 20 && row < trunkgrid->Rows(); ++row)
            cells << trunkgrid->TextMatrix(row, col);
        const int target = csv_mapper::guess_target(cells);
        if (target < 0) continue;
        // Column c is served by selector c - 1; a column with no selector stops all further
        // guessing.
        QComboBox* selector = Combo4[col - 1];
        if (!selector) return; // past the last selector the guess ends
        // Signals are not blocked here, so a guess also writes the target name into the column
        // header through Combo4_Click.
        selector->setCurrentIndex(target);
    }
}

void frm_csvimport::Combo4_Click(int index) {
    QComboBox* combo = Combo4[index];
    if (!combo || combo->currentIndex() < 0) return;
    // Writes the header only for a column the grid has; a selector past the last column changes
    // nothing.
    if (index + 1 < trunkgrid->Cols()) trunkgrid->setTextMatrix(0, index + 1, combo->currentText());
}

void frm_csvimport::fil_new_Click() {
    Text7->hide();
    // A blank 5 by 5 grid; headers and row numbers are not written.
    reset_grids(5, 5);
    cleardata();
}

void frm_csvimport::mnu_exit_Click() {
    close();
}

// --- clipboard import ---------------------------------------------------------------------

void frm_csvimport::mnu_newclipie_Click() {
    Command6_Click();
}

void frm_csvimport::Command6_Click() {
    Command3->setEnabled(true);
    List3->clear();
    // Restarts the text splitter at the first row.
    splitter_row_ = 0;
    Text7->hide();
    // One extra column and one extra row for the row numbers and the header.
    reset_grids(csv_mapper::kClipboardFields + 1, csv_mapper::kClipboardRows + 1);
    for (int c = 1; c <= csv_mapper::kClipboardFields; ++c) {
        trunkgrid->setColAlignment(c, 1);
        trunkgrid->setTextMatrix(0, c, QString::number(c));
        trunkgrid->setColWidth(c, 1000);
    }
    trunkgrid->setColWidth(0, 1000);

    const csv_mapper::ClipboardLoad load = csv_mapper::read_clipboard(platform::clipboard_text());
    List3->addItems(load.lines);
    // Example: 300 clipboard lines with a row limit of 200 fill rows 1 to 200, though List3 still
    // gets all 300 lines.
    const int rows = std::min(static_cast<int>(load.lines.size()), csv_mapper::kClipboardRows);
    trunkgrid->setRedraw(false);
    CellCuts cuts;
    for (int k = 0; k < rows; ++k) {
        // Fields are split on commas alone; fields past kClipboardFields are dropped, and data
        // starts in row 1, unlike a file load.
        const QStringList fields = load.lines[k].split(u',');
        const int cols = std::min(static_cast<int>(fields.size()), csv_mapper::kClipboardFields);
        for (int j = 0; j < cols; ++j)
            cuts.put(trunkgrid, k + 1, j + 1, fields[j]);
    }
    trunkgrid->setRedraw(true);
    const QString note = csv_mapper::message(load);
    if (!note.isEmpty()) platform::msgbox(note);
    cuts.report();
}

void frm_csvimport::split_text_line(const QString& text) {
    // A single space is skipped without a row.
    if (text == QLatin1String(" ")) return;
    // A chosen count of n gives n - 1 commas; example: "5" gives 4. With nothing chosen, 1 is
    // used.
    const int commas = Combo2->currentIndex() >= 0 ? Combo2->currentText().toInt() - 1 : 1;
    const QStringList cells = csv_mapper::split_text_cells(text, commas);
    QString collapsed = text;
    // Repeats until no double space is left, so a run such as four spaces becomes one.
    while (collapsed.contains(QLatin1String("  ")))
        collapsed.replace(QLatin1String("  "), QLatin1String(" "));
    List1->addItem(collapsed);
    ++splitter_row_;
    // Keeps a spare row below the last filled one; example: with 10 rows, row 9 grows the grid to
    // 11.
    if (splitter_row_ >= trunkgrid->Rows() - 1) trunkgrid->setRows(splitter_row_ + 2);
    // Columns grow to fit the cells, never past kMaxFields data columns; cells beyond that are not
    // written.
    if (cells.size() + 1 > trunkgrid->Cols())
        trunkgrid->setCols(
            std::min(static_cast<int>(cells.size()) + 1, csv_mapper::kMaxFields + 1));
    for (int j = 0; j < cells.size() && j + 1 < trunkgrid->Cols(); ++j)
        trunkgrid->setTextMatrix(splitter_row_, j + 1, cells[j]);
    vul_eerstecol();
}

// --- saving --------------------------------------------------------------------------------

void frm_csvimport::mnu_csv_Click() {
    cmdialog1->FileName.clear();
    cmdialog1->Filter = QStringLiteral("CSV Files|*.csv");
    cmdialog1->FilterIndex = 1;
    cmdialog1->ShowSave();
    if (cmdialog1->CancelError || cmdialog1->FileName.isEmpty()) return;
    save_file(cmdialog1->FileName);
}

bool frm_csvimport::save_file(const QString& chosen) {
    // Commits an open edit first, so the typed text is in the file.
    if (Text7->isVisible()) commit_editor(editor_row_, editor_col_);
    // The file written is the one save_name derives from the chosen name.
    const QString path = csv_mapper::save_name(chosen);
    QStringList lines{QLatin1String(csv_mapper::kSaveHeader)};
    // Every row after the header row is written, empty rows included, with column 0's row numbers
    // as the first field.
    for (int r = 1; r < trunkgrid->Rows(); ++r) {
        QString line;
        // A cell holding a comma, a quote or a line end is quoted, so that
        // the file reads back cell for cell.
        for (int c = 0; c < trunkgrid->Cols(); ++c)
            line += gridedit::csv_cell(trunkgrid->TextMatrix(r, c)) + u',';
        lines << line;
    }
    // A failed write is reported and returns false; the grid stays as it is.
    if (platform::write_lines(path, lines)) return true;
    platform::msgbox(QStringLiteral("The file could not be written: ") + path,
                     platform::kMsgExclamation);
    return false;
}

/*
 * Shows the results of one duplicate or lockout search, chosen by g_find_mode, in a fixed-size
 * modeless window held by g_find_enh. show_window closes any earlier window and builds a new one.
 * Form_Load copies the mode, lays out the result columns and starts a 200 ms timer. The timer's
 * single tick runs the matching finder from the find namespace, which fills this window's lists.
 * For mode 8 the tick then swaps the delete and select-dups buttons for unlock and select-all.
 * Done sets g_find_cancelled and closes the window, which deletes itself on close.
 */
#include "tools/frm_find_enh.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/pacing.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/wait_pointers.h"
#include "tools/find.h"
#include "tools/find_rows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

using platform::twips_to_px;

namespace {

// Turns null once the window is deleted on close, so loaded() then returns null.
QPointer<frm_find_enh> g_find_enh;

// The window's client area in twips.
constexpr int kWidth = 11415;
constexpr int kHeight = 8280;
// Controls the user never sees sit to the right of the client area.
constexpr int kOffScreen = kWidth + 600;

// Button row and the two button places the review takes over.
constexpr int kButtonTop = 7320;
constexpr int kButtonHeight = 495;
constexpr int kButtonWidth = 1815;
// rearrange_for_review places Unlock and Select All wherever these two buttons ended up after
// fit_button_row, not at these design values.
constexpr int kDeleteLeft = 2040;
constexpr int kSelectDupsLeft = 3960;

void find_enh_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// The shown buttons of the bottom row, left to right, each at least as wide
// as its caption needs (the font may be wider than the design's), moved
// right where the one before grew; "Done" keeps its find_enh_place at the right.
void fit_button_row(const std::vector<QPushButton*>& row) {
    std::vector<QPushButton*> shown;
    for (QPushButton* b : row)
        if (!b->isHidden()) shown.push_back(b);
    std::sort(shown.begin(), shown.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    // Example in pixels: buttons at x 8 and 136, each 121 wide. If the first needs 140, it grows
    // to 140 and next_left becomes 8 + 140 + 2 = 150, so the second moves from 136 to 150.
    int next_left = 0;
    for (QPushButton* b : shown) {
        const int width = std::max(b->width(), b->sizeHint().width());
        b->setGeometry(std::max(b->x(), next_left), b->y(), width, b->height());
        next_left = b->x() + width + 2;
    }
}

} // namespace

void frm_find_enh::show_window() {
    // The old window goes with its search: hidden now, freed by the main
    // loop, so a search pumping events below this handler never loses it.
    if (g_find_enh) g_find_enh->close();
    g_find_enh = new frm_find_enh;
    g_find_enh->Form_Load();
    g_find_enh->show();
    g_find_enh->raise();
}

frm_find_enh* frm_find_enh::loaded() {
    return g_find_enh;
}

frm_find_enh::frm_find_enh(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_find_enh"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Enhanced Find:"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips_to_px(kWidth), twips_to_px(kHeight));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    create_controls();
}

frm_find_enh::~frm_find_enh() = default;

void frm_find_enh::create_controls() {
    auto button = [this](const char* name, const char* caption, int left, int top) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        find_enh_place(b, left, top, kButtonWidth, kButtonHeight);
        return b;
    };

    Label1 = new QLabel(QStringLiteral("Search Results:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    find_enh_place(Label1, 120, 120, 3000, 255);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Leaves a 120-twip margin on each side of the client area.
    find_enh_place(ListView1, 120, 420, kWidth - 240, 6240);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);
    find_enh_place(ProgressBar1, 120, 6780, kWidth - 240, 255);

    Command2 = button("Command2", "Copy To Clipboard", 120, kButtonTop);
    Command3 = button("Command3", "Delete Selected Channels", kDeleteLeft, kButtonTop);
    Command6 = button("Command6", "Select Dups", kSelectDupsLeft, kButtonTop);
    Command7 = button("Command7", "UnSelect All", 5880, kButtonTop);
    Command9 = button("Command9", "Select All", 7800, kButtonTop);
    // Select All and Unlock start hidden, so fit_button_row skips them. They show only in review
    // mode, with their design width.
    Command9->setVisible(false);
    Command8 = button("Command8", "Unlock Selected Channels", 7800, kButtonTop);
    Command8->setVisible(false);
    Command4 = button("Command4", "Done", kWidth - 120 - kButtonWidth, kButtonTop);
    // The row is fitted once here, before any review swap.
    fit_button_row({Command2, Command3, Command6, Command7, Command9, Command8, Command4});

    // Off-screen: the commands no user reaches, kept for the finders they run.
    Command1 = button("Command1", "Command1", kOffScreen, 120);
    Command5 = button("Command5", "Command5", kOffScreen, 720);
    Command5->setVisible(false);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    find_enh_place(Text1, kOffScreen, 1320, 1815, 315);
    Command10 = button("Command10", "Command10", kOffScreen, 1740);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    find_enh_place(List1, kOffScreen, 2340, 2400, 1800);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    find_enh_place(Label2, kOffScreen, 4260, 2400, 255);
    ListView2 = new QTreeWidget(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setRootIsDecorated(false);
    find_enh_place(ListView2, kOffScreen, 4620, 3600, 1800);
    const char* options[] = {"Active Bank", "All Banks"};
    // Neither radio button is checked here.
    for (int i = 0; i <= 1; ++i) {
        auto* option = new QRadioButton(QLatin1String(options[i]), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        find_enh_place(option, kOffScreen, 6540 + i * 300, 1815, 255);
        Option1.set(i, option);
    }

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    Timer1 = new platform::Timer(this);
    Timer1->setEnabled(false);
    Timer1->on_timer = [this] { Timer1_Timer(); };
}

void frm_find_enh::add_result_columns() {
    struct Column {
        const char* caption;
        double width;
    };
    // In add_result_columns a width fraction of 0 hides its column. Subtone therefore hides
    // without subtone support, and Key hides in both layouts.
    const double subtone = g_has_subtone ? 0.08 : 0;
    const std::vector<Column> grid_layout = {{"#", 0.08},
                                             {"Data:", 0.14},
                                             {"Subtone:", subtone},
                                             {"Alpha Tag:", 0.25},
                                             {"Bank# / Bankname:", 0.2},
                                             {"Channel:", 0.1},
                                             {"Key:", 0}};
    const std::vector<Column> systems_layout = {
        {"#", 0.08},           {"Data:", 0.14},
        {"Subtone:", subtone}, {"Alpha Tag:", 0.25},
        {"System:", 0.25},     {g_model_code == 245 ? "Department:" : "Group:", 0.25},
        {"Channel:", 0},       {"Key:", 0}};
    const std::vector<Column>& columns = g_systems_mode ? systems_layout : grid_layout;
    const int w = ListView1->width();
    QStringList captions;
    for (const Column& c : columns)
        captions << QLatin1String(c.caption);
    // Removes any earlier rows before the header is replaced.
    ListView1->clear();
    ListView1->setColumnCount(captions.size());
    ListView1->setHeaderLabels(captions);
    // Widths are fractions of ListView1's pixel width. At 745 px, "Alpha Tag:" at 0.25 gets 186
    // px.
    for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
        const int px = static_cast<int>(columns[k].width * w);
        ListView1->setColumnWidth(k, px);
        ListView1->setColumnHidden(k, px == 0);
    }
    // Both ListView2 columns get 40% of its width.
    ListView2->setColumnCount(2);
    ListView2->setHeaderLabels({QStringLiteral("data"), QStringLiteral("key")});
    for (int k = 0; k <= 1; ++k)
        ListView2->setColumnWidth(k, static_cast<int>(0.4 * ListView2->width()));
}

void frm_find_enh::Form_Load() {
    // Cleared at load. In this file only Done sets it again.
    g_find_cancelled = false;
    // The mode is copied once, so a later change to g_find_mode does not affect this window.
    mode_ = g_find_mode;
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    algmeen::set_topmost(this, -1);
    add_result_columns();
    // The title shows the mode number until a result row is clicked.
    setWindowTitle(QStringLiteral("Find: ") + QString::number(mode_));
    repaint();
    Timer1->setInterval(200);
    // The finder runs from the timer tick, not from show_window.
    Timer1->setEnabled(true);
}

void frm_find_enh::Timer1_Timer() {
    // Disabled first, so each started timer runs the finder once.
    Timer1->setEnabled(false);
    // self turns null if the window is deleted while run_finder runs, and the review rearrange is
    // then skipped.
    QPointer<frm_find_enh> self(this);
    run_finder();
    if (self && mode_ == 8) rearrange_for_review();
}

void frm_find_enh::run_finder() {
    const bool tree_245 = g_model_code == 245;
    switch (mode_) {
    case 15:
    case 16:
    case 17:
    case 18: {
        // The busy pointer is set on this window only for modes 15 and 16; 17 and 18 pass no
        // window.
        const bool busy_window = mode_ <= 16;
        platform::BusyPointer busy(busy_window ? this : nullptr);
        // Mode 16 passes (1, 0), mode 17 passes (0, -1) and mode 18 passes (1, -1).
        find::find_dups_sorted(*this, mode_ == 16 || mode_ == 18 ? 1 : 0, mode_ >= 17 ? -1 : 0);
        break;
    }
    // In the pairwise search the first argument is 0 for modes 1 and 5 and 2 for modes 3 and 7.
    // The second argument is 1 for modes 5 and 7.
    case 1:
        find::find_dups_pairwise(*this, 0, 0);
        break;
    case 5:
        find::find_dups_pairwise(*this, 0, 1);
        break;
    case 3:
        find::find_dups_pairwise(*this, 2, 0);
        break;
    case 7:
        find::find_dups_pairwise(*this, 2, 1);
        break;
    case 2:
        find::find_dup_talkgroups(*this, 1, 0);
        break;
    case 6:
        find::find_dup_talkgroups(*this, 1, 1);
        break;
    case 8:
        find::review_lockouts(*this, 2, 1);
        break;
    // Modes 10 and 11 need a current system above 0; otherwise the lists stay empty.
    case 10:
        if (g_cur_system > 0) find::find_dups_tree(*this, g_cur_system, 0, -1);
        break;
    case 11:
        if (g_cur_system > 0) find::find_dups_tree(*this, g_cur_system, 0, 0);
        break;
    // Modes 12 and 13 pass -1 as the system. Model 245 uses the sorted variant instead.
    case 12:
        if (tree_245)
            find::find_dups_tree_sorted(*this, -1, 0, -1, -1);
        else
            find::find_dups_tree(*this, -1, 0, -1);
        break;
    case 13:
        if (tree_245)
            find::find_dups_tree_sorted(*this, -1, 0, 0, 0);
        else
            find::find_dups_tree(*this, -1, 0, 0);
        break;
    // Any other mode number runs no finder and leaves the lists empty.
    default:
        break;
    }
}

void frm_find_enh::rearrange_for_review() {
    Command6->setVisible(false);
    Label1->setText(QStringLiteral("Review LockOut Data:"));
    Command3->setVisible(false);
    // Command3 and Command6 still hold their fitted x values after being hidden, and those values
    // are used here.
    Command8->move(Command3->x(), Command8->y()); // the places the row has now
    Command8->setVisible(true);
    Command9->move(Command6->x(), Command9->y());
    Command9->setVisible(true);
}

// Makes the same call as mode 18, but without a busy pointer.
void frm_find_enh::Command1_Click() {
    find::find_dups_sorted(*this, 1, -1);
}

// Clears ListView1 before running mode 1's pairwise search.
void frm_find_enh::Command5_Click() {
    find::clear_results(ListView1);
    find::find_dups_pairwise(*this, 0, 0);
}

void frm_find_enh::Command10_Click() {
    find::list_text_hits(*this, Text1->text());
}

void frm_find_enh::Command4_Click() {
    g_find_cancelled = true;
    unsetCursor();
    // main_window may return null, in which case only this window's cursor is reset.
    if (QWidget* main = find::main_window()) main->unsetCursor();
    close();
}

void frm_find_enh::ListView1_Click() {
    // The title takes the text stored under Qt::UserRole in column 0 of the clicked row.
    if (QTreeWidgetItem* item = ListView1->currentItem())
        setWindowTitle(item->data(0, Qt::UserRole).toString());
}

void frm_find_enh::List1_Click() {
    if (QListWidgetItem* item = List1->currentItem())
        Label2->setText(item->data(Qt::UserRole).toString());
}

// Closing is always accepted. With WA_DeleteOnClose set in the constructor, the window is then
// deleted and g_find_enh becomes null.
void frm_find_enh::closeEvent(QCloseEvent* e) {
    e->accept();
}

/*
 * Edits one grid of Tetra GSSI entries, each an identity, a monitor value and a name, and moves it
 * between the receiver, list files and the grid. The rebent buttons dispatch by index to reads,
 * sends, deletes and file work, each ignored while the port is busy. Before a send or a save,
 * entry_problems checks every row in use with the same gssi_list rules that Open applies to file
 * records, so nothing a file or the receiver would refuse leaves the grid. Rows count from 1 in
 * the grid but are shown and reported as entries from 0. Any reference the shared grid engine
 * keeps to the grid in g_current_grid is cleared on unload and on destruction.
 */
#include "receiver/frm_gssi_editor.h"

#include "core/bas_registry.h"
#include "core/document_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/file_dialog.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "platform/twips.h"
#include "receiver/gssi_list.h"
#include "receiver/table_link.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kGsiFileType = 24;
// Grid columns of an entry's identity, monitor value and name; column 0 shows the entry index.
constexpr int kIdCol = 1;
constexpr int kMonitorCol = 2;
constexpr int kNameCol = 3;

// The problems of a list's rows, one a line ("Entry 3: the GSSI ..."), at
// most ten and a count of the rest.
QString listed(const QStringList& problems) {
    // With 13 problems the text is ten lines followed by "... and 3 more.".
    constexpr int kShown = 10;
    QString text = problems.mid(0, kShown).join(QLatin1Char('\n'));
    if (problems.size() > kShown)
        text += QStringLiteral("\n... and ") + QString::number(problems.size() - kShown) +
                QStringLiteral(" more.");
    return text;
}
} // namespace

frm_gssi_editor::frm_gssi_editor(QWidget* parent) : TableWindow(200, QStringLiteral("\r"), parent) {
    setObjectName(QStringLiteral("frm_gssi_editor"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Picture2"));
    toolbar->setMinimumHeight(platform::twips_to_px(480));
    layout->addWidget(toolbar);

    picprev = new QWidget(this);
    picnext = new QWidget(this);
    // One-pixel widgets before and after the grid take Tab focus, so tabbing out of the grid lands
    // on them; their events pass through eventFilter.
    for (QWidget* trap : {picprev, picnext}) {
        trap->setFocusPolicy(Qt::TabFocus);
        trap->setFixedSize(1, 1);
        trap->installEventFilter(this);
    }
    grid1 = new FlexGrid(this);
    grid1->setObjectName(QStringLiteral("grid1"));
    layout->addWidget(picprev);
    layout->addWidget(grid1, 1);
    layout->addWidget(picnext);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture3"));
    panel->setStyleSheet(QStringLiteral("#Picture3 { background: white; }"));
    auto* panel_grid = new QGridLayout(panel);
    const char* captions[9] = {
        "Read GSSI list from DV", "Send GSSI list to DV",  "Open File",
        "Save File As",           "Read FAV list from DV", "Delete GSSI list DV1",
        "Delete FAV list DV1",    "Send FAV list to DV",   "Start GSSI screen"};
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), panel);
        // Buttons take no focus, so a click leaves keyboard focus in the grid or the cell editor.
        button->setFocusPolicy(Qt::NoFocus);
        rebent.set(i, button);
        // Three buttons a row: index 5 goes to row 1, column 2.
        panel_grid->addWidget(button, i / 3, i % 3);
        connect(button, &QPushButton::clicked, this, [this, i] { rebent_Click(i); });
    }
    panel_grid->addWidget(new QLabel(QStringLiteral("USB:"), panel), 3, 0);
    panel_grid->addWidget(Combo4, 3, 1);
    Command1 = new QPushButton(QStringLiteral("Ok"), panel);
    Command2 = new QPushButton(QStringLiteral("Cancel"), panel);
    Command3 = new QPushButton(QStringLiteral("test data"), panel);
    // Hidden; when clicked it fills every entry with sample values.
    Command3->hide();
    for (QPushButton* b : {Command1, Command2})
        b->setFocusPolicy(Qt::NoFocus);
    panel_grid->addWidget(Command1, 4, 1);
    panel_grid->addWidget(Command2, 4, 2);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    layout->addWidget(panel);

    // Three hidden boxes keep the tune values restored in Form_Load and stored in
    // Form_QueryUnload.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setMaxLength(12);
        box->hide();
        Text2.set(i, box);
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    Text1->hide();

    build_menus();
    build_toolbar();
    watch_failures();
    Form_Load();
}

frm_gssi_editor::~frm_gssi_editor() {
    // The grid engine must not go on naming a grid that is gone.
    if (g_current_grid == grid1) g_current_grid = nullptr;
}

void frm_gssi_editor::show_modal() {
    // The window lives on this stack frame only, so it is destroyed when show_modal returns.
    frm_gssi_editor window;
    platform::show_modal(&window);
}

void frm_gssi_editor::Form_Load() {
    set_focus_traps(false, 1);
    setup_grid(0);
    vulgrid(0);
    for (int i = 0; i < 3; ++i)
        Text2[i]->setText(basRegistry::get_setting(QStringLiteral("tune_dv") + QString::number(i),
                                                   QString(), QStringLiteral("tune gssi")));
}

void frm_gssi_editor::setup_grid(int mode) {
    // Only mode 0 has a layout; any other value leaves the grid untouched.
    if (mode != 0) return;
    setWindowTitle(QStringLiteral("AOR GSSI Fav editor"));
    // A window narrower than 500 pixels is widened to 560; a wider one keeps its width.
    resize(width() < 500 ? 560 : width(), platform::twips_to_px(10000));
    // One header row plus kRows entries.
    grid1->setRows(gssi_list::kRows + 1);
    grid1->setCols(4);
    const char* captions[4] = {"Index", "GSSI:", "Modulation:", "Name:"};
    // "Modulation:" needs a little over 1000 twips in the grid's font.
    const int widths[4] = {500, 1500, 1200, 2500};
    for (int c = 0; c < 4; ++c) {
        grid1->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
        grid1->setColWidth(c, widths[c]);
        grid1->setColAlignment(c, c == 0 ? flexAlignCenterCenter : flexAlignLeftCenter);
    }
    grid1->setRowHeight(0, 300);
    for (int r = 1; r <= gssi_list::kRows; ++r)
        grid1->setTextMatrix(r, 0, QString::number(r - 1));
    gridedit::recolor_rows(grid1, 0, 0);
}

// Does nothing; Form_Load still calls it after setup_grid.
void frm_gssi_editor::vulgrid(int) {}

bool frm_gssi_editor::in_use(int row) const {
    // An identity cell with any text, even spaces, puts the row in use.
    return !grid1->TextMatrix(row, kIdCol).isEmpty();
}

void frm_gssi_editor::fill_monitors() {
    // Only rows in use with an empty monitor cell get "1"; an existing value is kept for the
    // checks to judge.
    for (int r = 1; r <= gssi_list::kRows; ++r)
        if (in_use(r) && grid1->TextMatrix(r, kMonitorCol).isEmpty())
            grid1->setTextMatrix(r, kMonitorCol, QStringLiteral("1"));
}

void frm_gssi_editor::rebent_Click(int index) {
    // Clicks while an exchange is under way are ignored.
    if (SComm1->busy()) return;
    // The words of the last command give way to what the editor holds.
    show_holding();
    switch (index) {
    case 0:
        read_list(false);
        break;
    case 1:
        send_gssi();
        break;
    case 2:
        open_file();
        break;
    case 3:
        save_file();
        break;
    case 4:
        read_list(true);
        break;
    case 5:
        delete_list(false);
        break;
    case 6:
        delete_list(true);
        break;
    case 7:
        send_favourites();
        break;
    case 8:
        start_gssi_screen();
        break;
    default:
        break;
    }
}

QStringList frm_gssi_editor::entry_problems(int last, bool names) const {
    QStringList problems;
    // For each row the identity is checked first, then the monitor, then the name, and only the
    // first problem found is reported.
    for (int r = 1; r <= last; ++r) {
        if (!in_use(r)) continue;
        const QString id = grid1->TextMatrix(r, kIdCol);
        QString problem = gssi_list::id_problem(id);
        // The rule a file's records meet: a value the user typed or pasted
        // that Open would refuse is named here, never sent as something else.
        if (problem.isEmpty())
            problem = gssi_list::monitor_problem(grid1->TextMatrix(r, kMonitorCol));
        if (problem.isEmpty() && names) {
            const QString name = grid1->TextMatrix(r, kNameCol);
            // An empty name goes out as the identity.
            if (!name.isEmpty() && name != QLatin1String(" "))
                problem = gssi_list::name_problem(name.left(12));
        }
        if (!problem.isEmpty())
            problems << QStringLiteral("Entry ") + QString::number(r - 1) + QStringLiteral(": ") +
                            problem + QLatin1Char('.');
    }
    return problems;
}

bool frm_gssi_editor::rows_fit_to_send(bool favourites) {
    const QStringList problems =
        entry_problems(favourites ? gssi_list::kFavouriteRows : gssi_list::kRows, favourites);
    if (problems.isEmpty()) return true;
    setWindowTitle(QStringLiteral("Nothing was sent: some entries cannot go to the receiver."));
    platform::msgbox((favourites ? QStringLiteral("The FAV list was not sent")
                                 : QStringLiteral("The GSSI list was not sent")) +
                         QStringLiteral(": these entries hold values the receiver cannot take "
                                        "as they stand.\n") +
                         listed(problems) +
                         QStringLiteral("\nNothing was sent and the receiver's list is as it "
                                        "was. Mend the entries, then send again."),
                     platform::kMsgExclamation);
    return false;
}

void frm_gssi_editor::delete_list(bool favourites) {
    fill_monitors();
    if (!open_comm()) return;
    const QString question =
        favourites ? QStringLiteral("Please confirm you want to delete all FAV/bookmark data from "
                                    "receiver?")
                   : QStringLiteral("Please confirm you want to delete all GSSI LIST data from "
                                    "receiver?");
    // Only a Yes sends the clearing command; "EX" goes out either way once the port is open.
    if (platform::msgbox(question, platform::kMsgYesNo) == platform::kAnswerYes)
        SComm1->send(favourites ? QStringLiteral("TK FAQ%") : QStringLiteral("TK GSQ%"));
    SComm1->send(QStringLiteral("EX"));
}

void frm_gssi_editor::start_gssi_screen() {
    fill_monitors();
    if (!open_comm()) return;
    // Each of the first two commands is followed by a 100 ms pause before the next.
    SComm1->send_step(QStringLiteral("MD 090"), 100)
        .send_step(QStringLiteral("TK STR"), 100)
        .send_step(QStringLiteral("EX"));
}

void frm_gssi_editor::open_file() {
    fill_monitors();
    const QString path = algmeen::show_file_dialog(algmeen::kDialogOpen, kGsiFileType);
    // A cancelled dialog leaves the grid as it was, and so does a file that cannot be read.
    if (path.isEmpty()) return;
    QStringList lines;
    if (!platform::read_lines(path, lines)) {
        platform::msgbox(QStringLiteral("Could not read ") + path, platform::kMsgExclamation);
        return;
    }
    // The grid is cleared only after the file is read, so skipped records leave empty entries
    // rather than old values.
    gridedit::clear_grid(grid1);
    // The grid now holds the file, not a read from the receiver.
    part_read_.reset();
    show_holding();
    // A record whose values the receiver could not take as they stand is
    // not read: nothing of it could go out in a send.
    QStringList skipped;
    for (const gssi_list::FileRow& r : gssi_list::read_file_lines(lines)) {
        // An empty identity skips the identity check; the name and monitor are checked for every
        // record.
        QString problem = r.id.isEmpty() ? QString() : gssi_list::id_problem(r.id);
        if (problem.isEmpty()) problem = gssi_list::name_problem(r.name.left(12));
        // A send would put any other value on the wire as 1.
        if (problem.isEmpty()) problem = gssi_list::monitor_problem(r.monitor);
        if (!problem.isEmpty()) {
            // Each skipped record is named by r.row + 1 and collected for a single box after the
            // loop.
            skipped << QStringLiteral("Line ") + QString::number(r.row + 1) + QStringLiteral(": ") +
                           problem + QLatin1Char('.');
            continue;
        }
        grid1->setTextMatrix(r.row, kIdCol, r.id);
        grid1->setTextMatrix(r.row, kMonitorCol, r.monitor);
        grid1->setTextMatrix(r.row, kNameCol, r.name);
    }
    if (!skipped.isEmpty())
        platform::msgbox(QStringLiteral("Some lines of ") + path +
                             QStringLiteral(" were not read: they hold values the receiver "
                                            "cannot take as they stand.\n") +
                             listed(skipped) + QStringLiteral("\nTheir entries were left empty."),
                         platform::kMsgExclamation);
}

void frm_gssi_editor::save_file() {
    fill_monitors();
    // A file holding an entry that Open refuses would lose that entry when
    // it is opened again: such entries are named and nothing is written.
    const QStringList problems = entry_problems(gssi_list::kRows, true);
    if (!problems.isEmpty()) {
        platform::msgbox(QStringLiteral("The list was not saved: these entries hold values a list "
                                        "file cannot keep as they stand.\n") +
                             listed(problems) +
                             QStringLiteral("\nNothing was written. Mend the entries, then save "
                                            "again."),
                         platform::kMsgExclamation);
        return;
    }
    const QString path = algmeen::show_file_dialog(algmeen::kDialogSave, kGsiFileType);
    if (path.isEmpty()) return;
    std::vector<gssi_list::FileRow> rows;
    // Only rows in use are written, each with its grid row number, which Open uses as the row to
    // fill.
    for (int r = 1; r <= gssi_list::kRows; ++r)
        if (in_use(r))
            rows.push_back({r, grid1->TextMatrix(r, kIdCol), grid1->TextMatrix(r, kMonitorCol),
                            grid1->TextMatrix(r, kNameCol)});
    if (!platform::write_lines(path, gssi_list::file_lines(rows)))
        platform::msgbox(QStringLiteral("Could not write ") + path, platform::kMsgExclamation);
}

bool frm_gssi_editor::open_comm() {
    if (!open_port()) return false;
    SComm1->take_input();
    return true;
}

void frm_gssi_editor::Command1_Click() {
    // Ok's "EX" is the window's last word to the receiver: a port that will
    // not open keeps nothing from closing.
    if (!SComm1->is_open() && !open_port_quietly()) {
        close();
        return;
    }
    // Pending exchanges are cancelled so "EX" is not queued behind them; the port is closed before
    // the window.
    SComm1->cancel();
    SComm1->send(QStringLiteral("EX"));
    SComm1->close();
    close();
}

void frm_gssi_editor::Command2_Click() {
    close();
}

void frm_gssi_editor::Command3_Click() {
    // Overwrites all kRows entries with identity r, monitor "1" and name "TAG r".
    for (int r = 1; r <= gssi_list::kRows; ++r) {
        grid1->setTextMatrix(r, kIdCol, QString::number(r));
        grid1->setTextMatrix(r, kMonitorCol, QStringLiteral("1"));
        grid1->setTextMatrix(r, kNameCol, QStringLiteral("TAG ") + QString::number(r));
    }
}

void frm_gssi_editor::Form_QueryUnload() {
    for (int i = 0; i < 3; ++i)
        basRegistry::save_setting(QStringLiteral("tune_dv") + QString::number(i), Text2[i]->text(),
                                  QStringLiteral("tune gssi"));
    // Cleared here as well as in the destructor, since the window may close before it is
    // destroyed.
    if (g_current_grid == grid1) g_current_grid = nullptr;
}

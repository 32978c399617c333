/*
 * Lists the search ranges loaded from the search text file in a 250-row grid and, on a
 * double-click, programs the chosen range into search bank 39 of the receiver and starts it.
 * Form_Load fills the grid once. sgrid_DblClick builds one command line from the row's cells and
 * hands it, between the commands around it, to a PacedSteps queue that sends through the control
 * panel's send_com. One window at a time lives behind a guarded pointer. Form_QueryUnload is
 * reached from close, destruction or unload_window but does its work once: it cancels any queued
 * steps and stores the Autoclose choice.
 */
#include "receiver/frm_extender.h"

#include "core/bas_registry.h"
#include "core/fixed_digits.h"
#include "core/search_txt.h"
#include "mainwindow/main_state.h"
#include "panel/frm_vfo_dv1.h"
#include "panel/paced_steps.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using platform::twips_to_px;

namespace {

// QPointer clears this when the window is deleted, as WA_DeleteOnClose does after any close, so
// show_window then builds a fresh window.
QPointer<frm_extender> g_extender;
// Pause given to each paced step of a send, in milliseconds.
constexpr int kPauseMs = 1000;

void extender_send(const QString& command) {
    // With no control panel window open the command is dropped; a queued sequence still runs its
    // steps and shows its final title.
    if (g_vfo_dv1) g_vfo_dv1->send_com(command, QString());
}

} // namespace

void frm_extender::show_window() {
    if (!g_extender) g_extender = new frm_extender;
    g_extender->show();
    g_extender->raise();
}

frm_extender* frm_extender::loaded() {
    return g_extender;
}

void frm_extender::unload_window() {
    // Form_QueryUnload runs before delete so the setting is saved and queued steps are cancelled;
    // the destructor's own call then returns at once on unloaded_.
    if (g_extender) {
        g_extender->Form_QueryUnload();
        delete g_extender.data();
    }
}

frm_extender::frm_extender(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_extender"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Search Range Extender:"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(
        QStringLiteral("frm_extender { background: black; } QLabel, QCheckBox { color: white; }"));
    setAttribute(Qt::WA_StyledBackground);
    steps_ = new PacedSteps(this);
    auto* layout = new QVBoxLayout(this);
    const char* notes[] = {"Search bank 39 is used for the search range extender.",
                           "Modify search.txt in My Documents to customize this table.",
                           "Double click a line to program the selected search in searchbank 39.",
                           "Mode: FM/AM/Tetra/Tetrac/TM/TC"};
    for (int i = 0; i <= 3; ++i) {
        auto* l = new QLabel(QLatin1String(notes[i]), this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        // Double-clicks on the notes reach Label1_DblClick through eventFilter.
        l->installEventFilter(this);
        Label1.set(i, l);
        layout->addWidget(l);
    }
    sgrid = new FlexGrid(this);
    sgrid->setObjectName(QStringLiteral("sgrid"));
    sgrid->DblClick = [this] { sgrid_DblClick(); };
    layout->addWidget(sgrid, 1);
    Check1 = new QCheckBox(QStringLiteral("Autoclose"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(Check1);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    layout->addWidget(Command1);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Hidden until the window itself is double-clicked; it holds the last command line built.
    Text1->hide();
    layout->addWidget(Text1);
    resize(twips_to_px(9500), twips_to_px(7000));
    // Centres on the primary screen; with no screen reported the window keeps its default
    // position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    Form_Load();
}

frm_extender::~frm_extender() {
    Form_QueryUnload();
}

void frm_extender::Form_Load() {
    fill_grid();
    // The default "1x" never equals "1", so without a stored setting Autoclose starts unchecked.
    Check1->setChecked(basRegistry::get_setting(QStringLiteral("vclog1"), QStringLiteral("1x"),
                                                QStringLiteral("vc")) == QLatin1String("1"));
}

QString frm_extender::mode_code(const QString& mode) {
    static const std::pair<const char*, const char*> codes[] = {
        {"FM", "0F0"},     {"AM", "0F1"},      {"SAH", "0F2"},  {"SAL", "0F3"},   {"USB", "0F4"},
        {"LSB", "0F5"},    {"CW", "0F6"},      {"D-CR", "040"}, {"NXDN", "040"},  {"P25", "050"},
        {"P-25", "050"},   {"DPMR", "060"},    {"DMR", "070"},  {"TETRA", "080"}, {"TM", "080"},
        {"TETRAC", "090"}, {"TETRA-C", "090"}, {"TC", "090"},   {"DSTR", "010"},  {"YAES", "020"},
        {"ALIN", "030"}};
    // Exact, case-sensitive match on the first of each pair: "TETRA-C" gives "090", while "fm" or
    // an empty mode gives "000".
    for (const auto& [name, code] : codes)
        if (mode == QLatin1String(name)) return QLatin1String(code);
    return QStringLiteral("000");
}

void frm_extender::open_sdata() {
    algmeen::load_search_txt();
}

void frm_extender::fill_grid() {
    sgrid->setCols(9);
    // Row 0 holds captions and rows 1 to 250 the ranges; column 8 has width 0 and keeps the mode
    // code out of sight for sgrid_DblClick.
    sgrid->setRows(251);
    const int widths[] = {500, 1000, 1000, 700, 700, 2400, 1500, 800, 0};
    const char* captions[] = {"",         "Start",     "End",     "Mode", "Step",
                              "Long Tag", "Short Tag", "Squelch", ""};
    for (int c = 0; c < 9; ++c) {
        sgrid->setColWidth(c, widths[c]);
        sgrid->setColAlignment(c, flexAlignLeftCenter);
        sgrid->setTextMatrix(0, c, QLatin1String(captions[c]));
    }
    // Every cell is blanked before loading, so a row whose range is no longer in the file shows
    // nothing.
    for (int r = 1; r <= 250; ++r) {
        sgrid->setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= 8; ++c)
            sgrid->setTextMatrix(r, c, QString());
    }
    open_sdata();
    for (int r = 1; r <= 250; ++r) {
        // Only rows with a positive start value get the file's first six fields; the mode code is
        // written for every row, and an empty mode becomes "000".
        if (platform::val(g_search_file_ranges[0][r]) > 0)
            for (int c = 1; c <= 6; ++c)
                sgrid->setTextMatrix(r, c, g_search_file_ranges[c - 1][r]);
        sgrid->setTextMatrix(r, 8, mode_code(g_search_file_ranges[2][r]));
    }
}

void frm_extender::sgrid_DblClick() {
    const int r = sgrid->Row();
    // A row without a start frequency is no range: nothing is sent.
    if (r < 1 || platform::val(sgrid->TextMatrix(r, 1)) <= 0) return;
    // While an earlier sequence is still pacing, another double-click is ignored rather than
    // interleaving its commands with the first.
    if (steps_->busy()) return;
    setWindowTitle(QStringLiteral("Sending data to DV1, please wait"));
    // E.g. start 400, end 410, mode code 090 and short tag ABC give "SE39 SL400 SU410 ST<step>
    // MD090 TTABC", with the step from column 4 passed through format_fixed_digits.
    const QString line = QStringLiteral("SE39") + QStringLiteral(" SL") + sgrid->TextMatrix(r, 1) +
                         QStringLiteral(" SU") + sgrid->TextMatrix(r, 2) + QStringLiteral(" ST") +
                         algmeen::format_fixed_digits(sgrid->TextMatrix(r, 4), 5, 4) +
                         QStringLiteral(" MD") + sgrid->TextMatrix(r, 8) + QStringLiteral(" TT") +
                         sgrid->TextMatrix(r, 6);
    Text1->setText(line);
    // Order: VFZ, then the range line, then SS39 for bank 39, each step paced by kPauseMs; the
    // last step only updates the title and closes the window when Autoclose is ticked.
    steps_->then([] { extender_send(QStringLiteral("VFZ")); }, kPauseMs)
        .then([line] { extender_send(line); }, kPauseMs)
        .then([] { extender_send(QStringLiteral("SS39")); }, kPauseMs)
        .then([this] {
            setWindowTitle(QStringLiteral("Sending data to DV1 completed, starting search"));
            if (Check1->isChecked()) Command1_Click();
        });
}

void frm_extender::Command1_Click() {
    setWindowTitle(QStringLiteral("Closing, bye.."));
    close();
}

void frm_extender::Form_QueryUnload() {
    // Makes the later calls from closeEvent, the destructor or unload_window return at once.
    if (unloaded_) return;
    unloaded_ = true;
    // Cancelling keeps a pending step, whose lambda holds this, from running after the window is
    // gone.
    steps_->cancel();
    basRegistry::save_setting(QStringLiteral("vclog1"),
                              Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                              QStringLiteral("vc"));
}

void frm_extender::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
}

void frm_extender::Form_DblClick() {
    Text1->show();
}

void frm_extender::Label1_DblClick(int) {
    platform::open_folder(g_data_folder);
}

void frm_extender::mouseDoubleClickEvent(QMouseEvent*) {
    Form_DblClick();
}

bool frm_extender::eventFilter(QObject* watched, QEvent* e) {
    // Label1 yields index and label pairs; a matching double-click is consumed, so the label gets
    // no further handling of it.
    if (e->type() == QEvent::MouseButtonDblClick)
        for (const auto& [i, l] : Label1)
            if (watched == l) {
                Label1_DblClick(i);
                return true;
            }
    return QWidget::eventFilter(watched, e);
}

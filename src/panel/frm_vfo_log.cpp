// The hit logger's load, settings and unload, the log itself (hits counted,
// newest first), its files (loggrid.ini, the saved log, the appended log
// file) and its buttons.

#include "panel/frm_vfo_log.h"

#include "core/bas_registry.h"
#include "core/document_state.h"
#include "directory/directory_account.h"
#include "directory/directory_settings.h"
#include "directory/frm_rr_search.h"
#include "grid/clipboard.h"
#include "grid/grid_primitives.h"
#include "panel/frm_vfo_dv1.h"
#include "panel/hit_log_producer.h"
#include "panel/mod_wave.h"
#include "panel/panel_clock.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVariant>

using basRegistry::get_setting;
using basRegistry::save_setting;
using platform::px_to_twips;
using platform::twips_to_px;

namespace {

// Runs the hit logger window, reached through g_logger. Loading reads the options from the vclog
// and recorder settings sections, builds the grid and fills the store from loggrid.ini. Closing
// saves the options and the store back. Hits arrive through addlijn. When an earlier row has the
// same frequency and status, its count, time and date are updated and it moves to the top.
// Otherwise every row moves down and the new line goes first. log_store holds the rows and
// show_store copies them into loggrid, so a change to the store is only seen after show_store.
const QString kVcLog = QStringLiteral("vclog");
const QString kRecorder = QStringLiteral("recorder");

// QPointer turns null when the window is deleted, so instance() then builds a new one.
QPointer<frm_vfo_log> g_logger;

struct ColumnSetting {
    const char* caption;
    int default_width;
};
// Caption and default width for each column, in grid order; column 0 never takes a stored width.
const ColumnSetting kColumns[HitLogStore::kCols] = {
    {"Type", 1000}, {"Frequency", 1200}, {"Alpha Tag", 1200}, {"Signal", 800}, {"Mode", 800},
    {"Step", 800},  {"IF", 1000},        {"CTCSS", 1000},     {"DCS", 1000},   {"P25", 900},
    {"Code", 650},  {"Hitcount", 800},   {"Status", 1000},    {"Time", 1200},  {"Date", 500}};

// The log lives in the program's own settings folder; "" while that folder
// has not been worked out, so that the log is never kept at a made-up place.
QString loggrid_ini_path() {
    if (g_settings_folder.isEmpty()) return QString();
    return g_settings_folder + QStringLiteral("/loggrid.ini");
}

// Earlier versions kept the log at the root of the application-data folder;
// such a file moves to its place the first time the log is loaded, so that
// no log is lost and nothing stays behind at the root.
void take_over_former_loggrid_ini() {
    // A failed rename leaves the old file at the root; open_grid then finds nothing at the new
    // place and the store stays empty.
    if (g_appdata_folder.isEmpty() || g_settings_folder.isEmpty()) return;
    const QString former = g_appdata_folder + QStringLiteral("/loggrid.ini");
    if (QFile::exists(loggrid_ini_path()) || !QFile::exists(former)) return;
    QDir().mkpath(g_settings_folder);
    QFile::rename(former, loggrid_ini_path());
}

// Depending on the key, settings are stored as True/False or as 1/0; any other text reads as off.
bool is_true(const QString& value) {
    return value == QLatin1String("True");
}

bool is_one(const QString& value) {
    return value == QLatin1String("1");
}

QString one_zero(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString true_false(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A stored column width as the grid takes it.
int column_width(const QString& stored, int col) {
    const double w = platform::val(stored);
    // A stored value that is not numeric or is under 10 falls back to 500 for column 14 and 1000
    // for the others. Larger values are capped at 10000, so 20000 gives 10000.
    if (!platform::is_numeric(stored) || w < 10) return col == 14 ? 500 : 1000;
    return std::min(10000, static_cast<int>(w));
}

bool panel_is_logging() {
    // Logging is judged from the panel's Command1 caption: "Stop" means it runs, and no panel
    // means not logging.
    return g_vfo_dv1 && g_vfo_dv1->Command1 &&
           g_vfo_dv1->Command1->Caption() == QLatin1String("Stop");
}

} // namespace

frm_vfo_log::frm_vfo_log(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The controls must exist before Form_Load reads settings into them.
    build_controls();
    // g_logger is set before loading so code reached from Form_Load finds this window.
    g_logger = this;
    Form_Load();
}

frm_vfo_log::~frm_vfo_log() {
    // g_logger is cleared only while it still points here; Form_Unload's flag keeps the unload
    // from running twice after closeEvent.
    if (g_logger == this) g_logger = nullptr;
    Form_Unload();
}

frm_vfo_log* frm_vfo_log::instance() {
    // The constructor stores itself in g_logger, so the new window need not be kept here.
    if (!g_logger) new frm_vfo_log;
    return g_logger;
}

frm_vfo_log* frm_vfo_log::loaded() {
    return g_logger;
}

void frm_vfo_log::show_tab(int tab) {
    frm_vfo_log* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
    w->SSTab2->setCurrentIndex(tab);
    w->SSTab2_Click(tab);
    // Tab 0 shows the log, so it is also refreshed from the store.
    if (tab == 0) w->show_store();
}

void frm_vfo_log::unload_window() {
    if (!g_logger) return;
    frm_vfo_log* w = g_logger;
    bool cancel = false;
    const int was_open = g_vc_panel_open;
    // g_vc_panel_open is zeroed during the query so the close is not cancelled, then restored;
    // settings and store are saved before the delete.
    g_vc_panel_open = 0;
    w->Form_QueryUnload(cancel);
    g_vc_panel_open = was_open;
    delete w;
}

// --- load and unload ----------------------------------------------------------------------

void frm_vfo_log::Form_Load() {
    loggrid->setCols(HitLogStore::kCols);
    // Settings come before the grid, and the grid's rows exist before loggrid.ini fills the store
    // and show_store copies it in.
    init_settings();
    init_grid();
    open_grid();
    // The recording format is reset to 8000 Hz, mono, 16 bit on every load.
    g_rec_rate = 8000;
    g_rec_channels = 1;
    g_rec_bits = 16;
    for (const auto& [i, panel] : Picture15) {
        panel->move(twips_to_px(60), twips_to_px(420));
        panel->setVisible(i == 0);
    }
    // A null event is enough because resizeEvent reads only the window's size.
    resizeEvent(nullptr);
}

void frm_vfo_log::init_settings() {
    const QString default_log = g_data_folder + QStringLiteral("/log.csvx");
    log_file_path = get_setting(QStringLiteral("VC_option1"), default_log, kVcLog);
    Label10->setText(log_file_path);
    Check1->setChecked(
        is_one(get_setting(QStringLiteral("VC_option10"), QStringLiteral("0x"), kVcLog)));
    // Appending to a file needs a path, so an empty one unticks Check1.
    if (log_file_path.isEmpty()) Check1->setChecked(false);
    if (is_true(get_setting(QStringLiteral("VC_option11"), QStringLiteral("0x"), kVcLog)))
        Option2[0]->setChecked(true);
    if (is_true(get_setting(QStringLiteral("VC_option12"), QStringLiteral("0x"), kVcLog)))
        Option2[1]->setChecked(true);
    if (is_true(get_setting(QStringLiteral("VC_option13"), QStringLiteral("Truex"), kVcLog)))
        Option2[2]->setChecked(true);
    Check6->setChecked(
        is_one(get_setting(QStringLiteral("VC_option14"), QStringLiteral("1x"), kVcLog)));
    Check2->setChecked(
        is_one(get_setting(QStringLiteral("VC_option15"), QStringLiteral("1x"), kVcLog)));
    get_setting(QStringLiteral("VC_option16"), QStringLiteral("0x"), kVcLog);
    get_setting(QStringLiteral("VC_option17"), QStringLiteral("0x"), kVcLog);
    Check15->setChecked(
        is_one(get_setting(QStringLiteral("VC_option18"), QStringLiteral("1x"), kVcLog)));
    const int combo =
        platform::val_int(get_setting(QStringLiteral("VC_option19"), QStringLiteral("0x"), kVcLog));
    // A stored index outside Combo5's list falls back to 0.
    Combo5->setCurrentIndex(combo >= 0 && combo < Combo5->count() ? combo : 0);

    const int left =
        platform::val_int(get_setting(QStringLiteral("vc_left"), QStringLiteral("100x"), kVcLog));
    const int top =
        platform::val_int(get_setting(QStringLiteral("vc_top"), QStringLiteral("100x"), kVcLog));
    const int h =
        platform::val_int(get_setting(QStringLiteral("vc_height"), QStringLiteral("100x"), kVcLog));
    const int w =
        platform::val_int(get_setting(QStringLiteral("vc_width"), QStringLiteral("100x"), kVcLog));
    // A stored position is applied only when both values exceed 100, and a size only when both
    // exceed 1000; otherwise the built-in geometry stays.
    if (left > 100 && top > 100) move(twips_to_px(left), twips_to_px(top));
    if (h > 1000 && w > 1000) resize(twips_to_px(w), twips_to_px(h));

    // The recorder's section.
    Check5->setChecked(
        is_one(get_setting(QStringLiteral("VC_option1"), QStringLiteral("0x"), kRecorder)));
    Label12->setText(get_setting(QStringLiteral("VC_option2"), QStringLiteral("x"), kRecorder));
    Check3->setChecked(
        is_one(get_setting(QStringLiteral("VC_option4"), QStringLiteral("0x"), kRecorder)));
    Check7->setChecked(
        is_one(get_setting(QStringLiteral("VC_option5"), QStringLiteral("0x"), kRecorder)));
    Check8->setChecked(
        is_one(get_setting(QStringLiteral("VC_option6"), QStringLiteral("0x"), kRecorder)));
    get_setting(QStringLiteral("VC_option7"), QStringLiteral("0x"), kRecorder);
    // Last: ticking it arms the automatic start.
    Check9->setChecked(
        is_one(get_setting(QStringLiteral("VC_option3"), QStringLiteral("0x"), kRecorder)));
}

void frm_vfo_log::save_settings() {
    save_setting(QStringLiteral("VC_option1"), Label10->text(), kVcLog);
    save_setting(QStringLiteral("VC_option10"), one_zero(Check1->isChecked()), kVcLog);
    save_setting(QStringLiteral("VC_option11"), true_false(Option2[0]->isChecked()), kVcLog);
    save_setting(QStringLiteral("VC_option13"), true_false(Option2[2]->isChecked()), kVcLog);
    save_setting(QStringLiteral("VC_option14"), one_zero(Check6->isChecked()), kVcLog);
    save_setting(QStringLiteral("VC_option15"), one_zero(Check2->isChecked()), kVcLog);
    save_setting(QStringLiteral("VC_option18"), one_zero(Check15->isChecked()), kVcLog);
    save_setting(QStringLiteral("VC_option19"), QString::number(Combo5->currentIndex()), kVcLog);
    // Geometry is saved only for a normal window, so the last normal position survives a minimized
    // or maximized close.
    if (!isMinimized() && !isMaximized()) {
        save_setting(QStringLiteral("vc_left"), QString::number(px_to_twips(x())), kVcLog);
        save_setting(QStringLiteral("vc_top"), QString::number(px_to_twips(y())), kVcLog);
        save_setting(QStringLiteral("vc_height"), QString::number(px_to_twips(height())), kVcLog);
        save_setting(QStringLiteral("vc_width"), QString::number(px_to_twips(width())), kVcLog);
    }
    // Widths of columns 1 to 14 go to wvc1 to wvc14, which init_grid reads back.
    for (int c = 1; c <= 14; ++c)
        save_setting(QStringLiteral("wvc") + QString::number(c),
                     QString::number(loggrid->ColWidth(c)), kVcLog);
    save_setting(QStringLiteral("VC_align"), QStringLiteral("0"), kVcLog);

    save_setting(QStringLiteral("VC_option1"), one_zero(Check5->isChecked()), kRecorder);
    save_setting(QStringLiteral("VC_option2"), Label12->text(), kRecorder);
    save_setting(QStringLiteral("VC_option3"), one_zero(Check9->isChecked()), kRecorder);
    save_setting(QStringLiteral("VC_option4"), one_zero(Check3->isChecked()), kRecorder);
    save_setting(QStringLiteral("VC_option5"), one_zero(Check7->isChecked()), kRecorder);
    save_setting(QStringLiteral("VC_option6"), one_zero(Check8->isChecked()), kRecorder);
}

void frm_vfo_log::init_grid() {
    loggrid->setRedraw(false);
    // Row 0 holds the captions, so the grid has one row more than the store.
    loggrid->setRows(HitLogStore::kRows + 1);
    loggrid->setCols(HitLogStore::kCols);
    for (int c = 0; c < HitLogStore::kCols; ++c) {
        loggrid->setTextMatrix(0, c, QLatin1String(kColumns[c].caption));
        loggrid->setColAlignment(c, 1); // left
        int width = kColumns[c].default_width;
        if (c >= 1) {
            const QString stored =
                get_setting(QStringLiteral("wvc") + QString::number(c),
                            QString::number(kColumns[c].default_width) + QLatin1Char('x'), kVcLog);
            width = column_width(stored, c);
        }
        // Column 9 is kept at width 0, hidden, whatever width is stored.
        loggrid->setColWidth(c, c == 9 ? 0 : width);
    }
    loggrid->setRedraw(true);
}

void frm_vfo_log::Form_QueryUnload(bool& cancel) {
    // Saving happens even when g_vc_panel_open then cancels the close; the window is hidden either
    // way.
    save_settings();
    save_grid();
    hide();
    if (g_vc_panel_open) cancel = true;
}

void frm_vfo_log::Form_Unload() {
    // unloaded_ makes this run once, whether reached from closeEvent or from the destructor.
    if (unloaded_) return;
    unloaded_ = true;
    platform::beep();
    for (platform::Timer* t : {Timer1, Timer4a, Timer5, Timer6, Timer7, Timer11, Timer12})
        t->setEnabled(false);
    modWave::release_device();
}

void frm_vfo_log::closeEvent(QCloseEvent* e) {
    bool cancel = false;
    Form_QueryUnload(cancel);
    // A cancelled close leaves the window hidden but alive; otherwise it is unloaded now and
    // deleted later from the event loop.
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    Form_Unload();
    deleteLater();
}

void frm_vfo_log::resizeEvent(QResizeEvent*) {
    const int w = px_to_twips(width());
    const int h = px_to_twips(height());
    // Sizes are worked in twips: the tab bar stays 250 twips narrower than the window and the tab
    // panels 400 narrower. Panel height follows only once the window is over 5600 twips tall.
    if (w > 300) {
        SSTab2->resize(twips_to_px(w - 250), SSTab2->height());
        for (const auto& [i, panel] : Picture15)
            panel->resize(twips_to_px(w - 400), panel->height());
    }
    if (h > 5600)
        for (const auto& [i, panel] : Picture15)
            panel->resize(panel->width(), twips_to_px(h - 900));
    // The grid is then fitted to the first panel, leaving room for the Command2 buttons, which sit
    // 60 twips below it.
    const int pw = px_to_twips(Picture15[0]->width());
    const int ph = px_to_twips(Picture15[0]->height());
    if (pw > 250) loggrid->resize(twips_to_px(pw - 250), loggrid->height());
    if (ph > 500) loggrid->resize(loggrid->width(), twips_to_px(ph - 500) - Command2[0]->height());
    for (const auto& [i, b] : Command2)
        b->move(b->x(), loggrid->geometry().bottom() + twips_to_px(60));
    if (pw > 180)
        for (int i : {1, 2})
            Picture2[i]->resize(twips_to_px(pw - 280), Picture2[i]->height());
    // List1 shares the grid's place and takes its size.
    List1->resize(loggrid->size());
    Label13->move(Label13->x(), Picture15[3]->height() - twips_to_px(300));
}

bool frm_vfo_log::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label11 && e->type() == QEvent::MouseButtonDblClick) {
        // Double clicking Label11 opens Frame2 and starts Timer1, which keeps copying the panel's
        // replies into its boxes.
        Frame2->show();
        Frame2->raise();
        Timer1->setEnabled(true);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void frm_vfo_log::Timer1_Timer() {
    for (int i = 0; i <= 29; ++i)
        Text5[i]->setText(g_panel_replies[static_cast<size_t>(i)]);
}

void frm_vfo_log::SSTab2_Click(int tab) {
    // Only panels 0 to 3 follow the tabs; any others keep their visibility.
    for (const auto& [i, panel] : Picture15)
        if (i <= 3) panel->setVisible(i == tab);
}

// --- the log ---------------------------------------------------------------------------------

QVariant frm_vfo_log::gethitcount(const QString& text_a, const QString& text_b) {
    // Searches the grid, not the store, for a LOG row matching columns 2 and 3. On a match,
    // hit_row is that row and the result is column 9 plus one. Otherwise hit_row is the row count
    // and the result is invalid.
    for (int r = 1; r < loggrid->Rows(); ++r)
        if (loggrid->TextMatrix(r, 2) == text_a && loggrid->TextMatrix(r, 3) == text_b &&
            loggrid->TextMatrix(r, 0) == QLatin1String("LOG")) {
            hit_row = r;
            return platform::val(loggrid->TextMatrix(r, 9)) + 1;
        }
    hit_row = loggrid->Rows();
    return {};
}

QVariant frm_vfo_log::gethitcountfa(const QString& frequency, const QString& /*tag*/,
                                    const QString& status, const QString& /*unused*/) {
    const int r = log_store.find_hit(frequency, status);
    // A zero row from find_hit means no match, so hit_row is set past the last store row and
    // addlijn inserts a new line.
    if (r == 0) {
        hit_row = HitLogStore::kRows + 1;
        return {};
    }
    hit_row = r;
    // The result is the stored hit count plus one, so a row showing 4 gives 5.
    return platform::val(log_store.cell(r, 11)) + 1;
}

void frm_vfo_log::addlijn(QString& line, int no_count, QVariant* result) {
    QString hit = QStringLiteral("1");
    // With no_count 0, fields 1 and 12 of the line find an earlier hit. The placeholder becomes
    // the new count, or 1 for a first hit.
    if (no_count == 0) {
        const QStringList fields = line.split(QLatin1Char(','));
        const QVariant found = gethitcountfa(fields.value(1), fields.value(2), fields.value(12));
        if (found.isValid() && found.toDouble() > 0) hit = QString::number(found.toDouble());
        line.replace(kHitCountPlaceholder, hit);
    }
    // The line goes to the log file with its count already filled in, before the store changes.
    if (Check1->isChecked()) append_to_log_file(line);
    // A nonzero no_count forces an insert, however the last lookup left hit_row.
    if (no_count != 0) hit_row = 10000;
    // A new line pushes every row down and takes row 1. A repeat only updates count, time and date
    // of its row and moves that row to the top.
    if (hit_row > HitLogStore::kRows) {
        shift_store_down();
        log_store.set_line(1, line);
    } else {
        const QDateTime now = panel_now();
        log_store.set_cell(hit_row, 11, hit);
        log_store.set_cell(hit_row, 13, hit_log_time(now));
        log_store.set_cell(hit_row, 14, hit_log_date(now));
        move_row_to_top(hit_row);
    }
    show_store();
    // result, when given, is always reset to an empty value.
    if (result) *result = QVariant();
}

void frm_vfo_log::clear_store() {
    log_store.clear();
}

void frm_vfo_log::shift_store_down() {
    log_store.shift_down();
}

void frm_vfo_log::move_row_to_top(int row) {
    log_store.move_row_to_top(row);
}

void frm_vfo_log::show_store() {
    loggrid->setRedraw(false);
    for (int r = 1; r <= HitLogStore::kRows; ++r) {
        const HitLogStore::Row& row = log_store.row(r);
        for (int c = 0; c < HitLogStore::kCols; ++c)
            loggrid->setTextMatrix(r, c, row[static_cast<size_t>(c)]);
    }
    loggrid->setRedraw(true);
}

void frm_vfo_log::append_to_log_file(const QString& line) {
    // A successful write clears the remembered failure. After a failure the message appears only
    // once for each path, so a full disk does not raise a box for every hit.
    if (platform::append_lines(log_file_path, {hit_log_files::csv_line(line)})) {
        failed_log_file_.clear();
        return;
    }
    if (failed_log_file_ == log_file_path) return;
    failed_log_file_ = log_file_path;
    platform::msgbox(QStringLiteral("Error, can't write to the log file ") + log_file_path +
                         QStringLiteral(" (the disk may be full, or the folder may not exist)."),
                     platform::kMsgExclamation);
}

// --- loggrid.ini --------------------------------------------------------------------------

void frm_vfo_log::open_grid() {
    // The old root file is moved in first, so it is the one read.
    take_over_former_loggrid_ini();
    // With no settings folder or no file, the store stays as it was and the grid is not refreshed.
    if (loggrid_ini_path().isEmpty() || !QFile::exists(loggrid_ini_path())) return;
    hit_log_files::read_loggrid_ini(loggrid_ini_path(), log_store);
    show_store();
}

bool frm_vfo_log::save_grid() {
    // The grid is the store (sorts write back into it).
    if (loggrid_ini_path().isEmpty()) return true;
    // The folder is created first because the first save may come before it exists.
    QDir().mkpath(g_settings_folder);
    if (platform::write_lines(loggrid_ini_path(), hit_log_files::loggrid_ini_lines(log_store)))
        return true;
    platform::msgbox(QStringLiteral("Error saving the log to ") + loggrid_ini_path() +
                         QStringLiteral(" (the disk may be full)."),
                     platform::kMsgExclamation);
    return false;
}

// --- buttons -------------------------------------------------------------------------------

void frm_vfo_log::Command2_Click(int index) {
    switch (index) {
    case 0: {
        CommonDialog1->FileName.clear();
        CommonDialog1->Filter = QStringLiteral("CSV Files|*.csv");
        CommonDialog1->FilterIndex = 1;
        CommonDialog1->ShowSave();
        QString name = CommonDialog1->FileName;
        if (CommonDialog1->CancelError || name.isEmpty()) return;
        // A name without a dot gets .csv, so "hits" becomes "hits.csv"; a name with any dot is
        // kept as typed.
        if (!QFileInfo(name).fileName().contains(QLatin1Char('.'))) name += QStringLiteral(".csv");
        if (!platform::write_lines(name, hit_log_files::saved_log_lines(log_store))) {
            platform::msgbox(QStringLiteral("Error saving file ") + name +
                                 QStringLiteral(" (the disk may be full)."),
                             platform::kMsgExclamation);
            return;
        }
        break;
    }
    case 1:
        if (platform::msgbox(QStringLiteral("Are you sure you want to clear the grid?"),
                             platform::kMsgYesNo) != platform::kAnswerYes)
            return;
        clear_store();
        show_store();
        // Clearing also deletes loggrid.ini, so no old log remains on disk before the next save.
        if (!loggrid_ini_path().isEmpty()) QFile::remove(loggrid_ini_path());
        break;
    case 2: {
        g_directory_account.user = radioref::get_setting(QStringLiteral("user"), QString());
        g_directory_account.password = radioref::get_password();
        // A search needs a stored user name and a frequency that contains a dot; otherwise nothing
        // happens and the window is not raised.
        if (g_directory_account.user.isEmpty()) return;
        const QString freq = loggrid->TextMatrix(loggrid->Row(), 1);
        if (!freq.contains(QLatin1Char('.'))) return;
        frm_rr_search::show_search(freq);
        break;
    }
    default:
        return;
    }
    // Reached only when a step completed; an early return leaves the window where it was.
    activateWindow();
    raise();
}

void frm_vfo_log::Command8_Click(int index) {
    if (index == 0) {
        CommonDialog1->FileName.clear();
        CommonDialog1->Filter = QStringLiteral("CSV Files|*.csv");
        CommonDialog1->FilterIndex = 1;
        CommonDialog1->ShowSave();
        if (CommonDialog1->CancelError || CommonDialog1->FileName.isEmpty()) return;
        // A new path clears the remembered write failure, so errors for that file are shown again.
        log_file_path = CommonDialog1->FileName;
        Label10->setText(log_file_path);
        failed_log_file_.clear();
        return;
    }
    if (platform::msgbox(QStringLiteral("Are you sure you want to delete this log file?"),
                         platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    // Deletes the file named in Label10 without unticking Check1, so the next hit starts a new
    // file there.
    QFile::remove(Label10->text());
}

void frm_vfo_log::command13_Click(int index) {
    if (index == 1) {
        platform::open_document(Label10->text());
        return;
    }
    // With Check5 ticked, Label12 names the recordings folder; otherwise the audio folder under
    // the recordings folder is opened.
    const QString folder =
        Check5->isChecked() ? Label12->text() : g_recordings_folder + QStringLiteral("/audio");
    platform::open_folder(folder);
}

void frm_vfo_log::loggrid_DblClick() {
    // Sorting is refused while the panel's logging runs.
    if (panel_is_logging()) {
        platform::msgbox(
            QStringLiteral("Warning: Can't sort while logging. Press Stop on VC to enable sort."));
        return;
    }
    // Only a double click on the caption row sorts, using the column under the mouse.
    if (loggrid->MouseRow() != 0) return;
    sort_on_caption(loggrid->MouseCol());
}

void frm_vfo_log::sort_on_caption(int column) {
    // Column 0 or a column out of range skips the sort, but the store is still rebuilt from the
    // grid. The caption decides between text and numeric order.
    if (column >= 1 && column < HitLogStore::kCols)
        gridedit::sort_by_column(loggrid, column, column,
                                 gridedit::is_text_sort_column(loggrid->TextMatrix(0, column)) ? 1
                                                                                               : 0);
    // The filled rows move up in the grid's order, and the store takes that
    // order, so that a later repeat counts the row its search found.
    std::vector<HitLogStore::Row> filled, empty;
    // A row with any non-empty cell counts as filled. Empty rows are placed after the filled ones,
    // each group keeping the grid's order.
    for (int r = 1; r <= HitLogStore::kRows; ++r) {
        HitLogStore::Row row;
        bool any = false;
        for (int c = 0; c < HitLogStore::kCols; ++c) {
            row[static_cast<size_t>(c)] = loggrid->TextMatrix(r, c);
            any = any || !row[static_cast<size_t>(c)].isEmpty();
        }
        (any ? filled : empty).push_back(std::move(row));
    }
    filled.insert(filled.end(), empty.begin(), empty.end());
    // The store takes the grid's order, and show_store then writes it back so grid and store
    // match.
    log_store.reorder(filled);
    show_store();
}

void frm_vfo_log::copy_to_clipboard() {
    gridedit::copy_selection(loggrid);
}

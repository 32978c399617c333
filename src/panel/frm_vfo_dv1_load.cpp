// The control panel's load and unload: its settings (sections "vc",
// "decavfo" and "tetravfo"), the combo boxes, the band list, and the windows
// it loads beside itself.

#include "panel/frm_vfo_dv1.h"

#include "core/bas_registry.h"
#include "core/combos_fill.h"
#include "grid/grid_central.h"
#include "panel/frm_vfo_log.h"
#include "panel/mousescroll.h"
#include "panel/paced_steps.h"
#include "panel/panel_clock.h"
#include "panel/panel_port.h"
#include "panel/tetra_network.h"
#include "platform/numbers.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "receiver/mod_scanner_specific.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

using basRegistry::get_setting;
using basRegistry::save_setting;
using platform::px_to_twips;
using platform::twips_to_px;

namespace {

// Settings sections: kVc holds the window and port, kDeca the ten memory rows, kTetra the tetra
// fields and mode.
const QString kVc = QStringLiteral("vc");
const QString kDeca = QStringLiteral("decavfo");
const QString kTetra = QStringLiteral("tetravfo");

// Band name and frequency text. Form_Load shows the names in List3 and copies the frequencies into
// band_freqs at the same index.
const char* const kBands[18][2] = {
    {"MW/AM", "1.0000"},     {"160 Meter", "1.9000"}, {"80 Meter", "3.7000"},
    {"40 Meter", "7.1500"},  {"20 Meter", "14.2000"}, {"15 Meter", "21.2000"},
    {"11 Meter", "27.005"},  {"10 Meter", "29.5000"}, {"6 Meter", "50.0000"},
    {"2 Meter", "145.0000"}, {"FM", "98.0000"},       {"Air", "125.0000"},
    {"VHF", "160.0000"},     {"Mil Air", "300.0000"}, {"70 cm", "435.0000"},
    {"UHF", "450.0000"},     {"UHF850", "850.0000"},  {"23cm", "1250.0000"}};

// Keeps a port open a little after its window has gone, so that the last
// line reaches the receiver before the port closes; the application takes it
// with it when it ends first.
class DeferredPortClose : public QObject {
public:
    // Takes over the port and clears on_lost, so a loss after the panel has gone cannot call back
    // into it. Parented to qApp, so the port closes when either the 200 ms timer deletes this
    // object or the application ends first.
    explicit DeferredPortClose(std::unique_ptr<PanelPort> port)
        : QObject(qApp), port_(std::move(port)) {
        port_->on_lost = nullptr;
    }
    ~DeferredPortClose() override { port_->close(); }

private:
    std::unique_ptr<PanelPort> port_;
};

// Screen size in twips for the saved-position check. Without a primary screen, 1920x1080 pixels is
// assumed.
QSize vfo_dv1_load_screen_twips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1920, 1080);
    return {px_to_twips(px.width()), px_to_twips(px.height())};
}

} // namespace

// The paced runs and controls must exist before on_lost is wired, and g_vfo_dv1 is set before
// Form_Load runs.
frm_vfo_dv1::frm_vfo_dv1(QWidget* parent)
    : QMainWindow(parent), port_(std::make_unique<PanelPort>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frm_vfo_dv1"));
    link_steps_ = new PacedSteps(this);
    fetch_steps_ = new PacedSteps(this);
    build_controls();
    build_menus();
    wire_controls();
    port_->on_lost = [this] { link_lost(); };
    g_vfo_dv1 = this;
    Form_Load();
}

// Deleting the panel without a close event still saves settings and sends "EX" through
// Form_QueryUnload. The unloaded_ flag keeps that to one run.
frm_vfo_dv1::~frm_vfo_dv1() {
    if (!unloaded_) {
        bool cancel = false;
        Form_QueryUnload(cancel, 0);
    }
    if (Mousescroll::hooked_form() == this) Mousescroll::unhook_wheel();
}

void frm_vfo_dv1::Form_Load() {
    g_vc_panel_open = 1;
    Image2->setFixedWidth(std::min(twips_to_px(2300), Image2->width()));
    init_combos();
    init_bars();
    frm_ardv1_directcommand::instance(); // loaded, not shown
    for (const char* ms : {"500", "1000", "1500", "2000"})
        Combo11->addItem(QLatin1String(ms));
    tune_step = 1000;
    init_smeter();

    // A saved position is used only if it lies above 0 and more than 500 twips inside the screen
    // edge. On a screen 28800 twips wide, a left of 28000 is kept and 28400 is ignored, leaving
    // the current x.
    const QSize screen = vfo_dv1_load_screen_twips();
    int left = px_to_twips(x()), top = px_to_twips(y());
    const double stored_left =
        platform::val(get_setting(QStringLiteral("vc_left"), QStringLiteral("100x"), kVc));
    if (stored_left > 0 && stored_left < screen.width() - 500) left = static_cast<int>(stored_left);
    const double stored_top =
        platform::val(get_setting(QStringLiteral("vc_top"), QStringLiteral("100x"), kVc));
    if (stored_top > 0 && stored_top < screen.height() - 500) top = static_cast<int>(stored_top);
    move(twips_to_px(left), twips_to_px(top));
    view_normal();
    if (get_setting(QStringLiteral("vfo_tetra_ena"), QStringLiteral("0x"), kTetra) ==
        QLatin1String("1"))
        view_tetra_mode();

    // Each of the ten memory rows is restored. The mode click handler runs for row i right after
    // its saved mode is set.
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        Text7[i]->setText(
            get_setting(QStringLiteral("vfo") + n, QStringLiteral("0100.0000x"), kDeca));
        Combo7[i]->setCurrentText(
            get_setting(QStringLiteral("mode") + n, QStringLiteral("AUTO/FMx"), kDeca));
        Combo7_Click(i);
        Combo8[i]->setCurrentText(
            get_setting(QStringLiteral("step") + n, QStringLiteral("1.00x"), kDeca));
        // An empty saved IF leaves Combo10's selection as it was.
        const QString stored_if = get_setting(QStringLiteral("if") + n, QString(), kDeca);
        if (!stored_if.isEmpty()) Combo10[i]->setCurrentText(stored_if);
        HScroll3[i]->setValue(
            platform::val_int(get_setting(QStringLiteral("sql") + n, QStringLiteral("0x"), kDeca)));
    }
    const std::pair<QLineEdit*, const char*> tetra_texts[] = {
        {Text10, "vfo_tetra0"}, {Text11, "vfo_tetra1"}, {Text14, "vfo_tetra2"}};
    for (const auto& [box, name] : tetra_texts) {
        const QString text = get_setting(QLatin1String(name), QStringLiteral("400.00000x"), kTetra);
        // An empty saved value leaves the box as it was built.
        if (!text.isEmpty()) box->setText(text);
    }
    const QString location =
        get_setting(QStringLiteral("vfo_location1"), QStringLiteral("Locationx"), kTetra);
    if (!location.isEmpty()) Text15->setText(location);

    // Timer3 fills the port list on the event loop once loading has returned.
    reply_pending = 0;
    Timer3->setEnabled(true);
    Mousescroll::hook_wheel(
        this, [this](int keys, int rotation, int x, int y) { return MouseWheel(keys, rotation, x, y); });
    frm_vfo_log::instance(); // loaded, not shown
    LOGTIMER->setEnabled(true);
    List3->clear();
    for (int i = 0; i < 18; ++i) {
        List3->addItem(QLatin1String(kBands[i][0]));
        band_freqs[i] = QLatin1String(kBands[i][1]);
    }
    // No band starts selected.
    List3->setCurrentRow(-1);
    Picture9[8]->hide();
    for (const auto& [i, arrow] : Label6)
        arrow->hide();
    for (const auto& [i, arrow] : Label7)
        arrow->hide();
    // The day's sweep CSV is made by the sweep's first entry.
    sweep_log_date = tetra_network::sweep_log_date(panel_now().date());
}

// Fills the channel, mode, step, tone, DCS, colour and step lists and leaves each one unselected.
// suppress_change is 1 while the three value combos are filled and cleared.
void frm_vfo_dv1::init_combos() {
    Combo1->clear();
    Combo2[0]->clear();
    for (int i = 0; i <= 39; ++i) {
        Combo1->addItem(QString::number(i));
        Combo2[0]->addItem(QString::number(i));
    }
    Combo1->setCurrentIndex(-1);
    Combo2[0]->setCurrentIndex(-1);
    for (int i = 0; i < 10; ++i) {
        combos::fill_choice_list(Combo7[i], QStringLiteral("Mode"), 0, 0, QString(), 0);
        combos::fill_choice_list(Combo8[i], QStringLiteral("Step"), 0, 0, QString(), 0);
    }
    suppress_change = 1;
    GRIDSCENTRAL::fill_value_combo(Combo4, QStringLiteral("CTCSS"), nullptr, QString());
    GRIDSCENTRAL::fill_value_combo(Combo5, QStringLiteral("DCS"), nullptr, QString());
    GRIDSCENTRAL::fill_value_combo(Combo9, QStringLiteral("DMR Color"), nullptr, QString());
    for (QComboBox* c : {Combo4, Combo5, Combo9})
        c->setCurrentIndex(-1);
    suppress_change = 0;
    Combo6->clear();
    for (const QString& step : g_step_list)
        Combo6->addItem(step);
    Combo6->setCurrentIndex(-1);
}

// Closing is refused only if Form_QueryUnload sets cancel.
void frm_vfo_dv1::closeEvent(QCloseEvent* e) {
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
}

// Runs once, guarded by unloaded_. It cancels the paced runs and the queue, stops the cycle and
// sends "EX" on a still-open port. It then gives that port to a DeferredPortClose deleted 200 ms
// later, leaving a new unopened PanelPort in port_ so later calls see a closed port.
void frm_vfo_dv1::Form_QueryUnload(bool& /*cancel*/, int /*unload_mode*/) {
    if (unloaded_) return;
    unloaded_ = true;
    link_steps_->cancel();
    fetch_steps_->cancel();
    outgoing_.clear();
    // Stop's "EX" and unload's own "EX" are one line: the port is closed 0.2 s
    // after it, by the port itself once the window has gone.
    panel_closing = 1;
    // Any Timer1 tick still queued disables itself on panel_closing instead of sending a query.
    reply_pending = 1;
    if (port_->is_open()) port_->write(receiver_command(QStringLiteral("EX")).line());
    Command1->setCaption(QStringLiteral("Start"));
    auto* closer = new DeferredPortClose(std::move(port_));
    port_ = std::make_unique<PanelPort>();
    QTimer::singleShot(platform::scaled_ms(200), closer, [closer] { delete closer; });
    for (platform::Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer9,
                               Timer10, tot_timer, LOGTIMER})
        t->setEnabled(false);

    save_setting(QStringLiteral("vccom"), QString::number(Combo3->currentIndex()), kVc);
    // Saved states: 1 for minimised, 2 for maximised, 0 for normal. Position and size are saved
    // only in the normal state, so a minimised or maximised geometry never replaces the stored
    // one.
    const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    save_setting(QStringLiteral("vc_state"), QString::number(state), kVc);
    if (state == 0) {
        save_setting(QStringLiteral("vc_left"), QString::number(px_to_twips(x())), kVc);
        save_setting(QStringLiteral("vc_top"), QString::number(px_to_twips(y())), kVc);
        save_setting(QStringLiteral("vc_height"), QString::number(px_to_twips(height())), kVc);
        save_setting(QStringLiteral("vc_width"), QString::number(px_to_twips(width())), kVc);
    }
    save_setting(QStringLiteral("vfo_tetra0"), Text10->text(), kTetra);
    save_setting(QStringLiteral("vfo_tetra1"), Text11->text(), kTetra);
    save_setting(QStringLiteral("vfo_tetra2"), Text14->text(), kTetra);
    save_setting(QStringLiteral("vfo_location1"), Text15->text(), kTetra);
    save_setting(QStringLiteral("vfo_tetra_ena"),
                 mnu_tetra_mode->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), kTetra);
    // An empty combo is not saved, so the value stored from an earlier session stays.
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        save_setting(QStringLiteral("vfo") + n, Text7[i]->text(), kDeca);
        save_setting(QStringLiteral("sql") + n, QString::number(HScroll3[i]->value()), kDeca);
        const std::pair<const char*, QComboBox*> combos[] = {
            {"mode", Combo7[i]}, {"step", Combo8[i]}, {"if", Combo10[i]}};
        for (const auto& [name, c] : combos)
            if (!c->currentText().isEmpty())
                save_setting(QLatin1String(name) + n, c->currentText(), kDeca);
    }
    g_vc_panel_open = 0;
}

// The control panel's live link: Start and Stop, the 31-query status cycle
// (one query in flight), the reply collector, the 2 s watchdog and its
// recovery, and the one path by which every command goes out between two
// polls. Every pause is a step of a paced run on the event loop, never a
// nested loop.

#include "panel/frm_vfo_dv1.h"

#include "core/bas_registry.h"
#include "panel/paced_steps.h"
#include "panel/panel_clock.h"
#include "panel/panel_port.h"
#include "panel/reply_decoder.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/timer.h"
#include "platform/wait_pointers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// The status cycle sends these in order, one per Timer1 tick, each followed by a CR. Index 30
// wraps to 0, so a full pass takes 31 ticks with a reply between each.
const char* const kQueries[31] = {"RX", "LM", "SQ", "IF",   "NR", "NQ", "LQ", "VQ",
                                  "CI", "CN", "DI", "DS",   "AC", "LS", "NR", "OF",
                                  "DL", "OX", "PO", "PP",   "CC", "CM", "PC", "PM",
                                  "NC", "NM", "OT", "`TRN", "AT", "TS", "AG"};

// A reply that has grown this long without its CR LF is not a reply: the
// collector drops it rather than decode a stale fragment with the next one.
constexpr int kMaxReplyLength = 4096;
// Pause between lines of Start's burst and between queued commands. write_next_command scales it
// through platform::scaled_ms.
constexpr int kLineGapMs = 100;
const QString kCrLf = QStringLiteral("\r\n");
constexpr auto kCr = receiver_command::LineEnd::Cr;
// Shown both when Start finds no such port and when a running link loses its port.
const QString kPortGone = QStringLiteral("selected port not available");

} // namespace

bool frm_vfo_dv1::port_is_open() const {
    return port_->is_open();
}

// Every outgoing line passes here. A failed write tears the link down through link_lost, so
// callers re-check the port or sending_ afterwards instead of assuming the line went out.
void frm_vfo_dv1::write_line(const receiver_command& command) {
    if (!port_->write(command.line())) link_lost();
}

// Start/Stop button, chosen by its caption. A click while a paced run is busy does nothing.
// Otherwise the port is closed and reopened on the selected number before either branch runs, so
// Stop also works on a freshly reopened port.
void frm_vfo_dv1::Command1_Click() {
    if (link_steps_->busy()) return; // Start's burst or Stop's wait is still running
    if (port_->is_open()) port_->close();
    // With no port chosen yet, nothing is opened and the caption stays as it was.
    if (Combo3->currentIndex() < 0) return;
    const int number = Combo3->currentData().toInt();
    const PanelPort::Opened opened = port_->open(number);
    const QString caption = Command1->Caption();
    if (caption == QLatin1String("Start")) {
        // Only Start reports an open failure. Stop goes on to run_stop, which copes with a closed
        // port.
        if (opened != PanelPort::Opened::Yes) {
            platform::msgbox(opened == PanelPort::Opened::NoSuchPort
                                 ? kPortGone
                                 : QStringLiteral("selected port could not be opened: ") +
                                       port_->last_error());
            return;
        }
        run_start();
    } else if (caption == QLatin1String("Stop")) {
        run_stop();
    }
}

// Resets the cycle and the collector, then queues a six-line set-up burst, each line followed by a
// kLineGapMs pause. The first line carries the panel clock as ten digits: year, month, day, hour
// and minute, two digits each.
void frm_vfo_dv1::run_start() {
    query_state = 0;
    panel_closing = 0;
    reply_pending = 0;
    reply_buffer.clear();
    display.log_line.clear();
    const QString now = panel_now().toString(QStringLiteral("yyMMddHHmm"));
    const QString burst[] = {QStringLiteral("DT") + now, QStringLiteral("LT00"),
                             QStringLiteral("DJ0"),      QStringLiteral("LC0"),
                             QStringLiteral("RE0"),      QStringLiteral("~TSL0")};
    for (const QString& line : burst)
        link_steps_->then([this, line] { write_line(receiver_command(line)); }, kLineGapMs);
    // Runs after the last line's pause. If a write failed on the way, link_lost has already closed
    // the port, so polling is not started and the caption stays Start.
    link_steps_->then([this] {
        if (!port_->is_open()) return;
        Timer1->setEnabled(true);
        Command1->setCaption(QStringLiteral("Stop"));
        // The new run starts without the previous run's last log, mode and tetra records.
        display.last_log_key.clear();
        display.last_dmode_key.clear();
        last_tetra_record.clear();
    });
}

// Common teardown for Stop and link_lost. It disables the poll, collector, watchdog and other link
// timers and drops queued commands. The port is left to the caller.
void frm_vfo_dv1::stop_link() {
    for (platform::Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer9, Timer10, tot_timer})
        t->setEnabled(false);
    outgoing_.clear();
    display.log_line.clear();
    // Slot 11 may be empty; its caption is reset only when a button is there.
    if (SonicClick* sweep = tetra_click[11]) sweep->setCaption(QStringLiteral("Tetra Sweep"));
}

void frm_vfo_dv1::run_stop() {
    stop_link();
    if (!port_->is_open()) {
        // The port has gone: there is nobody to say "EX" to, but the link stops.
        Command1->setCaption(QStringLiteral("Start"));
        return;
    }
    // After "EX", a 200 ms step lets the line go out before the caption flips back and the port
    // closes. While that step runs, link_steps_ is busy, so Command1_Click ignores clicks.
    write_line(receiver_command(QStringLiteral("EX")));
    link_steps_->then({}, 200).then([this] {
        Command1->setCaption(QStringLiteral("Start"));
        port_->close();
    });
}

// Reached from a failed write or the port's on_lost callback. Both paced runs are cancelled so no
// queued step writes to the closed port, and sending_ is cleared so the command chain stops.
void frm_vfo_dv1::link_lost() {
    link_steps_->cancel();
    fetch_steps_->cancel();
    stop_link();
    port_->close();
    reply_buffer.clear();
    reply_pending = 0;
    sending_ = false;
    const bool was_running = Command1->Caption() == QLatin1String("Stop");
    Command1->setCaption(QStringLiteral("Start"));
    // The message appears only when the link was running or query_state is 99. A failure during
    // Start's burst, before the caption turns to Stop, closes the link silently.
    if (was_running || query_state == 99) {
        query_state = 0;
        platform::msgbox(kPortGone);
    }
}

// Poll tick: sends one query, then arms the collector (Timer2) and the watchdog (tot_timer). It is
// skipped while reply_pending or fetch_waiting_ is set, which keeps one query in flight.
void frm_vfo_dv1::Timer1_Timer() {
    if (!port_->is_open()) return;
    if (panel_closing == 1) {
        Timer1->setEnabled(false);
        return;
    }
    if (reply_pending == 1 || fetch_waiting_) return;
    // The state is advanced before the write, so k = 30 leaves 0 for the next tick. A state
    // outside 0..30, such as 99, sends nothing but still arms the collector and the watchdog.
    if (query_state >= 0 && query_state <= 30) {
        const int k = query_state;
        query_state = k == 30 ? 0 : k + 1;
        write_line(receiver_command(QLatin1String(kQueries[k]), QString(), kCr));
        // The write may have gone through link_lost, which closed the port.
        if (!port_->is_open()) return;
    }
    Timer2->setEnabled(true);
    // Shows the index of the next query, not of the one just sent.
    Text1->setText(QString::number(query_state));
    reply_pending = 1;
    tot_timer->setEnabled(true);
}

// Collector tick: appends whatever the port has and decodes only once the buffer ends in CR LF.
// The display refresh runs on every tick with a non-empty buffer, whether or not anything was
// decoded.
void frm_vfo_dv1::Timer2_Timer() {
    // Caps each log list at 10000 entries by clearing it outright.
    if (List1->count() > 10000) List1->clear();
    if (List2->count() > 10000) List2->clear();
    if (!port_->is_open() || query_state == 99) return;
    reply_buffer += port_->read();
    if (reply_buffer.size() > kMaxReplyLength) reply_buffer.clear();
    if (reply_buffer.isEmpty()) return;
    if (reply_buffer.endsWith(kCrLf)) decode_collected();
    panel_decoder::refresh_display(display);
    show_display();
}

// Watchdog: sends a bare CR, then after 200 ms closes the port and after another 200 ms reopens it
// on the selected number. If the reopen fails, link_lost takes over.
void frm_vfo_dv1::tot_timer_Timer() {
    if (query_state == 99) return;
    if (panel_closing == 1) {
        Timer1->setEnabled(false);
        Timer2->setEnabled(false);
        tot_timer->setEnabled(false);
        return;
    }
    if (link_steps_->busy()) return; // a recovery is under way
    List1->addItem(QStringLiteral("tot_timer!") + QString::number(query_state));
    // Keeps Timer1 from polling until the recovery's last step clears reply_pending.
    reply_pending = 1;
    Timer2->setEnabled(false);
    Timer1->setEnabled(false);
    port_->discard_input();
    write_line(receiver_command(QString(), QString(), kCr));
    link_steps_->then({}, 200).then([this] { port_->close(); }, 200).then([this] {
        const int number = Combo3->currentData().toInt();
        if (port_->open(number) != PanelPort::Opened::Yes) {
            link_lost();
            return;
        }
        port_->discard_input();
        // What was collected of the lost reply is not the front of the next.
        reply_buffer.clear();
        // Polling resumes at query 1, not at the query whose reply was lost.
        query_state = 1;
        reply_pending = 0;
        Timer1->setEnabled(true);
        Timer2->setEnabled(true);
    });
}

// Queues a command; nothing is queued while the port is closed or the panel has unloaded. Only a
// command arriving while no chain runs starts one; the others wait in outgoing_.
void frm_vfo_dv1::send_com(const QString& command, const QString& parameter) {
    if (!port_->is_open() || unloaded_) return;
    outgoing_.push_back(receiver_command(command, parameter));
    if (!sending_) write_next_command();
}

// Sends queued commands one per scaled kLineGapMs, with polling, collector and watchdog switched
// off meanwhile. When the queue empties, the three are re-enabled only if the link is running and
// no paced run is busy.
void frm_vfo_dv1::write_next_command() {
    // The chain also ends when the port has gone; any lines still waiting are discarded then.
    if (outgoing_.empty() || !port_->is_open()) {
        outgoing_.clear();
        sending_ = false;
        if (port_->is_open() && Command1->Caption() == QLatin1String("Stop") &&
            !link_steps_->busy()) {
            Timer1->setEnabled(true);
            Timer2->setEnabled(true);
            tot_timer->setEnabled(true);
        }
        return;
    }
    sending_ = true;
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    tot_timer->setEnabled(false);
    const receiver_command line = outgoing_.front();
    outgoing_.pop_front();
    List1->addItem(line.text());
    write_line(line);
    // link_lost clears sending_, so the chain ends here instead of scheduling another step.
    if (!sending_) return; // the port went away
    QTimer::singleShot(platform::scaled_ms(kLineGapMs), this, [this] { write_next_command(); });
}

// One-shot start-up step. It fills the port list with numbers 1..99 as item data and enables
// Start. It then restores the saved "vccom" index; an index outside the list leaves the first
// entry selected.
void frm_vfo_dv1::Timer3_Timer() {
    Timer3->setEnabled(false);
    Combo3->clear();
    for (int i = 1; i <= 99; ++i)
        Combo3->addItem(QStringLiteral("usb/com") + QString::number(i), i);
    Command1->setEnabled(true);
    update();
    const int index = platform::val_int(basRegistry::get_setting(
        QStringLiteral("vccom"), QStringLiteral("1x"), QStringLiteral("vc")));
    if (index >= 0 && index < Combo3->count()) Combo3->setCurrentIndex(index);
}

// Probes ports 1..49 by opening and closing each one. port_available[i] is 1 only where the open
// succeeded.
void frm_vfo_dv1::scanports() {
    platform::WaitCursor busy;
    for (int i = 1; i <= 49; ++i) {
        port_available[i] = 0;
        PanelPort probe;
        if (probe.open(i) == PanelPort::Opened::Yes) port_available[i] = 1;
        probe.close();
    }
}

// One-shot that ends a search. It acts only if the status still starts with "Search": it hides the
// busy indicator and presses scan button 8; Timer9 does the same with button 23.
void frm_vfo_dv1::Timer4_Timer() {
    Timer4->setEnabled(false);
    if (!display.lbl_stat.startsWith(QLatin1String("Search"))) return;
    display.busy_visible = false;
    show_display();
    scan_click_Click(8);
}

void frm_vfo_dv1::Timer9_Timer() {
    Timer9->setEnabled(false);
    if (!display.lbl_stat.startsWith(QLatin1String("Search"))) return;
    display.busy_visible = false;
    show_display();
    scan_click_Click(23);
}

// Presses scan button 8 on every tick while enabled; Timer7 does the same with button 9.
void frm_vfo_dv1::Timer6_Timer() {
    scan_click_Click(8);
}

void frm_vfo_dv1::Timer7_Timer() {
    scan_click_Click(9);
}

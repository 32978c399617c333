/*
 * Runs the receiver-table windows' serial traffic as a queue of steps, driven by three single-shot
 * timers: pause_timer_ runs the next step, reply_timer_ bounds a wait, and quiet_timer_ ends a
 * list once its text stops coming. A step either runs an action and pauses, or sends a command and
 * waits until a test accepts the text received since its mark; arrivals reach check_reply through
 * on_comm. received_ is shared by every step, so each wait keeps its own offset into it. Every
 * early end goes through fail, which drops the script, closes the port and calls on_failed.
 */
#include "receiver/table_link.h"

#include "core/bas_registry.h"
#include "platform/numbers.h"
#include "platform/scomm.h"
#include "platform/serial_ports.h"
#include "platform/timer.h"
#include "receiver/receiver_command.h"

#include <QComboBox>
#include <QTimer>

namespace {
// Shared by open and open_failure_reason, so both report a missing device in the same words.
const QString kNoDevice = QStringLiteral("no device is set up for it");
} // namespace

namespace table_ports {

void keep_room_for_ports(QComboBox* combo) {
    combo->setMinimumContentsLength(9);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void fill_port_list(QComboBox* combo) {
    combo->clear();
    // Item data holds the port number, so index 2 is port 3.
    for (int n = 1; n <= 99; ++n)
        combo->addItem(QStringLiteral("usb/com") + QString::number(n), n);
    const int index = platform::val_int(basRegistry::get_setting(
        QStringLiteral("vccom"), QStringLiteral("1x"), QStringLiteral("vc")));
    // A saved index outside the list leaves no entry chosen; chosen_port then gives 0, and open
    // refuses it.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void save_port_choice(const QComboBox* combo) {
    basRegistry::save_setting(QStringLiteral("vccom"), QString::number(combo->currentIndex()),
                              QStringLiteral("vc"));
}

int chosen_port(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

QString open_failure_reason(const platform::SComm& comm) {
    if (comm.device().isEmpty()) return kNoDevice;
    return comm.port_busy() ? QStringLiteral("another program is using it") : comm.last_error();
}

QString open_failure_message(const QString& port, const QString& reason) {
    return QStringLiteral("The receiver's port ") + port + QStringLiteral(" could not be opened") +
           (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QStringLiteral(")")) +
           QStringLiteral(".\nNothing was sent. Check that the receiver is connected and "
                          "switched on, and that ") +
           port + QStringLiteral(" is its port.");
}

} // namespace table_ports

TableLink::TableLink(const QString& line_end, QObject* parent)
    : QObject(parent), comm_(new platform::SComm(this)), line_end_(line_end),
      pause_timer_(new QTimer(this)), reply_timer_(new QTimer(this)),
      quiet_timer_(new QTimer(this)) {
    pause_timer_->setSingleShot(true);
    reply_timer_->setSingleShot(true);
    quiet_timer_->setSingleShot(true);
    connect(quiet_timer_, &QTimer::timeout, this, [this] { list_went_quiet(); });
    connect(pause_timer_, &QTimer::timeout, this, [this] { run_next(); });
    connect(reply_timer_, &QTimer::timeout, this, [this] { on_reply_timeout(); });
    comm_->OnComm = [this] { on_comm(); };
}

TableLink::~TableLink() {
    // cancel runs first, dropping the steps and releasing held guards without calling on_failed;
    // OnComm is detached before the port closes, so on_comm no longer runs for this link.
    cancel();
    comm_->OnComm = nullptr;
    if (comm_->PortOpen()) comm_->setPortOpen(false);
}

bool TableLink::open(int number) {
    comm_->clear_error();
    open_error_.clear();
    if (comm_->PortOpen()) comm_->setPortOpen(false);
    // A number with no device is refused before any port setting changes.
    if (number <= 0 || platform::port_device(number).isEmpty()) {
        open_error_ = kNoDevice;
        return false;
    }
    // A threshold of 0 keeps receive events off until a reply step turns listening on.
    comm_->setRThreshold(0);
    comm_->setCommPort(number);
    comm_->setSettings(QStringLiteral("115200,n,8,1"));
    comm_->setPortOpen(true);
    if (comm_->PortOpen()) return true;
    open_error_ = table_ports::open_failure_reason(*comm_);
    return false;
}

void TableLink::close() {
    comm_->setRThreshold(0);
    if (comm_->PortOpen()) comm_->setPortOpen(false);
}

bool TableLink::is_open() const {
    return comm_->PortOpen();
}

bool TableLink::send(const QString& command) {
    if (!receiver_command::is_sendable(command)) {
        fail(Failure::UnsafeCommand, command);
        return false;
    }
    // It is recorded even when the port is closed and nothing is written, so a failure names the
    // command the script was on; the return is true in that case too.
    last_sent_ = command;
    if (comm_->PortOpen()) comm_->Output(command + line_end_);
    return true;
}

QString TableLink::take_input() {
    return comm_->PortOpen() ? comm_->Input() : QString();
}

void TableLink::set_listening(bool on) {
    comm_->setRThreshold(on ? 1 : 0);
}

void TableLink::on_comm() {
    if (comm_->CommEvent() == platform::SComm::comEvError) {
        // A port error while no script runs is ignored.
        if (running_) fail(Failure::PortLost, last_sent_);
        return;
    }
    if (comm_->CommEvent() != platform::SComm::comEvReceive) return;
    received_ += comm_->Input();
    check_reply();
}

// ---- scripts ------------------------------------------------------------------

TableLink& TableLink::then(std::function<void()> action, int pause_ms) {
    steps_.push_back({std::move(action), pause_ms, QString(), {}, 0});
    if (!running_) {
        running_ = true;
        // A zero-time start runs the first step on a later event-loop turn, so the caller can
        // chain further steps before any of them runs.
        pause_timer_->start(0);
    }
    return *this;
}

TableLink& TableLink::send_step(const QString& command, int pause_ms) {
    return then([this, command] { send(command); }, pause_ms);
}

TableLink& TableLink::await_reply(const QString& command,
                                  std::function<bool(const QString&)> complete, int timeout_ms,
                                  int pause_ms) {
    steps_.push_back({{}, pause_ms, command, std::move(complete), timeout_ms, 0});
    if (!running_) {
        running_ = true;
        pause_timer_->start(0);
    }
    return *this;
}

TableLink& TableLink::send_answered(const QString& command, int pause_ms) {
    // mark is shared by the action and the wait. It is set at the send, and the test ignores its
    // argument and counts from the mark. So a reply that came during the pause (received_ grew
    // from 40 to 52) completes the wait as soon as it starts.
    auto mark = std::make_shared<qsizetype>(0);
    then(
        [this, command, mark] {
            gather(); // what came before belongs to earlier commands
            *mark = received_.size();
            send(command);
        },
        pause_ms);
    // An answer that came during the pause lets the next step run at once;
    // a slow one is waited for as long as any reply.
    return await_reply(
        QString(), [this, mark](const QString&) { return received_.size() > *mark; },
        kReplyTimeoutMs);
}

TableLink& TableLink::await_record(const QString& command,
                                   std::function<bool(const QString&)> complete, int pause_ms) {
    await_reply(command, std::move(complete), kReplyTimeoutMs, pause_ms);
    // Marks the step that await_reply just queued as a record step.
    steps_.back().may_miss = true;
    return *this;
}

TableLink& TableLink::send_acknowledged(const QString& command, int pause_ms) {
    // Where the answer may begin: past the end of a line that had begun
    // before the send.
    auto mark = std::make_shared<qsizetype>(0);
    auto line_open = std::make_shared<bool>(false);
    then(
        [this, command, mark, line_open] {
            gather();
            *mark = received_.size();
            *line_open = !received_.isEmpty() && !received_.endsWith(QLatin1Char('\n'));
            send(command);
        },
        pause_ms);
    return await_reply(
        QString(),
        [this, mark, line_open](const QString&) {
            qsizetype from = *mark;
            // Suppose received_ ends in "MR05" with no LF at the send, and "12\nOK\n" follows. The
            // first LF only closes the earlier line; the second LF ends the answer.
            if (*line_open) {
                const qsizetype earlier_end = received_.indexOf(QLatin1Char('\n'), from);
                if (earlier_end < 0) return false;
                from = earlier_end + 1;
            }
            return received_.indexOf(QLatin1Char('\n'), from) >= 0;
        },
        kReplyTimeoutMs);
}

bool TableLink::has_line_starting(const QString& text, const QString& key) {
    qsizetype start = 0;
    // A last part with no LF after it is never tested.
    for (qsizetype lf = text.indexOf(QLatin1Char('\n')); lf >= 0;
         lf = text.indexOf(QLatin1Char('\n'), start)) {
        if (text.mid(start, lf - start).trimmed().startsWith(key)) return true;
        start = lf + 1;
    }
    return false;
}

TableLink& TableLink::await_list(const QString& command, std::function<bool(const QString&)> ended,
                                 int timeout_ms, int quiet_ms, int pause_ms) {
    steps_.push_back(
        {{}, pause_ms, command, std::move(ended), timeout_ms, quiet_ms > 0 ? quiet_ms : 1});
    if (!running_) {
        running_ = true;
        pause_timer_->start(0);
    }
    return *this;
}

void TableLink::list_went_quiet() {
    if (!waiting_) return;
    // A quiet end counts as the list's end, not as a failure: the next step runs after the pause.
    waiting_ = false;
    waiting_complete_ = nullptr;
    reply_timer_->stop();
    after_step(waiting_pause_ms_);
}

void TableLink::hold_until_done(std::shared_ptr<void> guard) {
    held_.push_back(std::move(guard));
    // With nothing queued, the empty script ends on the next turn and releases the guard then.
    if (!running_) {
        running_ = true;
        pause_timer_->start(0);
    }
}

void TableLink::gather() {
    if (comm_->PortOpen()) received_ += comm_->Input();
}

bool TableLink::busy() const {
    return running_;
}

void TableLink::cancel() {
    steps_.clear();
    pause_timer_->stop();
    reply_timer_->stop();
    quiet_timer_->stop();
    waiting_ = false;
    waiting_complete_ = nullptr;
    end_script();
}

void TableLink::end_script() {
    running_ = false;
    records_missed_in_row_ = 0;
    // The guards go last, once the link is idle: what they restore may look
    // at busy().
    const std::vector<std::shared_ptr<void>> held = std::move(held_);
    // The move leaves held_ valid but unspecified; clearing it makes it empty before the local
    // vector, and with it the guards, is destroyed on return.
    held_.clear();
}

void TableLink::run_next() {
    if (steps_.empty()) {
        end_script();
        return;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.complete) {
        // The mark is set after gathering and before the send, so the test sees only text that
        // came after this point.
        set_listening(true);
        // Whatever waits already belongs to what came before.
        gather();
        reply_mark_ = static_cast<int>(received_.size());
        waiting_complete_ = std::move(step.complete);
        waiting_pause_ms_ = step.pause_ms;
        waiting_may_miss_ = step.may_miss;
        waiting_quiet_ms_ = step.quiet_ms;
        list_seen_ = 0;
        waiting_ = true;
        reply_timer_->start(platform::limit_ms(step.timeout_ms));
        if (!step.command.isEmpty()) send(step.command);
        check_reply(); // what waited already may complete it
        return;
    }
    if (step.action) step.action();
    // The action may have ended the script (cancel) or started a new one.
    if (!running_) return;
    after_step(step.pause_ms);
}

void TableLink::after_step(int pause_ms) {
    if (!running_) return;
    // Only a positive pause is scaled; zero or less runs the next step on the next turn.
    pause_timer_->start(pause_ms > 0 ? platform::scaled_ms(pause_ms) : 0);
}

void TableLink::check_reply() {
    if (!waiting_) return;
    if (!waiting_complete_(received_.mid(reply_mark_))) {
        // A list goes on as long as it comes: each arrival restarts the
        // silence that ends it, and the first one ends the wait for a start.
        if (waiting_quiet_ms_ > 0 && received_.size() - reply_mark_ > list_seen_) {
            list_seen_ = received_.size() - reply_mark_;
            // Stopping reply_timer_ means its time-out covers only the wait for the first arrival;
            // from then on, only silence ends the list. With a 300 ms silence, text at 0, 200 and
            // 450 ms keeps the step waiting until 750 ms.
            reply_timer_->stop();
            quiet_timer_->start(platform::limit_ms(waiting_quiet_ms_));
        }
        return;
    }
    quiet_timer_->stop();
    waiting_ = false;
    waiting_complete_ = nullptr;
    // Only a record step that got its reply resets the count, so misses are counted in a row
    // across record steps.
    if (waiting_may_miss_) records_missed_in_row_ = 0;
    reply_timer_->stop();
    after_step(waiting_pause_ms_);
}

void TableLink::on_reply_timeout() {
    if (!waiting_) return;
    // Any other step fails at once; a record step fails on its second miss in a row. A list step
    // that saw an arrival no longer has this timer running.
    if (!waiting_may_miss_ || ++records_missed_in_row_ >= 2) {
        fail(Failure::NoReply, last_sent_);
        return;
    }
    // One record left out: the window names it, and the read goes on.
    waiting_ = false;
    waiting_complete_ = nullptr;
    after_step(waiting_pause_ms_);
}

void TableLink::fail(Failure why, const QString& command) {
    cancel();
    close();
    // on_failed is copied first, so the call goes ahead even if the handler replaces or clears
    // on_failed.
    if (const auto failed = on_failed) failed(why, command);
}

/*
 * Emulates a serial receiver on a pseudo-terminal. The program opens the slave path while a
 * background thread polls the master end, splits incoming bytes into lines on CR, LF or CR LF,
 * logs each line and answers it through the longest matching command handler. Handlers read and
 * change an in-memory image of channels, search banks and settings under one mutex, which the
 * test-side seeding and query methods also take. Replies can be disturbed by queued faults or
 * random noise before they are written, and wait_line_drained puts a mark byte on the slave end so
 * that log readers see every line the program has already written.
 */
#include "support/simulated_receiver.h"

#include "platform/serial_ports.h"
#include "platform/text_file.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Two decimal digits at `pos` of `text`, -1 when they are not there.
int two_digits(const QString& text, int pos) {
    // Both characters must be present and must be digits; e.g. "MR0512" gives 5 at position 2 and
    // 12 at position 4, while "MR5" gives -1.
    if (text.size() < pos + 2 || !text[pos].isDigit() || !text[pos + 1].isDigit()) return -1;
    return text.mid(pos, 2).toInt();
}

// Zero-pads to at least two digits: 7 gives "07", and 123 stays "123".
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// These are the values a setting query reports when the slot stores nothing for that code; the map
// is built once, on first use.
const std::map<QString, QString>& channel_defaults() {
    static const std::map<QString, QString> defaults = {
        {"SH", "000.00"}, {"CI", "0"},   {"DI", "0"},  {"IF", "1"},   {"CM", "0"},
        {"DS", "000"},    {"NR", "0"},   {"CN", "0"},  {"OF", "+00"}, {"AT", "1"},
        {"PP", "0"},      {"LS", "0"},   {"NQ", "0"},  {"SQ", "0"},   {"VQ", "0"},
        {"CC", "00"},     {"PC", "000"}, {"NC", "00"}, {"OT", "0"},   {"AC", "0"},
        {"RG", "0"},      {"NM", "0"},   {"TS", "0"},  {"PM", "0"},   {"MM", "2"},
    };
    return defaults;
}

// The byte of a drain mark (see wait_line_drained): a control character
// the program never sends.
constexpr char kSimulatorDrainMark = '\x1c';

} // namespace

SimulatedReceiver::SimulatedReceiver() : clock_(QDateTime::currentDateTime()) {
    // The master is the receiver's side. A failure at any step leaves slave_path_ empty, and the
    // slave set-up below is then skipped.
    master_fd_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_fd_ >= 0 && grantpt(master_fd_) == 0 && unlockpt(master_fd_) == 0) {
        char name[128] = {};
        if (ptsname_r(master_fd_, name, sizeof name) == 0)
            slave_path_ = QString::fromLocal8Bit(name);
    }
    if (!slave_path_.isEmpty()) {
        slave_fd_ = ::open(slave_path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios raw{};
        if (slave_fd_ >= 0 && tcgetattr(slave_fd_, &raw) == 0) {
            // Raw mode turns off echo, CR-to-LF translation and canonical line buffering on the
            // slave, so bytes reach the master exactly as the program wrote them.
            cfmakeraw(&raw);
            tcsetattr(slave_fd_, TCSANOW, &raw);
        }
    }
    // A non-blocking master keeps the serving thread from hanging on an empty line, and write_raw
    // from hanging on a full one.
    if (master_fd_ >= 0) fcntl(master_fd_, F_SETFL, fcntl(master_fd_, F_GETFL) | O_NONBLOCK);
    // Our slave end only ever writes drain marks, which must never block.
    if (slave_fd_ >= 0) fcntl(slave_fd_, F_SETFL, fcntl(slave_fd_, F_GETFL) | O_NONBLOCK);
    // Writing to this event counter wakes the poll in serve at once; the destructor and vanish
    // both use it.
    wake_fd_ = eventfd(0, EFD_NONBLOCK);
    install_commands();
    // Handlers are installed before the thread starts, so the very first line already finds them.
    thread_ = std::thread([this] { serve(); });
}

SimulatedReceiver::~SimulatedReceiver() {
    // stop_ is set before the wake-up, so serve sees it as soon as poll returns.
    stop_ = true;
    if (wake_fd_ >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] auto n = ::write(wake_fd_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    close_device();
    if (wake_fd_ >= 0) ::close(wake_fd_);
    // The port's device mapping is cleared only when bind_port had set one.
    if (bound_port_ > 0) platform::set_port_device(bound_port_, QString());
}

void SimulatedReceiver::bind_port(int port) {
    bound_port_ = port;
    // Maps one of the program's port numbers to the slave path; the destructor removes the mapping
    // again.
    platform::set_port_device(port, slave_path_);
}

void SimulatedReceiver::close_device() {
    std::lock_guard lock(mutex_);
    if (slave_fd_ >= 0) ::close(slave_fd_);
    if (master_fd_ >= 0) ::close(master_fd_);
    slave_fd_ = master_fd_ = -1;
}

void SimulatedReceiver::vanish() {
    vanished_ = true;
    // Only the master end goes: the device node disappears, as an unplugged
    // receiver's does, while our slave end keeps the pseudo-terminal's number
    // taken, so another simulator cannot get it and a reopen of the vanished
    // port fails instead of reaching a different receiver.
    {
        std::lock_guard lock(mutex_);
        if (master_fd_ >= 0) ::close(master_fd_);
        master_fd_ = -1;
    }
    const quint64 one = 1;
    // Wakes serve so that it drops the closed master from its poll set on the next turn.
    [[maybe_unused]] auto n = ::write(wake_fd_, &one, sizeof one);
}

// ---- the memory image -------------------------------------------------------

void SimulatedReceiver::seed_channel(int bank, int ch, const QString& fields,
                                     const std::map<QString, QString>& settings) {
    std::lock_guard lock(mutex_);
    // Out-of-range positions are ignored without any error.
    if (bank < 0 || bank >= kBanks || ch < 0 || ch >= kChannels) return;
    channels_[bank][ch] = {fields, settings};
}

SimulatedReceiver::Slot SimulatedReceiver::channel(int bank, int ch) const {
    std::lock_guard lock(mutex_);
    // An out-of-range position reads as an empty slot.
    if (bank < 0 || bank >= kBanks || ch < 0 || ch >= kChannels) return {};
    return channels_[bank][ch];
}

void SimulatedReceiver::seed_bank_name(int bank, const QString& name) {
    std::lock_guard lock(mutex_);
    if (bank >= 0 && bank < kBanks) bank_names_[bank] = name;
}

QString SimulatedReceiver::bank_name(int bank) const {
    std::lock_guard lock(mutex_);
    return bank >= 0 && bank < kBanks ? bank_names_[bank] : QString();
}

void SimulatedReceiver::seed_search_bank(int bank, const QString& fields,
                                         const std::map<QString, QString>& settings) {
    std::lock_guard lock(mutex_);
    if (bank >= 0 && bank < kSearchBanks) search_banks_[bank] = {fields, settings};
}

SimulatedReceiver::Slot SimulatedReceiver::search_bank(int bank) const {
    std::lock_guard lock(mutex_);
    return bank >= 0 && bank < kSearchBanks ? search_banks_[bank] : Slot{};
}

void SimulatedReceiver::set_model_name(const QString& name) {
    std::lock_guard lock(mutex_);
    model_name_ = name;
}

void SimulatedReceiver::set_answers_vr(bool on) {
    std::lock_guard lock(mutex_);
    answers_vr_ = on;
}

void SimulatedReceiver::set_clock(const QDateTime& when) {
    std::lock_guard lock(mutex_);
    clock_ = when;
}

QDateTime SimulatedReceiver::clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

QString SimulatedReceiver::clock_set() const {
    std::lock_guard lock(mutex_);
    return clock_set_;
}

void SimulatedReceiver::set_bank_delete_delay_ms(int ms) {
    std::lock_guard lock(mutex_);
    bank_delete_delay_ms_ = ms;
}

void SimulatedReceiver::set_dialect(const Dialect& dialect) {
    std::lock_guard lock(mutex_);
    dialect_ = dialect;
}

SimulatedReceiver::Dialect SimulatedReceiver::dialect() const {
    std::lock_guard lock(mutex_);
    return dialect_;
}

void SimulatedReceiver::set_noise(int percent, unsigned seed, const QStringList& prefixes) {
    std::lock_guard lock(mutex_);
    noise_percent_ = percent;
    noise_prefixes_ = prefixes;
    // The same seed gives the same noise sequence, so a noisy run can be repeated exactly.
    noise_random_.seed(seed);
    noise_count_ = 0;
}

int SimulatedReceiver::noise_count() const {
    std::lock_guard lock(mutex_);
    return noise_count_;
}

void SimulatedReceiver::add_fault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void SimulatedReceiver::clear_faults() {
    std::lock_guard lock(mutex_);
    // Clearing the faults also lifts any mute and drops replies still waiting to go out late.
    faults_.clear();
    muted_ = false;
    late_replies_.clear();
}

void SimulatedReceiver::wait_line_drained() const {
    // The kernel hands what the program writes on to the master end a moment
    // after the program's write returns, so an empty master does not mean
    // everything came. A mark written on our own slave end queues behind
    // every byte the program wrote before it: once the serving thread has
    // taken the mark off the line, wait (boundedly) until what came before
    // it is read and its commands are logged, so that a test looking at the
    // log right after the program wrote sees all of it.
    int mark = 0;
    {
        std::lock_guard lock(mutex_);
        // Both ends are needed, because the mark is written on the slave and taken off the master.
        if (master_fd_ >= 0 && slave_fd_ >= 0) {
            mark = ++drain_marks_sent_;
            if (::write(slave_fd_, &kSimulatorDrainMark, 1) != 1) {
                // Mark 0 always counts as already seen, so the loop below only waits for the line
                // to go quiet.
                --drain_marks_sent_;
                mark = 0; // no mark on the line: the old wait alone
            }
        }
    }
    // After five seconds the method returns regardless, so a stuck serving thread does not hold a
    // test indefinitely.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        if (drain_marks_seen_ >= mark) {
            int waiting = 0;
            {
                std::lock_guard lock(mutex_);
                if (master_fd_ >= 0) ioctl(master_fd_, FIONREAD, &waiting);
            }
            // reading_ covers bytes that have already been taken off the master but whose lines
            // are not handled yet.
            if (waiting == 0 && !reading_) return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void SimulatedReceiver::take_drain_marks(QByteArray& buffer, qsizetype from) {
    // Only while a mark is on its way: a byte of that value the program
    // itself sent at any other time stays in what it sent.
    for (qsizetype i = from; i < buffer.size() && drain_marks_seen_ < drain_marks_sent_;) {
        // Only mark bytes are removed, and only while marks are outstanding. For example, with one
        // mark sent and none seen, "AB\x1cCD" becomes "ABCD" and the seen count reaches one, after
        // which later bytes of that value are kept as data.
        if (buffer[i] == kSimulatorDrainMark) {
            buffer.remove(i, 1);
            ++drain_marks_seen_;
        } else {
            ++i;
        }
    }
}

std::vector<SimulatedReceiver::LoggedCommand> SimulatedReceiver::log() const {
    // Draining first makes the log include every line the program wrote before this call.
    wait_line_drained();
    std::lock_guard lock(mutex_);
    return log_;
}

QStringList SimulatedReceiver::wire_log() const {
    QStringList lines;
    for (const LoggedCommand& c : log())
        lines << c.text + c.line_end;
    return lines;
}

QStringList SimulatedReceiver::commands() const {
    QStringList lines;
    for (const LoggedCommand& c : log())
        lines << c.text;
    return lines;
}

void SimulatedReceiver::clear_log() {
    // What the program wrote before the call goes too, even the bytes the
    // line has not handed on yet: they must not turn up in the next step's log.
    wait_line_drained();
    std::lock_guard lock(mutex_);
    log_.clear();
}

// Counts every logged line, including those logged before the call, and does not wait for the line
// to drain.
bool SimulatedReceiver::wait_for_commands(int count, int timeout_ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < end) {
        {
            std::lock_guard lock(mutex_);
            if (static_cast<int>(log_.size()) >= count) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void SimulatedReceiver::set_command(const QString& code, Handler handler) {
    std::lock_guard lock(mutex_);
    // Replaces any handler with the same code. Handlers run on the serving thread with mutex_
    // held.
    commands_[code] = std::move(handler);
}

// ---- the line ---------------------------------------------------------------

void SimulatedReceiver::serve() {
    // buffer carries a partial line from one loop turn to the next.
    QByteArray buffer;
    for (;;) {
        // The master descriptor is copied under the lock, because vanish and close_device change
        // it from other threads.
        int master = -1;
        {
            std::lock_guard lock(mutex_);
            master = master_fd_;
        }
        if (stop_) return;
        pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {master, POLLIN, 0}};
        const int nfds = master >= 0 ? 2 : 1;
        // A CR at the end of what came may still get its LF: wait for it a
        // little before taking the CR as the whole line end.
        const bool cr_pending = !buffer.isEmpty() && buffer.endsWith('\r');
        // Example: with "MR0512\r" buffered, poll waits only lf_wait_ms_ for a LF before the CR is
        // taken as a complete line end. Otherwise poll wakes at least once a second.
        int timeout = cr_pending ? lf_wait_ms_.load() : 1000;
        // Late replies that are due are written here first, and the next one due shortens the
        // wait.
        if (const int late = send_due_late_replies(); late >= 0) timeout = std::min(timeout, late);
        const int ready = ::poll(fds, nfds, timeout);
        if (stop_) return;
        // A failed poll, such as one interrupted by a signal, simply goes round the loop again.
        if (ready < 0) continue;
        if (fds[0].revents & POLLIN) {
            quint64 count = 0;
            [[maybe_unused]] auto n = ::read(wake_fd_, &count, sizeof count);
        }
        if (nfds == 2 && (fds[1].revents & POLLIN)) {
            // reading_ is set before the read, so wait_line_drained never sees an empty master
            // while the bytes sit only in this thread.
            reading_ = true; // before the read: see wait_line_drained
            char chunk[4096];
            const ssize_t n = ::read(master, chunk, sizeof chunk);
            // A read of zero bytes or an error, such as EAGAIN, adds nothing to the buffer.
            if (n > 0) {
                const qsizetype from = buffer.size();
                buffer.append(chunk, static_cast<int>(n));
                // Only the newly appended bytes are scanned for marks.
                take_drain_marks(buffer, from);
            }
        }
        // A poll timeout (ready is 0) means nothing more came, so a trailing CR can be taken as a
        // complete line end.
        process_buffer(buffer, ready > 0);
        // reading_ stays set while a line end is still buffered, so drain waits cover it.
        reading_ = buffer.contains('\r') || buffer.contains('\n');
    }
}

void SimulatedReceiver::process_buffer(QByteArray& buffer, bool more_may_come) {
    for (;;) {
        // A receiver that went away takes none of the lines that came in the
        // same read after the one it vanished on.
        if (vanished_) {
            buffer.clear();
            return;
        }
        // A CR that was taken alone on an earlier pass may have its LF arrive later. That LF is
        // dropped and the logged line end is corrected to CR LF, so it is not counted as an empty
        // line.
        if (lone_cr_ && !buffer.isEmpty()) {
            lone_cr_ = false;
            if (buffer.startsWith('\n')) {
                buffer.remove(0, 1);
                std::lock_guard lock(mutex_);
                if (!log_.empty()) log_.back().line_end = QStringLiteral("\r\n");
                continue;
            }
        }
        const int cr = buffer.indexOf('\r');
        const int lf = buffer.indexOf('\n');
        if (cr < 0 && lf < 0) return;
        int end = 0;
        QString line_end;
        // Whichever of CR and LF comes first ends the line; e.g. "AB\nCD\r" yields "AB" ended by
        // LF first.
        if (cr >= 0 && (lf < 0 || cr < lf)) {
            if (cr + 1 < buffer.size()) {
                const bool crlf = buffer[cr + 1] == '\n';
                line_end = crlf ? QStringLiteral("\r\n") : QStringLiteral("\r");
                end = cr + (crlf ? 2 : 1);
            } else if (more_may_come) {
                return; // the LF may follow
            } else {
                line_end = QStringLiteral("\r");
                end = cr + 1;
                lone_cr_ = true;
            }
            // The line text excludes its ending and is decoded with the program's ANSI conversion.
            const QString command = platform::from_ansi(buffer.left(cr));
            buffer.remove(0, end);
            handle(command, line_end);
        } else {
            const QString command = platform::from_ansi(buffer.left(lf));
            buffer.remove(0, lf + 1);
            handle(command, QStringLiteral("\n"));
        }
    }
}

void SimulatedReceiver::handle(const QString& command, const QString& line_end) {
    Reply reply;
    // The log index is remembered so that the reply time can be filled in later, after the lock
    // has been released for writing.
    size_t logged = 0;
    const auto received = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        logged = log_.size();
        log_.push_back({command, line_end, received});
        // A Mute fault whose prefix starts this command silences this command and everything after
        // it. The fault is used up, the command is still logged, and clear_faults lifts the mute.
        for (auto it = faults_.begin(); !muted_ && it != faults_.end(); ++it)
            if (it->kind == FaultKind::Mute && command.startsWith(it->command_prefix)) {
                muted_ = true;
                faults_.erase(it);
                break;
            }
        if (muted_) return;
        // An empty line is answered with the dialect's acknowledgement.
        if (command.isEmpty()) {
            reply = dialect_.ack;
        } else {
            const Handler* best = nullptr;
            int best_len = 0;
            // Among the codes that begin the command, the longest one wins, so a longer code added
            // by set_command takes precedence over a two-letter code it starts with.
            for (const auto& [code, handler] : commands_) {
                if (code.size() > best_len && command.startsWith(code)) {
                    best = &handler;
                    best_len = static_cast<int>(code.size());
                }
            }
            // A command that no handler matches gets "?".
            reply = best ? (*best)(command) : Reply(QStringLiteral("?"));
        }
    }
    // A handler that returns nullopt, as VR does when answers_vr_ is off, sends nothing.
    if (!reply) return;
    send_reply(*reply);
    std::lock_guard lock(mutex_);
    // The reply time is recorded only if the entry at that index is still this command's, since
    // clear_log may have emptied the log meanwhile, and only if a write actually started after the
    // command was received.
    if (logged < log_.size() && log_[logged].received == received &&
        last_write_started_ >= received)
        log_[logged].replied = last_write_started_;
}

void SimulatedReceiver::send_reply(const QString& reply) {
    // Every reply is terminated with CR LF.
    QByteArray bytes = platform::to_ansi(reply) + "\r\n";
    std::optional<Fault> hit;
    {
        std::lock_guard lock(mutex_);
        const QString last = log_.empty() ? QString() : log_.back().text;
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            // An empty prefix matches any command. The first fault that matches both the prefix
            // and the context is the one used.
            if (!it->command_prefix.isEmpty() && !last.startsWith(it->command_prefix)) continue;
            if (!in_context(it->context)) continue;
            hit = *it;
            // times counts the remaining uses; a value of 0 or less means the fault never runs
            // out.
            if (it->times > 0 && --it->times == 0) faults_.erase(it);
            break;
        }
        // Noise applies only when no fault hit and the last command starts with one of the
        // configured prefixes.
        const bool noisy =
            !hit && noise_percent_ > 0 &&
            std::any_of(noise_prefixes_.begin(), noise_prefixes_.end(),
                        [&last](const QString& prefix) { return last.startsWith(prefix); });
        // Example: at 30 percent, a draw of 0 to 29 out of 0 to 99 replaces the reply with 1 to 24
        // printable junk characters.
        if (noisy && std::uniform_int_distribution<int>(0, 99)(noise_random_) < noise_percent_) {
            const int length = std::uniform_int_distribution<int>(1, 24)(noise_random_);
            std::uniform_int_distribution<int> printable(0x20, 0x7e);
            QByteArray junk;
            for (int i = 0; i < length; ++i)
                junk += static_cast<char>(printable(noise_random_));
            bytes = junk + "\r\n";
            ++noise_count_;
        }
    }
    if (!hit) {
        // A reply of several lines goes out as several writes.
        const QList<QByteArray> lines = bytes.split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i) {
            // The line gap pauses between lines, never before the first one.
            if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(line_gap_ms_.load()));
            write_raw(lines[i] + '\n');
        }
        return;
    }
    const auto pause = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(hit->delay_ms));
    };
    switch (hit->kind) {
    case FaultKind::Silence:
        return;
    case FaultKind::Garbage:
        write_raw(QByteArray("\x7f#~%\x01garbage!") + "\r\n");
        return;
    case FaultKind::Split: {
        // Example: an 8-byte reply goes out as 2, 2 and 4 bytes. At least one byte goes in each of
        // the first two writes.
        const int third = std::max<int>(1, bytes.size() / 3);
        write_raw(bytes.left(third));
        pause();
        write_raw(bytes.mid(third, third));
        pause();
        write_raw(bytes.mid(2 * third));
        return;
    }
    case FaultKind::SplitCrLf:
        // Everything but the final LF is written first, and the LF follows after the pause.
        write_raw(bytes.left(bytes.size() - 1));
        pause();
        write_raw("\n");
        return;
    case FaultKind::Delay:
        pause();
        write_raw(bytes);
        return;
    case FaultKind::WrongLength:
        // One extra character goes in before the line end, so the reply comes out one byte longer.
        write_raw(bytes.left(bytes.size() - 2) + "#\r\n");
        return;
    case FaultKind::Vanish:
        // The reply is never sent; instead the receiver disappears as if unplugged.
        vanish();
        return;
    case FaultKind::Mute:
        return;
    case FaultKind::Late: {
        std::lock_guard lock(mutex_);
        const auto due =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(hit->delay_ms);
        // Late replies stay sorted by due time. Insertion goes before the first later entry, so
        // replies with equal times keep their arrival order.
        auto at = std::find_if(late_replies_.begin(), late_replies_.end(),
                               [due](const LateReply& r) { return r.due > due; });
        late_replies_.insert(at, {due, bytes});
        return;
    }
    case FaultKind::Paced:
        send_paced(bytes, *hit);
        return;
    case FaultKind::DelayThenMute: {
        // Unlike Mute, the reply to this command goes out before the silence begins.
        pause();
        write_raw(bytes);
        std::lock_guard lock(mutex_);
        muted_ = true;
        return;
    }
    }
}

bool SimulatedReceiver::in_context(const QString& context) const {
    if (context.isEmpty()) return true;
    // Context "MRbbcc" matches when that channel is current and no search bank is selected; e.g.
    // "MR0512" means bank 5, channel 12. "SSnn" matches when that search bank is current, and any
    // other context returns false.
    const auto number = [&context](int at) { return context.mid(at, 2).toInt(); };
    if (context.startsWith(QLatin1String("MR")))
        return current_search_ < 0 && current_bank_ == number(2) && current_channel_ == number(4);
    if (context.startsWith(QLatin1String("SS"))) return current_search_ == number(2);
    return false;
}

// Writes every reply whose time has come, earliest due first. It returns the milliseconds until
// the next one is due, or -1 when none are waiting, and serve uses that as a bound on its poll.
int SimulatedReceiver::send_due_late_replies() {
    for (;;) {
        QByteArray bytes;
        {
            std::lock_guard lock(mutex_);
            if (late_replies_.empty()) return -1;
            const auto now = std::chrono::steady_clock::now();
            if (late_replies_.front().due > now)
                return static_cast<int>(
                    std::chrono::ceil<std::chrono::milliseconds>(late_replies_.front().due - now)
                        .count());
            bytes = late_replies_.front().bytes;
            // The entry is removed while the lock is held, and the lock is released before
            // writing, because write_raw takes it too.
            late_replies_.erase(late_replies_.begin());
        }
        write_raw(bytes);
    }
}

// ---- a reply of several lines that comes slowly ----

void SimulatedReceiver::send_paced(const QByteArray& bytes, const Fault& fault) {
    std::this_thread::sleep_for(std::chrono::milliseconds(fault.delay_ms));
    const QList<QByteArray> lines = bytes.split('\n');
    bool first = true;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (fault.lines >= 0 && i >= fault.lines) return;
        if (i == fault.lost_line) continue;
        if (!first) std::this_thread::sleep_for(std::chrono::milliseconds(fault.line_gap_ms));
        first = false;
        write_raw(lines[i] + '\n');
    }
}

void SimulatedReceiver::write_raw(const QByteArray& bytes) {
    std::lock_guard lock(mutex_);
    if (master_fd_ < 0) return;
    // The stamp is taken before writing, so a reply's time marks when it started going out.
    last_write_started_ = std::chrono::steady_clock::now();
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_fd_, bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return; // nobody reads and the line is full: the rest is lost
        done += static_cast<int>(n);
    }
}

// ---- the commands -----------------------------------------------------------

QString SimulatedReceiver::padded_tag(const QString& fields) {
    const int tt = fields.indexOf(QStringLiteral("TT"));
    // TT only counts as the tag field at the very start of fields or after a space.
    if (tt < 0 || (tt > 0 && fields[tt - 1] != QLatin1Char(' '))) return fields;
    // The tag is cut or space-padded to 12 characters; e.g. "TTFire" becomes "TT", then "Fire" and
    // 8 spaces, and anything after 12 tag characters is dropped.
    return fields.left(tt + 2) + fields.mid(tt + 2).left(12).leftJustified(12);
}

SimulatedReceiver::Slot* SimulatedReceiver::channel_slot(const QString& key) {
    // Keys look like "MX0512", with the bank at position 2 and the channel at position 4.
    const int bank = two_digits(key, 2);
    const int ch = two_digits(key, 4);
    if (bank < 0 || bank >= kBanks || ch < 0 || ch >= kChannels) return nullptr;
    return &channels_[bank][ch];
}

SimulatedReceiver::Slot* SimulatedReceiver::current_slot() {
    // A selected search bank takes precedence over the recalled channel.
    if (current_search_ >= 0) return &search_banks_[current_search_];
    return &channels_[current_bank_][current_channel_];
}

void SimulatedReceiver::install_commands() {
    // Commands that keep no state here just acknowledge in the dialect's form.
    const auto ok = [this](const QString&) -> Reply { return dialect_.ack; };
    for (const char* code : {"AG", "VF", "LT", "BK", "DJ", "RE", "LC", "TK", "EX", "VA", "MM"})
        commands_[QString::fromLatin1(code)] = ok;

    commands_["WI"] = [this](const QString&) -> Reply {
        // With no model name set, WI answers "OK".
        return model_name_.isEmpty() ? QStringLiteral("OK") : model_name_;
    };
    commands_["VR"] = [this](const QString&) -> Reply {
        if (!answers_vr_) return std::nullopt;
        return QStringLiteral("VR0100");
    };
    commands_["DT"] = [this](const QString& cmd) -> Reply {
        // A bare DT reads the clock; any longer form sets it, and that form is kept verbatim in
        // clock_set_.
        if (cmd.size() == 2)
            return QStringLiteral("DT") + clock_.toString(QStringLiteral("yyMMddhhmm"));
        clock_set_ = cmd;
        // Two-digit years are this century's.
        const QDateTime set = QDateTime::fromString(cmd.mid(2), QStringLiteral("yyMMddhhmm"));
        // Qt reads two-digit years as falling in the 1900s, so a hundred years are added. An
        // unparsable value leaves the clock unchanged but is still acknowledged.
        if (set.isValid()) clock_ = set.addYears(100);
        return dialect_.ack;
    };

    // Channels.
    commands_["MR"] = [this](const QString& cmd) -> Reply {
        const int bank = two_digits(cmd, 2);
        const int ch = two_digits(cmd, 4);
        // In the Digit dialect, recall answers 0 for an invalid or empty channel and 1 for a
        // filled one; the other dialect answers "*" or "ERR".
        const bool digit = dialect_.recall == Recall::Digit;
        if (bank < 0 || bank >= kBanks || ch < 0 || ch >= kChannels)
            return digit ? QStringLiteral("0") : QStringLiteral("ERR");
        current_bank_ = bank;
        current_channel_ = ch;
        // Recalling a channel leaves search mode, so setting commands go to the channel again.
        current_search_ = -1;
        if (digit) return channels_[bank][ch].empty() ? QStringLiteral("0") : QStringLiteral("1");
        return QStringLiteral("*");
    };
    commands_["MA"] = [this](const QString& cmd) -> Reply {
        const Slot* slot = channel_slot(cmd);
        // The reply is keyed MX with the same bank and channel digits, and an empty slot shows "
        // --- ".
        const QString key = QStringLiteral("MX") + cmd.mid(2, 4);
        if (!slot) return QStringLiteral("ERR");
        if (slot->empty()) return key + QStringLiteral(" --- ");
        return key + QLatin1Char(' ') + padded_tag(slot->fields);
    };
    commands_["MX"] = [this](const QString& cmd) -> Reply {
        Slot* slot = channel_slot(cmd);
        if (!slot) return QStringLiteral("ERR");
        // Fields start after "MXbbcc " (seven characters); the slot's settings are kept.
        slot->fields = cmd.mid(7);
        return dialect_.ack;
    };
    commands_["MQ"] = [this](const QString& cmd) -> Reply {
        Slot* slot = channel_slot(cmd);
        if (!slot) return QStringLiteral("ERR");
        *slot = {};
        return dialect_.ack;
    };
    commands_["MB"] = [this](const QString& cmd) -> Reply {
        const int bank = two_digits(cmd, 2);
        if (bank < 0 || bank >= kBanks) return QStringLiteral("ERR");
        for (Slot& slot : channels_[bank])
            slot = {};
        const int delay = bank_delete_delay_ms_;
        // The mutex is released during the delay so other threads can take it, and it is locked
        // again before returning, because the lock guard in handle still owns it.
        mutex_.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        mutex_.lock();
        return dialect_.ack;
    };
    commands_["MW"] = [this](const QString& cmd) -> Reply {
        const int bank = two_digits(cmd, 2);
        if (bank < 0 || bank >= kBanks) return QStringLiteral("ERR");
        // Without " TT" this is a query of the bank name, padded to 12 characters. With it, the
        // rest of the line becomes the name, unpadded.
        const int tt = cmd.indexOf(QStringLiteral(" TT"));
        if (tt < 0)
            return QStringLiteral("MW") + two(bank) + QStringLiteral(" TT") +
                   bank_names_[bank].left(12).leftJustified(12);
        bank_names_[bank] = cmd.mid(tt + 3);
        return dialect_.ack;
    };

    // Search banks.
    const auto search_index = [](const QString& cmd) {
        const int n = two_digits(cmd, 2);
        return n >= 0 && n < kSearchBanks ? n : -1;
    };
    commands_["SE"] = [this, search_index](const QString& cmd) -> Reply {
        const int n = search_index(cmd);
        if (n < 0) return QStringLiteral("ERR");
        // Fields start after "SEnn " (five characters).
        search_banks_[n].fields = cmd.mid(5);
        return dialect_.ack;
    };
    commands_["SX"] = [this, search_index](const QString& cmd) -> Reply {
        const int n = search_index(cmd);
        if (n < 0) return QStringLiteral("ERR");
        // SX clears both the fields and the settings of the search bank.
        search_banks_[n] = {};
        return dialect_.ack;
    };
    commands_["SS"] = [this, search_index](const QString& cmd) -> Reply {
        const int n = search_index(cmd);
        if (n < 0) return QStringLiteral("ERR");
        // Selecting a search bank redirects setting commands to it until MR recalls a channel.
        current_search_ = n;
        return dialect_.ack;
    };
    commands_["SR"] = [this, search_index](const QString& cmd) -> Reply {
        const int n = search_index(cmd);
        if (n < 0) return QStringLiteral("ERR");
        const QString key = QStringLiteral("SE") + two(n);
        if (search_banks_[n].empty()) return key + QStringLiteral(" --- ");
        return key + QLatin1Char(' ') + padded_tag(search_banks_[n].fields);
    };

    // Settings of the current channel or search bank: a bare code asks, a
    // code with a value sets.
    const auto setting = [this](const QString& code, const QString& stored_code) {
        // value is whatever follows the code; e.g. "SQ3" stores "3" under SQ, while a bare "SQ"
        // asks for the stored value.
        return [this, code, stored_code](const QString& cmd) -> Reply {
            Slot* slot = current_slot();
            const QString value = cmd.mid(code.size());
            if (!value.isEmpty()) {
                slot->settings[stored_code] = value;
                // CI and DI exclude each other: setting one resets the other to 0.
                if (stored_code == QLatin1String("CI")) slot->settings["DI"] = "0";
                if (stored_code == QLatin1String("DI")) slot->settings["CI"] = "0";
                return dialect_.ack;
            }
            QString stored;
            if (auto it = slot->settings.find(stored_code); it != slot->settings.end())
                stored = it->second;
            else if (auto d = channel_defaults().find(stored_code); d != channel_defaults().end())
                stored = d->second;
            // CN and TS always answer with at least two digits; e.g. a default "0" gives "CN00".
            if (stored_code == QLatin1String("CN") || stored_code == QLatin1String("TS"))
                stored = stored.rightJustified(2, QLatin1Char('0'));
            return stored_code + stored;
        };
    };
    for (const char* code :
         {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN", "OF", "AT", "PP", "NQ",
          "SQ", "VQ", "CC", "PC", "NC", "OT", "AC", "RG", "NM", "TS", "LS", "PM"}) {
        const QString c = QString::fromLatin1(code);
        commands_[c] = setting(c, c);
    }
    // "LQ": the notch setting, or in the other dialect the level squelch
    // ("LQ00" unless set).
    const auto notch = setting(QStringLiteral("LQ"), QStringLiteral("LS"));
    const auto level = setting(QStringLiteral("LQ"), QStringLiteral("LQ"));
    commands_["LQ"] = [this, notch, level](const QString& cmd) -> Reply {
        if (dialect_.level_query == LevelQuery::Notch) return notch(cmd);
        const Reply reply = level(cmd);
        // Only bare queries are reformatted; e.g. a stored "5" answers "LQ05".
        if (!reply || cmd.size() > 2) return reply;
        return QStringLiteral("LQ") + reply->mid(2).rightJustified(2, QLatin1Char('0'));
    };
    install_table_commands();
}

} // namespace testing_support

// frm_com_aor: the write's answers tied to the commands they answer
// (receiver_write::AnswerLedger), and "Stop" during a write.
//
// Every write command that the receiver answers is owed an answer: the
// notified steps (channel line, recall, settings; search line, "SS",
// search settings), the polled ones ("SX", "MB", "VA", "MW", "MQ") and the
// retries' bare line end. Whatever comes from the receiver during a write
// goes through the ledger, whether the receive event collected it or a
// polled step took it, so that an answer is counted once and taken for the
// command it answers: a late one pays the command it is late for, and the
// step the write waits for goes on only with its own answer.

#include "receiver/frm_com_aor.h"

#include "platform/scomm.h"
#include "platform/timer.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using WriteClock = std::chrono::steady_clock;

// What "Stop" says when the write had sent nothing yet.
const QString kStoppedBeforeSending =
    QStringLiteral("The write was stopped before anything was sent to the receiver.");

} // namespace

std::vector<QString> frm_com_aor::answer_lines(const QString& text) {
    QString s = std::exchange(answer_carry_, QString()) + text;
    // The LF of a line whose CR came alone ends that line; it is no answer.
    if (reply_ended_in_cr_ && !s.isEmpty()) {
        reply_ended_in_cr_ = false;
        if (s.startsWith(QLatin1Char('\n'))) s.remove(0, 1);
    }
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.push_back(s.mid(start, i - start));
        if (c == QLatin1Char('\r')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\n'))
                ++i;
            else if (i + 1 == s.size())
                reply_ended_in_cr_ = true;
        }
        start = i + 1;
    }
    answer_carry_ = s.mid(start);
    return lines;
}

int frm_com_aor::owe_sent(const QString& key, receiver_write::Step* step) {
    // A line refused, or written on a port that is gone, never went out and
    // is owed nothing.
    if (!SComm1->PortOpen() || !failure_.isEmpty()) return 0;
    if (step) receiver_write::mark_sent(*step);
    return write_answers_.owe(key, step);
}

void frm_com_aor::expect_answer(const QString& key, receiver_write::Step* step) {
    awaited_serial_ = owe_sent(key, step);
    awaited_late_mark_ = write_answers_.late_answers();
    awaited_grace_used_ = false;
    awaited_key_ = key;
}

QString frm_com_aor::take_write_input() {
    const QString text = take_input();
    const auto now = WriteClock::now();
    for (const QString& line : answer_lines(text))
        write_answers_.answer(line, now);
    return text;
}

void frm_com_aor::settle_polled_step(int serial, int pause_ms) {
    // The pause is how long the receiver had to answer; under a test's clock
    // the answer still has a time limit's room (answer_within). The answers
    // owed before this step's come first.
    const qsizetype needed = write_answers_.owed_through(serial);
    const QString text =
        answer_within(take_input(), pause_ms, [needed, carry = answer_carry_](const QString& t) {
            const QString all = carry + t;
            qsizetype ends = 0;
            for (qsizetype i = 0; i < all.size(); ++i)
                if (all[i] == QLatin1Char('\n') ||
                    (all[i] == QLatin1Char('\r') &&
                     (i + 1 == all.size() || all[i + 1] != QLatin1Char('\n'))))
                    ++ends;
            return ends >= needed;
        });
    const auto now = WriteClock::now();
    for (const QString& line : answer_lines(text))
        write_answers_.answer(line, now);
    watch_late_answers();
}

bool frm_com_aor::take_write_reply(QString& latest) {
    // The awaited step's answer, settled since its reply came (the late
    // answers' time ran out): `latest` is that answer.
    if (std::exchange(write_answer_ready_, false)) return true;
    const auto now = WriteClock::now();
    for (const QString& line : answer_lines(latest))
        write_answers_.answer(line, now);
    // A reply the receive event took as complete without its line end.
    if (!answer_carry_.isEmpty() && !latest.endsWith(QLatin1Char('\r')) &&
        !latest.endsWith(QLatin1Char('\n')))
        write_answers_.answer(std::exchange(answer_carry_, QString()), now);
    watch_late_answers();
    if (awaited_serial_ == 0 || !write_answers_.answered(awaited_serial_)) {
        trace(QStringLiteral("answer of an earlier command: ") + latest.trimmed());
        // The receive event stopped the retry of the step still waiting for
        // its own answer: it waits its time again, counted from this answer.
        if (awaited_serial_ != 0)
            (phase_ == Phase::SearchWrite ? Timer11 : Timer8)->setEnabled(true);
        return false;
    }
    latest = write_answers_.answer_of(std::exchange(awaited_serial_, 0)) + QStringLiteral("\r\n");
    return true;
}

void frm_com_aor::watch_late_answers() {
    if (write_answers_.late_possible() == 0) return;
    const auto due = write_answers_.late_until();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - WriteClock::now());
    const int generation = generation_;
    const int ticket = ++late_watch_ticket_;
    QTimer::singleShot(std::max<int>(0, static_cast<int>(wait.count())) + 1, Qt::PreciseTimer, this,
                       [this, generation, ticket] {
                           if (generation != generation_ || ticket != late_watch_ticket_) return;
                           write_answers_.expire(WriteClock::now());
                           resume_awaited_answer();
                           watch_late_answers();
                       });
}

void frm_com_aor::resume_awaited_answer() {
    if (!running_ || stop_flag || awaited_serial_ == 0 || !write_answers_.answered(awaited_serial_))
        return;
    if (!writing()) return;
    // Its answer was held while a late one might still come; it is the
    // step's own now, and the step goes on as on a reply that just came.
    reply_came_ = WriteClock::now();
    stop_retry_timers();
    write_answer_ready_ = true;
    const QString answer = write_answers_.answer_of(std::exchange(awaited_serial_, 0));
    dispatch(answer + QStringLiteral("\r\n"));
}

bool frm_com_aor::wait_for_owed_answer(platform::Timer* retry) {
    // An answer came and waits to be told apart from a late one: the
    // receiver answers, so no retry yet.
    if (write_answers_.held() > 0) {
        retry->setEnabled(true);
        return true;
    }
    // The receiver is answering older commands late, or answered this step
    // late when it was tried before: it is slow, not silent. The awaited step
    // gets the time once more before it is tried again.
    if (!awaited_grace_used_ && (write_answers_.late_answers() > awaited_late_mark_ ||
                                 write_answers_.answered_late(awaited_key_))) {
        awaited_grace_used_ = true;
        trace(QStringLiteral("late answers: waiting once more"));
        retry->setEnabled(true);
        return true;
    }
    return false;
}

void frm_com_aor::owe_wake() {
    wake_serial_ = owe_sent(QStringLiteral("wake"), nullptr);
}

void frm_com_aor::wake_pause_over(int retry_ms) {
    const QString text = take_input();
    // A late answer of a command given up may come for twice the retry's
    // time after the retry sends it again.
    const auto late_until =
        WriteClock::now() + std::chrono::milliseconds(2 * platform::limit_ms(retry_ms));
    write_answers_.wake_answered(wake_serial_, answer_lines(text), late_until);
    wake_serial_ = 0;
    watch_late_answers();
}

bool frm_com_aor::write_answered_late() const {
    // Over all the tries of the unit (the keys of its steps begin with the
    // unit's): each try's answer may have come late, after the next try had
    // gone out. A late answer of an earlier unit says nothing of this one.
    return write_answers_.answered_late_in(awaited_key_.section(QLatin1Char(':'), 0, 0) +
                                           QLatin1Char(':'));
}

void frm_com_aor::stop_write() {
    // What the receiver now holds, from the same record as a cut write's
    // account; the status line stays at the step the write had reached.
    const QString account = cut_write_account();
    failure_keeps_status_ = true;
    status(QStringLiteral("Stopped: ") + Label2->text());
    fail_transfer(account.isEmpty() ? kStoppedBeforeSending
                                    : QStringLiteral("The write was stopped. ") + account);
}

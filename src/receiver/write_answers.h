#pragma once
// The answers a write is still owed, so that an answer is taken for the
// command it answers and a late one never confirms a later command.
//
// The receiver's acknowledgements carry no name ("OK" is "OK" whatever it
// answers), so they are tied to their commands by count and order: every
// command the write sends is owed one answer, and an answer pays the oldest
// command still owed one (a receiver answers its commands in turn). Only
// the command an answer pays is confirmed by it; a command whose answer is
// still owed when the next one goes out is confirmed by the answer that
// comes first, not by the later command's.
//
// A retry wakes the link with a bare line end: the answer to it, the last
// that comes in the wake's pause, closes the account of the commands before
// it. Those of them that are still owed are given up, and the write sends
// them again; but a receiver that was only slow may still answer them. Each
// stays for a while as a late answer that may come (`ghost`):
// - an answer to the command sent again confirms that command either way
//   (the receiver has it), and one answer of that command may still follow;
// - any other answer, while late answers may still come, might be one of
//   them: it is held and confirms nothing, until a further answer comes (two
//   answers, at most one of them late) or the late answers' time is over.
// So a write claims less rather than more: a command is confirmed only by
// an answer that cannot be owed to another one.

#include "receiver/write_record.h"

#include <QString>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <vector>

namespace receiver_write {

class AnswerLedger {
public:
    using Clock = std::chrono::steady_clock;

    // One command that is owed an answer.
    struct Owed {
        int serial = 0;
        // The step of the write it is (its line, its recall, a setting...):
        // the same key for the same command sent again.
        QString key;
        // Where the record keeps the step; null for the retries' bare line end.
        Step* step = nullptr;
    };

    // A new write: nothing owed.
    void clear();
    // A command went out and is owed an answer; its serial.
    int owe(const QString& key, Step* step);
    // One answer came (a line without its line end). `now` drops the late
    // answers whose time is over first.
    void answer(const QString& line, Clock::time_point now);
    // The lines that came in a retry's pause after its bare line end
    // (`wake`, owed as the last command): the last of them is the wake's
    // answer, the ones before it answer older commands in turn. The
    // commands still owed before the wake are given up; they may still be
    // answered late until `late_until`.
    void wake_answered(int wake, const std::vector<QString>& lines, Clock::time_point late_until);
    // Drops the late answers whose time is over; what was held for them is
    // then taken for the commands still owed.
    void expire(Clock::time_point now);

    // The answer that paid the command (its line), when it came; the
    // command is no longer owed then. An answer that is line noise pays its
    // command but confirms nothing.
    bool answered(int serial) const { return answers_.count(serial) > 0; }
    QString answer_of(int serial) const;
    // Still owed an answer.
    bool owed(int serial) const;
    // The serial the next command owed will get.
    int next_serial() const { return next_serial_; }
    // A command from `serial` on was paid an answer.
    bool answered_from(int serial) const {
        return answers_.lower_bound(serial) != answers_.end();
    }
    // The answers still owed up to and including the command's (0 when it
    // is not owed).
    int owed_through(int serial) const;
    // Answers held while late answers may still come.
    int held() const { return static_cast<int>(held_.size()); }
    // Late answers that may still come, and the earliest end of their time
    // (the epoch when none).
    int late_possible() const { return static_cast<int>(ghosts_.size()); }
    Clock::time_point late_until() const;
    // How many answers came after a later command had gone out (answers to
    // the commands before it that came late), so far.
    int late_answers() const { return late_answers_; }
    // A command of this step (`key`) was answered after it had been given
    // up on or after a later command had gone out: the receiver is slow to
    // answer this step, and its next try is given more time.
    bool answered_late(const QString& key) const { return late_keys_.count(key) > 0; }
    // The same for any step whose key begins with `prefix`.
    bool answered_late_in(const QString& prefix) const;

    // Line noise: a character no receiver line carries (a control
    // character other than CR and LF). Every reply of a transfer, read or
    // write, is judged by it.
    static bool is_noise(const QString& line);

private:
    struct Ghost {
        QString key;
        Clock::time_point until;
    };
    void pay_front(const QString& line);
    void settle();
    void note_late(const QString& key);
    bool has_ghost_of(const QString& key) const;

    int next_serial_ = 1;
    std::deque<Owed> owed_;
    std::vector<Ghost> ghosts_;
    std::deque<QString> held_;
    std::map<int, QString> answers_;
    int late_answers_ = 0;
    std::set<QString> late_keys_;
};

} // namespace receiver_write

// The answers a write is still owed: see write_answers.h.

#include "receiver/write_answers.h"

#include <algorithm>

namespace receiver_write {

void AnswerLedger::clear() {
    owed_.clear();
    ghosts_.clear();
    held_.clear();
    answers_.clear();
    late_answers_ = 0;
    late_keys_.clear();
}

int AnswerLedger::owe(const QString& key, Step* step) {
    const int serial = next_serial_++;
    owed_.push_back({serial, key, step});
    return serial;
}

bool AnswerLedger::is_noise(const QString& line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) {
        return (c.unicode() < 32 && c != QLatin1Char('\r') && c != QLatin1Char('\n')) ||
               c.unicode() == 127;
    });
}

QString AnswerLedger::answer_of(int serial) const {
    const auto it = answers_.find(serial);
    return it == answers_.end() ? QString() : it->second;
}

bool AnswerLedger::owed(int serial) const {
    return std::any_of(owed_.begin(), owed_.end(),
                       [serial](const Owed& o) { return o.serial == serial; });
}

int AnswerLedger::owed_through(int serial) const {
    int count = 0;
    for (const Owed& o : owed_) {
        ++count;
        if (o.serial == serial) return count;
    }
    return 0;
}

AnswerLedger::Clock::time_point AnswerLedger::late_until() const {
    Clock::time_point first{};
    for (const Ghost& g : ghosts_)
        if (first == Clock::time_point{} || g.until < first) first = g.until;
    return first;
}

void AnswerLedger::note_late(const QString& key) {
    ++late_answers_;
    if (!key.isEmpty()) late_keys_.insert(key);
}

bool AnswerLedger::answered_late_in(const QString& prefix) const {
    const auto from = late_keys_.lower_bound(prefix);
    return from != late_keys_.end() && from->startsWith(prefix);
}

bool AnswerLedger::has_ghost_of(const QString& key) const {
    return std::any_of(ghosts_.begin(), ghosts_.end(),
                       [&key](const Ghost& g) { return g.key == key; });
}

void AnswerLedger::pay_front(const QString& line) {
    const Owed paid = owed_.front();
    owed_.pop_front();
    answers_[paid.serial] = line;
    if (paid.step && !is_noise(line)) *paid.step = Step::Answered;
    // A later command had gone out before this answer came: it was late.
    if (!owed_.empty()) note_late(paid.key);
}

void AnswerLedger::answer(const QString& line, Clock::time_point now) {
    expire(now);
    if (ghosts_.empty()) {
        // Nothing owed: a stray answer, dropped.
        if (!owed_.empty()) pay_front(line);
        return;
    }
    // The oldest owed command was sent again after its earlier try went
    // unanswered: this is its answer or the earlier try's, and either way
    // the receiver has it. One of the two answers is still to come.
    if (!owed_.empty() && has_ghost_of(owed_.front().key)) {
        pay_front(line);
        return;
    }
    held_.push_back(line);
    settle();
}

void AnswerLedger::settle() {
    // More answers held than late ones may come: the oldest owed commands
    // had theirs, and one of the late ones came too.
    while (!held_.empty() && held_.size() > ghosts_.size() && !owed_.empty()) {
        // Which of the late ones it was is not known.
        if (!ghosts_.empty()) note_late(QString());
        const QString line = held_.front();
        held_.pop_front();
        pay_front(line);
    }
    if (!owed_.empty()) return;
    // Nothing owed: what is held are the late answers that came.
    while (!held_.empty() && !ghosts_.empty()) {
        note_late(ghosts_.front().key);
        ghosts_.erase(ghosts_.begin());
        held_.pop_front();
    }
    held_.clear();
}

void AnswerLedger::expire(Clock::time_point now) {
    const auto over = [now](const Ghost& g) { return g.until <= now; };
    if (std::none_of(ghosts_.begin(), ghosts_.end(), over)) return;
    ghosts_.erase(std::remove_if(ghosts_.begin(), ghosts_.end(), over), ghosts_.end());
    settle();
}

void AnswerLedger::wake_answered(int wake, const std::vector<QString>& lines,
                                 Clock::time_point late_until) {
    if (lines.empty() || !owed(wake)) return;
    // The lines before the wake's answer answer the oldest commands.
    for (size_t i = 0; i + 1 < lines.size() && owed_.front().serial != wake; ++i)
        pay_front(lines[i]);
    // The commands before the wake that are still owed are given up; they
    // may still be answered late.
    while (!owed_.empty()) {
        const Owed given_up = owed_.front();
        owed_.pop_front();
        if (given_up.serial == wake) {
            answers_[wake] = lines.back();
            break;
        }
        ghosts_.push_back({given_up.key, late_until});
    }
    settle();
}

} // namespace receiver_write

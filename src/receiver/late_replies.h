#pragma once
// Requests the link gave up waiting for and asked again: the receiver may
// still answer them, late, after later requests were sent (and answered).
// Such an answer is its own request's, never a later request's: the link
// keeps the requests here and drops the answers that belong to them. A reply
// that names what it answers (a memory line "MXbbcc ...", a search line
// "SEnn ...", a bank name "MWbb TT...") is the answer of the channel, search
// bank or bank it names and of no other. A receiver on a serial line answers
// one command at a time, so a late answer holds back the answers of every
// command sent after it: the bare line end that wakes the link is kept here
// too, and while its answer is owed the lines that come answer, in turn, the
// requests sent before it. Window-free, so that every part of the link ties
// replies alike.

#include <QString>

#include <algorithm>
#include <chrono>
#include <vector>

namespace receiver_replies {

using Clock = std::chrono::steady_clock;

// One request: its command code ("MR", "MA", a query code such as "CI",
// "SR", "SS", "IF", "AT", "MW") and the unit it reads: the channel as bank
// and channel ("0105"), the search bank ("05") or the bank ("01"). The bare
// line end that wakes the link has no code and no unit.
struct Request {
    QString code;
    QString unit;
    bool is_line_end() const { return code.isEmpty(); }
    bool operator==(const Request&) const = default;
};

// The unit a reply names ("0105" for a memory line "MX0105 ...", "05" for a
// search line "SE05 ...", "01" for a bank name "MW01 TT..."), with `kind`
// set to "MX", "SE" or "MW"; "" when the reply names none. `reply` may carry
// its line end.
QString named_unit(const QString& reply, QString* kind = nullptr);

// `reply` (with its line end) has the form of an answer to `request`: the
// recall's 3-character answer ("*", "1", "0"), a refusal "ERR", the unit's
// memory or search line or bank name (or a name that numbers no bank), a
// query's code (the notch "LS" for "LQ"), anything printable that names no
// unit for a search bank's selection "SS" and for a bare line end.
bool answers(const Request& request, const QString& reply);

class LateRequests {
public:
    void clear() {
        late_.clear();
        line_ends_answered_ = late_answers_ = 0;
    }
    // The request was given up on at `since` and asked again (or the bare
    // line end went out then); its answer may still come. Requests are kept
    // in the order they went out.
    void add(const Request& request, Clock::time_point since);
    // The oldest late request that `reply` answers (of another code than
    // `except_code`, when one is given) is answered now: it is removed, and
    // true returned (the reply is that request's, no other's).
    bool take(const QString& reply, const QString& except_code = QString());
    // The oldest late request that `reply` answers, left in place; nullptr
    // when none.
    const Request* first_answered_by(const QString& reply) const;
    // One late `request` (same code and unit) had its answer: it is
    // removed; false when none.
    bool remove(const Request& request);
    // A line came from the receiver at `at`: it is answering, so what it
    // still owes is not lost yet.
    void heard(Clock::time_point at) { heard_ = std::max(heard_, at); }
    // Forgets every late request when nothing came and nothing was given up
    // for longer than `age` before `now`: their answers were lost. A
    // receiver that is slow with one answer holds back the ones after it, so
    // none is lost while it is still answering.
    void expire(Clock::time_point now, Clock::duration age);
    // When the receiver last answered or a request was last given up on.
    Clock::time_point last_activity() const;
    // A bare line end whose answer has not come yet.
    bool owes_line_end() const;
    bool empty() const { return late_.empty(); }
    // How many answers came, so far, to the bare line ends (the receiver
    // answered a request asked again: the line end is its first part) and
    // to the requests given up on (late answers).
    int line_ends_answered() const { return line_ends_answered_; }
    int late_answers() const { return late_answers_; }

private:
    struct Late {
        Request request;
        Clock::time_point since;
    };
    // One late request had its answer.
    void answered(const Request& request);

    std::vector<Late> late_;
    Clock::time_point heard_{};
    int line_ends_answered_ = 0;
    int late_answers_ = 0;
};

} // namespace receiver_replies

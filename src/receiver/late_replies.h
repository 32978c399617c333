#pragma once
// Requests the link gave up waiting for and asked again: the receiver may
// still answer them, late, after later requests were sent (and answered).
// Such an answer is its own request's, never a later request's: the link
// keeps the requests here and drops the answers that belong to them. A reply
// that names what it answers (a memory line "MXbbcc ...", a search line
// "SEnn ...") is the answer of the channel or search bank it names and of no
// other. Window-free, so that every part of the link ties replies alike.

#include <QString>

#include <chrono>
#include <vector>

namespace receiver_replies {

using Clock = std::chrono::steady_clock;

// One request: its command code ("MR", "MA", a query code such as "CI",
// "SR", "SS", "IF", "AT") and the unit it reads: the channel as bank and
// channel ("0105") or the search bank ("05").
struct Request {
    QString code;
    QString unit;
};

// The unit a reply names ("0105" for a memory line "MX0105 ...", "05" for a
// search line "SE05 ..."), with `kind` set to "MX" or "SE"; "" when the
// reply names none. `reply` may carry its line end.
QString named_unit(const QString& reply, QString* kind = nullptr);

// `reply` (with its line end) has the form of an answer to `request`: the
// recall's 3-character answer ("*", "1", "0"), a refusal "ERR", the unit's
// memory or search line, a query's code (the notch "LS" for "LQ"), anything
// printable for a search bank's selection "SS".
bool answers(const Request& request, const QString& reply);

// A query's answer carries a value that names no unit: taken for another
// unit's same query it would put one channel's setting into another's row.
bool carries_unnamed_value(const Request& request);

class LateRequests {
public:
    void clear() { late_.clear(); }
    // The request was given up on at `since` and asked again; its answer may
    // still come.
    void add(const Request& request, Clock::time_point since);
    // The oldest late request that `reply` answers (of another code than
    // `except_code`, when one is given) is answered now: it is removed, and
    // true returned (the reply is that request's, no other's).
    bool take(const QString& reply, const QString& except_code = QString());
    // Removes one late `request` (same code and unit); false when none.
    bool remove(const Request& request);
    // Forgets the requests given up on more than `age` before `now`: their
    // answers were lost.
    void expire(Clock::time_point now, Clock::duration age);
    // A late request of another unit than `unit` whose answer would carry a
    // value that names no unit (see carries_unnamed_value).
    bool holds_values_except(const QString& unit) const;
    // When the last of those (of another unit than `unit`) was given up on;
    // the epoch when there is none.
    Clock::time_point last_value_since(const QString& unit) const;
    bool empty() const { return late_.empty(); }

private:
    struct Late {
        Request request;
        Clock::time_point since;
    };
    std::vector<Late> late_;
};

} // namespace receiver_replies

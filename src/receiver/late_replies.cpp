/*
 * Decides which request a receiver line answers, and keeps the late requests in the order they
 * were added. named_unit reads the unit a line names from its MX, SE or MW prefix. answers
 * combines that unit with the request's code. LateRequests scans front to back, so the oldest
 * matching request takes a reply, and each removal counts as either a line-end answer or a late
 * answer.
 */
#include "receiver/late_replies.h"

#include <QString>

#include <algorithm>

namespace receiver_replies {

namespace {

// Strips any mix of trailing CR and LF, so "MX0105 ...\r\n" and "MX0105 ...\n" compare alike.
QString without_line_end(QString text) {
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Any character below 32 or equal to 127 makes the line unprintable, and answers() then treats it
// as answering nothing.
bool printable(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

// A line that begins with `kind`, `digits` digits and a blank.
QString keyed_unit(const QString& text, QLatin1String kind, int digits) {
    // For "SE05 x" with kind "SE" and 2 digits: the size 6 exceeds 4, '0' and '5' are digits, and
    // position 4 is a blank, so the result is "05". A bare "SE05" fails because no blank follows.
    if (!text.startsWith(kind) || text.size() <= kind.size() + digits) return QString();
    for (int i = 0; i < digits; ++i)
        if (!text[kind.size() + i].isDigit()) return QString();
    if (text[kind.size() + digits] != QLatin1Char(' ')) return QString();
    return text.mid(kind.size(), digits);
}

} // namespace

QString named_unit(const QString& reply, QString* kind) {
    const QString text = without_line_end(reply);
    // MX is tried first, then SE, then MW. `found` may name a kind that did not match, but `kind`
    // is only set when a unit was found.
    QString unit = keyed_unit(text, QLatin1String("MX"), 4);
    QString found = QStringLiteral("MX");
    if (unit.isEmpty()) {
        unit = keyed_unit(text, QLatin1String("SE"), 2);
        found = QStringLiteral("SE");
    }
    if (unit.isEmpty()) {
        unit = keyed_unit(text, QLatin1String("MW"), 2);
        found = QStringLiteral("MW");
    }
    if (kind) *kind = unit.isEmpty() ? QString() : found;
    return unit;
}

bool answers(const Request& request, const QString& reply) {
    const QString text = without_line_end(reply);
    if (!printable(text)) return false;
    const QString& code = request.code;
    const bool refusal = text == QLatin1String("ERR");
    QString kind;
    const QString unit = named_unit(text, &kind);
    // A one-character line is the recall's short answer, so it answers any MR whatever the unit.
    if (code == QLatin1String("MR"))
        return text.size() == 1 || refusal || (kind == QLatin1String("MX") && unit == request.unit);
    if (code == QLatin1String("MA"))
        return refusal || (kind == QLatin1String("MX") && unit == request.unit);
    if (code == QLatin1String("SR"))
        return refusal || (kind == QLatin1String("SE") && unit == request.unit);
    // A bank name that numbers no bank ("MW TTname") may be any bank's.
    if (code == QLatin1String("MW"))
        return refusal || (kind == QLatin1String("MW") && unit == request.unit) ||
               (kind.isEmpty() && text.startsWith(QLatin1String("MW")) &&
                text.contains(QLatin1String(" TT")));
    // The selection of a search bank, and a bare line end, are answered by
    // whatever the receiver acknowledges with, an empty line too; a line
    // that names a unit is that unit's.
    if (code == QLatin1String("SS") || request.is_line_end()) return kind.isEmpty();
    // For every other code, a line naming a unit belongs to that unit's request and never to a
    // query.
    if (!kind.isEmpty()) return false;
    // LQ is also answered by a line starting "LS".
    if (code == QLatin1String("LQ"))
        return text.startsWith(QLatin1String("LQ")) || text.startsWith(QLatin1String("LS"));
    return text.startsWith(code);
}

void LateRequests::add(const Request& request, Clock::time_point since) {
    late_.push_back({request, since});
}

// Since add appends, find_if from the front yields the oldest late request whose form fits the
// reply.
const Request* LateRequests::first_answered_by(const QString& reply) const {
    const auto it = std::find_if(late_.begin(), late_.end(),
                                 [&](const Late& l) { return answers(l.request, reply); });
    return it == late_.end() ? nullptr : &it->request;
}

// Requests of `except_code` are passed over, so a reply can go to an older request of another code
// first.
bool LateRequests::take(const QString& reply, const QString& except_code) {
    const auto it = std::find_if(late_.begin(), late_.end(), [&](const Late& l) {
        return (except_code.isEmpty() || l.request.code != except_code) &&
               answers(l.request, reply);
    });
    if (it == late_.end()) return false;
    answered(it->request);
    late_.erase(it);
    return true;
}

// Only code and unit are compared, not the time, and only the first match is removed.
bool LateRequests::remove(const Request& request) {
    const auto it = std::find_if(late_.begin(), late_.end(), [&request](const Late& l) {
        return l.request.code == request.code && l.request.unit == request.unit;
    });
    if (it == late_.end()) return false;
    answered(it->request);
    late_.erase(it);
    return true;
}

void LateRequests::answered(const Request& request) {
    // A line-end request and a given-up request each add to their own counter.
    ++(request.is_line_end() ? line_ends_answered_ : late_answers_);
}

void LateRequests::expire(Clock::time_point now, Clock::duration age) {
    // A single recent line from the receiver, or a recently added request, keeps every late
    // request alive.
    if (now - last_activity() > age) late_.clear();
}

Clock::time_point LateRequests::last_activity() const {
    // heard_ starts at the clock's zero point, so with nothing heard, only the requests' times
    // count.
    Clock::time_point last = heard_;
    for (const Late& l : late_)
        last = std::max(last, l.since);
    return last;
}

bool LateRequests::owes_line_end() const {
    return std::any_of(late_.begin(), late_.end(),
                       [](const Late& l) { return l.request.is_line_end(); });
}

} // namespace receiver_replies

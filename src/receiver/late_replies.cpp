#include "receiver/late_replies.h"

#include <QStringList>

#include <algorithm>

namespace receiver_replies {

namespace {

QString without_line_end(QString text) {
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

bool printable(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

// A line that begins with `kind`, `digits` digits and a blank.
QString keyed_unit(const QString& text, QLatin1String kind, int digits) {
    if (!text.startsWith(kind) || text.size() <= kind.size() + digits) return QString();
    for (int i = 0; i < digits; ++i)
        if (!text[kind.size() + i].isDigit()) return QString();
    if (text[kind.size() + digits] != QLatin1Char(' ')) return QString();
    return text.mid(kind.size(), digits);
}

} // namespace

QString named_unit(const QString& reply, QString* kind) {
    const QString text = without_line_end(reply);
    QString unit = keyed_unit(text, QLatin1String("MX"), 4);
    QString found = QStringLiteral("MX");
    if (unit.isEmpty()) {
        unit = keyed_unit(text, QLatin1String("SE"), 2);
        found = QStringLiteral("SE");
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
    if (code == QLatin1String("MR"))
        return text.size() == 1 || refusal || (kind == QLatin1String("MX") && unit == request.unit);
    if (code == QLatin1String("MA"))
        return refusal || (kind == QLatin1String("MX") && unit == request.unit);
    if (code == QLatin1String("SR"))
        return refusal || (kind == QLatin1String("SE") && unit == request.unit);
    // The selection of a search bank is answered by whatever the receiver
    // acknowledges with, an empty line too; a line that names a unit is that
    // unit's.
    if (code == QLatin1String("SS")) return kind.isEmpty();
    if (!kind.isEmpty() || code.isEmpty()) return false;
    if (code == QLatin1String("LQ"))
        return text.startsWith(QLatin1String("LQ")) || text.startsWith(QLatin1String("LS"));
    return text.startsWith(code);
}

bool carries_unnamed_value(const Request& request) {
    static const QStringList kNamedOrNoValue = {QStringLiteral("MR"), QStringLiteral("MA"),
                                                QStringLiteral("SR"), QStringLiteral("SS")};
    return !kNamedOrNoValue.contains(request.code);
}

void LateRequests::add(const Request& request, Clock::time_point since) {
    late_.push_back({request, since});
}

bool LateRequests::take(const QString& reply, const QString& except_code) {
    const auto it = std::find_if(late_.begin(), late_.end(), [&](const Late& l) {
        return (except_code.isEmpty() || l.request.code != except_code) &&
               answers(l.request, reply);
    });
    if (it == late_.end()) return false;
    late_.erase(it);
    return true;
}

bool LateRequests::remove(const Request& request) {
    const auto it = std::find_if(late_.begin(), late_.end(), [&request](const Late& l) {
        return l.request.code == request.code && l.request.unit == request.unit;
    });
    if (it == late_.end()) return false;
    late_.erase(it);
    return true;
}

void LateRequests::expire(Clock::time_point now, Clock::duration age) {
    std::erase_if(late_, [&](const Late& l) { return now - l.since > age; });
}

bool LateRequests::holds_values_except(const QString& unit) const {
    return std::any_of(late_.begin(), late_.end(), [&unit](const Late& l) {
        return l.request.unit != unit && carries_unnamed_value(l.request);
    });
}

Clock::time_point LateRequests::last_value_since(const QString& unit) const {
    Clock::time_point last{};
    for (const Late& l : late_)
        if (l.request.unit != unit && carries_unnamed_value(l.request))
            last = std::max(last, l.since);
    return last;
}

} // namespace receiver_replies

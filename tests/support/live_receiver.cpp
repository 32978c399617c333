/*
 * Scripts a SimulatedReceiver to act like a live receiver. The constructor registers one handler
 * for every query and command code. Each line the simulator passes in goes through on_line, which
 * timestamps it, answers exact query codes from the current State, and otherwise applies each
 * space-separated token to that State. Tests change the state with update() and read it, or the
 * timed line log, through state() and timed_lines(). All four take the same mutex, so each sees
 * the state as a whole.
 */
#include "support/live_receiver.h"

#include "platform/numbers.h"

#include <QStringList>
#include <cmath>

namespace testing_support {

namespace {

// CC and CM are in both lists; a bare "CC" is answered as a query because on_line checks queries
// first, while "CC05" falls through to apply.
const char* const kQueries[] = {"RX", "LM", "SQ", "IF", "NR", "NQ", "LQ",   "VQ", "CI", "CN",
                                "DI", "DS", "AC", "LS", "OF", "DL", "OX",   "PO", "PP", "CC",
                                "CM", "PC", "PM", "NC", "NM", "OT", "`TRN", "AT", "TS", "AG"};
const char* const kCommands[] = {"MD", "RF", "VF",   "ST", "ZK", "ZJ", "MS", "SS", "MR",
                                 "PQ", "PW", "MP",   "VS", "EQ", "TK", "EX", "LT", "DJ",
                                 "LC", "RE", "~TSL", "DT", "RG", "SE", "CC", "CM"};

// Zero-pads to at least two digits: 7 gives "07", and 123 stays "123".
QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// What RX reports for a mode the panel sets ("001" AM is reported "0F1").
QString reported_mode(const QString& code) {
    // Only three-character codes that start with "00" and are not "000" change: "001" gives "0F1",
    // while "000" and "012" come back unchanged.
    if (code.size() == 3 && code.startsWith(QLatin1String("00")) && code != QLatin1String("000"))
        return QStringLiteral("0F") + code.right(1);
    return code;
}

} // namespace

// The input is in units of 10 Hz: 14625000 gives mhz 146 and rest 25000, so the text is
// "0146.25000".
QString receiver_freq_text(qint64 freq_10hz) {
    const qint64 mhz = freq_10hz / 100000;
    const qint64 rest = freq_10hz % 100000;
    return QStringLiteral("%1.%2")
        .arg(mhz, 4, 10, QLatin1Char('0'))
        .arg(rest, 5, 10, QLatin1Char('0'));
}

LiveReceiver::LiveReceiver(SimulatedReceiver& rx) : rx_(rx) {
    clock_.start();
    // One handler serves every code; on_line tells them apart by the whole line text.
    auto handler = [this](const QString& line) { return on_line(line); };
    for (const char* code : kQueries)
        rx_.set_command(QString::fromLatin1(code), handler);
    for (const char* code : kCommands)
        rx_.set_command(QString::fromLatin1(code), handler);
}

void LiveReceiver::update(const std::function<void(State&)>& change) {
    std::lock_guard lock(mutex_);
    change(state_);
}

std::vector<std::pair<QString, qint64>> LiveReceiver::timed_lines() const {
    std::lock_guard lock(mutex_);
    return timed_;
}

LiveReceiver::State LiveReceiver::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

SimulatedReceiver::Reply LiveReceiver::on_line(const QString& line) {
    std::lock_guard lock(mutex_);
    // Every line is logged with the clock's elapsed time before it is handled, including lines
    // that get no reply.
    timed_.push_back({line, clock_.elapsed()});
    for (const char* q : kQueries)
        if (line == QLatin1String(q)) return answer(line);
    if (line == QLatin1String("TK GSA") || line == QLatin1String("TK FAA")) {
        const QString& list =
            line.endsWith(QLatin1String("GSA")) ? state_.gssi_list : state_.bookmark_list;
        // An empty list gives no reply at all, not an empty reply.
        if (list.isEmpty()) return std::nullopt;
        return list;
    }
    // One line may carry several settings, such as "VFA RF146.25", and they are applied in order.
    // "AG 12" splits into "AG" and "12", and neither matches a branch in apply.
    for (const QString& token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        apply(token);
    // Rejoins the spaced volume form, so "AG 12" is applied as "AG12" and volume becomes 12.
    if (line.startsWith(QLatin1String("AG "))) apply(QStringLiteral("AG") + line.mid(3).trimmed());
    // Commands answer "OK" only while replies_to_commands is set; otherwise they get no reply.
    if (state_.replies_to_commands) return QStringLiteral("OK");
    return std::nullopt;
}

QString LiveReceiver::answer(const QString& q) const {
    const State& s = state_;
    // Gives the code plus its stored digit, or 0 when it was never set: "SQ0".
    auto digit = [&](const char* code) {
        const auto it = s.digits.find(QLatin1String(code));
        return QLatin1String(code) + QString::number(it == s.digits.end() ? 0 : it->second);
    };
    // The signal is padded to three digits, so 5 shows as "LM005".
    if (q == QLatin1String("RX"))
        return QStringLiteral("RX %1 RF%2 ST%3 MD%4 LM%5 TT%6")
            .arg(s.vfo, s.freq, s.step, s.mode,
                 QStringLiteral("%1").arg(s.signal, 3, 10, QLatin1Char('0')), s.tag);
    if (q == QLatin1String("LM"))
        return QStringLiteral("LM%1%2").arg(s.signal, 3, 10, QLatin1Char('0')).arg(s.busy ? 1 : 0);
    if (q == QLatin1String("LQ")) return q + two(s.squelch);
    if (q == QLatin1String("NQ")) return q + two(s.noise_squelch);
    if (q == QLatin1String("AG")) return q + two(s.volume);
    // The set tone and the found tone, two digits each: 5 and 12 give "CN0512".
    if (q == QLatin1String("CN")) return q + two(s.ctcss_set) + two(s.ctcss_found);
    if (q == QLatin1String("DS")) return q + s.dcs + QStringLiteral("000");
    if (q == QLatin1String("CC"))
        return q + two(s.colour_code) + QStringLiteral(",") + two(s.colour_code);
    if (q == QLatin1String("PC")) return QStringLiteral("PC1,00293");
    if (q == QLatin1String("NC")) return QStringLiteral("NC1,042");
    // With TS stored as 3, digit gives "TS3", mid(2) keeps "3", and the reply is "TS03".
    if (q == QLatin1String("TS")) return QStringLiteral("TS0") + digit("TS").mid(2);
    if (q == QLatin1String("`TRN")) return s.tetra;
    // Any other query code answers with the code plus its stored digit, 0 by default.
    return digit(q.toLatin1().constData());
}

void LiveReceiver::apply(const QString& t) {
    State& s = state_;
    auto number = [&](int from) { return platform::val_int(t.mid(from)); };
    if (t == QLatin1String("VFA") || t == QLatin1String("VFB") || t == QLatin1String("VFZ")) {
        s.vfo = t;
    } else if (t.startsWith(QLatin1String("RF"))) {
        // The text after RF is scaled by 100000 and rounded to 10 Hz units: "RF146.25" gives
        // 14625000 and is stored as "0146.25000".
        const qint64 f = std::llround(platform::val(t.mid(2)) * 100000.0);
        s.freq = receiver_freq_text(f);
    } else if (t.startsWith(QLatin1String("MD")) && t.size() == 5) {
        s.mode = reported_mode(t.mid(2));
    } else if (t.startsWith(QLatin1String("ST")) && t.size() > 2) {
        s.step = t.mid(2);
    } else if (t == QLatin1String("ZK") || t == QLatin1String("ZJ")) {
        // ZK steps up and ZJ steps down. The step text is scaled by 100 into 10 Hz units, so step
        // "12.5" from "0146.25000" with ZK gives 14626250, stored as "0146.26250". The max keeps
        // the result from going below 0.
        const qint64 f =
            std::llround(platform::val(s.freq) * 100000.0) +
            (t == QLatin1String("ZK") ? 1 : -1) * std::llround(platform::val(s.step) * 100.0);
        s.freq = receiver_freq_text(std::max<qint64>(0, f));
    } else if (t.startsWith(QLatin1String("SS")) && t.size() == 4) {
        // "SS02" sets the VFO text to "SR02"; "MS03" sets it to "MS0300"; a six-character MR token
        // is stored as it is.
        s.vfo = QStringLiteral("SR") + t.mid(2);
    } else if (t.startsWith(QLatin1String("MS")) && t.size() == 4) {
        s.vfo = QStringLiteral("MS") + t.mid(2) + QStringLiteral("00");
    } else if (t.startsWith(QLatin1String("MR")) && t.size() == 6) {
        s.vfo = t;
    } else if (t.startsWith(QLatin1String("AG")) && t.size() > 2) {
        s.volume = number(2);
    } else if (t.startsWith(QLatin1String("LQ")) && t.size() > 2) {
        s.squelch = number(2);
    } else if (t.startsWith(QLatin1String("NQ")) && t.size() > 2) {
        s.noise_squelch = number(2);
    } else if (t.startsWith(QLatin1String("CN")) && t.size() == 4) {
        s.ctcss_set = number(2);
    } else if (t.startsWith(QLatin1String("DS")) && t.size() > 2) {
        s.dcs = t.mid(2);
    } else if (t.startsWith(QLatin1String("CC")) && t.size() == 4) {
        s.colour_code = number(2);
    } else if (t.startsWith(QLatin1String("PQ")) && t.size() == 3) {
        // "PQ5" stores 5 under PO, so a later PO query answers "PO5". This branch must come before
        // the generic one-digit branch, which would store the 5 under PQ.
        s.digits[QStringLiteral("PO")] = number(2);
    } else if (t.size() == 3 && t[2].isDigit()) {
        // One-digit settings: "SQ1", "IF2", "CI1", ...
        s.digits[t.left(2)] = t[2].digitValue();
        // CI and DI exclude each other: setting either one to a nonzero digit resets the other to
        // 0.
        if (t.startsWith(QLatin1String("CI")) && t[2] != QLatin1Char('0'))
            s.digits[QStringLiteral("DI")] = 0;
        if (t.startsWith(QLatin1String("DI")) && t[2] != QLatin1Char('0'))
            s.digits[QStringLiteral("CI")] = 0;
    }
}

} // namespace testing_support

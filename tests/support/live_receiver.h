#pragma once
// The simulated receiver as the control panel sees it: a live state that the
// 31 status queries report and the panel's commands change. It teaches a
// SimulatedReceiver the panel's commands (its own handlers replace the
// memory-transfer ones of the same codes while it lives).
//
//   testing_support::SimulatedReceiver rx;
//   testing_support::LiveReceiver live(rx);
//   live.update([](auto& s) { s.freq = "0145.50000"; s.vfo = "VFA"; });
//
// Reply forms (the panel reads only tokens and positions):
//   RX  "RX <state> RF<freq 10> ST<step> MD<mode> LM<signal 3> TT<tag>",
//       state " VFA", " VFB", " VFZ", " SRbb", " MRbbcc", " MSbbcc";
//   LM  "LM<signal 3><busy 0/1>"; CN "CN<set 2><found 2>";
//   DS  "DS<code 3><found 3>"; CC "CC<cc 2>,<found 2>"; PC "PC1,0<nac 3>";
//   NC  "NC1,0<ran 2>"; TS "TS0<n>"; NQ, LQ, AG two digits; the others
//   the code and one digit; "`TRN" the state's Tetra line.
// Queries end in CR; a command (any other line) is applied token by token
// ("VFZ RF0145.0000 MD000") and gets no reply unless replies_to_commands.
// "TK GSA" and "TK FAA" answer the GSSI log list and the bookmark list.

#include "support/simulated_receiver.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace testing_support {

class LiveReceiver {
public:
    struct State {
        QString vfo = QStringLiteral("VFA"); // "VFA", "VFB", "VFZ", "SRbb", "MRbbcc", "MSbbcc"
        QString freq = QStringLiteral("0145.50000");
        QString step = QStringLiteral("012.50");
        QString mode = QStringLiteral("0F0"); // as RX reports it
        QString tag = QStringLiteral("Repeater");
        int signal = 125; // the meter text: 125 none .. 000 full
        bool busy = false;
        int volume = 30;
        int squelch = 10;       // the level squelch, "LQ"
        int noise_squelch = 10; // "NQ"
        // One-digit settings by code: "SQ", "IF", "NR", "VQ", "CI", "DI", "AC",
        // "LS", "PO", "CM", "OT", "AT", "TS" ...
        std::map<QString, int> digits;
        int ctcss_set = 0, ctcss_found = 0;
        QString dcs = QStringLiteral("000");
        int colour_code = 1;
        QString tetra = QStringLiteral("`TRN ") + QString(46, QLatin1Char('0'));
        QString gssi_list = QStringLiteral("GSSI 1001 TTFire");
        QString bookmark_list = QStringLiteral("FAV 2002 TTPolice");
        bool replies_to_commands = false;
    };

    explicit LiveReceiver(SimulatedReceiver& rx);

    // Changes the state under its lock.
    void update(const std::function<void(State&)>& change);
    State state() const;
    // Every line handled, with the milliseconds since this object was made.
    std::vector<std::pair<QString, qint64>> timed_lines() const;
    // Milliseconds since this object was made, on the clock of timed_lines.
    qint64 elapsed_ms() const { return clock_.elapsed(); }

private:
    SimulatedReceiver::Reply on_line(const QString& line);
    QString answer(const QString& query) const;
    void apply(const QString& token);

    SimulatedReceiver& rx_;
    mutable std::mutex mutex_;
    State state_;
    QElapsedTimer clock_;
    std::vector<std::pair<QString, qint64>> timed_;
};

// The MHz text of a frequency in units of 10 Hz, as the receiver shows it.
QString receiver_freq_text(qint64 freq_10hz);

} // namespace testing_support

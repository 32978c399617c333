#pragma once
// The receiver's priority channel as the priority window reads and writes
// it: "PO" on/off, "PP" bank and channel, "TI" interval in seconds.

#include <QString>
#include <QStringList>
#include <optional>

namespace priority_setting {

struct Reply {
    std::optional<bool> enabled; // the reply held "PO": whether it held "PO1"
    std::optional<int> bank;     // two digits after the first "PP"
    std::optional<int> channel;  // the two digits after those
    std::optional<int> interval; // the number in the two characters after "TI"
};

// What the reply to "PO", "PP", "TI" says; a part it lacks stays unset.
Reply parse(const QString& reply);

// The write: "PO1"/"PO0", "PP" + bank and channel as two digits each, "TI"
// + the interval's text.
QStringList write_commands(bool enabled, int bank, int channel, const QString& interval);

} // namespace priority_setting

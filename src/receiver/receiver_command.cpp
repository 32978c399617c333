#include "receiver/receiver_command.h"

receiver_command receiver_command::channel(const QString& code, int bank, int channel,
                                           LineEnd end) {
    return receiver_command(code, two_digits(bank) + two_digits(channel), end);
}

QString receiver_command::two_digits(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString receiver_command::line() const {
    return text() + (line_end == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
}

/*
 * Builds the receiver's command lines from a code and a parameter text, adds the line end that its
 * sender uses, and checks text before it may go out. A command that holds a control character is
 * refused, and it is shown to the user with the codes of those characters.
 */
#include "receiver/receiver_command.h"

#include <algorithm>

receiver_command receiver_command::channel(const QString& code, int bank, int channel,
                                           LineEnd end) {
    return receiver_command(code, two_digits(bank) + two_digits(channel), end);
}

QString receiver_command::two_digits(int n) {
    // rightJustified pads but never cuts, so 123 stays "123" and -5 gives "-5".
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString receiver_command::line() const {
    return text() + (line_end == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
}

bool receiver_command::is_sendable(const QString& text) {
    // CR, LF and tab are all of category Other_Control; an empty text passes.
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString receiver_command::readable(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString receiver_command::refusal(const QString& text) {
    return QStringLiteral("Not sent to the receiver: \"") + readable(text) +
           QStringLiteral("\" holds a line end or another control character, which the "
                          "receiver would read as a command of its own.");
}

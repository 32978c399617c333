// The receiver's command line: code, parameter text as built, line end.

#include "receiver/receiver_command.h"

#include <gtest/gtest.h>

namespace {

using LineEnd = receiver_command::LineEnd;

// A command is a code, optional parameter text and a line end. `line()` is the text followed by CR
// LF, or by a bare CR when `LineEnd::Cr` is chosen.
TEST(ReceiverCommand, LinesGoOutExactlyAsBuilt) {
    struct Case {
        receiver_command command;
        const char* line;
    } cases[] = {
        {receiver_command::channel("MR", 5, 12), "MR0512\r\n"},
        {receiver_command::channel("MA", 0, 0), "MA0000\r\n"},
        {receiver_command::channel("MQ", 39, 49), "MQ3949\r\n"},
        {receiver_command("AG000"), "AG000\r\n"},
        {receiver_command("TK", " STP"), "TK STP\r\n"},
        {receiver_command("MW", "03 TTMarine"), "MW03 TTMarine\r\n"},
        {receiver_command("MX0001 RF0144.0000 ST005.00 MD080 TTtest"),
         "MX0001 RF0144.0000 ST005.00 MD080 TTtest\r\n"},
        // Nothing is escaped: quotes, commas and odd characters stay.
        {receiver_command("MW01 TT", "a,\"b\"%"), "MW01 TTa,\"b\"%\r\n"},
        {receiver_command("SR", "07", LineEnd::Cr), "SR07\r"},
        {receiver_command("`TRN", QString(), LineEnd::Cr), "`TRN\r"},
        // The bare line ends that wake the link.
        {receiver_command(), "\r\n"},
        {receiver_command(QString(), QString(), LineEnd::Cr), "\r"},
    };
    // Every case is checked twice: against the literal line, and against the rule that `line()`
    // equals `text()` plus the chosen line end.
    for (const Case& c : cases) {
        EXPECT_EQ(c.command.line(), QString::fromLatin1(c.line)) << c.line;
        EXPECT_EQ(c.command.line(),
                  c.command.text() + (c.command.line_end == LineEnd::Cr ? QStringLiteral("\r")
                                                                        : QStringLiteral("\r\n")));
    }
}

// Numbers below 10 get a leading zero, and wider numbers are passed through whole rather than cut
// to two digits: 100 stays "100".
TEST(ReceiverCommand, TwoDigitNumbers) {
    EXPECT_EQ(receiver_command::two_digits(0), "00");
    EXPECT_EQ(receiver_command::two_digits(7), "07");
    EXPECT_EQ(receiver_command::two_digits(39), "39");
    EXPECT_EQ(receiver_command::two_digits(100), "100");
}

} // namespace

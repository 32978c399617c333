// Tying a late reply to the request it answers: which replies answer which
// requests, and the requests given up on, taken once each, forgotten when
// their answers are lost.

#include "receiver/late_replies.h"

#include <gtest/gtest.h>

using receiver_replies::LateRequests;
using receiver_replies::Request;

namespace {
Request req(const char* code, const char* unit) {
    return {QString::fromLatin1(code), QString::fromLatin1(unit)};
}
} // namespace

TEST(LateRepliesTest, AReplyAnswersTheRequestsOfItsForm) {
    struct Case {
        Request request;
        const char* reply;
        bool answers;
    };
    const Case cases[] = {
        {req("MR", "0105"), "*\r\n", true},
        {req("MR", "0105"), "1\r\n", true},
        {req("MR", "0105"), "ERR\r\n", true},
        {req("MR", "0105"), "MX0105 RF0145.50000 TTOne\r\n", true},
        {req("MR", "0105"), "MX0106 RF0145.50000 TTOne\r\n", false},
        {req("MA", "0105"), "MX0105 --- \r\n", true},
        {req("MA", "0105"), "MX0104 RF0145.50000\r\n", false},
        {req("MA", "0105"), "*\r\n", false},
        {req("CI", "0105"), "CI1\r\n", true},
        {req("CI", "0105"), "CN05\r\n", false},
        {req("LQ", "0105"), "LS2\r\n", true},
        {req("LQ", "0105"), "LQ07\r\n", true},
        {req("SR", "05"), "SE05 SL0118.00000\r", true},
        {req("SR", "05"), "SE06 SL0118.00000\r", false},
        {req("SS", "05"), "OK\r\n", true},
        {req("SS", "05"), "\r\n", true},
        {req("SS", "05"), "SE05 ---\r", false},
        {req("AT", "05"), "AT2\r", true},
        {req("CI", "0105"),
         "CI\x01"
         "1\r\n",
         false}, // line noise answers nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(receiver_replies::answers(c.request, QString::fromLatin1(c.reply)), c.answers)
            << c.request.code.toStdString();
    }
    QString kind;
    EXPECT_EQ(receiver_replies::named_unit(QStringLiteral("MX0105 --- \r\n"), &kind),
              QStringLiteral("0105"));
    EXPECT_EQ(kind, QStringLiteral("MX"));
    EXPECT_EQ(receiver_replies::named_unit(QStringLiteral("SE05 ---"), &kind),
              QStringLiteral("05"));
    EXPECT_EQ(kind, QStringLiteral("SE"));
    EXPECT_EQ(receiver_replies::named_unit(QStringLiteral("MW01 TTAway"), &kind),
              QStringLiteral("01"));
    EXPECT_EQ(kind, QStringLiteral("MW"));
    EXPECT_EQ(receiver_replies::named_unit(QStringLiteral("MX01 05"), &kind), QString());
    EXPECT_EQ(receiver_replies::named_unit(QStringLiteral("CI1")), QString());
}

TEST(LateRepliesTest, EachLateRequestTakesOneAnswerUntilTheReceiverFallsSilent) {
    using namespace std::chrono;
    LateRequests late;
    const auto t0 = steady_clock::now();
    late.add(req("MR", "0105"), t0);
    late.add(req("CI", "0105"), t0 + seconds(1));
    EXPECT_FALSE(late.take(QStringLiteral("DI0\r\n")));
    // A search bank's selection takes any line, but not one of its own code.
    EXPECT_FALSE(late.take(QStringLiteral("CI1\r\n"), QStringLiteral("CI")));
    EXPECT_TRUE(late.take(QStringLiteral("CI1\r\n")));
    EXPECT_FALSE(late.take(QStringLiteral("CI1\r\n")));
    EXPECT_TRUE(late.remove(req("MR", "0105")));
    EXPECT_TRUE(late.empty());
    EXPECT_EQ(late.late_answers(), 2);
    EXPECT_EQ(late.line_ends_answered(), 0);
    // The bare line end that woke the link is owed its acknowledgement; a
    // line that names no unit pays, in turn, the oldest request it answers.
    late.add(req("MR", "0105"), t0);
    late.add(req("", ""), t0);
    EXPECT_TRUE(late.owes_line_end());
    ASSERT_NE(late.first_answered_by(QStringLiteral("*\r\n")), nullptr);
    EXPECT_EQ(*late.first_answered_by(QStringLiteral("*\r\n")), req("MR", "0105"));
    EXPECT_EQ(*late.first_answered_by(QStringLiteral("OK\r\n")), req("", ""));
    EXPECT_EQ(late.first_answered_by(QStringLiteral("MX0106 ---\r\n")), nullptr);
    EXPECT_TRUE(late.take(QStringLiteral("*\r\n")));
    EXPECT_TRUE(late.take(QStringLiteral("*\r\n")));
    EXPECT_FALSE(late.owes_line_end());
    // The answers counted: of requests given up on, and of line ends (the
    // receiver answered what was asked again).
    EXPECT_EQ(late.late_answers(), 3);
    EXPECT_EQ(late.line_ends_answered(), 1);
    // Nothing is lost while the receiver is still answering: only when it
    // has said nothing, and nothing was given up, for the whole age.
    late.add(req("MA", "0105"), t0);
    late.heard(t0 + seconds(30));
    late.expire(t0 + seconds(45), seconds(20));
    EXPECT_FALSE(late.empty());
    late.expire(t0 + seconds(51), seconds(20));
    EXPECT_TRUE(late.empty());
    // A bank name is its own bank's; one that numbers no bank may be any.
    late.add(req("MW", "01"), t0);
    EXPECT_FALSE(late.take(QStringLiteral("MW02 TTAway\r\n")));
    EXPECT_TRUE(late.take(QStringLiteral("MW01 TTAway\r\n")));
    late.add(req("MW", "01"), t0);
    EXPECT_TRUE(late.take(QStringLiteral("MW TTAway\r\n")));
}

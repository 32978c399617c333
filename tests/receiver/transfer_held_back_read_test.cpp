// A receiver on a serial line answers one command at a time: an answer that
// comes late holds back the answers of every command sent after it, the
// bare line end and the request the read sent again included. At the
// program's own limits (10 s for an answer), such a receiver is read exact,
// with no box: a late memory line is the channel's memory line however late
// it comes, a late bank name is taken, the late answer of a query or search
// step is that step's (the channel or search bank goes on from it, each
// time it is asked), and the answers still owed for what was sent again are
// waited for before the next request goes out. A late answer followed by
// silence ends the read with a box that says the receiver stopped answering,
// and what was read is kept.

#include "receiver/late_read_fixture.h"

#include "core/model_state.h"
#include "support/time_limits.h"

#include <QDateTime>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include <tuple>
#include <vector>

using testing_support::SimulatedReceiver;

namespace {

using FaultKind = SimulatedReceiver::FaultKind;

struct HeldBackCase {
    const char* name;
    const char* late_command; // the request whose answer comes late
    int times;                // how many of its answers (-1: every one)
    int late_ms;              // real time
    bool search;              // the search banks alone, else banks 00 and 01
    // Times each of these is asked in the whole read: at least, at most.
    // Where the late answer comes after the read's limit, the read asks
    // again; a busy machine's late timer may run out only after it came.
    std::vector<std::tuple<const char*, int, int>> asked;
    // Late only while this channel or search bank is selected ("" = any).
    const char* context = "";
    FaultKind kind = FaultKind::Delay;
    // The read ends with this box (the search banks before `kept_search`
    // read and kept); nullptr: exact, with no box.
    const char* box = nullptr;
    int kept_search = 10;
};

const HeldBackCase kHeldBackCases[] = {
    // Later than the late answers' own time: the read has asked the channel
    // again four times from its recall, and the line still reads the channel.
    {"memory line 45 s late once", "MA0105", 1, 45000, false, {{"MA0105", 1, 1}, {"MR0106", 1, 1}}},
    {"memory line 12 s late each time",
     "MA0105",
     -1,
     12000,
     false,
     {{"MA0105", 1, 1}, {"MR0106", 1, 1}}},
    {"recall 12 s late each time",
     "MR0105",
     -1,
     12000,
     false,
     {{"MR0105", 1, 2}, {"MA0105", 1, 1}, {"MR0106", 1, 1}}},
    // Each channel asks "IF"; only 01/06's answer is late. The channel is
    // asked again from its recall, and goes on from its "IF" when the late
    // answer comes: it is not read anew.
    {"query 12 s late each time for one channel",
     "IF",
     -1,
     12000,
     false,
     {{"MR0106", 1, 2}, {"MA0106", 1, 1}, {"MR0107", 1, 1}},
     "MR0106"},
    {"bank name 12 s late once", "MW01", 1, 12000, false, {{"MW01", 1, 2}, {"MR0100", 1, 1}}},
    {"search bank 12 s late each time",
     "SR05",
     -1,
     12000,
     true,
     {{"SR05", 1, 2}, {"SS05", 1, 1}, {"SR06", 1, 1}}},
    {"search step 12 s late each time",
     "SS05",
     -1,
     12000,
     true,
     {{"SR05", 1, 2}, {"SS05", 1, 1}, {"SR06", 1, 1}}},
    // The late answer is taken; the asks again get none.
    {"search bank 12 s late once then silence",
     "SR05",
     1,
     12000,
     true,
     {{"SS05", 1, 1}, {"SR06", 0, 0}},
     "",
     FaultKind::DelayThenMute,
     "Error, the receiver stopped answering (switched off, or its cable came loose). The read is "
     "incomplete: search banks 00 to 04 were read and kept; the search banks from 05 on were not "
     "read. Read them again.",
     5},
};

} // namespace

class HeldBackReadTest : public LateReadBase, public ::testing::WithParamInterface<HeldBackCase> {};

TEST_P(HeldBackReadTest, ReadsExactOrSaysTheReceiverStoppedAnswering) {
    const HeldBackCase& c = GetParam();
    // The program's own limits, the 20 s of the answers still owed too.
    const testing_support::ShortTimeLimits own_limits(20000);
    SimulatedReceiver::Fault fault{c.kind, QString::fromLatin1(c.late_command), c.times, c.late_ms};
    fault.context = QString::fromLatin1(c.context);
    rx.add_fault(fault);
    answer_with_latency();
    const QString box = c.box ? QString::fromLatin1(c.box) : QString();
    // Any other box fails the test as unexpected.
    EXPECT_EQ(read_to_end(c.search, box),
              c.box ? box : QStringLiteral("End Communication, bye now."));
    if (c.search)
        expect_search_banks(c.kept_search);
    else
        expect_receivers_memory();
    for (const auto& [command, least, most] : c.asked) {
        EXPECT_GE(asked(QString::fromLatin1(command)), least) << command;
        EXPECT_LE(asked(QString::fromLatin1(command)), most) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(HeldBack, HeldBackReadTest, ::testing::ValuesIn(kHeldBackCases),
                         [](const ::testing::TestParamInfo<HeldBackCase>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QString());
                             return name.toStdString();
                         });

// On the program's own clock (no pause shortened): the receiver's date reply
// half a second late is waited for, and a receiver whose date is right keeps
// its clock.
TEST_F(LateReadBase, ADateReplyHalfASecondLateSetsNoClock) {
    platform::set_clock_factor(1.0);
    rx.set_clock(QDateTime::currentDateTime());
    rx.add_fault({FaultKind::Delay, QStringLiteral("DT"), 1, 500});
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        drive(w, Choice{},
              [&](frm_com_aor*) { return rx.commands().contains(QStringLiteral("MW00")); });
        QTest::mouseClick(window->command2, Qt::LeftButton);
        EXPECT_TRUE(testing_support::wait_for([&] { return !window->running(); }, 20000));
        window->close();
        return 0;
    });
    press(Qt::Key_F5);
    dialogs.verify();
    EXPECT_EQ(rx.clock_set(), QString());
    EXPECT_EQ(rx.commands().filter(QRegularExpression(QStringLiteral("^DT"))),
              QStringList{QStringLiteral("DT")});
}

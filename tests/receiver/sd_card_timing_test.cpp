// The SD-card manager's read against a receiver whose replies come late, not
// at all, or whose port goes, at the program's own timing: each reply is
// its own command's, a read that worked shows the card whole, and one that
// failed says so once, without its words outliving the next read.

#include "receiver/frm_sdcard.h"
#include "support/event_wait.h"

#include "table_window_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <optional>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {

constexpr const char* kCardCaption = "Manage SD Card:";
const QStringList kCardReadWire = {"SD INF", "SD PST", "SD RSQ", "SD DIR", "EX"};

struct CardReadCase {
    const char* name;
    SimulatedReceiver::Fault fault;
    bool scaled;         // the case waits out a time limit (see pace_for)
    const char* message; // the failed read's box ("" when the read works)
    QStringList wire;    // the failed read's commands
};

void PrintTo(const CardReadCase& c, std::ostream* os) {
    *os << c.name;
}

class SdCardReadTiming : public TableWindowTest<frm_sdcard>,
                         public ::testing::WithParamInterface<CardReadCase> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        rx->seed_sd_card("7.4GB free", 2, 1,
                         {"REC00001.WAV  12345", "MEMORY01.DV1", "REC00002.WAV  777"});
    }
    void read() {
        click(window->Command2);
        ASSERT_TRUE(wait_idle());
    }
    // What the window shows of the card, against the receiver's card.
    void expect_card_shown() {
        EXPECT_EQ(window->windowTitle(), kCardCaption);
        EXPECT_EQ(window->Label1->text(), "SD INF 7.4GB free / SQ skip enabled.");
        EXPECT_EQ(window->Label3->text(), "Playing audio file.");
        EXPECT_EQ(window->Shape1->property("bgr").toInt(), 0x00FF00);
        QStringList shown;
        for (int i = 0; i < window->List1->count(); ++i)
            shown << window->List1->item(i)->text();
        EXPECT_EQ(shown, (QStringList{"0001: REC00001.WAV  12345", "0002: MEMORY01.DV1",
                                      "0003: REC00002.WAV  777", "0004: ---"}));
        EXPECT_EQ(window->count_labels[0]->text(), "WAV: 2");
        EXPECT_FALSE(window->SComm1->is_open());
    }
};

} // namespace

// One reply late, lost, or the port gone: a late reply is waited for and
// the card is shown whole; a failed read says so in a box naming the
// command, leaves the window as it was, and the next read (the receiver
// answering again) shows the card with the window's own title.
TEST_P(SdCardReadTiming, ShowsTheCardOrSaysWhichReplyDidNotCome) {
    const CardReadCase& c = GetParam();
    pace_for(c.scaled);
    open_window();
    const QString info_before = window->Label1->text();
    rx->add_fault(c.fault);
    if (*c.message) {
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(QString::fromLatin1(c.message));
            read();
            EXPECT_TRUE(testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 30000));
        }
        EXPECT_EQ(sent(), c.wire);
        EXPECT_NE(window->windowTitle(), kCardCaption);
        EXPECT_EQ(window->Label1->text(), info_before);
        EXPECT_EQ(window->List1->count(), 0);
        EXPECT_FALSE(window->SComm1->is_open());
        rx.reset();
        rx = std::make_unique<SimulatedReceiver>(); // the receiver back on its port
        rx->bind_port(2);
        rx->seed_sd_card("7.4GB free", 2, 1,
                         {"REC00001.WAV  12345", "MEMORY01.DV1", "REC00002.WAV  777"});
    }
    read();
    EXPECT_EQ(sent(), kCardReadWire);
    expect_card_shown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdCardReadTiming,
    ::testing::Values(
        CardReadCase{"InfoLate1500ms",
                     {SimulatedReceiver::FaultKind::Delay, "SD INF", 1, 1500},
                     false,
                     "",
                     {}},
        CardReadCase{
            "StateLate3s", {SimulatedReceiver::FaultKind::Delay, "SD PST", 1, 3000}, false, "", {}},
        CardReadCase{"ListingLate6s",
                     {SimulatedReceiver::FaultKind::Delay, "SD DIR", 1, 6000},
                     false,
                     "",
                     {}},
        CardReadCase{"InfoLost",
                     {SimulatedReceiver::FaultKind::Silence, "SD INF", 1},
                     true,
                     "The card was not read; the window shows what it showed before.\nNo reply "
                     "from the receiver on usb/com2 to \"SD INF\".",
                     {"SD INF"}},
        CardReadCase{"PortGoneAtSquelchSkip",
                     {SimulatedReceiver::FaultKind::Vanish, "SD RSQ", 1},
                     true,
                     "The card was not read; the window shows what it showed before.\nThe "
                     "receiver's port usb/com2 went away after \"SD RSQ\".",
                     {"SD INF", "SD PST", "SD RSQ"}}),
    [](const ::testing::TestParamInfo<CardReadCase>& info) { return info.param.name; });

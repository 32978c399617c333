/*
 * Tests for the offset-frequency and priority-channel editors against a simulated receiver. The
 * pure helpers are checked first: offset_table's reply parsing and write formatting, and
 * priority_setting's parse and write_commands. Then each window is driven through its buttons: the
 * commands the receiver saw come from sent(), and the window's boxes, title and port state are
 * checked. ScriptedDialogs sets out, in order, each message box a click must raise, with its
 * answer. The last part feeds late, lost and silent replies through table_reply_cases to show what
 * a read keeps and where a write stops.
 */
#include "receiver/frm_offset.h"
#include "receiver/frm_pri.h"
#include "receiver/offset_table.h"
#include "receiver/priority_setting.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "core/dv1_tables.h"
#include "platform/serial_ports.h"
#include "table_reply_cases.h"
#include "table_window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

TEST(OffsetTable, ReportedValuesAndWriteLines) {
    const QString received = "OL01 RF0004.60000\r\nOL05 ---\r\nOL12 RF0012.00000\r\n";
    // These expectations take the nine characters after "RF", with blanks trimmed: "0004.60000"
    // gives "0004.6000". A "---" record gives no value.
    EXPECT_EQ(offset_table::reported_value(received, 1).value_or("none"), "0004.6000");
    EXPECT_EQ(offset_table::reported_value(received, 5).value_or("none"), "none");
    EXPECT_EQ(offset_table::reported_value(received, 12).value_or("none"), "0012.0000");
    // A value padded with blanks is the number.
    EXPECT_EQ(offset_table::reported_value("OL03 RF4.6      \r\n", 3).value_or("none"), "4.6");
    // The value is written with five decimals, padded to ten with zeros: "4.6" gives
    // "RF0004.60000".
    EXPECT_EQ(offset_table::write_command(5, "4.6"), "OL05 RF0004.60000");
    EXPECT_EQ(offset_table::write_command(19, "000.000"), "OL19 RF0000.00000");
}

class OffsetEditorTest : public TableWindowTest<frm_offset> {};

// An offset the receiver holds none of ("OLnn ---") shows an empty box,
// never the value the box held before.
TEST_F(OffsetEditorTest, ReadAsksEveryOffsetAndShowsNoneWhereTheReceiverHoldsNone) {
    // The stored offset5 fills box 5 on open; the read must empty it because the receiver holds no
    // offset 5.
    basRegistry::save_setting("offset5", "7.7", "offset");
    rx->seed_offset(1, "0000.1000");
    rx->seed_offset(12, "0045.0000");
    open_window();
    EXPECT_EQ(window->Text1[5]->text(), "7.7");
    click(window->Command3[0]);
    ASSERT_TRUE(wait_idle());
    // The read sends "VFZ" and "OL01", then one key per offset 0 to 19, then "EX".
    QStringList expected{"VFZ", "OL01"};
    for (int n = 0; n <= 19; ++n)
        expected << offset_table::key(n);
    expected << "EX";
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(window->Text1[1]->text(), "0000.1000");
    EXPECT_EQ(window->Text1[12]->text(), "0045.0000");
    EXPECT_EQ(window->Text1[5]->text(), "");
    EXPECT_EQ(window->windowTitle(), "Edit Offset Frequencies:");
    EXPECT_FALSE(window->SComm1->is_open());
}

// After a read of offsets the receiver holds none of ("OLnn ---"), Send
// writes nothing over them and its title names the offsets it left out, or
// says that it sent none.
TEST_F(OffsetEditorTest, SendNamesTheEmptyOffsetsItLeavesOut) {
    // One case per way of wording the title: all offsets empty, a run ("3 to 19"), a list ("7,
    // 19"), and a single offset.
    const struct {
        QList<int> empty; // the offsets the receiver answers "---" for
        QString title;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         "Edit Offset Frequencies: every box is empty; no offset was sent."},
        {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         "Edit Offset Frequencies: Offsets 3 to 19 are empty and were not sent."},
        {{7, 19}, "Edit Offset Frequencies: Offsets 7, 19 are empty and were not sent."},
        {{19}, "Edit Offset Frequencies: Offset 19 is empty and was not sent."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Offset n holds n MHz: for n = 7 the seed is "0007.0000" and Send writes "OL07
        // RF0007.00000".
        QStringList wire; // offset n holds n MHz
        for (int n = 1; n <= offset_table::kOffsets; ++n) {
            const QString two = QString::number(n).rightJustified(2, u'0');
            rx->seed_offset(n, c.empty.contains(n) ? QString() : "00" + two + ".0000");
            if (!c.empty.contains(n)) wire << "OL" + two + " RF00" + two + ".00000";
        }
        wire << "EX";
        open_window();
        click(window->Command3[0]);
        ASSERT_TRUE(wait_idle());
        EXPECT_EQ(window->windowTitle(), "Edit Offset Frequencies:");
        // Offset 19 is empty in every case, so its box must be empty after the read.
        EXPECT_EQ(window->Text1[19]->text(), "");
        // Clears the receiver's log so that sent() holds only Send's commands.
        rx->clear_log();
        click(window->Command3[1]);
        ASSERT_TRUE(wait_idle());
        EXPECT_EQ(sent(), wire);
        EXPECT_EQ(window->windowTitle(), c.title);
        // Closing gives each case a fresh window and read.
        close_window();
    }
}

TEST_F(OffsetEditorTest, SilentReceiverEndsTheReadWithoutChanges) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    rx->seed_offset(3, "0001.6000");
    // The receiver stays silent on "OL02", so the read stops there and offset 3 is never asked
    // for.
    rx->add_fault({SimulatedReceiver::FaultKind::Silence, "OL02", -1});
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"OL02\"");
        click(window->Command3[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
    // Box 3 keeps its initial "000.000" although the receiver holds 1.6.
    EXPECT_EQ(window->Text1[3]->text(), "000.000");
    EXPECT_FALSE(window->SComm1->is_open());
}

// A reply record that carries a line end and more text inside its value:
// the box takes the value up to the line end, and Send puts only that on
// the wire.
TEST_F(OffsetEditorTest, ReplyTextAfterALineEndNeverReachesTheWire) {
    rx->seed_channel(0, 0, "RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTRepeater");
    // Offset 1's value carries a carriage return and further text, and its box must take only "1".
    // Offset 2 begins with an escape byte and cannot be read.
    rx->seed_offset(1, "1\rMB00");
    rx->seed_offset(2, "\x1b"
                       "MB00");
    basRegistry::save_setting("offset2", "0.6", "offset");
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("These offsets were not read from the receiver on usb/com2 (no "
                               "reply that could be read came):\nOffset 2 (\"OL02\")\n");
        click(window->Command3[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(window->Text1[1]->text(), "1");
    EXPECT_EQ(window->Text1[2]->text(), "0.6"); // unreadable: the box keeps its text
    EXPECT_EQ(window->windowTitle(), "Edit Offset Frequencies: not read: Offset 2");
    rx->clear_log();
    {
        // Sent as shown only when the user says so.
        ScriptedDialogs dialogs;
        // Answering yes sends box 2's "0.6" as shown.
        dialogs.expect_message("These offsets were not read from the receiver: Offset 2.",
                               platform::kAnswerYes);
        click(window->Command3[1]);
        ASSERT_TRUE(wait_idle());
    }
    // The other offsets the receiver holds none of: their boxes are empty
    // and stay off the wire.
    EXPECT_EQ(sent(), (QStringList{"OL01 RF0001.00000", "OL02 RF0000.60000", "EX"}));
    // Channel 0/0 is still filled, so the text after the line end never reached the receiver.
    EXPECT_FALSE(rx->channel(0, 0).empty());
}

TEST_F(OffsetEditorTest, TypedOffsetIsSentFormattedAndStoredOnClose) {
    open_window();
    QLineEdit* box = window->Text1[5];
    box->clear();
    QTest::keyClicks(box, "4.6x"); // the letter is refused
    EXPECT_EQ(box->text(), "4.6");
    click(window->Command3[1]);
    ASSERT_TRUE(wait_idle());
    const QStringList commands = sent();
    // 19 offsets plus "EX"; offset 1's empty box goes out as zero.
    ASSERT_EQ(commands.size(), 20);
    EXPECT_EQ(commands[0], "OL01 RF0000.00000");
    EXPECT_EQ(commands[4], "OL05 RF0004.60000");
    EXPECT_EQ(commands.last(), "EX");
    EXPECT_EQ(window->windowTitle(), "Edit Offset Frequencies:");
    click(window->Command2);
    // Waits up to 5000 ms for the window to be destroyed, after which the settings are saved.
    EXPECT_TRUE(testing_support::wait_for([this] { return window.isNull(); }, 5000));
    EXPECT_EQ(basRegistry::get_setting("offset5", "", "offset"), "4.6");
    // vccom stores the port list's index: usb/com2 is index 1. The port test below stores 70 for
    // usb/com71.
    EXPECT_EQ(basRegistry::get_setting("vccom", "", "vc"), "1");
    EXPECT_EQ(g_offset_presets[5], "4.6");
}

TEST_F(OffsetEditorTest, ClearAndDefaultFollowTheirQuestions) {
    open_window();
    window->Text1[13]->setText("99.9");
    ScriptedDialogs dialogs;
    // The three answers are used in order: load defaults yes, the first clear no, the second clear
    // yes.
    dialogs.expect_message("load defaults", platform::kAnswerYes)
        .expect_message("clear all offset data", platform::kAnswerNo)
        .expect_message("clear all offset data", platform::kAnswerYes);
    click(window->Command3[3]);
    // Defaults fill offsets 1 and 12 but leave offset 13's typed "99.9" as it was.
    EXPECT_EQ(window->Text1[1]->text(), "0.1000");
    EXPECT_EQ(window->Text1[12]->text(), "45.000");
    EXPECT_EQ(window->Text1[13]->text(), "99.9");
    click(window->Command3[2]);
    EXPECT_EQ(window->Text1[1]->text(), "0.1000");
    click(window->Command3[2]);
    for (int i = 0; i <= 19; ++i)
        EXPECT_EQ(window->Text1[i]->text(), "000.000") << i;
    EXPECT_TRUE(sent().isEmpty());
}

TEST(PrioritySetting, ParsesRepliesAndBuildsWrites) {
    // "PO1" turns priority on; "PP0312" gives bank 3 and channel 12; "TI10" gives interval 10. An
    // empty reply leaves every field false or zero.
    const auto read = priority_setting::parse("PO1\r\nPP0312\r\nTI10\r\n");
    EXPECT_EQ(read.enabled, true);
    EXPECT_EQ(read.bank, 3);
    EXPECT_EQ(read.channel, 12);
    EXPECT_EQ(read.interval, 10);
    const auto none = priority_setting::parse("");
    EXPECT_FALSE(none.enabled || none.bank || none.interval);
    // Bank and channel go out as two digits each: bank 0 and channel 5 give "PP0005".
    EXPECT_EQ(priority_setting::write_commands(false, 0, 5, "5"),
              (QStringList{"PO0", "PP0005", "TI5"}));
}

class PriorityWindowTest : public TableWindowTest<frm_pri> {};

TEST_F(PriorityWindowTest, ReadsAndWritesThePriorityChannel) {
    rx->seed_priority({true, 3, 12, 10});
    open_window();
    EXPECT_EQ(window->Combo4->currentText(), "usb/com2");
    // Before any read, the interval box shows "5".
    EXPECT_EQ(window->Combo3->currentText(), "5");
    click(window->Command1[0]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"PO", "PP", "TI", "EX"}));
    EXPECT_TRUE(window->Check2->isChecked());
    EXPECT_EQ(window->Combo1->currentText(), "3");
    EXPECT_EQ(window->Combo2->currentText(), "12");
    EXPECT_EQ(window->Combo3->currentText(), "10");

    rx->clear_log();
    click(window->Check2);
    // Index 0 is bank 0, index 5 is channel 5, and interval index 4 is 5, which the write must
    // send as "PP0005" and "TI5".
    window->Combo1->setCurrentIndex(0);
    window->Combo2->setCurrentIndex(5);
    window->Combo3->setCurrentIndex(4);
    click(window->Command1[1]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"PO0", "PP0005", "TI5", "EX"}));
    EXPECT_FALSE(rx->priority().enabled);
    EXPECT_EQ(rx->priority().channel, 5);
    EXPECT_FALSE(window->SComm1->is_open());
}

// A port whose device will not open: the box gives the system's reason for
// it, never an empty "No error".
TEST_F(PriorityWindowTest, PortWhoseDeviceWillNotOpenGivesTheReason) {
    // Port 72 is mapped to a device path that does not exist; index 71 in the list is usb/com72.
    // The mapping is undone at the end so later tests see the default.
    platform::set_port_device(72, home() + QStringLiteral("/ttyGone"));
    open_window();
    window->Combo4->setCurrentIndex(71);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The receiver's port usb/com72 could not be opened (No such file "
                               "or directory).\nNothing was sent.");
        click(window->Command1[1]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_TRUE(sent().isEmpty());
    platform::set_port_device(72, QString());
    close_window();
}

TEST_F(PriorityWindowTest, NoReplyKeepsPriorityEnabled) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    // With the receiver silent, the read gets no answer to "PP" and stops, so "TI" is never sent
    // and the checkbox keeps its checked state.
    rx->add_fault({SimulatedReceiver::FaultKind::Silence, "", -1});
    open_window();
    window->Check2->setChecked(true);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"PP\"");
        click(window->Command1[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), (QStringList{"PO", "PP"}));
    EXPECT_TRUE(window->Check2->isChecked());
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
}

TEST_F(PriorityWindowTest, PortThatWillNotOpenBeepsAndSendsNothing) {
    open_window();
    // Index 70 selects usb/com71, which will not open: one beep, nothing sent, and 70 saved as
    // vccom when the window closes.
    window->Combo4->setCurrentIndex(70);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The receiver's port usb/com71 could not be opened");
        click(window->Command1[1]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(platform::beep_count(), 1);
    EXPECT_TRUE(sent().isEmpty());
    close_window();
    EXPECT_EQ(basRegistry::get_setting("vccom", "", "vc"), "70");
}

// ---- late and lost replies, a receiver gone during a write -----------------

namespace {
struct PriorityReadCase {
    ReplyCase reply;
    // An empty string means every setting was read; otherwise it is the name that follows "not
    // read: " in the title.
    const char* unread; // the title's naming of what was not read; "" for none
};
// Lets gtest print a case by its reply name.
void PrintTo(const PriorityReadCase& c, std::ostream* os) {
    *os << c.reply.name;
}

// A reply to "PP" that is 3 or 12 seconds late, or a reply to "TI" that is late, is still read.
// Only a lost "PP" reply leaves bank and channel unread, with its message box.
const PriorityReadCase kPriorityReadCases[] = {
    {{"ChannelRepliesThreeSecondsLate", {late("PP", 3000)}, true}, ""},
    {{"ChannelRepliesTwelveSecondsLate", {late("PP", 12000)}, true}, ""},
    {{"IntervalRepliesLate", {late("TI", 600)}, true}, ""},
    {{"ChannelReplyLost",
      {lost("PP")},
      false,
      0,
      "These settings were not read from the receiver on usb/com2 (no reply that could be read "
      "came):\nBank and Channel (\"PP\")\n"},
     "Bank and Channel"},
};
} // namespace

class PriorityReadTiming : public PriorityWindowTest,
                           public ::testing::WithParamInterface<PriorityReadCase> {};

// What the read gets is shown, however late it came; what it could not get
// is named and keeps what the window showed before.
TEST_P(PriorityReadTiming, ShowsTheReceiversSettingOrNamesWhatItLacks) {
    const PriorityReadCase& c = GetParam();
    // Held for the whole test, built from the case's reply timing.
    const ReplyCaseClock clock(c.reply);
    rx->seed_priority({true, 3, 12, 10});
    for (const auto& fault : c.reply.faults)
        rx->add_fault(fault);
    open_window();
    // Bank 7 and channel 8 are set beforehand so that a channel read that fails can be seen
    // keeping them.
    window->Combo1->setCurrentIndex(7);
    window->Combo2->setCurrentIndex(8);
    {
        ScriptedDialogs dialogs;
        if (*c.reply.box) dialogs.expect_message(c.reply.box);
        click(window->Command1[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), (QStringList{"PO", "PP", "TI", "EX"}));
    EXPECT_TRUE(window->Check2->isChecked());
    EXPECT_EQ(window->Combo3->currentText(), "10");
    // The channel counts as read exactly when the case names nothing unread.
    const bool channel_read = !*c.unread;
    EXPECT_EQ(window->Combo1->currentText(), channel_read ? "3" : "7");
    EXPECT_EQ(window->Combo2->currentText(), channel_read ? "12" : "8");
    EXPECT_EQ(window->windowTitle(),
              channel_read ? QString("Priority Channel Settings:")
                           : "Priority Channel Settings: not read: " + QString(c.unread));
    EXPECT_FALSE(window->SComm1->is_open());
}

INSTANTIATE_TEST_SUITE_P(Replies, PriorityReadTiming, ::testing::ValuesIn(kPriorityReadCases),
                         reply_case_name<PriorityReadCase>);

// A receiver that goes quiet in the middle of the write: the write ends at
// the line it did not answer, says so, and sends nothing more.
TEST_F(PriorityWindowTest, ReceiverGoneDuringTheWriteEndsItThere) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    rx->seed_priority({true, 3, 12, 10});
    // The receiver goes silent from "PP" on: "PO0" takes effect on the receiver, while bank 3 and
    // channel 12 stay, and "TI5" is never sent.
    rx->add_fault(gone_from("PP"));
    open_window();
    window->Combo1->setCurrentIndex(0);
    window->Combo2->setCurrentIndex(5);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"PP0005\"");
        click(window->Command1[1]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), (QStringList{"PO0", "PP0005"}));
    EXPECT_FALSE(rx->priority().enabled);
    EXPECT_EQ(rx->priority().bank, 3);
    EXPECT_EQ(rx->priority().channel, 12);
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
    EXPECT_FALSE(window->SComm1->is_open());
}

// A table window whose read did not get some of its values: the title names
// them until a read gets them, and a write of them asks first, naming them
// (No sends nothing, Yes sends what the window shows); after a whole read
// nothing is asked. Each case reads and writes through the window's own
// buttons against the simulated receiver. A lost reply's wait is meant to
// run out, so the cases run on the fast clock with the time limits lowered;
// a late reply, whose lateness only means something against the window's
// real pauses and wait, is tried at the program's own timing.

#include "receiver/bank_links.h"
#include "receiver/frm_audio.h"
#include "receiver/frm_gssi_editor.h"
#include "receiver/frm_link.h"
#include "receiver/frm_offset.h"
#include "receiver/frm_pass.h"
#include "receiver/frm_pri.h"
#include "receiver/gssi_list.h"
#include "receiver/offset_table.h"
#include "support/event_wait.h"

#include "platform/flex_grid.h"
#include "support/model101.h"
#include "table_window_fixture.h"
#include "table_window_presses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {

using table_presses::button_press;
using table_presses::click_and_wait_idle;
using table_presses::ReceiverTable;
using table_presses::rx_eq_table;
using table_presses::rx_offsets;
using table_presses::WindowPress;

QString pair_digits(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// ---- the receiver's tables, as lists of texts ----
QStringList rx_link_table(const SimulatedReceiver& rx) {
    QStringList groups;
    for (int g = 0; g < bank_links::kGroups; ++g)
        groups << rx.link_group(g);
    return groups;
}
QStringList rx_priority_table(const SimulatedReceiver& rx) {
    const SimulatedReceiver::Priority p = rx.priority();
    return {p.enabled ? "PO1" : "PO0", "PP" + pair_digits(p.bank) + pair_digits(p.channel),
            "TI" + QString::number(p.interval)};
}

// Group g's record in the receiver: delay 1.0 + g/10 s, free g + 1, banks g
// and g + 20; none of them the window's own load values.
QString receiver_link_record(int g) {
    return "DL0" + pair_digits(10 + g) + " FR" + pair_digits(g + 1) + " BK" + pair_digits(g) +
           pair_digits(g + 20);
}
QStringList receiver_link_records() {
    QStringList records;
    for (int g = 0; g < bank_links::kGroups; ++g)
        records << receiver_link_record(g);
    return records;
}
// The load values of a group the window never read: no bank, 2.0 s, free off.
const QString kLoadedLinkGroup = QStringLiteral("DL020 FR00 BK99");

QStringList link_group_names(int first, int last) {
    QStringList names;
    for (int g = first; g <= last; ++g)
        names << bank_links::group_name(g);
    return names;
}

// Shows group `g` in the bank-link window, then writes it ("Write Group").
WindowPress write_link_group(int g) {
    return [g](TableWindow* w) {
        auto* links = static_cast<frm_link*>(w);
        links->Combo1->setCurrentIndex(g);
        click_and_wait_idle(w, links->Command2[5]);
    };
}

// Selects the pass list's first line, then deletes it ("Delete Selected").
void delete_first_pass_line(TableWindow* w) {
    auto* pass = static_cast<frm_pass*>(w);
    QListWidget* list = pass->List1;
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    click_and_wait_idle(w, pass->Command1[1]);
}

QStringList offset_writes(const QString& value) {
    QStringList lines;
    for (int n = 1; n <= offset_table::kOffsets; ++n)
        lines << offset_table::key(n) + " RF" + value;
    lines << "EX";
    return lines;
}

const char* const kNoReplyCaption = "No reply from the receiver; the command ended.";

struct UnreadCase {
    const char* name;
    std::function<TableWindow*()> make;
    // The receiver's table, and what the window holds before the read
    // (which is not the receiver's).
    std::function<void(SimulatedReceiver&)> seed;
    std::function<void(TableWindow*, SimulatedReceiver&)> earlier;
    std::vector<SimulatedReceiver::Fault> faults; // keep the read from getting them
    WindowPress read;
    QString read_box; // a part of the box the read ends with
    QString title;    // the title after it
    // The write answered No and a part of its question, and the title
    // after it ("": the title after the read).
    WindowPress write_no;
    QString no_question;
    QString title_after_no;
    // The write answered Yes and a part of its question.
    WindowPress write_yes;
    QString question;
    QStringList yes_wire; // what Yes sends
    ReceiverTable table;  // the receiver's table
    QStringList table_after_yes;
    QString title_after_yes;
    QString caption; // the title after a whole read
    // The write's own question after a whole read, word for word ("" for
    // none: the write just goes, as Yes's did).
    QString plain_question;
};

void PrintTo(const UnreadCase& c, std::ostream* os) {
    *os << c.name;
}

const UnreadCase kUnreadCases[] = {
    {"BankLinkSearchGroupLost",
     [] { return new frm_link; },
     [](SimulatedReceiver& rx) {
         for (int g = 0; g < bank_links::kGroups; ++g)
             rx.seed_link_group(g, receiver_link_record(g));
     },
     {},
     {{SimulatedReceiver::FaultKind::Silence, "SG02", 1}},
     button_press(&frm_link::Command2, 0),
     "These groups were not read from the receiver on usb/com2 (no reply naming the group "
     "came):\nSearch 2 (\"SG02\")\n",
     "Bank Link: not read from the receiver: Search 2",
     button_press(&frm_link::Command2, 1), // Write All
     "",
     "",
     write_link_group(12),
     "These groups were not read from the receiver: Search 2.\nThe window shows earlier values "
     "for them",
     {"VFZ", "SG2 " + kLoadedLinkGroup, "SS00"},
     rx_link_table,
     [] {
         QStringList after = receiver_link_records();
         after[12] = kLoadedLinkGroup;
         return after;
     }(),
     "Bank Link:",
     "Bank Link:",
     ""},
    {"BankLinkReadGetsNoReply",
     [] { return new frm_link; },
     [](SimulatedReceiver& rx) {
         for (int g = 0; g < bank_links::kGroups; ++g)
             rx.seed_link_group(g, receiver_link_record(g));
     },
     {},
     {{SimulatedReceiver::FaultKind::Silence, "MG0", 2}},
     button_press(&frm_link::Command2, 0),
     "No reply from the receiver on usb/com2 to \"MG01\"",
     QString(kNoReplyCaption) +
         " The window still shows earlier values, not the receiver's, for all groups.",
     button_press(&frm_link::Command2, 1),
     "These groups were not read from the receiver: " + link_group_names(0, 19).join(", ") + ".",
     "",
     write_link_group(0),
     "These groups were not read from the receiver: Scan 0.",
     {"VFZ", "MG0 " + kLoadedLinkGroup, "MS00"},
     rx_link_table,
     [] {
         QStringList after = receiver_link_records();
         after[0] = kLoadedLinkGroup;
         return after;
     }(),
     "Bank Link: not read from the receiver: " + link_group_names(1, 19).join(", "),
     "Bank Link:",
     ""},
    {"PriorityIntervalLost",
     [] { return new frm_pri; },
     [](SimulatedReceiver& rx) {
         rx.seed_priority({true, 3, 12, 31});
     },
     [](TableWindow* w, SimulatedReceiver&) {
         static_cast<frm_pri*>(w)->Combo3->setCurrentIndex(21); // 22 s
     },
     {{SimulatedReceiver::FaultKind::Silence, "TI", 1}},
     button_press(&frm_pri::Command1, 0),
     "These settings were not read from the receiver on usb/com2 (no reply that could be read "
     "came):\nInterval (\"TI\")\n",
     "Priority Channel Settings: not read: Interval",
     button_press(&frm_pri::Command1, 1),
     "",
     "",
     button_press(&frm_pri::Command1, 1),
     "These settings were not read from the receiver: Interval.",
     {"PO1", "PP0312", "TI22", "EX"},
     rx_priority_table,
     {"PO1", "PP0312", "TI22"},
     "Priority Channel Settings:",
     "Priority Channel Settings:",
     ""},
    {"PriorityReadGetsNoReply",
     [] { return new frm_pri; },
     [](SimulatedReceiver& rx) {
         rx.seed_priority({true, 3, 12, 31});
     },
     [](TableWindow* w, SimulatedReceiver&) {
         static_cast<frm_pri*>(w)->Combo3->setCurrentIndex(21);
     },
     {{SimulatedReceiver::FaultKind::Silence, "P", 2}},
     button_press(&frm_pri::Command1, 0),
     "No reply from the receiver on usb/com2 to \"PP\"",
     QString(kNoReplyCaption) +
         " The window still shows earlier values, not the receiver's, for all settings.",
     button_press(&frm_pri::Command1, 1),
     "",
     "",
     button_press(&frm_pri::Command1, 1),
     "These settings were not read from the receiver: Priority Enabled, Bank and Channel, "
     "Interval.",
     {"PO0", "PP0000", "TI22", "EX"},
     rx_priority_table,
     {"PO0", "PP0000", "TI22"},
     "Priority Channel Settings:",
     "Priority Channel Settings:",
     ""},
    {"EqualiserReadGetsNoReply",
     [] { return new frm_audio; },
     [](SimulatedReceiver& rx) {
         for (int p = 0; p < 5; ++p)
             rx.seed_eq_preset(p, "00F0000A" + QString::number(p));
     },
     {},
     {{SimulatedReceiver::FaultKind::Silence, "EP", 2}},
     button_press(&frm_audio::Command2, 0),
     "No reply from the receiver on usb/com2 to \"EP1\"",
     QString(kNoReplyCaption) +
         " The window still shows earlier values, not the receiver's, for all presets.",
     button_press(&frm_audio::Command2, 6),
     "",
     "",
     button_press(&frm_audio::Command2, 6),
     "These presets were not read from the receiver: EQ 0, EQ 1, EQ 2, EQ 3, EQ 4.",
     {"EP0 000000000", "EP1 000000000", "EP2 000000000", "EP3 000000000", "EP4 000000000", "EX"},
     rx_eq_table,
     QStringList(5, "000000000"),
     "DV3 EQ Setup:",
     "DV3 EQ Setup:",
     ""},
    // The list shows an earlier read of bank 03; the receiver's bank has
    // changed since, so the line's place now holds another frequency.
    {"PassBankReadGetsNoReply",
     [] { return new frm_pass; },
     [](SimulatedReceiver& rx) {
         rx.seed_pass_list(3, {"0446.00000", "0145.50000"});
     },
     [](TableWindow* w, SimulatedReceiver& rx) {
         auto* pass = static_cast<frm_pass*>(w);
         pass->Combo1->setCurrentIndex(4); // bank 03
         click_and_wait_idle(w, pass->Command3);
         EXPECT_EQ(pass->List1->count(), 2);
         rx.seed_pass_list(3, {"0446.00000", "0150.00000"});
     },
     {{SimulatedReceiver::FaultKind::Silence, "PR03", 1}},
     [](TableWindow* w) { click_and_wait_idle(w, static_cast<frm_pass*>(w)->Command3); },
     "No reply from the receiver on usb/com2 to \"PR03\"",
     QString(kNoReplyCaption) +
         " The window still shows earlier values, not the receiver's, for Bank 03.",
     delete_first_pass_line, // "Bank: 03  F:0145.50000", entry 01
     "",
     "",
     delete_first_pass_line,
     "This pass line was not read from the receiver: the last read of bank 03 did not get it, "
     "and the list shows an earlier read. The receiver's entry 01 of bank 03 may now be another "
     "frequency.\nAre you sure you want to delete this pass channel?",
     {"PD0301"},
     [](const SimulatedReceiver& rx) { return rx.pass_list(3); },
     {"0446.00000", ""},
     QString(kNoReplyCaption) +
         " The window still shows earlier values, not the receiver's, for Bank 03.",
     "Edit Pass Frequencies",
     "Are you sure you want to delete this pass channel?"},
    {"OffsetReadGetsNoReply",
     [] { return new frm_offset; },
     [](SimulatedReceiver& rx) {
         for (int n = 1; n <= offset_table::kOffsets; ++n)
             rx.seed_offset(n, pair_digits(n) + "00.50000");
     },
     {},
     {{SimulatedReceiver::FaultKind::Silence, "OL05", 1}},
     button_press(&frm_offset::Command3, 0),
     "No reply from the receiver on usb/com2 to \"OL05\"",
     QString(kNoReplyCaption) +
         " The window still shows earlier values, not the receiver's, for all offsets.",
     button_press(&frm_offset::Command3, 1),
     "",
     "",
     button_press(&frm_offset::Command3, 1),
     "These offsets were not read from the receiver: Offset 1, Offset 2, Offset 3",
     offset_writes("0000.00000"),
     rx_offsets,
     QStringList(offset_table::kOffsets, "0000.00000"),
     "Edit Offset Frequencies:",
     "Edit Offset Frequencies:",
     ""},
    {"GssiReadGetsNoReply",
     [] { return new frm_gssi_editor; },
     [](SimulatedReceiver& rx) {
         for (int n = 0; n < 5; ++n)
             rx.seed_gssi(n, {QString::number(1000 + n), "1", ""});
     },
     [](TableWindow* w, SimulatedReceiver&) {
         auto* gssi = static_cast<frm_gssi_editor*>(w);
         for (int r = 1; r <= 3; ++r) {
             gssi->grid1->setTextMatrix(r, 1, QString::number(r));
             gssi->grid1->setTextMatrix(r, 2, "1");
         }
     },
     {{SimulatedReceiver::FaultKind::Silence, "TK GSA", 1}},
     button_press(&frm_gssi_editor::rebent, 0),
     "The GSSI list was not read; the grid is as it was.\nNo reply from the receiver on "
     "usb/com2 to \"TK GSA\".",
     QString(kNoReplyCaption) +
         " The grid is not the receiver's whole GSSI list: the last read of it ended early, "
         "and the grid shows what it held before.",
     button_press(&frm_gssi_editor::rebent, 1),
     "",
     // The editor's title says what it holds now.
     "GSSI list not read whole: the last read of it ended early, and the grid shows what it "
     "held before.",
     button_press(&frm_gssi_editor::rebent, 1),
     "The GSSI list in the grid is not the receiver's whole list: the last read of it ended "
     "early, and the grid shows what it held before. A send first clears the receiver's list",
     {"TK GSQ%", gssi_list::gssi_line("1", "1"), gssi_list::gssi_line("2", "1"),
      gssi_list::gssi_line("3", "1"), "EX"},
     table_presses::rx_tetra_ids(false, 5),
     {"0000000001", "0000000002", "0000000003", "", ""},
     "AOR GSSI Fav editor",
     "AOR GSSI Fav editor",
     "Please confirm you want to upload the GSSI LIST and overwrite existing GSSI data?"},
};

class TableUnreadWrite : public TableWindowTest<TableWindow>,
                         public ::testing::WithParamInterface<UnreadCase> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        model101.set_up();
        rx->set_lf_wait_ms(0);
    }
    testing_support::Model101 model101;
};

} // namespace

TEST_P(TableUnreadWrite, NamesWhatTheReadDidNotGetAndAsksBeforeWritingIt) {
    const UnreadCase& c = GetParam();
    const testing_support::ShortTimeLimits short_limits; // the lost replies time out
    c.seed(*rx);
    window = c.make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    ASSERT_TRUE(testing_support::wait_for([this] { return window->Combo4->count() == 99; }, 10000));
    if (c.earlier) c.earlier(window, *rx);
    const QStringList before = c.table(*rx);

    for (const auto& fault : c.faults)
        rx->add_fault(fault);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.read_box);
        c.read(window);
    }
    EXPECT_EQ(window->windowTitle(), c.title);

    rx->clear_log();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.no_question.isEmpty() ? c.question : c.no_question,
                               platform::kAnswerNo);
        c.write_no(window);
    }
    EXPECT_TRUE(sent().isEmpty()) << sent().join(" | ").toStdString();
    EXPECT_EQ(c.table(*rx), before) << "No sends nothing";
    EXPECT_EQ(window->windowTitle(), c.title_after_no.isEmpty() ? c.title : c.title_after_no);

    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.question, platform::kAnswerYes);
        c.write_yes(window);
    }
    EXPECT_EQ(sent(), c.yes_wire);
    EXPECT_EQ(c.table(*rx), c.table_after_yes) << "Yes sends what the window shows";
    EXPECT_EQ(window->windowTitle(), c.title_after_yes);

    // A whole read: the title is the window's own, and the write asks
    // nothing of the values it got.
    rx->clear_faults();
    c.read(window);
    EXPECT_EQ(window->windowTitle(), c.caption);
    rx->clear_log();
    {
        ScriptedDialogs dialogs;
        if (!c.plain_question.isEmpty())
            dialogs.expect_message(c.plain_question, platform::kAnswerNo);
        c.write_yes(window);
        if (!c.plain_question.isEmpty()) {
            ASSERT_FALSE(dialogs.asked().empty());
            EXPECT_EQ(dialogs.asked().back().prompt, c.plain_question);
        }
    }
    if (c.plain_question.isEmpty())
        EXPECT_EQ(sent(), c.yes_wire);
    else
        EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(window->SComm1->is_open());
    close_window();
}

INSTANTIATE_TEST_SUITE_P(Windows, TableUnreadWrite, ::testing::ValuesIn(kUnreadCases),
                         [](const ::testing::TestParamInfo<UnreadCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {
class PriorityReadAgain : public TableWindowTest<frm_pri> {};
} // namespace

// A value named as not read is read again with its reply 3 s late, at the
// program's own pace: the read gets it, the title is the window's own, and
// a write of what the user then chose asks nothing.
TEST_F(PriorityReadAgain, LateReplyGetsTheValueAndTheWriteAsksNothing) {
    rx->seed_priority({true, 3, 12, 31});
    open_window();
    {
        const testing_support::ShortTimeLimits short_limits; // the lost reply times out
        rx->add_fault({SimulatedReceiver::FaultKind::Silence, "TI", 1});
        ScriptedDialogs dialogs;
        dialogs.expect_message("These settings were not read from the receiver on usb/com2 (no "
                               "reply that could be read came):\nInterval (\"TI\")\n");
        click(window->Command1[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(window->windowTitle(), "Priority Channel Settings: not read: Interval");

    pace_for(false);
    rx->add_fault({SimulatedReceiver::FaultKind::Delay, "TI", 1, 3000});
    click(window->Command1[0]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(window->windowTitle(), "Priority Channel Settings:");
    EXPECT_EQ(window->Combo3->currentText(), "31");

    window->Combo3->setCurrentIndex(39); // 40 s
    rx->clear_log();
    click(window->Command1[1]); // no question: a box would fail the test
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"PO1", "PP0312", "TI40", "EX"}));
    EXPECT_EQ(rx->priority().interval, 40);
}

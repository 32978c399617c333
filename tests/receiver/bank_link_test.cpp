#include "receiver/bank_links.h"
#include "receiver/frm_link.h"

#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/text_file.h"
#include "table_reply_cases.h"
#include "table_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {
QString banks_of(const bank_links::LinkGroup& g) {
    QStringList out;
    for (int b = 0; b < 40; ++b)
        if (bank_links::linked(g, b)) out << QString::number(b);
    return out.join(',');
}
} // namespace

TEST(BankLinks, DecodesRecords) {
    struct Case {
        const char* record;
        const char* delay;
        const char* free;
        const char* banks;
    } cases[] = {
        {"MG0 DL120 FR00 BK000239", "Hold", "Off", "0,2,39"},
        {"MG0 DL025 FR07 BK99", "2.5", "7", ""},
        {"MG0 DL000 FR60 BK0", "Off", "60", ""},
        {"SG1 BK0312", "", "", "3,12"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const auto g = bank_links::decode_record(QString::fromLatin1(c.record));
        EXPECT_EQ(g.delay, c.delay) << c.record;
        EXPECT_EQ(g.free, c.free) << c.record;
        EXPECT_EQ(banks_of(g), c.banks) << c.record;
    }
}

// A record belongs to the group its key names, wherever it stands in what
// came; a line that names no group, or one not ended yet, is no record.
TEST(BankLinks, RecordsArePlacedByTheGroupTheyName) {
    const struct {
        const char* line;
        int group; // -1: no record
    } cases[] = {
        {"MG3 DL025 FR07 BK0312", 3},
        {"SG3 DL025", 13},
        {"  SG09 BK99", 19},
        {"MG10 DL025", -1},
        {"MG3", -1},
        {"MG3DL025", -1},
        {"OK", -1},
        {"XMG3 DL025", -1},
        {"MG BK00", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bank_links::record_group(QString::fromLatin1(c.line)).value_or(-1), c.group)
            << c.line;

    const auto read =
        bank_links::decode_reply("SG1 DL120 FR00 BK39\r\nOK\r\nMG0 DL025 FR07 BK0312\r\n"
                                 "MG0 DL000 FR00 BK99\r\nMG5 DL010 FR01 BK05");
    for (int g = 0; g < 20; ++g)
        EXPECT_EQ(read[g].has_value(), g == 0 || g == 11) << g;
    EXPECT_EQ(banks_of(*read[0]), "3,12"); // the first record of a group
    EXPECT_EQ(read[11]->delay, "Hold");
    EXPECT_TRUE(bank_links::has_record("OK\r\nSG1 DL120 FR00 BK39\r\n", 11));
    EXPECT_FALSE(bank_links::has_record("SG1 DL120 FR00 BK39\r\n", 1));
    EXPECT_FALSE(bank_links::has_record("SG1 DL120 FR00 BK39\r", 11));
}

TEST(BankLinks, WriteLinesCarryEachGroupsOwnSettings) {
    bank_links::LinkGroup g;
    g.bank_map = QString(40, '0');
    g.bank_map[3] = '1';
    g.bank_map[12] = '1';
    g.delay = "2.3";
    g.free = "Off";
    EXPECT_EQ(bank_links::write_line(3, g), "MG3 DL023 FR00 BK0312");
    g.bank_map = QString(40, '-');
    g.delay = "Hold";
    g.free = "11";
    EXPECT_EQ(bank_links::write_line(10, g), "SG0 DL100 FR11 BK99");
    g.delay = "Off";
    EXPECT_EQ(bank_links::write_line(19, g), "SG9 DL000 FR11 BK99");
}

TEST(BankLinks, FileRoundTripAndShortMap) {
    bank_links::Groups groups;
    groups[0].bank_map = "11" + QString(38, '0');
    groups[7].delay = "Hold";
    const QStringList lines = bank_links::file_lines(groups);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], "[TARVIK LINK FILE]");
    EXPECT_EQ(lines[1], "0,2.0,Off,11" + QString(38, '0') + ",Off");
    const auto back = bank_links::read_file_lines(lines);
    for (int g = 0; g < 20; ++g) {
        EXPECT_EQ(back[g].bank_map, groups[g].bank_map) << g;
        EXPECT_EQ(back[g].delay, groups[g].delay) << g;
    }
    QStringList short_map = lines;
    short_map[2] = "1,2.0,Off," + QString(39, '1') + ",Off";
    EXPECT_EQ(banks_of(bank_links::read_file_lines(short_map)[1]), "");
}

class BankLinkTest : public TableWindowTest<frm_link> {};

TEST_F(BankLinkTest, ReadShowsGroupsAndWriteAllSendsThemBack) {
    rx->seed_link_group(0, "DL025 FR07 BK0312");
    rx->seed_link_group(13, "DL120 FR00 BK39");
    open_window();
    click(window->Command2[0]);
    ASSERT_TRUE(wait_idle());
    QStringList reads;
    for (int g = 0; g < 10; ++g)
        reads << QString("MG%1").arg(g, 2, 10, QChar('0'));
    for (int g = 0; g < 10; ++g)
        reads << QString("SG%1").arg(g, 2, 10, QChar('0'));
    EXPECT_EQ(sent(), reads);
    EXPECT_TRUE(window->Check1[3]->isChecked());
    EXPECT_TRUE(window->Check1[12]->isChecked());
    EXPECT_FALSE(window->Check1[0]->isChecked());
    EXPECT_EQ(window->Combo2->currentText(), "2.5");
    EXPECT_EQ(window->Combo3->currentText(), "7");

    window->Combo1->setCurrentIndex(13); // "Search 3"
    EXPECT_TRUE(window->Check1[39]->isChecked());
    EXPECT_EQ(window->Combo2->currentText(), "Hold");
    EXPECT_TRUE(window->Check2->isVisible());
    click(window->Check1[5]);

    rx->clear_log();
    click(window->Command2[1]);
    ASSERT_TRUE(wait_idle());
    const QStringList written = sent();
    ASSERT_EQ(written.size(), 23);
    EXPECT_EQ(written[0], "VFZ");
    EXPECT_EQ(written[1], "MG0 DL025 FR07 BK0312");
    EXPECT_EQ(written[2], "MG1 DL020 FR00 BK99");
    EXPECT_EQ(written[11], "MS00");
    EXPECT_EQ(written[15], "SG3 DL100 FR00 BK0539");
    EXPECT_EQ(written[22], "SS00");
    EXPECT_EQ(rx->link_group(13), "DL100 FR00 BK0539");
    EXPECT_FALSE(window->SComm1->is_open());
}

TEST_F(BankLinkTest, WriteGroupSendsTheShownGroup) {
    open_window();
    click(window->Check1[3]);
    window->Combo2->setCurrentIndex(window->Combo2->findText("0.5"));
    click(window->Command2[5]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"VFZ", "MG0 DL005 FR00 BK03", "MS00"}));
}

TEST_F(BankLinkTest, SilentReceiverKeepsTheGroups) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    rx->add_fault({SimulatedReceiver::FaultKind::Silence, "", -1});
    open_window();
    click(window->Check1[4]);
    {
        // One group may be lost and named; a second in a row means the
        // receiver does not answer at all.
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"MG01\"");
        click(window->Command2[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), (QStringList{"MG00", "MG01"}));
    EXPECT_TRUE(window->Check1[4]->isChecked());
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
}

TEST_F(BankLinkTest, SaveAndOpenALinkFile) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    open_window();
    click(window->Command1[0]); // Select All
    const QString path = home() + "/links.blk";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(path);
        click(window->Command2[3]);
    }
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(path, lines));
    EXPECT_EQ(lines[1], "0,2.0,Off," + QString(40, '1') + ",Off");
    click(window->Command1[1]); // UnSelect All
    EXPECT_FALSE(window->Check1[7]->isChecked());
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path);
        click(window->Command2[2]);
    }
    EXPECT_TRUE(window->Check1[7]->isChecked());
    close_window();
    g_main_form = before;
}

TEST_F(BankLinkTest, PortThatWillNotOpenBeepsAndSaysSoForReadsAndWrites) {
    open_window();
    window->Combo4->setCurrentIndex(80);
    for (int button : {0, 1, 5}) {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The receiver's port usb/com81 could not be opened");
        click(window->Command2[button]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(platform::beep_count(), 3);
    EXPECT_TRUE(sent().isEmpty());
}

// ---- late and lost replies, a receiver gone during a write -----------------

namespace {
QString link_two_digits(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Group g's record in the receiver, different for every group so that a
// group shown in another's place would show: delay 1.0 + g/10 s, free
// g + 1, banks g and g + 20.
QString link_record(int g) {
    return "DL0" + link_two_digits(10 + g) + " FR" + link_two_digits(g + 1) + " BK" +
           link_two_digits(g) + link_two_digits(g + 20);
}

// The record of group g as the window shows it, chosen as a user would.
QString shown_link_record(frm_link* w, int g) {
    w->Combo1->setCurrentIndex(g);
    bank_links::LinkGroup shown;
    shown.bank_map.clear();
    for (int b = 0; b < 40; ++b)
        shown.bank_map += w->Check1[b]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    shown.delay = w->Combo2->currentText();
    shown.free = w->Combo3->currentText();
    const QString line = bank_links::write_line(g, shown);
    return line.mid(line.indexOf(QLatin1Char(' ')) + 1);
}

QStringList link_reads() {
    QStringList reads;
    for (int g = 0; g < 10; ++g)
        reads << "MG" + link_two_digits(g);
    for (int g = 0; g < 10; ++g)
        reads << "SG" + link_two_digits(g);
    return reads;
}

struct LinkReadCase {
    ReplyCase reply;
    int unread; // the group the read could not get; -1 for none
};
void PrintTo(const LinkReadCase& c, std::ostream* os) {
    *os << c.reply.name;
}

const LinkReadCase kLinkReadCases[] = {
    {{"GroupRepliesSixSecondsLate", {late("MG02", 6000)}, true}, -1},
    {{"SearchGroupRepliesTwelveSecondsLate", {late("SG04", 12000)}, true}, -1},
    {{"GroupReplyLost",
      {lost("MG03")},
      false,
      0,
      "These groups were not read from the receiver on usb/com2 (no reply naming the group "
      "came):\nScan 3 (\"MG03\")\n"},
     3},
};
} // namespace

class BankLinkReadTiming : public BankLinkTest,
                           public ::testing::WithParamInterface<LinkReadCase> {};

// Every group the read gets is shown in its own place, whatever came late;
// a group it could not get is named and keeps what the window held.
TEST_P(BankLinkReadTiming, ShowsEachGroupInItsOwnPlaceOrNamesIt) {
    const LinkReadCase& c = GetParam();
    const ReplyCaseClock clock(c.reply);
    for (int g = 0; g < 20; ++g)
        rx->seed_link_group(g, link_record(g));
    for (const auto& fault : c.reply.faults)
        rx->add_fault(fault);
    open_window();
    {
        ScriptedDialogs dialogs;
        if (*c.reply.box) dialogs.expect_message(c.reply.box);
        click(window->Command2[0]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), link_reads());
    for (int g = 0; g < 20; ++g) {
        if (g == c.unread)
            EXPECT_EQ(shown_link_record(window, g), "DL020 FR00 BK99")
                << g; // as the window held it
        else
            EXPECT_EQ(shown_link_record(window, g), rx->link_group(g)) << g;
    }
    EXPECT_EQ(window->windowTitle(), c.unread < 0 ? QString("Bank Link:")
                                                  : "Bank Link: not read from the receiver: " +
                                                        bank_links::group_name(c.unread));
    EXPECT_FALSE(window->SComm1->is_open());
}

INSTANTIATE_TEST_SUITE_P(Replies, BankLinkReadTiming, ::testing::ValuesIn(kLinkReadCases),
                         reply_case_name<LinkReadCase>);

namespace {
struct LinkWriteCase {
    ReplyCase reply;
    QStringList wire;  // what the write sent
    int groups_stored; // how many of the scan groups the receiver took
};
void PrintTo(const LinkWriteCase& c, std::ostream* os) {
    *os << c.reply.name;
}

const QString kNewScanLine = QStringLiteral(" DL005 FR00 BK0139");

const LinkWriteCase kLinkWriteCases[] = {
    // The answer to "VFZ" comes after the window's pause and group 0's
    // answer never comes: the late answer is not taken for group 0's.
    {{"LateAnswerIsNotTakenForTheNextLines",
      {late("VFZ", 1500), lost("MG0")},
      false,
      2500,
      "No reply from the receiver on usb/com2 to \"MG0 DL005 FR00 BK0139\""},
     {"VFZ", "MG0" + kNewScanLine},
     1},
    // An answer is whole only with its line end: one that comes late is
    // still "VFZ"'s, not group 0's.
    {{"AnswersLineEndComesLate",
      {{SimulatedReceiver::FaultKind::SplitCrLf, "VFZ", 1, 1500}, lost("MG0")},
      false,
      2500,
      "No reply from the receiver on usb/com2 to \"MG0 DL005 FR00 BK0139\""},
     {"VFZ", "MG0" + kNewScanLine},
     1},
    {{"ReceiverGoneDuringTheWrite",
      {gone_from("MG3")},
      false,
      0,
      "No reply from the receiver on usb/com2 to \"MG3 DL005 FR00 BK0139\""},
     {"VFZ", "MG0" + kNewScanLine, "MG1" + kNewScanLine, "MG2" + kNewScanLine,
      "MG3" + kNewScanLine},
     3},
};
} // namespace

class BankLinkWriteTiming : public BankLinkTest,
                            public ::testing::WithParamInterface<LinkWriteCase> {};

// A write that is not answered ends there and names the line; the receiver
// holds what it took and nothing more.
TEST_P(BankLinkWriteTiming, EndsAtTheLineNotAnsweredAndSaysSo) {
    const LinkWriteCase& c = GetParam();
    const ReplyCaseClock clock(c.reply);
    open_window();
    // Every scan group the same: banks 1 and 39, delay 0.5 s.
    for (int g = 0; g < 10; ++g) {
        window->Combo1->setCurrentIndex(g);
        click(window->Check1[1]);
        click(window->Check1[39]);
        window->Combo2->setCurrentIndex(window->Combo2->findText("0.5"));
        window->Combo3->setCurrentIndex(0);
    }
    window->Combo1->setCurrentIndex(0);
    for (const auto& fault : c.reply.faults)
        rx->add_fault(fault);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.reply.box);
        click(window->Command2[1]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), c.wire);
    for (int g = 0; g < 20; ++g)
        EXPECT_EQ(rx->link_group(g),
                  g < c.groups_stored ? kNewScanLine.mid(1) : QString("DL020 FR00 BK99"))
            << g;
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
    EXPECT_FALSE(window->SComm1->is_open());
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
}

INSTANTIATE_TEST_SUITE_P(Answers, BankLinkWriteTiming, ::testing::ValuesIn(kLinkWriteCases),
                         reply_case_name<LinkWriteCase>);

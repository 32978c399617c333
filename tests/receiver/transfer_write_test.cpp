// Writing the receiver through the real transfer window, F6 and the simulated
// receiver: the wire sequence, a write read back, and what goes wrong.

#include "receiver/transfer_fixture.h"

#include "platform/numbers.h"

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

void set(FlexGrid* grid, int row, const char* caption, const QString& text) {
    const int col = caption[0] == '#' ? QString::fromLatin1(caption + 1).toInt()
                                      : gridedit::g_get_colnum(grid, QString::fromLatin1(caption));
    ASSERT_GE(col, 0) << caption;
    grid->setTextMatrix(row, col, text);
}

// The first line that begins with `prefix`; -1 when none does.
int first_starting(const QStringList& lines, const QString& prefix) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(prefix)) return i;
    return -1;
}

} // namespace

class TransferWriteTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // Bank 0: a used channel, an empty one, a used one.
        set(bank(0), 1, "#1", QStringLiteral("145.5"));
        set(bank(0), 1, "Alpha Tag", QStringLiteral("Repeater"));
        set(bank(0), 1, "Mode", QStringLiteral("FM"));
        set(bank(0), 3, "#1", QStringLiteral("118.1"));
        set(bank(0), 3, "Mode", QStringLiteral("AM"));
        g_bank_names[0] = QStringLiteral("Local");
    }
};

TEST_F(TransferWriteTest, WriteSendsSearchBanksThenTheBankChannelByChannel) {
    form->limgrid[0]->setTextMatrix(1, 1, QStringLiteral("118"));
    form->limgrid[0]->setTextMatrix(1, 2, QStringLiteral("137"));
    form->limgrid[0]->setTextMatrix(1, 5, QStringLiteral("AM"));
    Choice choice;
    choice.search = true;
    choice.delete_bank = true;
    write(choice);
    const QStringList wire = rx.wire_log();
    const int se = first_starting(wire, QStringLiteral("SE00 "));
    ASSERT_GT(se, 0);
    EXPECT_EQ(wire[se + 1], QStringLiteral("SS00\r\n"));
    EXPECT_EQ(wire[se + 3], QStringLiteral("AT1\r\n"));
    EXPECT_EQ(wire[se + 4], QStringLiteral("SX01\r\n"));
    EXPECT_EQ(wire.filter(QRegularExpression(QStringLiteral("^SX"))).size(), 39);
    const int mb = static_cast<int>(wire.indexOf(QStringLiteral("MB00\r\n")));
    ASSERT_GT(mb, se);
    EXPECT_EQ(wire[mb + 1], QStringLiteral("VA\r"));
    EXPECT_EQ(wire[mb + 2], QStringLiteral("MW00 TTLocal\r\n"));
    EXPECT_TRUE(wire[mb + 3].startsWith(QStringLiteral("MX0000 RF0145.50000 MP0 MD0F0 ")));
    EXPECT_EQ(wire[mb + 4], QStringLiteral("MR0000\r\n"));
    // 19 settings, then channel 2 (channel 1 is empty and the bank deleted).
    EXPECT_TRUE(wire[mb + 24].startsWith(QStringLiteral("MX0002 RF0118.10000")))
        << wire[mb + 24].toStdString();
    EXPECT_EQ(wire.filter(QRegularExpression(QStringLiteral("^M[XQ]"))).size(), 2);
    EXPECT_EQ(wire.mid(wire.size() - 3), (QStringList{"VFA\r", "AG5\r\n", "EX\r\n"}));
    EXPECT_EQ(rx.bank_name(0), QStringLiteral("Local"));
    EXPECT_EQ(rx.search_bank(0).settings.at("AT"), QStringLiteral("1"));
}

TEST_F(TransferWriteTest, WithoutDeleteEmptyChannelsAreClearedAndQuickLoadSendsThree) {
    rx.seed_channel(0, 1, QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTOld"));
    Choice choice;
    choice.quick_load = true;
    write(choice);
    const QStringList cmds = rx.commands();
    const int mx = first_starting(cmds, QStringLiteral("MX0000 "));
    ASSERT_GE(mx, 0) << cmds.mid(0, 80).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cmds[mx + 1], QStringLiteral("MR0000"));
    EXPECT_TRUE(cmds[mx + 2].startsWith(QStringLiteral("IF")));
    EXPECT_EQ(cmds[mx + 3], QStringLiteral("MQ0001"));
    EXPECT_TRUE(cmds[mx + 4].startsWith(QStringLiteral("MX0002 ")));
    EXPECT_TRUE(rx.channel(0, 1).empty());
    EXPECT_EQ(cmds.filter(QRegularExpression(QStringLiteral("^MQ00"))).size(), 48);
    EXPECT_FALSE(cmds.contains(QStringLiteral("MB00")));
}

TEST_F(TransferWriteTest, WriteThenReadBackGivesTheSameGrid) {
    rx.set_model_name(QStringLiteral("AOR AR-DV3"));
    FlexGrid* g = bank(0);
    set(g, 1, "SQ Mode", QStringLiteral("CTCSS"));
    set(g, 1, "CTCSS", QStringLiteral("77.0"));
    set(g, 1, "IF Bandwidth", QStringLiteral("15 kHz"));
    set(g, 1, "Attenuator", QStringLiteral("-10 dB"));
    set(g, 1, "Squelch", QStringLiteral("Level"));
    set(g, 1, "Notch", QStringLiteral("High"));
    set(g, 1, "NR", QStringLiteral("Low"));
    set(g, 1, "AGC", QStringLiteral("Slow"));
    set(g, 1, "Pass", QStringLiteral("On"));
    set(g, 1, "Offset", QStringLiteral("None"));
    set(g, 3, "IF Bandwidth", QStringLiteral("8 kHz"));
    set(g, 4, "#1", QStringLiteral("440.1"));
    set(g, 4, "Mode", QStringLiteral("DMR"));
    set(g, 4, "DMR Slot", QStringLiteral("2"));
    set(g, 4, "DMR Color", QStringLiteral("12"));
    set(g, 5, "#1", QStringLiteral("851.0125"));
    set(g, 5, "Mode", QStringLiteral("P-25"));
    set(g, 5, "P25NAC", QStringLiteral("293"));
    set(g, 6, "#1", QStringLiteral("390.0"));
    set(g, 6, "Mode", QStringLiteral("TETRA-DM"));
    set(g, 6, "Tetra Slot", QStringLiteral("2"));
    write(Choice{});
    // What the validator made of the grid is what was sent.
    const std::vector<QStringList> sent = rows_of(g, 1, 6);
    rx.clear_log();
    g_doc_modified = 0; // what the validator changed is not the question here
    read(Choice{});
    // Step keeps its value, the reader's form of the frequency and step is its own.
    const QStringList by_value = {"Frequency", "Step"};
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c < g->Cols(); ++c) {
            const QString caption = g->TextMatrix(0, c);
            const QString was = sent[static_cast<size_t>(r - 1)][c];
            const QString now = g->TextMatrix(r, c);
            // An empty cell goes out as the receiver's default setting and
            // comes back named.
            if (was.isEmpty()) continue;
            if (c == 1 || by_value.contains(caption))
                EXPECT_DOUBLE_EQ(platform::val(now), platform::val(was))
                    << r << " " << caption.toStdString();
            else
                EXPECT_EQ(now, was) << r << " " << caption.toStdString();
        }
}

TEST_F(TransferWriteTest, SendsWhatTheValidatorNormalised) {
    set(bank(0), 1, "Alpha Tag", QStringLiteral("a tag that is far too long"));
    write(Choice{});
    const QString line =
        rx.commands().filter(QRegularExpression(QStringLiteral("^MX0000 "))).value(0);
    EXPECT_TRUE(line.endsWith(QStringLiteral(" TT") + bank(0)->TextMatrix(1, 2)))
        << line.toStdString();
    EXPECT_LE(bank(0)->TextMatrix(1, 2).size(), 12);
}

TEST_F(TransferWriteTest, SilentOrVanishingReceiverEndsTheWriteWithAMessage) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    rx.add_fault({FaultKind::Silence, QStringLiteral("MR0002"), -1, 0});
    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        return drive(w, Choice{}, [](frm_com_aor* win) { return !win->running(); });
    });
    // The receiver had answered before: the box says so, and what it holds.
    dialogs.expect_message(QStringLiteral("Error, the receiver stopped answering"));
    press(Qt::Key_F6);
    dialogs.verify();
    // A few tries of the channel, not endless ones.
    const int tries = static_cast<int>(
        rx.commands().filter(QRegularExpression(QStringLiteral("^MX0002 "))).size());
    EXPECT_GE(tries, 2);
    EXPECT_LE(tries, 5);

    rx.clear_faults();
    rx.add_fault({FaultKind::Vanish, QStringLiteral("MR0002"), 1, 0});
    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        return drive(w, Choice{}, [](frm_com_aor* win) { return !win->running(); });
    });
    // Told at once, naming the port that went.
    dialogs.expect_message(QStringLiteral("Error, the port usb/com3 has gone"));
    press(Qt::Key_F6);
    dialogs.verify();
}

TEST_F(TransferWriteTest, ASearchLineWithoutReplyIsWrittenAgainAsItsBank) {
    const testing_support::ShortTimeLimits short_limits; // the missing reply times out
    form->limgrid[0]->setTextMatrix(1, 1, QStringLiteral("118"));
    form->limgrid[0]->setTextMatrix(1, 2, QStringLiteral("137"));
    rx.add_fault({FaultKind::Silence, QStringLiteral("SE00"), 1, 0});
    Choice choice;
    choice.banks = false;
    choice.search = true;
    choice.ticked = {};
    write(choice);
    const QStringList cmds = rx.commands();
    // Written again; a loaded machine that misses the reply's time may add
    // a try, never endless ones.
    const auto tries = cmds.filter(QRegularExpression(QStringLiteral("^SE00 "))).size();
    EXPECT_GE(tries, 2);
    EXPECT_LE(tries, 4);
    EXPECT_FALSE(cmds.filter(QRegularExpression(QStringLiteral("^MX"))).size());
    EXPECT_EQ(rx.search_bank(0).fields.left(12), QStringLiteral("SL0118.00000"));
}

// A document without a single search range, written with "Search Banks"
// ticked, would delete every search bank of the receiver: the window asks
// first, No being the default. No sends nothing; Yes deletes them all.
TEST_F(TransferWriteTest, NoSearchRangesAsksBeforeDeletingTheReceiversSearchBanks) {
    const QString question =
        QStringLiteral("The document has no search ranges; the receiver's search banks will "
                       "be deleted.");
    Choice choice;
    choice.search = true;

    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        drive(w, choice, [&](frm_com_aor*) { return dialogs.remaining() == 0; });
        // The window stays, ready for another choice.
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(window->Command3->isEnabled());
        w->close();
        return 0;
    });
    dialogs.expect_message(question, platform::kAnswerNo);
    press(Qt::Key_F6);
    dialogs.verify();
    const platform::DialogQuestion& asked = dialogs.asked().back();
    EXPECT_EQ(asked.prompt, question);
    EXPECT_EQ(asked.style & 0xF, platform::kMsgYesNo);
    EXPECT_TRUE(asked.style & platform::kMsgDefaultButton2) << "No is the default";
    EXPECT_TRUE(rx.wire_log().filter(QRegularExpression(QStringLiteral("^SX"))).isEmpty());
    EXPECT_TRUE(rx.wire_log().filter(QRegularExpression(QStringLiteral("^M[XWBQ]"))).isEmpty());

    dialogs.expect_modal(QStringLiteral("Upload To Scanner"),
                         [&](QWidget* w) { return drive(w, choice); });
    dialogs.expect_message(question, platform::kAnswerYes);
    press(Qt::Key_F6);
    dialogs.verify();
    const QStringList deleted = rx.wire_log().filter(QRegularExpression(QStringLiteral("^SX")));
    ASSERT_EQ(deleted.size(), 40);
    EXPECT_EQ(deleted.first(), QStringLiteral("SX00\r\n"));
    EXPECT_EQ(deleted.last(), QStringLiteral("SX39\r\n"));
    EXPECT_GE(first_starting(rx.wire_log(), QStringLiteral("MX0000 ")), 0) << "then the bank";

    // One search range: no question, the other banks are deleted as before.
    form->limgrid[0]->setTextMatrix(1, 1, QStringLiteral("118"));
    form->limgrid[0]->setTextMatrix(1, 2, QStringLiteral("137"));
    rx.clear_log();
    write(choice);
    EXPECT_EQ(rx.wire_log().filter(QRegularExpression(QStringLiteral("^SX"))).size(), 39);
}

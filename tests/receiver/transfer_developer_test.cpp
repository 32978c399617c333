// The transfer window's step buttons and developer tests, its model-8200
// branches (lettered banks, the reply filter into the grids) and its refusal
// of model codes it does not speak to.

#include "receiver/transfer_fixture.h"
#include "support/event_wait.h"

#include "core/tone_tables.h"
#include "platform/scomm.h"
#include "platform/text_file.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_memory_grids.h"
#include "support/model_state_guard.h"
#include "support/recorded_messages.h"

#include <QLineEdit>

#include <memory>

namespace {

// Fixture that builds one transfer window per test on the fixture's form and destroys it in
// TearDown before the base fixture's own teardown runs.
class TransferDeveloperTest : public TransferTest {
protected:
    // The window as the main window makes it, shown, its port list filled.
    frm_com_aor* open_window() {
        // The window takes form.get() as its parent, so the form must already exist; a second call
        // replaces and destroys the earlier window.
        w = std::make_unique<frm_com_aor>(form.get());
        w->show();
        // Command3 becoming enabled marks the port list as filled; after 10 s this records a
        // failure but does not abort the test.
        EXPECT_TRUE(testing_support::wait_for([this] { return w->Command3->isEnabled(); }, 10000));
        return w.get();
    }
    void TearDown() override {
        // The window goes first, so it is gone before anything the base teardown releases, such as
        // the form that parents it.
        w.reset();
        TransferTest::TearDown();
    }
    bool wait_for_wire(const QString& line, int timeout_ms = 20000) {
        // QStringList::contains compares whole entries, so `line` must include its line ending,
        // for example "EX\r\n".
        return testing_support::wait_for([&] { return rx.wire_log().contains(line); }, timeout_ms);
    }

    std::unique_ptr<frm_com_aor> w;
};

TEST_F(TransferDeveloperTest, StepButtonsAndTestControlsAreKeptOutOfSight) {
    open_window();
    struct Button {
        QPushButton* button;
        const char* caption;
    } buttons[] = {{w->Command8, "read bank"},          {w->Command9, "Send to scanner"},
                   {w->Command10, "send channel"},      {w->Command1, "send search"},
                   {w->Command11, "read search"},       {w->Command13, "send bank names"},
                   {w->Command12, "test read command"}, {w->Command15, "Command15"},
                   {w->Command7, "quick send test"}};
    // isVisibleTo(w) asks whether the button would show while its window shows, so the result does
    // not depend on whether the window itself is on screen.
    for (const Button& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.caption;
        EXPECT_EQ(b.button->text(), QLatin1String(b.caption));
        EXPECT_FALSE(b.button->isVisibleTo(w.get())) << b.caption;
    }
    // Command1 is hidden but still follows the port list's enabling.
    EXPECT_TRUE(w->Command1->isEnabled()) << "enabled with the port list";
    EXPECT_EQ(w->Text2->text(), "MX0001 RF0144.0000 ST005.00 MD080 TTtest");
    // "send bank names" does nothing.
    w->Command13->click();
    // No reply is expected here, so there is nothing to wait on; a fixed pause gives a wrongly
    // sent command time to appear.
    QTest::qWait(platform::scaled_ms(500));
    EXPECT_TRUE(rx.commands().isEmpty());
}

TEST_F(TransferDeveloperTest, Command15SendsItsLineARecallAndEnds) {
    open_window();
    w->Text2->setText(QStringLiteral("MX0102 RF0145.5000 ST012.50 MD0F0 TTprobe"));
    w->Command15->click();
    // "EX" is the last line sent, so waiting for it means the log is complete before the exact
    // comparison.
    ASSERT_TRUE(wait_for_wire(QStringLiteral("EX\r\n")));
    EXPECT_EQ(rx.wire_log(), QStringList({"MX0102 RF0145.5000 ST012.50 MD0F0 TTprobe\r\n",
                                          "MR0001\r\n", "MM\r\n", "EX\r\n"}));
    EXPECT_TRUE(testing_support::wait_for([this] { return !w->SComm1->PortOpen(); }, 10000));
}

TEST_F(TransferDeveloperTest, ReadSizerAsksMwTwiceWithCrAndShowsTheReplies) {
    open_window();
    // read_sizer is called directly, not through a button, so the port is opened here first.
    w->SComm1->setCommPort(kPort);
    w->SComm1->setSettings(QStringLiteral("115200,n,8,1"));
    w->SComm1->setPortOpen(true);
    ASSERT_TRUE(w->SComm1->PortOpen());
    testing_support::RecordedMessages messages;
    w->read_sizer();
    ASSERT_TRUE(testing_support::wait_for([&] { return !messages.prompts.isEmpty(); }, 10000));
    // Each "MW" ends in a lone CR, unlike the CR LF of the other commands.
    EXPECT_EQ(rx.wire_log(), QStringList({"MW\r", "MW\r"}));
    EXPECT_FALSE(messages.prompts.first().isEmpty()) << "what the receiver answered";
}

// The quick send test sends the test copy of the upload lines, 1 s apart,
// but for the lines that write no memory and those of unticked banks, then
// "MM" and "EX", and unloads the window.
TEST_F(TransferDeveloperTest, QuickSendTestSendsTheTickedLinesOfTheTestCopy) {
    // With banks 00 and 01 ticked: "MX0104" goes out, while "MX0203" (bank 02) and "IF2" stay
    // back; "MX0002 RF0000.0000", the "SE" line and the comma replies are not sent although "00"
    // reads as a ticked bank.
    platform::write_lines(g_data_folder + QStringLiteral("/sendtest.txt"),
                          {"MX0001 RF0144.0000 ST005.00 MD080 TTone", "IF2", "",
                           "MX0002 RF0000.0000", "MX0203 RF0446.0000 ST012.50 MD0F0 TTthree",
                           "SE00 SL0118.0000 SU0137.0000", "PRG,OK", "VER,1", "MDL,x", "ok,ERR",
                           "MX0104 RF0150.0000 ST012.50 MD0F0 TTfour"});
    open_window();
    for (int i = 0; i < 40; ++i)
        w->Check1[i]->setChecked(i == 0 || i == 1);
    w->Command7->click();
    // The long timeout covers the 1 s pause between lines.
    ASSERT_TRUE(testing_support::wait_for([&] { return !w->isVisible(); }, 60000))
        << "closes itself";
    const QStringList wire = rx.wire_log();
    // The comparison starts at the first upload line because the start sequence is sent before it.
    const qsizetype first =
        wire.indexOf(QStringLiteral("MX0001 RF0144.0000 ST005.00 MD080 TTone\r\n"));
    ASSERT_GE(first, 0) << wire.join(u'|').toStdString();
    // A line goes out when its bank (characters 3 and 4, read as a number)
    // is ticked: the empty line reads as bank 0, "IF2" as bank 2.
    EXPECT_EQ(wire.mid(first),
              QStringList({"MX0001 RF0144.0000 ST005.00 MD080 TTone\r\n", "\r\n",
                           "MX0104 RF0150.0000 ST012.50 MD0F0 TTfour\r\n", "MM\r\n", "EX\r\n"}));
    EXPECT_TRUE(wire.mid(0, first).contains(QStringLiteral("AG000\r\n"))) << "the start first";
}

TEST_F(TransferDeveloperTest, QuickSendTestWithoutTheTestCopySaysSo) {
    // Without the test copy, Command7 shows one prompt naming the file, closes the window and
    // sends nothing.
    QFile::remove(g_data_folder + QStringLiteral("/sendtest.txt"));
    open_window();
    testing_support::RecordedMessages messages;
    w->Command7->click();
    ASSERT_EQ(messages.prompts.size(), 1);
    EXPECT_TRUE(messages.prompts.first().contains(QStringLiteral("sendtest.txt")));
    EXPECT_TRUE(testing_support::wait_for([&] { return !w->isVisible(); }, 10000));
    EXPECT_TRUE(rx.commands().isEmpty());
}

TEST_F(TransferDeveloperTest, ModelCodesTheWindowDoesNotSpeakToDoNotStart) {
    testing_support::ModelStateGuard guard;
    // 100 is a code the window does not serve; a search and a bank are ticked below, so only the
    // model code can keep the transfer from starting.
    g_model_code = 100;
    open_window();
    w->Check3[1]->setChecked(true);
    w->Check1[0]->setChecked(true);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    // Command3 staying enabled shows that no transfer began.
    EXPECT_TRUE(w->Command3->isEnabled());
    QTest::qWait(platform::scaled_ms(1000));
    EXPECT_TRUE(rx.commands().isEmpty());
}

TEST_F(TransferDeveloperTest, Model8200LettersItsTwentyBanks) {
    testing_support::ModelStateGuard guard;
    // Banks 0–9 show "A"–"J" and banks 10–19 show "a"–"j"; boxes 20–39 are hidden.
    g_model_code = 8200;
    open_window();
    EXPECT_EQ(w->Check1[0]->text(), "A");
    EXPECT_EQ(w->Check1[9]->text(), "J");
    EXPECT_EQ(w->Check1[10]->text(), "a");
    EXPECT_EQ(w->Check1[19]->text(), "j");
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(w->Check1[i]->isVisibleTo(w.get()), i < 20) << i;
    EXPECT_TRUE(w->Check4->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Check5->isVisibleTo(w.get()));
}

// The model-8200 hand-over fills the grids by caption from its replies.
TEST_F(TransferDeveloperTest, FilterFreqsPutsTheRepliesIntoTheGrids) {
    testing_support::ModelStateGuard guard;
    // The table is sized to 57 empty entries before loading, which makes index 14, compared below,
    // valid.
    g_ctcss_tones_8200.assign(57, QString());
    tabel::load_ctcss_tones_8200();
    g_col_alpha = QStringLiteral("Alpha Tag");
    g_col_tone = QStringLiteral("CTCSS");
    open_window();
    mod_scanner_specific::clear_reply_buffers();
    // Bank letter "A" maps to convgrid[0] and "b" to convgrid[11]; channel cc maps to row cc+1.
    // "RF0145500000" keeps four decimals, giving "0145.5000". "CN0E" is hex 14, so the CTCSS cell
    // gets tone [14]. "MXA04" has a zero frequency and is skipped. "SRB" fills search row 2.
    g_bank_replies[0] = QStringLiteral("MXA03 RF0145500000 ST012500 AU0 MD1 AT1 TMRepeater **CN0E "
                                       "MXA04 RF0000000000 ST012500 MD1 TMgone "
                                       "SRB  SL0118000000 SU0137000000 ST025000 AT1 TTAirband ");
    g_bank_replies[1] = QStringLiteral("MXb07 RF0446006250 ST006250 MD2 TMPMR ");
    // The flag is cleared first, so the final check shows that filter_freqs set it.
    g_doc_modified = 0;
    w->filter_freqs();
    FlexGrid* bank0 = form->convgrid[0];
    auto cell = [](FlexGrid* g, int row, const char* caption) {
        return g->TextMatrix(row, gridedit::g_get_colnum(g, QLatin1String(caption)));
    };
    EXPECT_EQ(cell(bank0, 4, "Frequency"), "0145.5000");
    EXPECT_EQ(cell(bank0, 4, "Step"), "012500");
    EXPECT_EQ(cell(bank0, 4, "Alpha Tag"), "Repeater");
    EXPECT_EQ(cell(bank0, 4, "Mode"), "NFM");
    EXPECT_EQ(cell(bank0, 4, "Attenuator"), "On");
    EXPECT_EQ(cell(bank0, 4, "CTCSS"), g_ctcss_tones_8200[14]);
    EXPECT_EQ(cell(bank0, 5, "Frequency"), "") << "an empty channel is skipped";
    EXPECT_EQ(cell(form->convgrid[11], 8, "Frequency"), "0446.0062");
    EXPECT_EQ(cell(form->convgrid[11], 8, "Mode"), "AM");
    FlexGrid* search = form->limgrid[0];
    EXPECT_EQ(cell(search, 2, "Start Frequency"), "0118000000");
    EXPECT_EQ(cell(search, 2, "Stop Frequency"), "0137000000");
    EXPECT_EQ(cell(search, 2, "Attenuator"), "On");
    EXPECT_EQ(cell(search, 2, "Alpha Tag"), "Airband");
    EXPECT_EQ(g_doc_modified, 1);
    // The table is emptied again so the loaded tones do not carry into other tests.
    g_ctcss_tones_8200.clear();
}

} // namespace

/*
 * Drives the control panel over a live link to the simulated receiver and checks both what goes
 * over the line and what the panel shows. Each test starts the link with start_link, which clicks
 * Command1 and waits for the Stop caption. wait_for_queries then counts CR-terminated queries in
 * the receiver's log, so the test knows a pass of the status cycle has been decoded. Faults
 * injected into the receiver (split replies, silence, garbage, a vanishing port) exercise the
 * tot_timer watchdog and the stop path. Commands are told apart from polled queries by their CR LF
 * ending, and several tests also watch files in g_data_folder and the shell hook.
 */
#include "live_link_fixture.h"
#include "support/event_wait.h"

#include "platform/shell.h"

#include "panel/level_meters.h"
#include "platform/text_file.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

using Fault = testing_support::SimulatedReceiver::Fault;
using FaultKind = testing_support::SimulatedReceiver::FaultKind;

// Waiting for 33 queries covers all 32 listed cycle entries, so log positions 6 to 37 exist before
// they are read.
TEST_F(LiveLinkTest, StartSendsTheBurstThenPollsOneQueryAtATime) {
    // The time is read before the click so the burst lines' arrival times can be measured from it.
    const qint64 clicked = live->elapsed_ms();
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    const auto log = rx->log();
    // The six burst lines are the first six log entries and end in CR LF, unlike the polled
    // queries, which end in a bare CR.
    const QStringList burst = {"DT2612122205", "LT00", "DJ0", "LC0", "RE0", "~TSL0"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(log[i].text, burst[i]);
        EXPECT_EQ(log[i].line_end, "\r\n");
    }
    // RX stands at both ends: the last entry is the next pass's first query, which shows the cycle
    // wraps. NR is polled twice in each pass.
    const QStringList cycle = {"RX", "LM", "SQ", "IF", "NR", "NQ",   "LQ", "VQ", "CI", "CN", "DI",
                               "DS", "AC", "LS", "NR", "OF", "DL",   "OX", "PO", "PP", "CC", "CM",
                               "PC", "PM", "NC", "NM", "OT", "`TRN", "AT", "TS", "AG", "RX"};
    for (int i = 0; i < cycle.size(); ++i) {
        EXPECT_EQ(log[6 + i].text, cycle[i]) << i;
        EXPECT_EQ(log[6 + i].line_end, "\r") << i;
    }
    // The burst lines stand 0.1 s apart (scaled by the test clock): line i
    // cannot reach the receiver before i pauses have passed since the click.
    const auto timed = live->timed_lines();
    const qint64 gap = platform::scaled_ms(100);
    for (int i = 1; i < 6; ++i)
        EXPECT_GE(timed[i].second - clicked, i * gap * 9 / 10) << i;
    // One query in flight: the receiver answers each before the next comes.
    EXPECT_EQ(panel->display.lbl_freq, "0145.50000");
    EXPECT_EQ(panel->display.lbl_stat, "VFO A");
    EXPECT_EQ(panel->lbl_mode->text(), "FM");
    // List1 collects watchdog trips, so an empty list means tot_timer never fired.
    EXPECT_EQ(panel->List1->count(), 0) << "no watchdog event";

    // A second click on Command1 stops the link; the stop path sends EX exactly once and closes
    // the port.
    QTest::mouseClick(panel->Command1, Qt::LeftButton);
    ASSERT_TRUE(
        testing_support::wait_for([this] { return panel->Command1->Caption() == "Start"; }, 5000));
    EXPECT_TRUE(wait_for_command("EX"));
    EXPECT_FALSE(panel->port_is_open());
    EXPECT_EQ(rx->commands().count("EX"), 1);
}

// The 200 ms pause after the first EX lets a second one arrive if the close path sent it twice,
// and g_vc_panel_open must drop back to 0.
TEST_F(LiveLinkTest, ClosingWhileRunningSaysExOnce) {
    start_link();
    ASSERT_TRUE(wait_for_queries(3));
    close_panel();
    ASSERT_TRUE(testing_support::wait_for([this] { return find("EX") >= 0; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(rx->commands().count("EX"), 1);
    EXPECT_EQ(g_vc_panel_open, 0);
}

// Index 6 picks a port with no device behind it, so the prompt appears and the caption stays
// Start. Index -1 then leaves no port chosen, which gives no prompt and sends nothing.
TEST_F(LiveLinkTest, StartOnAPortThatIsNotThereSaysSoAndKeepsStart) {
    testing_support::RecordedMessages messages;
    panel->Combo3->setCurrentIndex(6); // usb/com7: no device
    QTest::mouseClick(panel->Command1, Qt::LeftButton);
    EXPECT_EQ(messages.prompts, QStringList({"selected port not available"}));
    EXPECT_EQ(panel->Command1->Caption(), "Start");
    panel->Combo3->setCurrentIndex(-1);
    QTest::mouseClick(panel->Command1, Qt::LeftButton);
    EXPECT_EQ(messages.prompts.size(), 1) << "no port chosen: nothing happens";
    EXPECT_TRUE(rx->commands().isEmpty());
}

// The RX reply reaches the panel in pieces; the frequency must still be decoded whole, and the
// pieces must not trip the watchdog.
TEST_F(LiveLinkTest, ASplitReplyIsDecodedOnce) {
    rx->add_fault({FaultKind::Split, "RX", 1, 20});
    live->update([](auto& s) { s.freq = "0433.92500"; });
    start_link();
    ASSERT_TRUE(wait_for_queries(3));
    EXPECT_EQ(panel->display.lbl_freq, "0433.92500");
    EXPECT_EQ(panel->List1->count(), 0);
}

// After the trip, the panel sends one empty CR-terminated line, and the very next logged query is
// LM, so the cycle resumes there rather than at RX. The caption stays Stop because a trip does not
// end the link.
TEST_F(LiveLinkTest, AReplyWithoutItsLineFeedTripsTheWatchdogWhichResumesWithLm) {
    const testing_support::ShortTimeLimits short_limits; // the missing LF trips the watchdog
    rx->add_fault({FaultKind::SplitCrLf, "RX", 1, 3000});
    start_link();
    ASSERT_TRUE(testing_support::wait_for([this] { return panel->List1->count() > 0; }, 10000));
    EXPECT_EQ(panel->List1->item(0)->text(), "tot_timer!1");
    ASSERT_TRUE(wait_for_queries(3));
    const auto log = rx->log();
    int cr = -1;
    for (int i = 0; i < static_cast<int>(log.size()); ++i)
        if (cr < 0 && log[i].text.isEmpty() && log[i].line_end == "\r") cr = i;
    ASSERT_GE(cr, 0) << "a single CR is sent";
    ASSERT_LT(cr + 1, static_cast<int>(log.size()));
    EXPECT_EQ(log[cr + 1].text, "LM");
    EXPECT_EQ(panel->Command1->Caption(), "Stop");
}

// With every reply withheld, the watchdog trips again and again, and each List1 entry carries the
// tot_timer! prefix. Once the faults are cleared, a further 35 queries and the VFO A status show
// that polling has recovered.
TEST_F(LiveLinkTest, SilenceTripsTheWatchdogUntilRepliesReturn) {
    const testing_support::ShortTimeLimits short_limits; // the silence trips the watchdog
    rx->add_fault({FaultKind::Silence, "", -1, 0});
    start_link();
    ASSERT_TRUE(testing_support::wait_for([this] { return panel->List1->count() >= 2; }, 15000));
    for (int i = 0; i < panel->List1->count(); ++i)
        EXPECT_TRUE(panel->List1->item(i)->text().startsWith("tot_timer!"));
    rx->clear_faults();
    ASSERT_TRUE(wait_for_queries(35));
    EXPECT_EQ(panel->display.lbl_stat, "VFO A");
}

// When the port disappears, the link stops by itself with one prompt and both timers disabled. The
// 100 ms pause checks that no second prompt follows.
TEST_F(LiveLinkTest, APortThatVanishesStopsTheLinkWithAMessage) {
    testing_support::RecordedMessages messages;
    start_link();
    ASSERT_TRUE(wait_for_queries(5));
    rx->vanish();
    ASSERT_TRUE(
        testing_support::wait_for([this] { return panel->Command1->Caption() == "Start"; }, 10000));
    EXPECT_EQ(messages.prompts, QStringList({"selected port not available"}));
    EXPECT_FALSE(panel->Timer1->Enabled());
    EXPECT_FALSE(panel->tot_timer->Enabled());
    QTest::qWait(100);
    EXPECT_EQ(messages.prompts.size(), 1);
}

// Garbled SQ replies, and the receiver answering the mute command as well, must change neither the
// decoded frequency nor the running link.
TEST_F(LiveLinkTest, GarbageAndRepliesToCommandsChangeNothingElse) {
    rx->add_fault({FaultKind::Garbage, "SQ", 3, 0});
    live->update([](auto& s) { s.replies_to_commands = true; });
    start_link();
    ASSERT_TRUE(wait_for_queries(40));
    panel->scan_click_Click(22);
    ASSERT_TRUE(wait_for_queries(40));
    EXPECT_EQ(panel->display.lbl_freq, "0145.50000");
    EXPECT_EQ(panel->Command1->Caption(), "Stop");
}

// Every row shares one panel and one receiver, so a row runs on whatever state the earlier rows
// left behind.
TEST_F(LiveLinkTest, CommandsGoOutAsOneLineBetweenPolls) {
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    // The full press, release, double-click, release sequence gives the widget the events a real
    // double click produces.
    auto dbl = [](QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    };
    struct Row {
        const char* name;
        std::function<void()> act;
        QStringList sent;
    };
    using B = PanelButtons;
    // Builds an action that clicks button i of family f in panel->families.
    auto click = [this](B f, int i) {
        return [this, f, i] { QTest::mouseClick(panel->families[int(f)][i], Qt::LeftButton); };
    };
    const std::vector<Row> rows = {
        {"mode FM", click(B::md_click, 1), {"MD0F0"}},
        {"mode TC", click(B::md_click, 16), {"MD090"}},
        {"att", click(B::att_click, 2), {"AT2"}},
        {"agc", click(B::agc_click, 3), {"AC3"}},
        {"notch", click(B::notch_click, 1), {"LS1"}},
        {"nr", click(B::nr_click, 2), {"NR2"}},
        {"sq", click(B::sq_click, 1), {"SQ1"}},
        {"tone off", click(B::csq_click, 0), {"CI0", "DI0"}},
        {"slot", click(B::dsl_click, 3), {"OT3"}},
        {"tetra slot", click(B::tet_click, 4), {"TS4"}},
        {"vsq toggles by colour", click(B::vsq_click, 0), {"VQ1"}},
        {"VFO B", [this] { QTest::mouseClick(panel->scan_click[5], Qt::LeftButton); }, {"VFB"}},
        {"pass", [this] { panel->scan_click_Click(10); }, {"MP1", "MP1", "MP1"}},
        {"moni", [this] { panel->scan_click_Click(11); }, {"LQ00", "NQ00", "VQ0"}},
        {"mute", [this] { panel->scan_click_Click(22); }, {"AG00"}},
        {"prio", [this] { panel->scan_click_Click(4); }, {"PQ1"}},
        {"memory scan",
         [this] {
             // Combo1 is set before the scan click because the sent MS05 carries its choice.
             panel->Combo1->setCurrentIndex(5);
             panel->scan_click_Click(0);
         },
         {"MS05"}},
        {"memory read", [this] { panel->scan_click_Click(3); }, {"MR0500"}},
        {"VFO A", [this] { panel->scan_click_Click(2); }, {"VFA"}},
        {"up at 10 kHz",
         [this] { QTest::mouseClick(panel->Command3[0], Qt::LeftButton); },
         {"RF0145.510000"}},
        {"label agc steps",
         [this, dbl] {
             // The label's text is set first because the double click's command is expected to
             // follow from it; from AGCM the expected line is AC2.
             panel->lbl_agc->setText("AGCM");
             dbl(panel->lbl_agc);
         },
         {"AC2"}},
        {"label notch",
         [this, dbl] {
             panel->lbl_ntc->setText("NT-F");
             dbl(panel->lbl_ntc);
         },
         {"LS0"}},
        {"band 2 Meter",
         [this] {
             // With row 8 of List3 chosen, band_click 0 sends the VFO switch, frequency and mode
             // as one line.
             panel->List3->setCurrentRow(8);
             panel->band_click_Click(0);
         },
         {"VFZ RF145.0000 MD000"}},
        {"quick row",
         [this, dbl] {
             // Quick row 2 is filled in before the double click; its four fields come out as four
             // separate lines, the scrollbar value 10 giving LQ10.
             panel->Text7[2]->setText("145.5");
             panel->Combo7[2]->setCurrentText("FM");
             panel->Combo8[2]->setCurrentText("12.50");
             panel->HScroll3[2]->setValue(10);
             dbl(panel->Text7[2]);
         },
         {"VFZ RF0145.5000", "MD0F0", "ST12.50", "LQ10"}},
        {"tetra box enter",
         [this] {
             // Text10 is emptied first so the typed text is the whole frequency.
             panel->Text10->clear();
             QTest::keyClicks(panel->Text10, "446.00625");
             QTest::keyClick(panel->Text10, Qt::Key_Return);
         },
         {"RF0446.006250 MD090"}},
        {"VFO z box enter",
         [this] {
             QTest::keyClicks(panel->Text4, "98.1");
             QTest::keyClick(panel->Text4, Qt::Key_Return);
         },
         {"VFZ RF0098.100000 MD0F0"}},
        // The decoder may set the combo back to what the receiver still
        // reports; no row chooses the receiver's earlier value.
        {"combo CTCSS tone 5", [this] { panel->Combo4->setCurrentIndex(6); }, {"CN05"}},
        {"combo CTCSS Search", [this] { panel->Combo4->setCurrentIndex(1); }, {"CN99"}},
        {"combo CTCSS Off", [this] { panel->Combo4->setCurrentIndex(0); }, {"CN00"}},
        {"volume slider", [this] { panel->HScroll1->setValue(40); }, {"AG40"}},
        {"key up", [this] { QTest::keyClick(panel, Qt::Key_Up); }, {"ZK"}},
        {"key minus",
         [this] { QTest::keyClick(panel, Qt::Key_Minus, Qt::KeypadModifier); },
         {"ZJ"}},
        {"DV3 EQ", [this] { panel->mnu_eq[2]->trigger(); }, {"EQ2"}},
    };
    // SCOPED_TRACE tags any failure with the row's name.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only CR LF lines count as commands, so the polls that continue in between do not disturb
        // the count.
        const int before = static_cast<int>(commands_with_crlf().size());
        row.act();
        ASSERT_TRUE(testing_support::wait_for(
            [&] { return commands_with_crlf().size() >= before + row.sent.size(); }, 10000));
        // The extra wait lets any surplus line arrive, so mid(before) must equal row.sent exactly
        // rather than merely begin with it.
        QTest::qWait(platform::scaled_ms(150));
        EXPECT_EQ(commands_with_crlf().mid(before), row.sent);
    }
    EXPECT_EQ(panel->Command1->Caption(), "Stop");
    EXPECT_TRUE(wait_for_queries(3)) << "the cycle goes on after the commands";
}

// Values the decoder writes into sliders and combos must not be sent back as commands. Seventy
// queries cover two full passes.
TEST_F(LiveLinkTest, TheDecoderSettingASliderOrComboSendsNothing) {
    live->update([](auto& s) {
        s.volume = 35;
        s.squelch = 20;
        s.ctcss_set = 5;
        s.colour_code = 7;
    });
    start_link();
    ASSERT_TRUE(wait_for_queries(70));
    EXPECT_EQ(panel->HScroll1->value(), 35);
    EXPECT_EQ(panel->HScroll2->value(), 20);
    EXPECT_EQ(panel->Combo9->currentIndex(), 7);
    EXPECT_EQ(panel->Line3->line_color(35), panel_meters::kLit);
    const QStringList sent = commands_with_crlf();
    for (const QString& s : sent)
        EXPECT_TRUE(!s.startsWith("AG") && !s.startsWith("LQ") && !s.startsWith("CN") &&
                    !s.startsWith("CC"))
            << s.toStdString();
}

// The figure beside the SQL slider shows the level squelch, which the
// slider's arrows set, not the noise squelch.
TEST_F(LiveLinkTest, TheSqlFigureShowsTheLevelSquelchTheArrowsSet) {
    // The two squelch values differ, so a figure of 0 can only have come from the level squelch.
    live->update([](auto& s) {
        s.squelch = 0;
        s.noise_squelch = 30;
    });
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    EXPECT_EQ(panel->Label3[8]->text(), "0");
    QScrollBar* bar = panel->HScroll2;
    ASSERT_TRUE(bar->isVisible());
    // A point two pixels inside the right edge, at mid height, lands on the right arrow; each
    // click raises the level by one, sending LQ1 and then LQ2.
    const QPoint right_arrow(bar->width() - 2, bar->height() / 2);
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        QTest::mouseClick(bar, Qt::LeftButton, {}, right_arrow);
        ASSERT_TRUE(wait_for_command(QStringLiteral("LQ%1").arg(level)));
        EXPECT_EQ(panel->Label3[8]->text(), QString::number(level));
        // The receiver's reply in the next pass shows the same.
        ASSERT_TRUE(wait_for_queries(33));
        EXPECT_EQ(panel->Label3[8]->text(), QString::number(level));
    }
    // The arrows never send a noise squelch command.
    EXPECT_EQ(find("NQ1"), -1);
}

// Each wheel notch is an angle delta of 120. In the default VFO state one notch up tunes the
// frequency to RF0145.510000. With vfo SR07 a notch down sends ZJ, and with MS0312 the wheel sends
// nothing.
TEST_F(LiveLinkTest, WheelTunesByTheChosenDigitInVfoStates) {
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    const QPoint at = panel->lbl_stat->rect().center();
    QWheelEvent up(at, panel->lbl_stat->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    up.setTimestamp(1);
    QApplication::sendEvent(panel->lbl_stat, &up);
    EXPECT_TRUE(wait_for_command("RF0145.510000"));
    live->update([](auto& s) { s.vfo = "SR07"; });
    ASSERT_TRUE(wait_for_queries(33));
    QWheelEvent down(at, panel->lbl_stat->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    down.setTimestamp(2);
    QApplication::sendEvent(panel->lbl_stat, &down);
    EXPECT_TRUE(wait_for_command("ZJ"));
    live->update([](auto& s) { s.vfo = "MS0312"; });
    ASSERT_TRUE(wait_for_queries(33));
    const int before = static_cast<int>(commands_with_crlf().size());
    up.setTimestamp(3);
    QApplication::sendEvent(panel->lbl_stat, &up);
    QTest::qWait(platform::scaled_ms(300));
    EXPECT_EQ(commands_with_crlf().size(), before) << "memory scan: the wheel does nothing";
}

TEST_F(LiveLinkTest, TetraListFetchStopsThePollsAndWritesTheFile) {
    std::vector<platform::ShellRequest> opened;
    // The hook records each shell request and reports success, so no outside program is opened;
    // the old hook is put back at the end.
    auto old = platform::set_shell_hook([&](const platform::ShellRequest& r) {
        opened.push_back(r);
        return true;
    });
    start_link();
    ASSERT_TRUE(wait_for_queries(5));
    // While the fetch runs the title reads Waiting for data, and it returns to the normal title
    // when the fetch ends.
    QTest::mouseClick(panel->tetra_click[12], Qt::LeftButton);
    EXPECT_TRUE(testing_support::wait_for(
        [this] { return panel->windowTitle() == "Waiting for data"; }, 5000));
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return panel->windowTitle() == "Velk DV1 PRO VC panel"; }, 10000));
    const auto log = rx->log();
    int fetch = -1;
    for (int i = 0; i < static_cast<int>(log.size()); ++i)
        if (log[i].text == "TK GSA") fetch = i;
    ASSERT_GE(fetch, 0);
    // No query between the fetch and its end: the next is the first of a new cycle.
    ASSERT_TRUE(wait_for_queries(2));
    const auto after = rx->log();
    // The entry right after the fetch is RX, so no query went out during the fetch and polling
    // restarted from the top of the cycle.
    EXPECT_EQ(after[fetch + 1].text, "RX");
    QStringList lines;
    // The fetched list becomes one line of the file, and the shell is asked exactly once, to open
    // that file.
    platform::read_lines(g_data_folder + "/gssi_loglist.txt", lines);
    EXPECT_EQ(lines, QStringList({"GSSI 1001 TT Fire"}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].target.endsWith("gssi_loglist.txt"));

    // A fetch that gets nothing says so and leaves the files alone.
    live->update([](auto& s) { s.bookmark_list.clear(); });
    testing_support::RecordedMessages messages;
    QTest::mouseClick(panel->tetra_click[9], Qt::LeftButton);
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return panel->windowTitle() == "Velk DV1 PRO VC panel"; }, 10000));
    EXPECT_EQ(messages.prompts.size(), 1);
    EXPECT_FALSE(QFile::exists(g_data_folder + "/gssi_bookmarklist.txt"));
    platform::set_shell_hook(old);
}

// The scaled 3.5 s wait gives the interrupted fetch time to end, and closing must still produce
// exactly one EX.
TEST_F(LiveLinkTest, ClosingDuringAFetchIsSafe) {
    start_link();
    ASSERT_TRUE(wait_for_queries(3));
    QTest::mouseClick(panel->tetra_click[9], Qt::LeftButton);
    close_panel();
    QTest::qWait(platform::scaled_ms(3500));
    EXPECT_EQ(rx->commands().count("EX"), 1);
}

TEST_F(LiveLinkTest, TetraSweepStepsUpAndWraps) {
    start_link();
    ASSERT_TRUE(wait_for_queries(3));
    panel->Text10->setText("390.0000");
    panel->Text11->setText("390.0125");
    // A 100 ms interval speeds up the sweep steps.
    panel->Timer10->setInterval(100);
    QTest::mouseClick(panel->tetra_click[11], Qt::LeftButton);
    EXPECT_EQ(panel->tetra_click[11]->Caption(), "Sweep Stop");
    // The steps are 0.00625 MHz. From 390.0000 they go to 390.006250 and 390.012500; past the stop
    // at 390.0125 the next line is 390.006250, not the start value of 390.000000.
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return rx->commands().filter(QRegularExpression("^RF0390")).size() >= 5; },
        15000));
    const QStringList rf = rx->commands().filter(QRegularExpression("^RF0390"));
    EXPECT_EQ(rf[0], "RF0390.000000");
    EXPECT_EQ(rf[1], "RF0390.006250");
    EXPECT_EQ(rf[2], "RF0390.012500");
    EXPECT_EQ(rf[3], "RF0390.006250") << "at the stop it starts again";
    // Stopping the link also stops the sweep, resets the caption and disables Timer10.
    QTest::mouseClick(panel->Command1, Qt::LeftButton); // Stop stops the sweep
    EXPECT_EQ(panel->tetra_click[11]->Caption(), "Tetra Sweep");
    EXPECT_FALSE(panel->Timer10->Enabled());
}

// The day's sweep CSV comes with the sweep's first entry: opening the panel
// and starting the link make no empty file.
TEST_F(LiveLinkTest, TheSweepCsvIsMadeWithItsFirstEntry) {
    // The '1' sits at position 23 of the 46 characters after the prefix.
    live->update([](auto& s) {
        s.tetra = QStringLiteral("`TRN ") + QString(23, QLatin1Char('0')) + QLatin1Char('1') +
                  QString(22, QLatin1Char('0')); // network data valid
    });
    // The path uses the panel's own sweep_log_date, so the test checks the same day's file the
    // panel would write.
    const QString csv = g_data_folder + "/tetra_sweep_log_" + panel->sweep_log_date + ".csv";
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    EXPECT_FALSE(QFile::exists(csv));

    panel->Text10->setText("390.0000");
    panel->Text11->setText("390.0125");
    QTest::mouseClick(panel->tetra_click[11], Qt::LeftButton);
    QStringList lines;
    ASSERT_TRUE(testing_support::wait_for(
        [&] {
            lines.clear();
            return platform::read_lines(csv, lines) && lines.size() >= 2;
        },
        30000));
    // The header has ten fields, and the first entry has seven, with a frequency beginning 390.
    EXPECT_EQ(lines[0],
              "Frequency,MCC,MNC,ColorCode,MainCarrier_Hz,Time,Date,Location1,Location2,GPS");
    EXPECT_TRUE(lines[1].startsWith("390")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count(','), 6);
    QTest::mouseClick(panel->tetra_click[11], Qt::LeftButton); // Sweep Stop
}

// Start empties the hit-log producer's line and its "Log" and digital-mode
// keys (the line is written again from the first replies); Stop empties the
// line and keeps the keys.
TEST_F(LiveLinkTest, StartAndStopEmptyTheHitLogMemories) {
    // Seeds all three memories so each test step can tell which ones were emptied.
    auto seed = [this] {
        panel->display.log_line = QStringLiteral("Log,145.50000,...");
        panel->display.last_log_key = QStringLiteral("Log,145.50000,Tower,VFO A");
        panel->display.last_dmode_key = QStringLiteral("Dmode,145.50000,Tower,DMR");
    };
    seed();
    start_link();
    ASSERT_TRUE(wait_for_queries(2));
    // The hit-log producer writes the line afresh from each reply since.
    EXPECT_NE(panel->display.log_line, QStringLiteral("Log,145.50000,..."));
    EXPECT_TRUE(panel->display.last_log_key.isEmpty());
    EXPECT_TRUE(panel->display.last_dmode_key.isEmpty());

    seed();
    QTest::mouseClick(panel->Command1, Qt::LeftButton);
    // Checked at once: the logger's timer, which runs while the panel is
    // open, writes the line again on its next tick.
    EXPECT_TRUE(panel->display.log_line.isEmpty());
    ASSERT_TRUE(
        testing_support::wait_for([this] { return panel->Command1->Caption() == "Start"; }, 5000));
    // The keys survive the stop unchanged.
    EXPECT_EQ(panel->display.last_log_key, "Log,145.50000,Tower,VFO A");
    EXPECT_EQ(panel->display.last_dmode_key, "Dmode,145.50000,Tower,DMR");
}

// Each decoded reply reaches its debugging box Text5(i); a change of the box,
// also one typed, is the recorder's last reply of that state and the tool tip.
TEST_F(LiveLinkTest, Text5ChangesBecomeTheLastRepliesAndToolTips) {
    // Reply 1 in g_panel_replies, Text5[1]'s text and its tool tip must all agree after a full
    // pass.
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    EXPECT_EQ(g_panel_replies[1], panel->Text5[1]->text());
    EXPECT_FALSE(g_panel_replies[1].isEmpty());
    EXPECT_EQ(panel->Text5[1]->toolTip(), panel->Text5[1]->text());

    QTest::mouseClick(panel->Command1, Qt::LeftButton);
    ASSERT_TRUE(
        testing_support::wait_for([this] { return panel->Command1->Caption() == "Start"; }, 5000));
    // The link is stopped first so no decoded reply overwrites the box while text is typed into
    // it.
    QLineEdit* box = panel->Text5[3];
    box->clear();
    QTest::keyClicks(box, QStringLiteral("SQ042"));
    EXPECT_EQ(g_panel_replies[3], "SQ042");
    EXPECT_EQ(box->toolTip(), "SQ042");
}

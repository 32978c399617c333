/*
 * Tests the SD-card window: first the pure helpers that turn the receiver's `SD` replies into list
 * entries, a card state and CSV lines, then the window against a simulated receiver seeded with
 * card info and four files. The window tests check the command lines sent for read, play, stop,
 * backup and restore, the texts and colour the window shows, and that the port is closed after
 * each exchange. Fault cases (silence, an endless listing, file names holding control characters)
 * check that a failure keeps the last good listing and that nothing unsafe is sent.
 */
#include "receiver/frm_sdcard.h"
#include "receiver/sd_card.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "platform/text_file.h"
#include "table_window_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

// Only `SD DIR` records become entries, numbered from 0001 in four digits. The closing `---` is
// kept as entry 0003, while the `PST` and `RSQ` records give no entries.
TEST(SdCard, ListingEntriesStateAndCsv) {
    const QString buffer =
        "SD PST0\r\nSD PST2\r\nSD RSQ1\r\nSD DIR REC00001.WAV  1234\r\nSD DIR MEMORY01.DV1\r\n"
        "SD DIR ---\r\n";
    const QStringList entries = sd_card::listing_entries(buffer);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], "0001: REC00001.WAV  1234");
    // The file name is the text before the size field.
    EXPECT_EQ(sd_card::file_name(entries[0]), "REC00001.WAV");
    EXPECT_TRUE(entries[2].startsWith("0003: ---"));
    EXPECT_EQ(sd_card::count_with(entries, ".WAV"), 1);
    EXPECT_EQ(sd_card::count_with(entries, ".DV1"), 1);
    const auto state = sd_card::card_state(buffer);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->status, "Playing audio file.");
    EXPECT_EQ(state->color, 0x00FF00);
    // A buffer with no `PST` record gives no state at all.
    EXPECT_FALSE(sd_card::card_state("SD DIR ---"));
    // The CSV carries the name Play sends, not one character later.
    EXPECT_TRUE(sd_card::csv_lines(entries)[1].startsWith("REC00001.WAV"));
    // The listing counts as complete once `SD DIR ---` is followed by its line end, the same rule
    // the pass list uses for `---`.
    EXPECT_TRUE(sd_card::listing_complete(buffer));
    EXPECT_FALSE(sd_card::listing_complete("SD DIR ---"));
}

class SdCardTest : public TableWindowTest<frm_sdcard> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        // The card holds two WAV files, one DV1 and one CSV.
        rx->seed_sd_card(
            "7.4GB free", 2, 1,
            {"REC00001.WAV  12345", "MEMORY01.DV1", "LIST0001.CSV", "REC00002.WAV  777"});
    }
    // Command2 reads the card info, the state, the square setting and the file listing in a single
    // exchange.
    void read() {
        click(window->Command2);
        ASSERT_TRUE(wait_idle());
    }
};

TEST_F(SdCardTest, ReadShowsInfoStateAndFiles) {
    open_window();
    // Before the first read every line says what it is waiting for.
    EXPECT_EQ(window->windowTitle(), "Manage SD Card:");
    EXPECT_EQ(window->Label1->text(), "Card info not read yet: \"Read SD File List\" reads it.");
    EXPECT_EQ(window->Label3->text(), "Card state not read yet.");
    EXPECT_EQ(window->count_labels[0]->text(), "WAV:");
    EXPECT_EQ(window->count_labels[1]->text(), "DV1:");
    EXPECT_EQ(window->count_labels[2]->text(), "CSV:");
    read();
    EXPECT_EQ(sent(), (QStringList{"SD INF", "SD PST", "SD RSQ", "SD DIR", "EX"}));
    EXPECT_EQ(window->Label1->text(), "SD INF 7.4GB free / SQ skip enabled.");
    EXPECT_EQ(window->Label3->text(), "Playing audio file.");
    EXPECT_EQ(window->Shape1->property("bgr").toInt(), 0x00FF00);
    // The list shows five rows: the four seeded files plus the `---` end entry.
    EXPECT_EQ(window->List1->count(), 5);
    EXPECT_EQ(window->count_labels[0]->text(), "WAV: 2");
    EXPECT_EQ(window->count_labels[1]->text(), "DV1: 1");
    EXPECT_EQ(window->count_labels[2]->text(), "CSV: 1");
    EXPECT_FALSE(window->SComm1->is_open());
}

TEST_F(SdCardTest, PlayStopAndDoubleClickOnlyOnWav) {
    open_window();
    read();
    rx->clear_log();
    QListWidget* list = window->List1;
    // Rows 0 and 3 are the two WAV files. Each selected file is played in row order within a
    // single exchange.
    list->item(0)->setSelected(true);
    list->item(3)->setSelected(true);
    click(window->Command8);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(),
              (QStringList{"SD PLY" + QString("REC00001.WAV"), "SD PLYREC00002.WAV", "EX"}));
    rx->clear_log();
    // A double-click on the ".DV1" entry plays nothing; on the ".WAV" one it plays.
    const auto double_click = [list](int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    double_click(1);
    // The short wait gives a wrongly started play time to reach the log before the check.
    QTest::qWait(50);
    EXPECT_TRUE(sent().isEmpty());
    double_click(0);
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() == 2; }, 5000));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(window->windowTitle(), "Playing: REC00001.WAV");
    rx->clear_log();
    click(window->Command4);
    ASSERT_TRUE(wait_idle());
    // Stop (Command4) sends `SD PLY/` twice before closing.
    EXPECT_EQ(sent(), (QStringList{"SD PLY/", "SD PLY/", "EX"}));
}

TEST_F(SdCardTest, BackupsAndRestoresOnlyAfterYes) {
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The backup of All Data started at ")
            .expect_message("Restore will overwrite", platform::kAnswerNo)
            .expect_message("Restore will overwrite", platform::kAnswerYes)
            .expect_message("The restore of Mem.Groups started at ");
        // Command7[4] is the All Data backup, which reports its start without asking first. Index
        // 9 and index 6 are restores, and each asks before overwriting.
        click(window->Command7[4]);
        ASSERT_TRUE(wait_idle());
        click(window->Command7[9]);
        ASSERT_TRUE(wait_idle());
        click(window->Command7[6]);
        ASSERT_TRUE(wait_idle());
    }
    // The refused restore sent nothing, and each exchange that ran polls `SD PST` once before
    // `EX`.
    EXPECT_EQ(sent(),
              (QStringList{"SD MMWSYSTEM", "SD PST", "EX", "SD MMRSCANGRP", "SD PST", "EX"}));
}

// A backup or restore runs in the receiver for minutes: the window says when
// it started, asks after the card until it is no longer processing, and says
// when it ended, or that it failed.
TEST_F(SdCardTest, BackupAndRestoreSayWhenTheyStartedAndEnded) {
    static const QRegularExpression clock(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    // Collects every HH:MM:SS time in a text in order: the start time, then the end or failure
    // time.
    const auto times_in = [](const QString& text) {
        QStringList times;
        for (auto m = clock.globalMatch(text); m.hasNext();)
            times << m.next().captured();
        return times;
    };
    const struct {
        const char* what;
        int button;
        int processing_polls; // "SD PST" answers "processing" this often
        int end_state;        // then the card's state (-1: as seeded, playing)
        const char* work;
        const char* outcome; // " ended at " or " failed at " the second time
        const char* said;    // what the box says after the second time
        const char* status;
        QStringList wire;
    } cases[] = {
        {"backup ends",
         2,
         3,
         -1,
         "backup of Mem. Banks",
         " ended at ",
         ".\nThe card now reports: \"Playing audio file.\"",
         "Playing audio file.",
         {"SD MMWMEMCH", "SD PST", "SD PST", "SD PST", "SD PST", "EX"}},
        {"restore fails",
         7,
         1,
         4,
         "restore of Mem. Banks",
         " failed at ",
         ": the receiver reports \"SD Card error. Card inserted?\"",
         "SD Card error. Card inserted?",
         {"SD MMRMEMCH", "SD PST", "SD PST", "EX"}},
    };
    open_window();
    // The backup polls four times, three "processing" answers and then the final state. The
    // restore that fails polls twice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rx->set_sd_card_work(c.processing_polls, c.end_state);
        rx->clear_log();
        const QString work = QString::fromLatin1(c.work);
        // Upper-cases only the first letter, as in "Backup of Mem. Banks".
        const QString work_title = work.left(1).toUpper() + work.mid(1);
        const QTime before = QTime::currentTime();
        QString started_title;
        QString box;
        {
            ScriptedDialogs dialogs;
            // Indices 5 and above are restores, and only those ask the overwrite question.
            if (c.button >= 5)
                dialogs.expect_message("Restore will overwrite", platform::kAnswerYes);
            dialogs.expect_message("The " + work + " started at ");
            click(window->Command7[c.button]);
            // The title is read before `wait_idle`, which shows the start time is already on the
            // window as the click returns.
            started_title = window->windowTitle();
            ASSERT_TRUE(wait_idle());
            ASSERT_EQ(dialogs.remaining(), 0);
            // The last box asked is the one that reports the outcome.
            box = dialogs.asked().back().prompt;
        }
        const QTime after = QTime::currentTime();
        const QStringList started = times_in(started_title);
        ASSERT_EQ(started.size(), 1) << started_title.toStdString();
        EXPECT_EQ(started_title,
                  work_title + " started at " + started[0] + "; it takes a few minutes.");
        const QStringList times = times_in(box);
        ASSERT_EQ(times.size(), 2) << box.toStdString();
        EXPECT_EQ(times[0], started[0]);
        EXPECT_EQ(box, "The " + work + " started at " + times[0] + QLatin1String(c.outcome) +
                           times[1] + QLatin1String(c.said));
        EXPECT_EQ(window->windowTitle(),
                  work_title + QLatin1String(c.outcome) + times[1] + QLatin1Char('.'));
        // When the test runs across midnight the time strings would not sort in order, so the
        // range check is skipped.
        if (before <= after) { // not across midnight
            const QString first = before.toString("HH:mm:ss");
            const QString last = after.toString("HH:mm:ss");
            EXPECT_TRUE(first <= times[0] && times[0] <= times[1] && times[1] <= last)
                << box.toStdString();
        }
        EXPECT_EQ(sent(), c.wire);
        EXPECT_EQ(window->Label3->text(), c.status);
        EXPECT_FALSE(window->SComm1->is_open());
    }
}

// A receiver that stops answering while the work runs: whether the work
// ended is not known, and the box says so.
TEST_F(SdCardTest, BackupWhoseReceiverFallsSilentSaysItsEndIsNotKnown) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    // One "processing" answer is set up, but the silence fault on `SD PST` stops every reply to
    // the poll.
    rx->set_sd_card_work(1, -1);
    open_window();
    rx->add_fault({SimulatedReceiver::FaultKind::Silence, "SD PST", -1});
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"SD PST\"");
        click(window->Command7[4]);
        ASSERT_TRUE(wait_idle());
        ASSERT_EQ(dialogs.remaining(), 0);
        const QString box = dialogs.asked().back().prompt;
        // One box carries both the start and the no-reply text, so no separate start message is
        // expected here.
        EXPECT_TRUE(QRegularExpression("^The backup of All Data started at \\d\\d:\\d\\d:\\d\\d; "
                                       "at \\d\\d:\\d\\d:\\d\\d the receiver stopped "
                                       "answering, so whether it ended is not known\\.\\n")
                        .match(box)
                        .hasMatch())
            << box.toStdString();
    }
    // No `EX` follows the unanswered poll.
    EXPECT_EQ(sent(), (QStringList{"SD MMWSYSTEM", "SD PST"}));
    EXPECT_FALSE(window->SComm1->is_open());
}

TEST_F(SdCardTest, SavesCsvAndNothingForAnEmptyList) {
    open_window();
    {
        ScriptedDialogs none;
        click(window->Command6);
    }
    read();
    const QString base = home() + "/files";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(base);
        click(window->Command6);
    }
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(base + ".CSV", lines));
    // Six lines: the title, the four files and the `---` entry.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Velk DV1 SD card filelist,");
    EXPECT_TRUE(lines[1].startsWith("REC00001.WAV"));
}

TEST_F(SdCardTest, ListingThatNeverEndsTimesOutAndKeepsTheList) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    open_window();
    read();
    ASSERT_EQ(window->List1->count(), 5);
    rx->add_fault({SimulatedReceiver::FaultKind::Silence, "SD DIR", -1});
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"SD DIR\"");
        read();
    }
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
    // What the last good read showed is still there.
    EXPECT_EQ(window->List1->count(), 5);
    EXPECT_EQ(window->List1->item(0)->text(), "0001: REC00001.WAV  12345");
    EXPECT_EQ(window->count_labels[0]->text(), "WAV: 2");
    EXPECT_EQ(window->Label3->text(), "Playing audio file.");
    EXPECT_FALSE(window->SComm1->is_open());
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
    close_window();
    // The SD window keeps its port under a different key from the pass editor, and usb/com2 is
    // stored as index "1".
    EXPECT_EQ(basRegistry::get_setting("vccom", "", "vc"), "1");
}

// A file name read from the card that holds a control character is never
// sent: the receiver would take what follows it as a command of its own.
TEST_F(SdCardTest, FileNameWithAControlCharacterIsNotSent) {
    // One name holds an escape character and the other a NUL in the middle.
    const QString names[] = {QStringLiteral("REC\x1b" "0001.WAV"),
                             QStringLiteral("REC") + QChar(0) + QStringLiteral("0002.WAV")};
    rx->seed_sd_card("7.4GB free", 0, 0, {names[0], names[1]});
    open_window();
    read();
    // Two files plus the `---` end entry.
    ASSERT_EQ(window->List1->count(), 3);
    // The message shows each control character as its hex code in angle brackets, so the refused
    // line can be read.
    const char* shown[] = {"\"SD PLYREC<1B>0001.WAV\"", "\"SD PLYREC<00>0002.WAV\""};
    QListWidget* list = window->List1;
    for (int row = 0; row < 2; ++row) {
        rx->clear_log();
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Not sent to the receiver: ") + shown[row]);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // The double click only sets the refusal in motion, so the test waits for the message box
        // before checking that nothing was sent.
        ASSERT_TRUE(testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 5000))
            << row;
        ASSERT_TRUE(wait_idle());
        EXPECT_TRUE(sent().isEmpty()) << row;
        EXPECT_FALSE(window->SComm1->is_open());
    }
}

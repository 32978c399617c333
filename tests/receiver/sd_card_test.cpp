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

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

TEST(SdCard, ListingEntriesStateAndCsv) {
    const QString buffer =
        "SD PST0\r\nSD PST2\r\nSD RSQ1\r\nSD DIR REC00001.WAV  1234\r\nSD DIR MEMORY01.DV1\r\n"
        "SD DIR ---\r\n";
    const QStringList entries = sd_card::listing_entries(buffer);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], "0001: REC00001.WAV  1234");
    EXPECT_EQ(sd_card::file_name(entries[0]), "REC00001.WAV");
    EXPECT_TRUE(entries[2].startsWith("0003: ---"));
    EXPECT_EQ(sd_card::count_with(entries, ".WAV"), 1);
    EXPECT_EQ(sd_card::count_with(entries, ".DV1"), 1);
    const auto state = sd_card::card_state(buffer);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->status, "Playing audio file.");
    EXPECT_EQ(state->color, 0x00FF00);
    EXPECT_FALSE(sd_card::card_state("SD DIR ---"));
    // The CSV carries the name Play sends, not one character later.
    EXPECT_TRUE(sd_card::csv_lines(entries)[1].startsWith("REC00001.WAV"));
    EXPECT_TRUE(sd_card::listing_complete(buffer));
    EXPECT_FALSE(sd_card::listing_complete("SD DIR ---"));
}

class SdCardTest : public TableWindowTest<frm_sdcard> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        rx->seed_sd_card(
            "7.4GB free", 2, 1,
            {"REC00001.WAV  12345", "MEMORY01.DV1", "LIST0001.CSV", "REC00002.WAV  777"});
    }
    void read() {
        click(window->Command2);
        ASSERT_TRUE(wait_idle());
    }
};

TEST_F(SdCardTest, ReadShowsInfoStateAndFiles) {
    open_window();
    read();
    EXPECT_EQ(sent(), (QStringList{"SD INF", "SD PST", "SD RSQ", "SD DIR", "EX"}));
    EXPECT_EQ(window->Label1->text(), "SD INF 7.4GB free / SQ skip enabled.");
    EXPECT_EQ(window->Label3->text(), "Playing audio file.");
    EXPECT_EQ(window->Shape1->property("bgr").toInt(), 0x00FF00);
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
    QTest::qWait(50);
    EXPECT_TRUE(sent().isEmpty());
    double_click(0);
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() == 2; }, 5000));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(window->windowTitle(), "Playing: REC00001.WAV");
    rx->clear_log();
    click(window->Command4);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"SD PLY/", "SD PLY/", "EX"}));
}

TEST_F(SdCardTest, BackupsAndRestoresOnlyAfterYes) {
    open_window();
    click(window->Command7[4]);
    ASSERT_TRUE(wait_idle());
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Restore will overwrite", platform::kAnswerNo)
            .expect_message("Restore will overwrite", platform::kAnswerYes);
        click(window->Command7[9]);
        ASSERT_TRUE(wait_idle());
        click(window->Command7[6]);
        ASSERT_TRUE(wait_idle());
    }
    EXPECT_EQ(sent(), (QStringList{"SD MMWSYSTEM", "SD MMRSCANGRP"}));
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
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Velk DV1 SD card filelist,");
    EXPECT_TRUE(lines[1].startsWith("REC00001.WAV"));
}

TEST_F(SdCardTest, ListingThatNeverEndsTimesOutAndKeepsTheList) {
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
    EXPECT_EQ(basRegistry::get_setting("vccom", "", "vc"), "1");
}

// A file name read from the card that holds a control character is never
// sent: the receiver would take what follows it as a command of its own.
TEST_F(SdCardTest, FileNameWithAControlCharacterIsNotSent) {
    const QString names[] = {QStringLiteral("REC\x1b" "0001.WAV"),
                             QStringLiteral("REC") + QChar(0) + QStringLiteral("0002.WAV")};
    rx->seed_sd_card("7.4GB free", 0, 0, {names[0], names[1]});
    open_window();
    read();
    ASSERT_EQ(window->List1->count(), 3);
    const char* shown[] = {"\"SD PLYREC<1B>0001.WAV\"", "\"SD PLYREC<00>0002.WAV\""};
    QListWidget* list = window->List1;
    for (int row = 0; row < 2; ++row) {
        rx->clear_log();
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Not sent to the receiver: ") + shown[row]);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 5000))
            << row;
        ASSERT_TRUE(wait_idle());
        EXPECT_TRUE(sent().isEmpty()) << row;
        EXPECT_FALSE(window->SComm1->is_open());
    }
}

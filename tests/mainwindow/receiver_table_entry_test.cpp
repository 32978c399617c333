/*
 * These tests start the main window and check two things. Each receiver-table entry of the Scanner
 * and Setup menus must open its window modally, and a double click on a toolbar strip must bring
 * up one equaliser window.
 */
#include "started_window_fixture.h"
#include "support/event_wait.h"

#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QTest>

// Each Scanner entry of a receiver table, and Setup > "Priority", shows its
// window modally.
TEST_F(StartupTest, ReceiverTableEntriesShowTheirWindowsModally) {
    start();
    const struct {
        const char* path;
        const char* caption;
    } entries[] = {
        {"Scanner > Priority Settings", "Priority Channel Settings:"},
        {"Setup > Priority", "Priority Channel Settings:"},
        {"Scanner > Bank Link Settings", "Bank Link:"},
        {"Scanner > Pass Frequencies", "Edit Pass Frequencies"},
        {"Scanner > Edit Offset Frequencies", "Edit Offset Frequencies:"},
        {"Scanner > Manage SD Card", "Manage SD Card:"},
        {"Scanner > Tetra GSSI/FAV editor", "AOR GSSI Fav editor"},
        {"Scanner > DV3 EQ settings", "DV3 EQ Setup:"},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.path);
        QAction* entry = form->menu_entry(QString::fromLatin1(e.path));
        ASSERT_NE(entry, nullptr);
        entry->setVisible(true);
        EXPECT_TRUE(entry->isEnabled());
        // A fresh script for each entry, so each one has to show its own modal window with the
        // given caption. The script closes that window by returning 0.
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_modal(QString::fromLatin1(e.caption), [](QWidget*) { return 0; });
        entry->trigger();
    }
}

TEST_F(StartupTest, DoubleClickOnAToolbarStripShowsTheEqualiser) {
    start();
    // Finds a visible top-level widget named frm_audio. The cast gives both returns the type
    // QWidget*.
    const auto equaliser = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frm_audio") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    ASSERT_EQ(equaliser(), nullptr);
    QTest::mouseDClick(form->Picture1[1], Qt::LeftButton);
    QWidget* shown = equaliser();
    ASSERT_NE(shown, nullptr);
    // A double click on the other strip must show the window that is already up, not a second one.
    QTest::mouseDClick(form->Picture1[0], Qt::LeftButton);
    EXPECT_EQ(equaliser(), shown) << "the one that is up";
    shown->close();
    // Closing may take effect only after events are processed, so this waits up to 5000 ms.
    EXPECT_TRUE(testing_support::wait_for([&] { return equaliser() == nullptr; }, 5000));
}

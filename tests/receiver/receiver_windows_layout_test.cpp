// The transfer window and the receiver-table windows as model 101 shows
// them, opened from the main window as a user opens them (F5, F6, the
// Scanner menu's entries): nothing cut off by its frame, no control over another, no
// caption wider than its control. Each window is also saved as a picture in
// the temporary folder for a look by eye.

#include "transfer_fixture.h"

#include "mainwindow/started_window_fixture.h"
#include "receiver/table_window.h"
#include "support/layout_check.h"
#include "support/scripted_dialogs.h"

#include <QAction>

namespace {

void receiver_layout_look_at(QWidget* w, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(testing_support::shown_layout_faults(w, name), "");
}

} // namespace

TEST_F(TransferTest, TransferWindowShowsEveryControlWhole) {
    const struct {
        Qt::Key key;
        const char* caption;
        const char* picture;
    } transfers[] = {{Qt::Key_F5, "Download from Scanner", "transfer-read"},
                     {Qt::Key_F6, "Upload To Scanner", "transfer-write"}};
    for (const auto& transfer : transfers) {
        SCOPED_TRACE(transfer.caption);
        bool seen = false;
        dialogs.expect_modal(QLatin1String(transfer.caption), [&](QWidget* w) {
            seen = true;
            auto* transfer_window = qobject_cast<frm_com_aor*>(w);
            EXPECT_NE(transfer_window, nullptr);
            if (!transfer_window) return 0;
            w->show();
            // The port list is filled once the window is up.
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return transfer_window->Command3->isEnabled(); }, 10000));
            receiver_layout_look_at(w, QLatin1String(transfer.picture));
            w->close();
            return 0;
        });
        press(transfer.key);
        dialogs.verify();
        EXPECT_TRUE(seen);
    }
}

// The main window as its start-up makes it for model 101, with the Scanner
// menu's entries as that model shows them.
TEST_F(StartupTest, ReceiverTableWindowsShowEveryControlWhole) {
    start();
    testing_support::ScriptedDialogs dialogs;
    const struct {
        const char* entry;
        const char* caption;
        const char* picture;
    } windows[] = {
        {"Scanner > Priority Settings", "Priority Channel Settings:", "priority"},
        {"Scanner > Tetra GSSI/FAV editor", "AOR GSSI Fav editor", "gssi"},
        {"Scanner > Bank Link Settings", "Bank Link:", "bank-link"},
        {"Scanner > DV3 EQ settings", "DV3 EQ Setup:", "equaliser"},
        {"Scanner > Manage SD Card", "Manage SD Card:", "sd-card"},
        {"Scanner > Edit Offset Frequencies", "Edit Offset Frequencies:", "offset"},
        {"Scanner > Pass Frequencies", "Edit Pass Frequencies", "pass"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.entry);
        bool seen = false;
        dialogs.expect_modal(QLatin1String(window.caption), [&](QWidget* w) {
            seen = true;
            w->show();
            // The port list is filled just after the window is up.
            if (auto* table = qobject_cast<TableWindow*>(w)) {
                EXPECT_TRUE(
                    testing_support::wait_for([&] { return table->Combo4->count() == 99; }, 10000));
            }
            receiver_layout_look_at(w, QLatin1String(window.picture));
            w->close();
            return 0;
        });
        QAction* entry = form->menu_entry(QLatin1String(window.entry));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isVisible());
        ASSERT_TRUE(form->click_menu(entry));
        dialogs.verify();
        EXPECT_TRUE(seen);
    }
}

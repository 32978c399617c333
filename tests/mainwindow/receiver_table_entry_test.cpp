#include "started_window_fixture.h"

#include "support/scripted_dialogs.h"

#include <QAction>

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
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.path);
        QAction* entry = form->menu_entry(QString::fromLatin1(e.path));
        ASSERT_NE(entry, nullptr);
        entry->setVisible(true);
        EXPECT_TRUE(entry->isEnabled());
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_modal(QString::fromLatin1(e.caption), [](QWidget*) { return 0; });
        entry->trigger();
    }
}

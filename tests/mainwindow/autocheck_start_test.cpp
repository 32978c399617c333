// AutoCheck for Updates is on after a first start; with no update address
// set, the check it arms at start-up asks nothing and says nothing (any box
// would fail the test), start after start.

#include "started_window_fixture.h"
#include "support/event_wait.h"

#include "mainwindow/status_page.h"

#include <QAction>
#include <QTest>
#include <QTextEdit>

TEST_F(StartupTest, AutoCheckWithoutAnUpdateAddressGreetsNoStart) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        if (run == 1) {
            if (frm_Splash* splash = frm_Splash::current()) splash->unload();
            form.reset(create_main_form());
        }
        start();
        ASSERT_TRUE(status_page::maker_host().isEmpty());
        QAction* autocheck = form->menu_entry(QStringLiteral("Help > AutoCheck for Updates"));
        ASSERT_NE(autocheck, nullptr);
        EXPECT_TRUE(autocheck->isChecked());
        EXPECT_TRUE(armed[1]) << "the start-up arms the status-page check";
        // The check runs as its timer runs it; any message box fails here.
        form->Timer2->setEnabled(true);
        ASSERT_TRUE(testing_support::wait_for([this] { return !form->Timer2->Enabled(); }, 10000));
        QApplication::processEvents();
        EXPECT_TRUE(form->rt1->toPlainText().isEmpty());
    }
}

// The end of a transfer through the real transfer window: a Read clicked
// while the end routine runs, and the wait pointer when the window goes
// before its steps are done.

#include "receiver/transfer_fixture.h"
#include "support/event_wait.h"

#include <QApplication>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

QStringList end_commands() {
    return {"VFA", "AG5", "EX"};
}

} // namespace

TEST_F(TransferTest, ReadClickedDuringTheEndRoutineStartsWhenItIsDone) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"));
    Choice choice;
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        drive(w, choice,
              [&](frm_com_aor*) { return rx.commands().contains(QStringLiteral("MR0010")); });
        QTest::mouseClick(window->command2, Qt::LeftButton);
        // Read again at once, while "VFA" waits out its pause.
        EXPECT_TRUE(window->ending());
        EXPECT_TRUE(window->Command3->isEnabled());
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        // The second read runs to its end and the window closes itself.
        EXPECT_TRUE(testing_support::wait_for([&] { return !window->isVisible(); }, 90000))
            << window->Label2->text().toStdString();
        return 0;
    });
    press(Qt::Key_F5);
    dialogs.verify();

    const QStringList commands = rx.commands();
    // The first end routine went out whole before the second start-up burst.
    const int stop_end = static_cast<int>(commands.indexOf(QStringLiteral("VFA"), 2));
    ASSERT_GT(stop_end, 0);
    EXPECT_EQ(commands.mid(stop_end, 4),
              (QStringList{"VFA", "AG5", "EX", "AG000"}));
    EXPECT_EQ(commands.filter(QRegularExpression(QStringLiteral("^MR0050$"))).size(), 1);
    EXPECT_EQ(commands.mid(commands.size() - 3), end_commands());
    EXPECT_EQ(bank(0)->TextMatrix(1, 1), QStringLiteral("0145.50000"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Each way the window goes while a chain that set the wait pointer is still
// waiting: the pointer comes back all the same.
TEST_F(TransferTest, TheWaitPointerComesBackWhenTheWindowGoesEarly) {
    struct Case {
        const char* name;
        std::function<void(frm_com_aor*)> close;
    };
    const Case cases[] = {
        {"Stop, then Close during the end routine",
         [](frm_com_aor* w) {
             QTest::mouseClick(w->command2, Qt::LeftButton);
             QTest::mouseClick(w->Command4, Qt::LeftButton);
         }},
        {"Stop, then the close box during the end routine",
         [](frm_com_aor* w) {
             QTest::mouseClick(w->command2, Qt::LeftButton);
             w->close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stopped read keeps what it read: the last case's is no unsaved
        // work to ask about.
        g_doc_modified = 0;
        rx.clear_log();
        Choice choice;
        dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
            drive(w, choice, [&](frm_com_aor*) {
                return rx.commands().contains(QStringLiteral("MR0005"));
            });
            c.close(window);
            EXPECT_TRUE(testing_support::wait_for([&] { return !window->isVisible(); }, 20000));
            return 0;
        });
        press(Qt::Key_F5);
        dialogs.verify();
        // The window is gone; so is the wait pointer it set.
        EXPECT_TRUE(testing_support::wait_for(
            [] { return QApplication::overrideCursor() == nullptr; }, 10000));
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

TEST_F(TransferTest, APortLostDuringABankDeleteLeavesNoWaitPointer) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"));
    rx.add_fault({FaultKind::Vanish, QStringLiteral("MB00"), 1, 0});
    Choice choice;
    choice.delete_bank = true;
    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        drive(w, choice, [](frm_com_aor* win) { return !win->running(); });
        window->close();
        return 0;
    });
    dialogs.expect_message(QStringLiteral("Error, the port usb/com3 has gone"));
    press(Qt::Key_F6);
    dialogs.verify();
    EXPECT_TRUE(
        testing_support::wait_for([] { return QApplication::overrideCursor() == nullptr; }, 10000));
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// The transfer window's refusals and messages, its port list and settings,
// and the main window's refusals before it opens.

#include "receiver/transfer_fixture.h"
#include "support/event_wait.h"

#include "mainwindow/main_state.h"
#include "panel/frm_vfo_dv1.h"
#include "platform/scomm.h"
#include "platform/serial_ports.h"

#include <QDir>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

// Opens the read window and runs `body` on it once its port list is there.
template <class Body>
void with_read_window(TransferTest* t, testing_support::ScriptedDialogs& dialogs, frm_editor* form,
                      Body body) {
    // The handler is registered before F5 is pressed, so the modal read window that F5 opens is
    // handed to it; returning 0 after closing lets the modal call finish.
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        auto* win = qobject_cast<frm_com_aor*>(w);
        win->show();
        // The body runs only once the start button is enabled, which is how this helper knows the
        // port list is filled; a failed wait is recorded but the body still runs.
        EXPECT_TRUE(testing_support::wait_for([&] { return win->Command3->isEnabled(); }, 10000));
        body(win);
        // Closing the window here, after the body, ends the modal call that the F5 key started;
        // without it the key press below would not return.
        win->close();
        return 0;
    });
    form->activateWindow();
    // F5 is a key of the main window, so it must be the active window before the key is sent.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F5);
    (void)t;
}

} // namespace

// Each refusal is checked in turn by fixing the previous cause first: no option ticked, then no
// bank ticked, then no port, then only the "select" entry. Every click gives one message box.
TEST_F(TransferTest, ReadSendButtonRefusesWhatIsMissing) {
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        w->Check3[1]->setChecked(false);
        w->Check3[2]->setChecked(false);
        dialogs.expect_message(QStringLiteral("Nothing selected."));
        QTest::mouseClick(w->Command3, Qt::LeftButton);

        w->Check3[1]->setChecked(true);
        for (int i = 0; i < 40; ++i)
            w->Check1[i]->setChecked(false);
        dialogs.expect_message(QStringLiteral("Please select at least one bank."));
        QTest::mouseClick(w->Command3, Qt::LeftButton);

        w->Check1[0]->setChecked(true);
        // Index -1 leaves the port box with no entry chosen at all.
        w->Combo1->setCurrentIndex(-1);
        dialogs.expect_message(QStringLiteral("Select com/usb port."));
        QTest::mouseClick(w->Command3, Qt::LeftButton);

        // After RESCAN PORTS "select" is chosen, the simulator's port listed.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("select"));
        // An index of 1 or more means the simulator's port comes after the "select" entry at the
        // top of the list.
        EXPECT_GE(w->Combo1->findText(QStringLiteral("usb/com%1").arg(kPort)), 1);
        dialogs.expect_message(QStringLiteral("Select com/usb port."));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // None of the four refusals opened the link, so the simulator logged no command.
        EXPECT_TRUE(rx.commands().isEmpty());
    });
    dialogs.verify();
}

TEST_F(TransferTest, NoAnswerToTheStartWarnsAndAModelNameAloneStarts) {
    const testing_support::ShortTimeLimits short_limits; // the start's silence times out
    // Without a "VR" answer and with an empty model name, the start has nothing to go on, so it
    // waits out its shortened time limit and warns.
    rx.set_answers_vr(false);
    rx.set_model_name(QString());
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        dialogs.expect_message(
            QStringLiteral("Warning, no communication, verify cables and baudrate settings."));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // The start button comes back once the warning is given, and the port is closed again.
        EXPECT_TRUE(testing_support::wait_for([&] { return w->Command3->isEnabled(); }, 20000));
        EXPECT_FALSE(w->SComm1->PortOpen());
        EXPECT_FALSE(rx.commands().contains(QStringLiteral("MW00")));

        // With a model name but still no "VR" answer the start now goes ahead, as the first "MW00"
        // on the wire shows; "Stop" then ends that read.
        rx.set_model_name(QStringLiteral("AOR AR-DV3"));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        EXPECT_TRUE(testing_support::wait_for(
            [&] { return rx.commands().contains(QStringLiteral("MW00")); }, 20000));
        QTest::mouseClick(w->command2, Qt::LeftButton);
        EXPECT_TRUE(testing_support::wait_for([&] { return !w->running(); }, 20000));
    });
    dialogs.verify();
    // The "AR-DV3" model name gives sub model 1; the read tests show that the default model gives
    // 0.
    EXPECT_EQ(g_sub_model, 1);
}

// F5 and F6 on a port whose device file is gone: the start ends at once with
// the system's reason, in the words the table windows use, before anything
// is sent; neither the cables nor the baud rate are blamed.
TEST_F(TransferTest, APortThatWillNotOpenEndsTheStartWithItsReason) {
    constexpr int kGone = 72;
    // The device path points at a file that does not exist in the test home, which is where the
    // "No such file or directory" reason in the box comes from.
    platform::set_port_device(kGone, testing_support::test_home() + QStringLiteral("/ttyGone"));
    // The window opens on the stored choice, usb/com72.
    basRegistry::save_setting(QStringLiteral("vccom"), QString::number(kGone - 1),
                              QStringLiteral("vc"));
    const QString box = QStringLiteral(
        "The receiver's port usb/com72 could not be opened (No such file or directory).\nNothing "
        "was sent. Check that the receiver is connected and switched on, and that usb/com72 is "
        "its port.");
    const struct {
        const char* caption;
        Qt::Key key;
    } cases[] = {{"Download from Scanner", Qt::Key_F5}, {"Upload To Scanner", Qt::Key_F6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // With an unmodified document F5 asks no save question before the window opens; the cancel
        // test below shows that question for a modified one.
        g_doc_modified = 0;
        EndedStatus status;
        bool port_open = true;
        // Each of these starts opposite to the expected value, so the checks below pass only if
        // the handler really set them.
        bool can_start_again = false;
        dialogs.expect_modal(QString::fromLatin1(c.caption), [&](QWidget* w) {
            drive(w, Choice{}, [](frm_com_aor* win) { return !win->running(); });
            // Label and tooltip are read before the window is closed.
            status = {window->Label2->text(), window->Label2->toolTip()};
            port_open = window->SComm1->PortOpen();
            can_start_again = window->Command3->isEnabled();
            window->close();
            return 0;
        });
        dialogs.expect_message(box);
        press(c.key);
        dialogs.verify();
        // The status line holds the box's text on one line: each line break becomes a space.
        EXPECT_EQ(status.text, QString(box).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        EXPECT_FALSE(port_open);
        EXPECT_TRUE(can_start_again);
        if (c.key == Qt::Key_F5) {
            // The read ended before anything was sent, so the document is not marked as changed.
            EXPECT_EQ(g_doc_modified, 0);
        }
    }
    EXPECT_TRUE(rx.commands().isEmpty());
    // The device mapping is cleared so that port 72 does not point at the missing file in later
    // tests.
    platform::set_port_device(kGone, QString());
}

TEST_F(TransferTest, TransfersRefuseWhileTheControlPanelIsOpen) {
    // The flag is cleared again before verify, so a failed expectation cannot leave it set for
    // later tests. Read and write name the panel differently in their messages.
    g_vc_panel_open = 1;
    dialogs.expect_message(QStringLiteral("Error, virtual control/scope is still running."));
    press(Qt::Key_F5);
    dialogs.expect_message(QStringLiteral("Error, virtual control is still running."));
    press(Qt::Key_F6);
    g_vc_panel_open = 0;
    dialogs.verify();
    EXPECT_TRUE(rx.commands().isEmpty());
}

TEST_F(TransferTest, CancelAtNewsQuestionOpensNothing) {
    bank(0)->setTextMatrix(1, 1, QStringLiteral("145.5"));
    g_doc_modified = 1;
    // Cancel at the question leaves the grid and the modified flag as they were, and no transfer
    // window opens.
    dialogs.expect_message(QString(), platform::kAnswerCancel);
    press(Qt::Key_F5);
    dialogs.verify();
    EXPECT_EQ(bank(0)->TextMatrix(1, 1), QStringLiteral("145.5"));
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(TransferTest, PortChoiceAndBoxesPersist) {
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("usb/com%1").arg(kPort));
        EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("115200 Bd"));
        EXPECT_EQ(w->Label8->text(), QStringLiteral("Receiver must be set to 115200 Baudrate"));
        // Index 6 of the port list is stored as "6" and comes back as usb/com7 on reopening; index
        // 3 of the baud list is "57600 Bd".
        w->Combo1->setCurrentIndex(6);
        w->Combo2->setCurrentIndex(3);
        w->Check3[2]->setChecked(false);
        w->Check1[5]->setChecked(false);
    });
    dialogs.verify();
    // These settings are checked after the window has closed, so they were written by the window
    // itself.
    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("vccom"), QStringLiteral("1x"),
                                       QStringLiteral("vc")),
              QStringLiteral("6"));
    EXPECT_EQ(
        basRegistry::get_setting(QStringLiteral("baudrate"), QString(), QStringLiteral("com")),
        QStringLiteral("57600 Bd"));
    EXPECT_EQ(
        basRegistry::get_setting(QStringLiteral("optionsel2"), QString(), QStringLiteral("com")),
        QStringLiteral("0"));
    EXPECT_EQ(
        basRegistry::get_setting(QStringLiteral("banksel5"), QString(), QStringLiteral("com")),
        QStringLiteral("0"));
    g_doc_modified = 0; // the read marked the cleared data
    // The second window must show all four choices read back from the settings.
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("usb/com7"));
        EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("57600 Bd"));
        EXPECT_FALSE(w->Check3[2]->isChecked());
        EXPECT_FALSE(w->Check1[5]->isChecked());
    });
    dialogs.verify();
}

TEST_F(TransferTest, DeviceManagerListsThePorts) {
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        dialogs.expect_message(QStringLiteral("usb/com%1: %2").arg(kPort).arg(rx.device_path()));
        // The device-manager button lists each port with its device path in one message.
        QTest::mouseClick(w->SonicClick1, Qt::LeftButton);
    });
    dialogs.verify();
}

TEST_F(TransferTest, DebugBoxCommandsFrameAndStopWithNothingRunning) {
    const QString debug = g_data_folder + QStringLiteral("/debug");
    // The folder is removed first, so finding it afterwards proves that ticking the box made it.
    QDir(debug).removeRecursively();
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        EXPECT_FALSE(w->Check2->isVisible());
        // The frame "Commands:" shows the "debug" box (no device manager).
        QTest::mouseDClick(w->frame_commands, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        EXPECT_TRUE(w->Check2->isVisible());
        // Ticking it makes the folder of the trace files.
        QTest::mouseClick(w->Check2, Qt::LeftButton);
        EXPECT_TRUE(w->Check2->isChecked());
        EXPECT_TRUE(QDir(debug).exists());
        // "Stop" before any transfer: no port is opened, nothing is sent.
        QTest::mouseClick(w->command2, Qt::LeftButton);
        EXPECT_FALSE(w->SComm1->PortOpen());
        // "Stop" with no transfer running does not go into the ending sequence; the status stays
        // "None.".
        EXPECT_FALSE(w->ending());
        EXPECT_EQ(w->Label2->text(), QStringLiteral("None."));
    });
    dialogs.verify();
    EXPECT_TRUE(rx.commands().isEmpty());
}

TEST_F(TransferTest, StoredLinkValuesAreKeptWithinTheirRanges) {
    struct Case {
        const char* stored[3]; // "comport", "delay1", "stopbit"
        const char* kept[3];
    };
    const Case cases[] = {
        {{"0", "5", "1"}, {"1", "15", "1"}},
        {{"42", "5000", "2"}, {"42", "1000", "2"}},
        {{"150", "300", "2"}, {"1", "300", "2"}},
    };
    const QString names[3] = {QStringLiteral("comport"), QStringLiteral("delay1"),
                              QStringLiteral("stopbit")};
    const QString com = QStringLiteral("com");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored[0]);
        for (int i = 0; i < 3; ++i)
            basRegistry::save_setting(names[i], QString::fromLatin1(c.stored[i]), com);
        // Only opening and closing the window is needed for it to write the kept values back.
        with_read_window(this, dialogs, form.get(), [](frm_com_aor*) {});
        dialogs.verify();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(basRegistry::get_setting(names[i], QString(), com),
                      QString::fromLatin1(c.kept[i]))
                << names[i].toStdString();
    }
}

TEST_F(TransferTest, PortListShowsWholeEntriesAndNoPortChosenIsSaid) {
    with_read_window(this, dialogs, form.get(), [&](frm_com_aor* w) {
        // The longest entry, chosen with the keyboard, fits the list's field.
        w->Combo1->setFocus();
        // End picks the last entry, which is the longest name, usb/com99.
        QTest::keyClick(w->Combo1, Qt::Key_End);
        EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("usb/com99"));
        QStyleOptionComboBox option;
        option.initFrom(w->Combo1);
        option.currentText = w->Combo1->currentText();
        const QRect field = w->Combo1->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w->Combo1);
        // The edit field must be at least as wide as the text drawn in the list's own font.
        EXPECT_GE(field.width(), w->Combo1->fontMetrics().horizontalAdvance(option.currentText));

        // After RESCAN PORTS "select" names no port: the clock button says
        // so instead of opening a port 0.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("select"));
        dialogs.expect_message(QStringLiteral("Select com/usb port."));
        // The clock button refuses in the same way as the start button, and the status line names
        // the cause.
        QTest::mouseClick(w->Command14, Qt::LeftButton);
        EXPECT_EQ(w->Label2->text(), QStringLiteral("No port chosen."));
        EXPECT_FALSE(w->SComm1->PortOpen());
        EXPECT_FALSE(w->running());
    });
    dialogs.verify();
    // Neither the rescan nor the refused clock button sent anything.
    EXPECT_TRUE(rx.commands().isEmpty());
}

// How the receiver-table windows end a command that goes wrong: a write that
// nothing answers, a port that goes away. The user is told in a box that
// names the command and the port, nothing more is sent, the port is closed
// and the wait pointer is gone.

#include "receiver/frm_audio.h"
#include "receiver/frm_gssi_editor.h"
#include "receiver/frm_link.h"
#include "receiver/frm_offset.h"
#include "receiver/frm_pass.h"
#include "receiver/frm_pri.h"
#include "receiver/frm_sdcard.h"
#include "support/event_wait.h"

#include "support/model101.h"
#include "table_window_fixture.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {

struct FailingCommand {
    const char* what;
    std::function<TableWindow*()> make;
    // Clicks the window's button (answering any question it asks first).
    std::function<void(TableWindow*, ScriptedDialogs&)> press;
    QString fault_prefix; // the command the receiver fails on
    QString message;      // a part of the box's text
    QStringList wire;     // everything sent, the failing command last
    bool shows_wait_pointer = false;
};

template <typename W> std::function<TableWindow*()> make() {
    return [] { return new W; };
}

// Clicks element `index` of a window's button array.
template <typename W, typename Array>
std::function<void(TableWindow*, ScriptedDialogs&)> press(Array W::*buttons, int index) {
    return [buttons, index](TableWindow* w, ScriptedDialogs&) {
        QTest::mouseClick((static_cast<W*>(w)->*buttons)[index], Qt::LeftButton);
    };
}

} // namespace

class TableWindowFailureTest : public TableWindowTest<TableWindow> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        model101.set_up();
    }

    // Opens the case's window on a fresh simulated receiver, runs its command
    // into the fault, and checks what the user is left with.
    void run(const FailingCommand& c, const SimulatedReceiver::Fault& fault) {
        SCOPED_TRACE(c.what);
        rx.reset();
        rx = std::make_unique<SimulatedReceiver>();
        rx->bind_port(2);
        rx->set_line_gap_ms(1);
        rx->set_lf_wait_ms(0);
        window = c.make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        ASSERT_TRUE(
            testing_support::wait_for([this] { return window->Combo4->count() == 99; }, 10000));
        rx->add_fault(fault);
        {
            ScriptedDialogs dialogs;
            c.press(window, dialogs);
            dialogs.expect_message(c.message);
            if (c.shows_wait_pointer) {
                EXPECT_TRUE(testing_support::wait_for(
                    [this] { return window->cursor().shape() == Qt::WaitCursor; }, 10000));
            }
            ASSERT_TRUE(wait_idle());
            EXPECT_TRUE(testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 30000));
        }
        EXPECT_EQ(sent(), c.wire);
        EXPECT_FALSE(window->SComm1->is_open());
        EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
        close_window();
    }

    testing_support::Model101 model101;
};

// With nothing answering, each write stops at its first line and says so,
// instead of writing on into silence and ending as if it had worked.
TEST_F(TableWindowFailureTest, WritesToASilentReceiverSayTheyFailed) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    const auto no_reply_to = [](const QString& command) {
        return QStringLiteral("No reply from the receiver on usb/com2 to \"") + command +
               QLatin1Char('"');
    };
    const FailingCommand cases[] = {
        {"bank links, Write All",
         make<frm_link>(),
         press(&frm_link::Command2, 1),
         "",
         no_reply_to("VFZ"),
         {"VFZ"}},
        {"bank links, Write Group",
         make<frm_link>(),
         press(&frm_link::Command2, 5),
         "",
         no_reply_to("VFZ"),
         {"VFZ"}},
        {"offsets, Send",
         make<frm_offset>(),
         press(&frm_offset::Command3, 1),
         "",
         no_reply_to("OL01 RF0000.00000"),
         {"OL01 RF0000.00000"}},
        {"SD card, backup",
         make<frm_sdcard>(),
         press(&frm_sdcard::Command7, 4),
         "",
         no_reply_to("SD MMWSYSTEM"),
         {"SD MMWSYSTEM"}},
        {"SD card, restore",
         make<frm_sdcard>(),
         [](TableWindow* w, ScriptedDialogs& dialogs) {
             dialogs.expect_message("Restore will overwrite", platform::kAnswerYes);
             QTest::mouseClick(static_cast<frm_sdcard*>(w)->Command7[5], Qt::LeftButton);
         },
         "",
         no_reply_to("SD MMRSYSTEM"),
         {"SD MMRSYSTEM"}},
        {"priority, Write",
         make<frm_pri>(),
         press(&frm_pri::Command1, 1),
         "",
         no_reply_to("PO0"),
         {"PO0"}},
    };
    for (const FailingCommand& c : cases)
        run(c, {SimulatedReceiver::FaultKind::Silence, "", -1});
}

// A port that goes away in the middle of a command gives the window back its
// normal pointer along with the message.
TEST_F(TableWindowFailureTest, LostPortGivesBackThePointer) {
    // The loss is seen when the port reports it, which may be after the
    // window's next line went out into nothing; only a write that waits for
    // its answer knows the command for sure.
    const QString went_away = QStringLiteral("The receiver's port usb/com2 went away");
    const FailingCommand cases[] = {
        {"priority, Read",
         make<frm_pri>(),
         press(&frm_pri::Command1, 0),
         "PP",
         went_away,
         {"PO", "PP"},
         true},
        {"GSSI, Read",
         make<frm_gssi_editor>(),
         press(&frm_gssi_editor::rebent, 0),
         "TK GSA",
         went_away,
         {"TK GSA"},
         true},
        {"bank links, Write All",
         make<frm_link>(),
         press(&frm_link::Command2, 1),
         "MG1",
         went_away + QStringLiteral(" after \"MG1 DL020 FR00 BK99\""),
         {"VFZ", "MG0 DL020 FR00 BK99", "MG1 DL020 FR00 BK99"},
         true},
        {"equaliser, Send",
         make<frm_audio>(),
         press(&frm_audio::Command2, 6),
         "EP1",
         went_away,
         {"EP0 000000000", "EP1 000000000"},
         true},
    };
    for (const FailingCommand& c : cases)
        run(c, {SimulatedReceiver::FaultKind::Vanish, c.fault_prefix, 1});
}

// A write whose port will not open at the start sends nothing and says so in
// a box naming the port, as a write that fails midway does.
TEST_F(TableWindowFailureTest, WriteWhosePortWillNotOpenSaysSo) {
    rx->seed_pass_list(3, {"0446.00000"});
    const QString box =
        QStringLiteral("The receiver's port usb/com61 could not be opened (no device is set up "
                       "for it).\nNothing was sent.");
    const struct {
        const char* what;
        std::function<TableWindow*()> make;
        // Gets the window ready on the working port and gives the write's
        // button, expecting the questions asked before the port is opened.
        std::function<QWidget*(TableWindow*, ScriptedDialogs&)> ready;
    } cases[] = {
        {"pass, Delete Selected", make<frm_pass>(),
         [this](TableWindow* w, ScriptedDialogs& dialogs) -> QWidget* {
             auto* pass = static_cast<frm_pass*>(w);
             pass->Combo1->setCurrentIndex(4); // bank 03
             click(pass->Command3);
             EXPECT_TRUE(wait_idle());
             QListWidget* list = pass->List1;
             EXPECT_EQ(list->count(), 1);
             if (list->count() == 1)
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                   list->visualItemRect(list->item(0)).center());
             dialogs.expect_message("delete this pass channel", platform::kAnswerYes);
             return pass->Command1[1];
         }},
        {"priority, Write To DV1", make<frm_pri>(),
         [](TableWindow* w, ScriptedDialogs&) -> QWidget* {
             return static_cast<frm_pri*>(w)->Command1[1];
         }},
        {"GSSI, Send GSSI list to DV", make<frm_gssi_editor>(),
         [](TableWindow* w, ScriptedDialogs& dialogs) -> QWidget* {
             dialogs.expect_message("upload the GSSI LIST", platform::kAnswerYes);
             return static_cast<frm_gssi_editor*>(w)->rebent[1];
         }},
        {"SD card, Mem. Banks backup", make<frm_sdcard>(),
         [](TableWindow* w, ScriptedDialogs&) -> QWidget* {
             QPushButton* backup = static_cast<frm_sdcard*>(w)->Command7[2];
             EXPECT_EQ(backup->text(), "Mem. Banks");
             return backup;
         }},
        {"equaliser, Send to DV3", make<frm_audio>(),
         [](TableWindow* w, ScriptedDialogs&) -> QWidget* {
             return static_cast<frm_audio*>(w)->Command2[6];
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = c.make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        ASSERT_TRUE(
            testing_support::wait_for([this] { return window->Combo4->count() == 99; }, 10000));
        window->Combo4->setCurrentIndex(1); // usb/com2, the simulator (the last case kept 61)
        {
            ScriptedDialogs dialogs;
            QWidget* write = c.ready(window, dialogs);
            rx->clear_log();
            window->Combo4->setCurrentIndex(60); // usb/com61: no such device
            dialogs.expect_message(box);
            click(write);
            ASSERT_TRUE(wait_idle());
        }
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(window->windowTitle(),
                  "The receiver's port could not be opened; nothing was sent.");
        EXPECT_FALSE(window->SComm1->is_open());
        close_window();
    }
}

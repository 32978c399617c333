// Reads that go wrong, through F5 and the real transfer window: garbled
// replies asked again, a read that still misses data, a failed read's editor
// and status line.

#include "receiver/transfer_fixture.h"

#include <atomic>

using testing_support::SimulatedReceiver;
using Reply = SimulatedReceiver::Reply;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

// Printable text of no reply's form.
const QString kJunk = QStringLiteral("hello world");

int count(const QStringList& commands, const QString& command) {
    return static_cast<int>(commands.count(command));
}

} // namespace

class GarbledReadTest : public TransferTest {
protected:
    // The channel's "CN" and the search bank's "SR" come back as printable
    // junk as often as these say (then as the receiver would answer).
    std::atomic<int> cn_junk{0};
    std::atomic<int> sr03_junk{0};

    void SetUp() override {
        TransferTest::SetUp();
        rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"),
                        {{"CN", "5"}, {"CI", "1"}});
        rx.set_command(QStringLiteral("CN"), [this](const QString& cmd) -> Reply {
            if (cmd.size() > 2) return QStringLiteral("OK");
            if (cn_junk-- > 0) return kJunk;
            return QStringLiteral("CN05");
        });
        rx.set_command(QStringLiteral("SR"), [this](const QString& cmd) -> Reply {
            if (cmd == QLatin1String("SR03") && sr03_junk-- > 0) return kJunk;
            return QStringLiteral("SE") + cmd.mid(2, 2) + QStringLiteral(" --- ");
        });
    }

    Choice both() const {
        Choice choice;
        choice.search = true;
        return choice;
    }
};

TEST_F(GarbledReadTest, GarbledRepliesAreAskedAgainAndTheReadCompletes) {
    cn_junk = 2;
    sr03_junk = 1;
    read(both());
    EXPECT_EQ(bank(0)->TextMatrix(1, 1), QStringLiteral("0145.50000"));
    EXPECT_EQ(bank(0)->TextMatrix(1, gridedit::g_get_colnum(bank(0), QStringLiteral("CTCSS"))),
              QStringLiteral("74.4"));
    const QStringList commands = rx.commands();
    EXPECT_EQ(count(commands, QStringLiteral("CN")), 3);
    EXPECT_EQ(count(commands, QStringLiteral("SR03")), 2);
    EXPECT_EQ(commands.mid(commands.size() - 3), (QStringList{"VFA", "AG5", "EX"}));
}

TEST_F(GarbledReadTest, AReadThatStillMissesDataNamesWhatIsMissing) {
    cn_junk = 1000;
    sr03_junk = 1000;
    QString status;
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
        drive(w, both(), [](frm_com_aor* win) { return !win->running(); });
        status = window->Label2->text();
        window->close();
        return 0;
    });
    dialogs.expect_message(
        QStringLiteral("Error, the read is incomplete: no clear reply came for channels "
                       "(bank/channel) 0/00; search banks 03."));
    press(Qt::Key_F5);
    dialogs.verify();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Error, the read is incomplete")))
        << status.toStdString();
    // Asked once and tried again three times, then left out: no half row.
    EXPECT_EQ(count(rx.commands(), QStringLiteral("CN")), 4);
    EXPECT_EQ(count(rx.commands(), QStringLiteral("SR03")), 4);
    EXPECT_EQ(bank(0)->TextMatrix(1, 1), QString());
    // The rest was read all the same.
    EXPECT_EQ(count(rx.commands(), QStringLiteral("SR39")), 1);
}

// F5 empties the editor first; a read that brings nothing leaves it as New
// left it, and the window says what failed instead of the port it opened.
TEST_F(TransferTest, AFailedReadLeavesTheEditorUnmodified) {
    const testing_support::ShortTimeLimits short_limits; // the receiver's silence times out
    struct Case {
        const char* name;
        std::function<void(SimulatedReceiver&)> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"no answer to the start",
         [](SimulatedReceiver& r) {
             r.set_answers_vr(false);
             r.set_model_name(QString());
         },
         "Warning, no communication, verify cables and baudrate settings."},
        // The receiver answered the start: the cable and its settings are
        // fine, and the message does not send the user to them.
        {"silent from the first bank name",
         [](SimulatedReceiver& r) {
             r.add_fault({FaultKind::Mute, QStringLiteral("MW00"), 1, 0});
         },
         "Error, the receiver stopped answering (switched off, or its cable came loose)."},
        {"no reply to the first channel",
         [](SimulatedReceiver& r) {
             r.add_fault({FaultKind::Silence, QStringLiteral("MR"), -1, 0});
         },
         "Error, the receiver stopped answering (switched off, or its cable came loose)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(rx);
        QString status;
        dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
            drive(w, Choice{}, [](frm_com_aor* win) {
                return win->Command3->isEnabled() && !win->running();
            });
            status = window->Label2->text();
            window->close();
            return 0;
        });
        dialogs.expect_message(QString::fromLatin1(c.message));
        press(Qt::Key_F5);
        dialogs.verify();
        EXPECT_EQ(status, QString::fromLatin1(c.message));
        EXPECT_FALSE(status.contains(QStringLiteral("no data received")));
        EXPECT_EQ(g_doc_modified, 0);
        rx.clear_faults();
        rx.set_answers_vr(true);
        rx.set_model_name(QStringLiteral("AOR AR-DV1"));
    }
}

// A reply is printable text: one with a control character inside is noise,
// whatever code it begins with.
TEST_F(GarbledReadTest, AReplyHoldingAControlCharacterIsAskedAgain) {
    int bells = 1;
    rx.set_command(QStringLiteral("CN"), [&bells](const QString& cmd) -> Reply {
        if (cmd.size() > 2) return QStringLiteral("OK");
        if (bells-- > 0) return QStringLiteral("CN0\a5");
        return QStringLiteral("CN05");
    });
    read(Choice{});
    EXPECT_EQ(count(rx.commands(), QStringLiteral("CN")), 2);
    EXPECT_EQ(bank(0)->TextMatrix(1, 1), QStringLiteral("0145.50000"));
}

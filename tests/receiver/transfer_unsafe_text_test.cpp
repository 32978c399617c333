// Text from a data file that holds a control character never reaches the
// receiver through the transfer window: F6 with the file opened as a user
// opens it, and the write ends with a message naming the refused command.

#include "receiver/transfer_fixture.h"

#include <QFile>

class TransferUnsafeTextTest : public TransferTest {
protected:
    // Saves the document, puts `text` in place of `placeholder` in the
    // file's bytes, and opens that file through File > Open.
    void open_with(const QString& placeholder, const QByteArray& text) {
        QString file = testing_support::test_home() + QStringLiteral("/unsafe.hmf");
        ASSERT_TRUE(form->save_data_file(file, true));
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        in.close();
        ASSERT_TRUE(bytes.contains(placeholder.toLatin1()));
        bytes.replace(placeholder.toLatin1(), text);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        g_doc_modified = 0;
        testing_support::ScriptedDialogs open_dialogs;
        open_dialogs.expect_open_file(file);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Open"))));
        open_dialogs.verify();
    }
};

// The channel and search-range tags are cleaned as the file is read; a bank
// name goes to the receiver as the file holds it.
TEST_F(TransferUnsafeTextTest, AControlCharacterInABankNameEndsTheWriteBeforeItIsSent) {
    struct Case {
        QByteArray opened;   // the bank name the opened file holds
        const char* refused; // the command the message names
    } cases[] = {
        {QByteArray("Loc\x1b"
                    "MB00"),
         "MW00 TTLoc<1B>MB00"},
        {QByteArray("Loc\tMB00"), "MW00 TTLoc<09>MB00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        bank(0)->setTextMatrix(1, 1, QStringLiteral("145.5"));
        g_bank_names[0] = QStringLiteral("Qzqbank");
        form->apply_bnames();
        open_with(QStringLiteral("Qzqbank"), c.opened);
        rx.seed_channel(0, 0, QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTOld"));
        rx.clear_log();

        QString status;
        dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
            drive(w, Choice{}, [](frm_com_aor* win) { return !win->running(); });
            status = window->Label2->text();
            window->close();
            return 0;
        });
        dialogs.expect_message(QStringLiteral("Not sent to the receiver: \"") +
                               QLatin1String(c.refused) + u'"');
        press(Qt::Key_F6);
        dialogs.verify();

        // Nothing of the refused command went out, and the transfer ended as
        // a stopped one does.
        const QStringList commands = rx.commands();
        for (const QString& command : commands)
            for (const QChar ch : command)
                EXPECT_NE(ch.category(), QChar::Other_Control) << command.toStdString();
        EXPECT_EQ(commands.filter(QStringLiteral("MB00")), QStringList());
        EXPECT_EQ(commands.filter(QStringLiteral("MW00")), QStringList());
        EXPECT_EQ(commands.mid(commands.size() - 3), (QStringList{"VFA", "AG5", "EX"}));
        EXPECT_EQ(rx.channel(0, 0).fields,
                  QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTOld"));
        EXPECT_TRUE(status.startsWith(QStringLiteral("Not sent to the receiver: \"") +
                                      QLatin1String(c.refused)))
            << status.toStdString();
    }
}

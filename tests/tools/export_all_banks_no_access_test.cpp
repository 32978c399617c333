// Exporting all banks over a file the program may not write: the user is told
// once, not once a bank, and the file stays as it was.

#include "tools_fixture.h"

#include "tools/frm_exportcsv.h"

#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

using testing_support::ScriptedDialogs;

TEST_F(ToolsTest, ExportAllBanksOverAFileInUseSaysNoAccessOnce) {
    put(0, 1, "145.5000", "TOWER");
    put(39, 2, "0446.00625", "PMR");
    // A running program's file cannot be written, whoever asks.
    const QString busy = path("busy.csv");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), busy));
    QFile::setPermissions(busy, QFile::permissions(busy) | QFileDevice::ExeOwner);
    const QByteArray before = file_bytes(busy);
    QProcess running;
    running.start(busy, {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());

    {
        ScriptedDialogs dialogs;
        dialogs.expect_modal(QStringLiteral("Export To Csv:"), [&](QWidget* w) {
            auto* window = qobject_cast<frm_exportcsv*>(w);
            EXPECT_NE(window, nullptr);
            if (!window) return 0;
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            click(window->B[1]); // all banks
            QTest::mouseClick(window->Command1, Qt::LeftButton);
            return 0;
        });
        dialogs.expect_save_file(busy).expect_message(
            QStringLiteral("No access to file or file open by other software."));
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Export CSV"))));
        dialogs.verify();
        EXPECT_EQ(dialogs.asked().size(), 3u) << "the window, the file name and one message";
    }
    running.kill();
    running.waitForFinished();
    EXPECT_EQ(file_bytes(busy), before);
}

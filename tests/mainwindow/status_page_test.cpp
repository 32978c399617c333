// The status page: the parser on sample pages, the version comparison, the
// fetch from a loopback host (answers, silence, no host), and the Help menu.

#include "editor_fixture.h"

#include "core/bas_registry.h"
#include "mainwindow/status_page.h"
#include "platform/http_client.h"
#include "platform/special_folders.h"
#include "platform/timer.h"
#include "support/time_limits.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTimer>

namespace {

using testing_support::ScriptedDialogs;
using testing_support::ShellRecorder;

// A loopback HTTP host: answers every GET with `page` (or keeps silent) and
// records the paths asked for.
class StatusHost : public QObject {
public:
    StatusHost() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

    QByteArray page;
    bool silent = false;
    // Announce this length instead of the page's (-1: the page's; -2: none).
    qint64 announced = -1;
    // Keep the connection open after the page, as a host that goes on
    // sending would.
    bool hold_open = false;
    QStringList asked;

private:
    void serve(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        asked << QString::fromLatin1(request.split(' ').value(1));
        if (silent) return;
        QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n";
        if (announced != -2)
            head +=
                "Content-Length: " + QByteArray::number(announced >= 0 ? announced : page.size()) +
                "\r\n";
        socket->write(head + "\r\n" + page);
        if (!hold_open) socket->disconnectFromHost();
    }
    QTcpServer server_;
};

} // namespace

TEST(StatusPageParser, SamplePages) {
    const QString ours = QStringLiteral("1.08.005");
    struct Case {
        const char* name;
        const char* page;
        const char* us;
        const char* eu;
        double check;  // -1: not on the page
        double update; // -1: not on the page
        bool latest_entry;
        bool newer;
    } cases[] = {
        {"current", "LATESTVERSION=1.08.005\r\n", nullptr, nullptr, -1, -1, true, false},
        {"same version written short", "LATESTVERSION=1.8.5", nullptr, nullptr, -1, -1, true,
         false},
        {"newer build", "LATESTVERSION=1.08.006", nullptr, nullptr, -1, -1, true, true},
        {"newer minor, more digits", "LATESTVERSION=1.10.000", nullptr, nullptr, -1, -1, true,
         true},
        {"older", "LATESTVERSION=1.07.999", nullptr, nullptr, -1, -1, true, false},
        {"unreadable version", "LATESTVERSION=soon", nullptr, nullptr, -1, -1, true, false},
        {"firmware and counters",
         "x FIRMWARE_US=1.2.3.4567890123 FIRMWARE_EU=v2 LAST\nVERSION_CHECK1=00042ab "
         "LAST_UPDATE=:123456",
         "1.2.3.45678", "v2 LAST\nVER", 42, 123, false, false},
        {"empty", "", nullptr, nullptr, -1, -1, false, false},
        {"case counts", "latestversion=9.99.999 firmware_us=1", nullptr, nullptr, -1, -1, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const status_page::PageInfo info = status_page::parse(QLatin1String(c.page), ours);
        EXPECT_EQ(info.firmware_us.value_or("-"), c.us ? QLatin1String(c.us) : QLatin1String("-"));
        EXPECT_EQ(info.firmware_eu.value_or("-"), c.eu ? QLatin1String(c.eu) : QLatin1String("-"));
        EXPECT_EQ(info.version_check.value_or(-1), c.check);
        EXPECT_EQ(info.last_update.value_or(-1), c.update);
        EXPECT_EQ(info.has_latest_version, c.latest_entry);
        EXPECT_EQ(info.newer_available, c.newer);
    }
}

TEST(StatusPageParser, VersionsAndAddresses) {
    EXPECT_EQ(status_page::compare_versions("1.9.0", "1.10.0"), -1); // numbers, not text
    EXPECT_EQ(status_page::compare_versions("2", "1.99.999"), 1);
    EXPECT_EQ(status_page::compare_versions("1.08.005", "1.8.5"), 0);
    EXPECT_EQ(status_page::compare_versions("x", "1.0"), std::nullopt);
    const QString saved = g_version_text;
    g_version_text = QStringLiteral("1.8 build 005");
    EXPECT_EQ(status_page::running_version(), QStringLiteral("1.08.005"));
    g_version_text = saved;
    EXPECT_EQ(status_page::status_page_path(101), QStringLiteral("/status/velk101.html"));
    EXPECT_EQ(status_page::download_page_path(101), QStringLiteral("/download_101.html"));
}

class StatusCheck : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        g_version_text = QStringLiteral("1.8 build 005");
        factor_ = platform::clock_factor();
    }
    void TearDown() override {
        platform::set_clock_factor(factor_);
        EditorTest::TearDown();
    }
    void use_host(const QString& host) {
        basRegistry::save_setting(QLatin1String(status_page::kHostSetting), host, QString());
    }
    double factor_ = 1.0;
};

TEST_F(StatusCheck, WithoutAHostNothingIsFetched) {
    StatusHost host;
    host.page = "LATESTVERSION=9.00.000";
    EXPECT_TRUE(status_page::maker_host().isEmpty());
    form->Timer2->setEnabled(true);
    form->Timer2_Timer();
    EXPECT_FALSE(form->Timer2->Enabled());
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_TRUE(form->rt1->toPlainText().isEmpty());
}

// Help > Check for Updates without a host says so; the automatic check at
// start-up (above) stays silent.
TEST_F(StatusCheck, AskedCheckWithoutAHostSaysSo) {
    StatusHost host;
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("no update address is set (setting \"web_host\")"));
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("Help > Check for Updates"))));
    ASSERT_TRUE(form->Timer2->Enabled());
    form->Timer2->on_timer();
    dialogs.verify();
    EXPECT_TRUE(host.asked.isEmpty());
}

// Help > Open Software Manual with no manual in the program's folder says so.
TEST_F(StatusCheck, MissingManualSaysSo) {
    ASSERT_FALSE(QFile::exists(platform::program_folder() + QStringLiteral("/velkdv1.pdf")));
    ShellRecorder shell;
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("The software manual is not installed: "));
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("Help > Open Software Manual"))));
    dialogs.verify();
    EXPECT_TRUE(dialogs.asked().at(0).prompt.endsWith(QStringLiteral("velkdv1.pdf")));
    EXPECT_TRUE(shell.requests().empty()); // nothing there to hand on
}

TEST_F(StatusCheck, CurrentVersionBeepsAndConfirmsOnlyWhenAsked) {
    StatusHost host;
    use_host(host.url() + QStringLiteral("/"));
    host.page = "FIRMWARE_US=1.12.000.00X FIRMWARE_EU=1.11\r\nVERSION_CHECK1=7 LAST_UPDATE=:15\r\n"
                "LATESTVERSION=1.08.005\r\n";
    form->Timer2_Timer(); // the automatic check: a beep only
    EXPECT_EQ(host.asked, QStringList{"/status/velk101.html"});
    EXPECT_EQ(platform::beep_count(), 1);
    EXPECT_EQ(form->txt_firmware[0]->text(), QStringLiteral("1.12.000.00"));
    EXPECT_EQ(form->txt_firmware[1]->text(), QStringLiteral("1.11\nVERSIO"));
    EXPECT_EQ(form->lbl_general[13]->text(), QStringLiteral("7"));
    EXPECT_EQ(form->lbl_general[14]->text(), QStringLiteral("15"));

    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("You are running the latest release."));
    form->help_command(QStringLiteral("Check for Updates"));
    EXPECT_EQ(form->m_user_update_check, 1);
    EXPECT_TRUE(form->Timer2->Enabled());
    form->Timer2->on_timer();
    EXPECT_EQ(platform::beep_count(), 2);
}

TEST_F(StatusCheck, NewerVersionOffersTheDownloadPage) {
    StatusHost host;
    use_host(host.url());
    host.page = "LATESTVERSION=1.09.000";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("A new version is now available!"),
                               platform::kAnswerCancel);
        form->Timer2_Timer();
    }
    form->show();
    ShellRecorder shell;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("A new version is now available!"), platform::kAnswerOk);
        form->Timer2_Timer();
    }
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].target, host.url() + QStringLiteral("/download_101.html"));
    EXPECT_FALSE(form->isVisible()); // closed through the normal shutdown
    EXPECT_EQ(g_closing, 1);
    EXPECT_EQ(backups_written().size(), 1); // the exit backup

    // Closing the main window asked the application to end; the test
    // program carries on, so that request is served and forgotten here.
    QObject scope;
    QTimer::singleShot(0, &scope, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

TEST_F(StatusCheck, SilentHostTimesOutWithoutFreezingTheWindow) {
    StatusHost host;
    host.silent = true;
    use_host(host.url());
    // The 15 s wait lasts 1.5 s: long enough for the request to reach the
    // host on a loaded machine.
    platform::set_clock_factor(0.1);
    const testing_support::ShortTimeLimits short_limits;
    bool window_answered = false;
    QObject call_owner; // the call dies with the test if it never ran
    QTimer::singleShot(10, &call_owner, [&] { window_answered = true; });
    form->Timer2_Timer();
    EXPECT_TRUE(window_answered); // events ran while the page was awaited
    EXPECT_EQ(host.asked.size(), 1);
    EXPECT_TRUE(form->rt1->toPlainText().isEmpty());
}

TEST_F(StatusCheck, HelpMenu) {
    g_has_mode_p25 = true;
    g_receiver_name = QStringLiteral("AOR AR-DV1/3");
    {
        ScriptedDialogs dialogs;
        dialogs
            .expect_message(QStringLiteral("grid editor:\r\n 0 = Off\r 1 = On\r F = Off\r N = On\r"
                                           "\r\n C = CTCSS\r D = DCS\r P = P25\r\r\n A = AM\r"
                                           " F = FM\r P = P25\r\r\n"))
            .expect_message(QStringLiteral("Velk DV1 AOR AR-DV1/3"))
            .expect_message(QStringLiteral("Menu item not defined"));
        ASSERT_TRUE(
            form->click_menu(form->menu_entry(QStringLiteral("Help > Shortcuts Overview"))));
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("Help > About"))));
        form->help_command(QStringLiteral("Odd"));
        EXPECT_TRUE(dialogs.asked()[1].prompt.endsWith(QStringLiteral("1.8 build 005")));
    }

    // AutoCheck: unticking arms nothing, ticking arms the check.
    QAction* autocheck = form->menu_entry(QStringLiteral("Help > AutoCheck for Updates"));
    autocheck->setChecked(true);
    ASSERT_TRUE(form->click_menu(autocheck));
    EXPECT_FALSE(autocheck->isChecked());
    EXPECT_FALSE(form->Timer2->Enabled());
    EXPECT_EQ(form->m_user_update_check, 0);
    ASSERT_TRUE(form->click_menu(autocheck));
    EXPECT_TRUE(autocheck->isChecked());
    EXPECT_TRUE(form->Timer2->Enabled());
    EXPECT_EQ(form->m_user_update_check, 1);
    form->Timer2->setEnabled(false);

    // The driver folder is not there: the user is told which folder is
    // missing, and nothing is handed to the file manager.
    ShellRecorder shell;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Folder not found: "));
        form->help_command(QStringLiteral("Open Drivers Folder"));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_TRUE(
            dialogs.asked()[0].prompt.endsWith(QStringLiteral("/Tarvik/VelkDV1/USB driver")));
    }
    EXPECT_TRUE(shell.requests().empty());
    g_has_mode_p25 = false;
}

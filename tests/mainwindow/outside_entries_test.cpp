// The entries that hand something to the desktop, clicked through the menus
// of the started window: Tools > Open Calculator and Open NotePad, Help > Open Drivers Folder and
// Facebook, Internet > Marine and Rail Frequencies. Each one that cannot be done says what is
// missing in a box naming the program, folder or address; each one that can is handed to the
// desktop with nothing said.

#include "menu_clicks.h"
#include "started_window_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "core/specialfolders.h"
#include "mainwindow/main_state.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QTest>

namespace {

using testing_support::ScriptedDialogs;
using testing_support::ShellRecorder;
using Kind = platform::ShellRequest::Kind;

class OutsideEntries : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        start_shown();
    }

    // Clicks the entry through the menus with the desktop answering
    // `handled`: the user is told exactly `told` ("" for nothing), and what
    // reached the desktop is returned.
    std::vector<platform::ShellRequest> click(const char* path, bool handled, const QString& told) {
        QAction* entry = form->menu_entry(QString::fromLatin1(path));
        EXPECT_NE(entry, nullptr) << path;
        if (!entry) return {};
        ShellRecorder shell(handled);
        ScriptedDialogs dialogs;
        if (!told.isEmpty()) dialogs.expect_message(told);
        EXPECT_TRUE(testing_support::click_through_menus(*form, entry)) << path;
        if (!told.isEmpty() && !dialogs.asked().empty()) {
            EXPECT_EQ(dialogs.asked().front().prompt, told);
        }
        return shell.requests();
    }
};

} // namespace

TEST_F(OutsideEntries, AProgramThatIsNotThereIsNamed) {
    struct Case {
        const char* entry;
        const char* setting; // section "tools"
    } const cases[] = {{"Tools > Open Calculator", "calculator"},
                       {"Tools > Open NotePad", "notepad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        basRegistry::save_setting(QLatin1String(c.setting), QStringLiteral("no-such-program-xq"),
                                  QStringLiteral("tools"));
        EXPECT_TRUE(
            click(c.entry, true, QStringLiteral("Program not found: no-such-program-xq")).empty());

        // A program that is there starts, as a program with no arguments.
        basRegistry::save_setting(QLatin1String(c.setting), QStringLiteral("/bin/true"),
                                  QStringLiteral("tools"));
        const auto requests = click(c.entry, true, QString());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, Kind::StartProgram);
        EXPECT_EQ(requests[0].target, QStringLiteral("/bin/true"));
        EXPECT_TRUE(requests[0].arguments.isEmpty());
        // One that will not start is named too.
        click(c.entry, false, QStringLiteral("Could not start the program /bin/true"));
    }
}

TEST_F(OutsideEntries, AFolderThatIsNotThereIsNamed) {
    const QString drivers = specialfolders::get_special_folder(specialfolders::kProgramFiles) +
                            QStringLiteral("/Tarvik/VelkDV1/USB driver");
    ASSERT_FALSE(QFileInfo::exists(drivers));
    EXPECT_TRUE(
        click("Help > Open Drivers Folder", true, QStringLiteral("Folder not found: ") + drivers)
            .empty());
}

TEST_F(OutsideEntries, AnAddressThatIsMissingOrWillNotOpenIsNamed) {
    // No address of the maker's page is set.
    EXPECT_TRUE(click("Help > Facebook", true,
                      QStringLiteral("No web address is set for the Facebook page."))
                    .empty());
    basRegistry::save_setting(QStringLiteral("social_page"),
                              QStringLiteral("https://example.org/velk"), QString());
    const auto requests = click("Help > Facebook", true, QString());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, Kind::OpenUrl);
    EXPECT_EQ(requests[0].target, QStringLiteral("https://example.org/velk"));
    click("Help > Facebook", false,
          QStringLiteral("Could not open the web page https://example.org/velk"));

    // The directory service's pages, on the host set (its default first).
    struct Case {
        const char* entry;
        const char* page;
    } const cases[] = {{"Internet > Marine Frequencies", "/db/aid/7748"},
                       {"Internet > Rail Frequencies", "/db/aid/7747"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        basRegistry::save_setting(QStringLiteral("directory_web_host"),
                                  QStringLiteral("https://dir.example.org/"),
                                  QStringLiteral("general"));
        const QString address = QStringLiteral("https://dir.example.org") + QLatin1String(c.page);
        const auto requests = click(c.entry, true, QString());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, Kind::OpenUrl);
        EXPECT_EQ(requests[0].target, address);
        click(c.entry, false, QStringLiteral("Could not open the web page ") + address);
        basRegistry::save_setting(QStringLiteral("directory_web_host"), QString(),
                                  QStringLiteral("general"));
        EXPECT_TRUE(
            click(c.entry, true,
                  QStringLiteral("No web address is set for the directory service's web site."))
                .empty());
    }
}

// Settings > "Database Address": the address of the directory service, and
// for a plain http address the user's leave to send the credentials there,
// asked with No as the default and kept for that address alone.

#include "directory_import/import_fixture.h"

#include <QAction>

using testing_support::ScriptedDialogs;

TEST_F(ImportWindowTest, DatabaseAddressAsksOnlyForPlainHttpAndRemembersTheAnswerPerAddress) {
    const QString plain = server->base_address();
    const QString other_plain = QStringLiteral("http://127.0.0.1:1/soap2/");
    const QString secure = QStringLiteral("https://directory.test/soap2/");
    radioref::set_plain_http_allowed(plain, false);
    ScriptedDialogs dialogs;
    open_window();

    struct Case {
        const char* what;
        QString typed;         // "" cancels the box
        bool asked;            // the plain-http question comes
        int answer;            // its answer
        QString address_after; // the stored address afterwards
        bool plain_allowed;    // credentials may go to `plain`
        bool other_allowed;    // ... and to `other_plain`
    };
    const Case cases[] = {
        {"https: no question", secure, false, 0, secure, false, false},
        {"http, answered No", plain, true, platform::kAnswerNo, plain, false, false},
        {"http, answered Yes", plain, true, platform::kAnswerYes, plain, true, false},
        {"cancelled box: nothing changes", QString(), false, 0, plain, true, false},
        {"another http address, No", other_plain, true, platform::kAnswerNo, other_plain, true, false},
        {"back to https", secure, false, 0, secure, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.typed.isEmpty())
            dialogs.expect_input_cancel("Directory service address");
        else
            dialogs.expect_input("Directory service address", c.typed);
        if (c.asked) dialogs.expect_message("plain http", c.answer);
        const size_t before = dialogs.asked().size();
        window->DBaseAddrMenuItem->trigger();
        dialogs.verify();
        ASSERT_EQ(dialogs.asked().size(), before + (c.asked ? 2u : 1u));
        if (c.asked) {
            const platform::DialogQuestion& question = dialogs.asked().back();
            EXPECT_TRUE(question.prompt.contains(c.typed));
            EXPECT_EQ(question.style & (platform::kMsgYesNo | platform::kMsgDefaultButton2),
                      platform::kMsgYesNo | platform::kMsgDefaultButton2);
        }
        EXPECT_EQ(radioref::service_base_address(), c.address_after);
        EXPECT_EQ(g_dbase_endpoint.base_address, c.address_after);
        EXPECT_EQ(radioref::plain_http_allowed(plain), c.plain_allowed);
        EXPECT_EQ(radioref::plain_http_allowed(other_plain), c.other_allowed);
    }
}

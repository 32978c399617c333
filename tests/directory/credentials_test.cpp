// Where the user's directory credentials may go: never to another host by a
// redirect, over plain http only to an address the user allowed, and into a
// settings store that only the user can read.

#include "core/bas_registry.h"
#include "directory/directory_operations.h"
#include "directory_fixture.h"
#include "platform/registry.h"

#include <QFileInfo>

#include <sys/stat.h>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

// The description's fetch (GET with the Basic authorization) and a call (the
// SOAP body with the password, sent again as it stands on a 307) against a
// server that redirects to another origin: the other host hears nothing.
TEST_F(DirectoryFixture, ARedirectToAnotherHostGetsNoCredentials) {
    FakeDirectoryServer elsewhere;
    struct Case {
        const char* what;
        int status;
        bool describe; // the description's fetch, else a call
    };
    const Case cases[] = {{"description, 302", 302, true},
                          {"description, 307", 307, true},
                          {"call, 307", 307, false},
                          {"call, 308", 308, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->redirect_to(QString());
        elsewhere.clear_requests();
        if (c.describe) {
            server->redirect_to(elsewhere.host(), c.status);
            ScriptedDialogs dialogs;
            dialogs.expect_message("Redirect to another host refused")
                .expect_message("Error, can't load WSDL site");
            EXPECT_FALSE(ModRRSoap::INITSOAP());
        } else {
            connect_client();
            server->redirect_to(elsewhere.host(), c.status);
            EXPECT_FALSE(ModSOAP::getUserData());
        }
        EXPECT_EQ(server->requests().empty(), false);
        EXPECT_TRUE(elsewhere.requests().empty());
    }
}

// The user's leave to send credentials over plain http holds for the address
// it was given for, not for another one.
TEST_F(DirectoryFixture, PlainHttpIsAllowedPerAddress) {
    const QString other = QStringLiteral("http://127.0.0.1:1/soap2/");
    EXPECT_TRUE(radioref::plain_http_allowed(server->base_address()));
    EXPECT_FALSE(radioref::plain_http_allowed(other));
    EXPECT_FALSE(radioref::plain_http_allowed(QStringLiteral("https://127.0.0.1/soap2/")));
    radioref::set_plain_http_allowed(other, true);
    radioref::set_plain_http_allowed(server->base_address(), false);
    EXPECT_FALSE(radioref::plain_http_allowed(server->base_address()));
    EXPECT_TRUE(radioref::plain_http_allowed(other));
    // The refused address sends nothing.
    ScriptedDialogs dialogs;
    dialogs.expect_message("not an https address");
    EXPECT_FALSE(ModRRSoap::INITSOAP());
    EXPECT_TRUE(server->requests().empty());
}

TEST(SettingsStoreFile, OnlyTheUserCanReadTheStoreOrItsFolder) {
    radioref::set_password(QStringLiteral("s3cret"));
    const QString store = platform::registry_file();
    const auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(store), 0600);
    EXPECT_EQ(mode(QFileInfo(store).absolutePath()), 0700);
    radioref::set_password(QString());
}

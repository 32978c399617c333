#pragma once
// A directory client pointed at the fake directory server, with the
// plain-http setting on (the fake speaks http), credentials set and the data
// folder in the test's home. Each test has a home of its own, so the choices
// a window stores when it closes never reach the next test. Dialogs are
// scripted per test.

#include "directory/call_cycle.h"
#include "directory/directory_account.h"
#include "directory/directory_settings.h"
#include "directory/rr_client.h"
#include "mainwindow/fresh_home_fixture.h"
#include "platform/timer.h"
#include "support/fake_directory_server.h"
#include "support/scripted_dialogs.h"
#include "support/test_app.h"
#include "support/time_limits.h"

#include <QDir>
#include <gtest/gtest.h>

#include <memory>

class DirectoryFixture : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        server = std::make_unique<testing_support::FakeDirectoryServer>();
        radioref::set_plain_http_allowed(server->base_address(), true);
        g_dbase_endpoint = DBaseEndpoint();
        g_dbase_endpoint.base_address = server->base_address();
        g_service_user = QStringLiteral("tester");
        g_service_password = QStringLiteral("s3cret");
        g_rr_data_folder = testing_support::test_home() + QStringLiteral("/rrdata");
        QDir(g_rr_data_folder).removeRecursively();
    }
    void TearDown() override {
        platform::set_clock_factor(1.0);
        radioref::set_setting(QStringLiteral("rr_allow_http"), QString());
        server.reset();
        FreshHomeTest::TearDown();
    }
    // Starts the client against the fake; no dialog expected.
    void connect_client() { ASSERT_TRUE(ModRRSoap::INITSOAP()); }

    std::unique_ptr<testing_support::FakeDirectoryServer> server;
};

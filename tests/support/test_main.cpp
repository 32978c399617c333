#include "support/test_app.h"
#include "support/time_limits.h"

#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/flex_grid_lost_writes.h"
#include "platform/shell.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testing_support {
namespace {
QString g_home;
}
QString test_home() {
    return g_home;
}
} // namespace testing_support

namespace {

// A question no test asked for fails that test instead of blocking it.
platform::DialogAnswer unexpected_question(const platform::DialogQuestion& q) {
    ADD_FAILURE() << "unexpected dialog: \"" << q.prompt.toStdString() << "\" (title \""
                  << q.title.toStdString() << "\")";
    platform::DialogAnswer a;
    a.code = platform::kAnswerCancel;
    return a;
}

// Nothing is ever launched from a test unless it records the request itself.
bool unexpected_shell_request(const platform::ShellRequest& r) {
    ADD_FAILURE() << "unexpected shell request: " << r.target.toStdString();
    return false;
}

// Text written to a cell a grid does not have is lost: staging, pasting and
// importing must size the grid or skip what does not fit, and say so.
void lost_grid_write(const FlexGrid& grid, int row, int col, const QString& text) {
    ADD_FAILURE() << "grid write lost: cell (" << row << ", " << col << ") of grid \""
                  << grid.objectName().toStdString() << "\" (" << grid.Rows() << " rows, "
                  << grid.Cols() << " cols), text \"" << text.left(80).toStdString() << "\"";
}

void make_fresh_home() {
    char pattern[] = "/tmp/velk-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    const std::string home = dir;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QDir().mkpath(QString::fromStdString(home + "/run"));
    QFile::setPermissions(QString::fromStdString(home + "/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    testing_support::g_home = QString::fromStdString(home);
}

} // namespace

int main(int argc, char** argv) {
    make_fresh_home();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velk DV1"));
    QApplication::setOrganizationName(QStringLiteral("Tarvik"));
    platform::set_dialog_responder(unexpected_question);
    platform::set_shell_hook(unexpected_shell_request);
    platform::set_lost_grid_write_handler(lost_grid_write);
    // The clock factor shrinks the program's pauses; its time limits keep
    // room that a loaded machine cannot use up.
    platform::set_limit_floor_ms(testing_support::kTestLimitFloorMs);
    const int rc = RUN_ALL_TESTS();
    QDir(testing_support::test_home()).removeRecursively();
    return rc;
}

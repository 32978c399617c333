// The value bar above the grid after File > "Import Freqs from HPD file" on
// the shown main window: it shows what the import put into the current cell,
// so that a value typed there builds on the imported text.

#include "mainwindow/main_window_fixture.h"

#include "mainwindow/tool_windows.h"
#include "support/grid_points.h"
#include "support/scripted_dialogs.h"
#include "support/test_app.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

class ImportValueBar : public MainWindowTest {
protected:
    void SetUp() override {
        tools::register_tool_windows();
        MainWindowTest::SetUp();
        saved_data_folder_ = g_data_folder;
        saved_lockout_ = g_col_lockout;
        // The import writes a backup of the document first.
        g_data_folder = testing_support::test_home() + QStringLiteral("/data");
        g_col_lockout = QStringLiteral("Pass");
        QDir().mkpath(g_data_folder + QStringLiteral("/Backup"));
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        g_data_folder = saved_data_folder_;
        g_col_lockout = saved_lockout_;
        g_tool_windows = ToolWindows{};
    }
    QString saved_data_folder_, saved_lockout_;
};

} // namespace

TEST_F(ImportValueBar, TheBarShowsTheImportedTextOfTheCurrentCell) {
    const QString list = g_data_folder + QStringLiteral("/favs.hpd");
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FormatVersion\t1.00\r\nC-Group\tGroupId=1\tFire\tOn\r\n"
                "C-Freq\tCFreqId=1\tAgencyId=1\tOtherOne\tOff\t118100000\tAM\tTONE=Off\r\n");
    }
    FlexGrid* zero = bank(0);
    const int tag = gridedit::g_get_colnum(zero, QStringLiteral("Alpha Tag"));
    ASSERT_GT(tag, 0);
    // The user is on the tag cell of the first channel, still empty.
    QTest::mouseClick(zero->viewport(), Qt::LeftButton, {},
                      testing_support::grid_cell_center(*zero, 1, tag) - zero->viewport()->pos());
    QApplication::processEvents();
    ASSERT_EQ(zero->Row(), 1);
    ASSERT_EQ(zero->Col(), tag);
    ASSERT_TRUE(form->edit_text->text().isEmpty());

    {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_open_file(list);
        form->menu_entry(QStringLiteral("File > Import Freqs from HPD file"))->trigger();
    }
    QApplication::processEvents();
    ASSERT_EQ(zero->TextMatrix(1, tag), QStringLiteral("OtherOne"));
    EXPECT_EQ(form->edit_text->text(), QStringLiteral("OtherOne"));

    form->edit_text->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->edit_text, Qt::Key_End);
    QTest::keyClicks(form->edit_text, QStringLiteral("X"));
    QTest::keyClick(form->edit_text, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(zero->TextMatrix(1, tag), QStringLiteral("OtherOneX"));
    EXPECT_EQ(zero->TextMatrix(1, 1), QStringLiteral("118.10000"));
}

// The main window of model 101 as its start-up shows it, at the size a
// 1280 x 800 screen gives it, and each view a user reaches through the
// browser tree and the View menu: nothing cut off by its frame, no control
// over another, no caption (a grid's column captions included) wider than
// its control. Each view is also saved as a picture in the temporary folder
// for a look by eye.

#include "started_window_fixture.h"
#include "support/event_wait.h"

#include "core/model_state.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/tree_view.h"
#include "platform/window_placement.h"
#include "support/layout_check.h"
#include "support/qstring_printer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

class MainWindowLayout : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        start_shown();
        // What the first start leaves on a 1280 x 800 screen: the window, its
        // title bar and borders included, from a little in from the corner to
        // the screen's edges.
        const QMargins frame = platform::frame_margins(form.get());
        form->resize(1280 - form->x() - frame.left() - frame.right(),
                     800 - form->y() - frame.top() - frame.bottom());
        QApplication::processEvents();
    }

    // Clicks a node of the browser tree with the mouse.
    void click_node(const char* key) {
        QTreeWidgetItem* item = platform::find_node(form->TreeView2, QLatin1String(key));
        ASSERT_NE(item, nullptr) << key;
        form->TreeView2->scrollToItem(item);
        const QPoint at = form->TreeView2->visualItemRect(item).center();
        QTest::mouseClick(form->TreeView2->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    void choose(const char* entry) {
        QAction* action = form->menu_entry(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(form->click_menu(action)) << entry;
        QApplication::processEvents();
    }
    QString view_code() const { return form->Label2[1]->text(); }

    // The view as shown: saved as a picture, then checked.
    void look_at(const char* picture) {
        QApplication::processEvents();
        form->grab().save(QDir::temp().filePath(QStringLiteral("velk-101-main-") +
                                                QLatin1String(picture) + QStringLiteral(".png")));
        EXPECT_EQ(testing_support::layout_fault_text(form.get()), "");
    }
};

TEST_F(MainWindowLayout, EveryViewShowsEveryControlAndCaptionWhole) {
    // The bank grid the start-up shows.
    {
        SCOPED_TRACE("start-up view");
        ASSERT_EQ(view_code(), QStringLiteral("FREQ"));
        ASSERT_TRUE(form->convgrid[0]->isVisible());
        look_at("bank-0");
    }
    // Another bank, from the browser tree.
    {
        SCOPED_TRACE("tree: bank 2");
        click_node("BNK-003");
        ASSERT_EQ(view_code(), QStringLiteral("FREQ"));
        ASSERT_TRUE(form->convgrid[2]->isVisible());
        look_at("bank-2");
    }
    // The search banks, from the browser tree.
    {
        SCOPED_TRACE("tree: Search Editor");
        click_node("SRC-01");
        ASSERT_EQ(view_code(), QStringLiteral("SRC"));
        ASSERT_TRUE(form->limgrid[0]->isVisible());
        look_at("search-banks");
    }
    // A bank, then the search banks again, from the View menu.
    {
        SCOPED_TRACE("View > Banks > 5: Bank 5");
        choose("View > Banks > 5: Bank 5");
        ASSERT_EQ(view_code(), QStringLiteral("FREQ"));
        ASSERT_TRUE(form->convgrid[5]->isVisible());
        look_at("bank-5");
    }
    {
        SCOPED_TRACE("View > Banks > Search Banks");
        choose("View > Banks > Search Banks");
        ASSERT_EQ(view_code(), QStringLiteral("SRC"));
        ASSERT_TRUE(form->limgrid[0]->isVisible());
        look_at("search-banks-menu");
    }
}

} // namespace

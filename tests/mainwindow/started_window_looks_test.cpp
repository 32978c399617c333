// The started main window as a user looks at it: the bank on view right after
// View > Browser > Dark Theme, and the File menu with a long recent-file path.
// Menu entries are reached with the mouse through the menu bar.

#include "menu_clicks.h"
#include "started_window_fixture.h"
#include "support/event_wait.h"
#include "support/grid_points.h"

#include "core/model_state.h"
#include "grid/grid_state.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

using testing_support::click_through_menus;

// The grey most pixels of a picture have (its background), and its lightest
// and darkest greys (0 black .. 255 white).
struct Greys {
    int background = 0, low = 255, high = 0;
};
Greys greys_of(const QImage& image) {
    std::array<int, 256> count{};
    Greys g;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            ++count[static_cast<std::size_t>(grey)];
            g.low = std::min(g.low, grey);
            g.high = std::max(g.high, grey);
        }
    g.background = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    return g;
}

// What the screen shows of a widget: the window's picture as last painted,
// not a fresh rendering of the widget.
QImage on_screen(QWidget* widget) {
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage();
}

class StartedWindowLooks : public StartupTest {
protected:
    // Starts the window and waits until it is on the screen and active.
    void start_active() {
        start_shown();
        form->activateWindow();
        QApplication::processEvents();
    }

    // The bank grid on view.
    FlexGrid* shown_bank() const {
        for (int i = 0; i <= g_bank_grid_bound; ++i)
            if (form->convgrid[i] && form->convgrid[i]->isVisible()) return form->convgrid[i];
        return nullptr;
    }
};

} // namespace

TEST_F(StartedWindowLooks, DarkThemeTakesTheBankOnViewAtOnce) {
    start_active();
    FlexGrid* grid = shown_bank();
    ASSERT_NE(grid, nullptr);
    grid->setTextMatrix(1, 1, QStringLiteral("145.50000"));
    grid->setTextMatrix(1, 2, QStringLiteral("TOWER"));
    grid->setTextMatrix(2, 1, QStringLiteral("118.10000"));
    grid->setTextMatrix(2, 2, QStringLiteral("APPROACH"));
    // The user has clicked into a cell of the bank, as one does before
    // looking for the menu.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->viewport()->mapFrom(grid, testing_support::grid_cell_center(*grid, 2, 2)));
    QApplication::processEvents();
    QAction* dark = form->menu_entry(QStringLiteral("View > Browser > Dark Theme"));
    ASSERT_NE(dark, nullptr);
    struct Step {
        bool dark;
    };
    for (const Step s : {Step{true}, Step{false}, Step{true}}) {
        SCOPED_TRACE(s.dark ? "dark" : "light");
        ASSERT_TRUE(click_through_menus(*form, dark));
        EXPECT_EQ(dark->isChecked(), s.dark);
        // The same bank stays on view, as the user sees it on the screen.
        ASSERT_EQ(shown_bank(), grid);
        QApplication::processEvents();
        // The cells as shown (the fixed row and column lie outside them).
        const Greys g = greys_of(on_screen(grid->viewport()));
        if (s.dark) {
            EXPECT_LT(g.background, 90) << "the cells are dark";
            EXPECT_GT(g.high, 160) << "their text is light";
        } else {
            EXPECT_GT(g.background, 200) << "the cells are light";
            EXPECT_LT(g.low, 100) << "their text is dark";
        }
    }
}


// A data file deep in nested folders, listed as the newest recent file by an
// earlier session: the File menu stays on the screen with its shortcut
// column, the entry shows the start of the path and the file name with the
// middle left out, and clicking it opens the file at the full path.
TEST_F(StartedWindowLooks, LongRecentFilePathLeavesTheFileMenuOnTheScreen) {
    QString folder = home();
    for (int i = 0; i < 6; ++i)
        folder += QStringLiteral("/a folder with a rather long name for scanner data %1").arg(i);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/airband & marine.hmf");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf"), file));
    ASSERT_GT(file.size(), 300);

    store("lastfiles0", file.toUtf8().constData(), "files");
    start_active();

    QAction* entry = form->mnu_last[0];
    ASSERT_TRUE(entry->isVisible());
    QMenu* menu = testing_support::open_menus_to(*form, entry);
    ASSERT_NE(menu, nullptr);
    const QRect screen = menu->screen()->geometry();
    EXPECT_TRUE(screen.contains(menu->geometry()))
        << "menu " << menu->geometry().width() << " px wide, screen " << screen.width();
    QAction* save = form->menu_entry(QStringLiteral("File > Save"));
    ASSERT_NE(save, nullptr);
    const QRect save_row(menu->mapToGlobal(menu->actionGeometry(save).topLeft()),
                         menu->actionGeometry(save).size());
    EXPECT_TRUE(screen.contains(save_row)) << "the row of Save, its shortcut at its end";

    // The caption shows "&" as "&&" (no keyboard mnemonic).
    const QString caption = QString(entry->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    const qsizetype gap = caption.indexOf(QChar(0x2026));
    ASSERT_GT(gap, 0) << "the middle left out: " << caption.toStdString();
    EXPECT_TRUE(file.startsWith(caption.left(gap))) << caption.toStdString();
    const QString tail = caption.mid(gap + 1);
    EXPECT_TRUE(file.endsWith(tail)) << caption.toStdString();
    EXPECT_TRUE(tail.endsWith(QStringLiteral("/airband & marine.hmf"))) << caption.toStdString();

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    ASSERT_TRUE(testing_support::wait_for([&] { return g_file_name == file; }));
    EXPECT_EQ(form->convgrid[0]->TextMatrix(1, 1), QStringLiteral("118.10000"));
    EXPECT_EQ(form->convgrid[0]->TextMatrix(1, 2), QStringLiteral("TOWER"));
}


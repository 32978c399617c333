// The bank grid's scroll bars under the mouse on the shown main window:
// clicks on the arrows and in the trough, drags of the thumb and repeated
// clicks scroll the grid and do nothing else (no cell chosen, no editor
// opened, no data changed).

#include "main_window_fixture.h"

#include "support/scripted_dialogs.h"
#include "support/test_app.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// Where a part of the scroll bar is, as its style lays it out.
QPoint part_of(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

// A mouse event as the window system delivers it: to the widget under the
// point, here the scroll bar.
void mouse(QScrollBar* bar, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QWidget* window = bar->window();
    QWidget* target = window->childAt(bar->mapTo(window, at));
    ASSERT_EQ(target, bar);
    QMouseEvent e(type, QPointF(at), QPointF(bar->mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
    QApplication::processEvents();
}

void click(QScrollBar* bar, QPoint at) {
    mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void double_click(QScrollBar* bar, QPoint at) {
    click(bar, at);
    mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

} // namespace

TEST_F(MainWindowTest, GridScrollBarsScrollAndTouchNoCell) {
    FlexGrid* grid = bank(0);
    fill_bank(0, 50);
    const int voice_sql = gridedit::g_get_colnum(grid, QStringLiteral("Voice Sql"));
    ASSERT_GT(voice_sql, 0);
    grid->resize(grid->width() / 2, grid->height() / 2); // both bars in use
    QApplication::processEvents();
    QScrollBar* vbar = grid->verticalScrollBar();
    QScrollBar* hbar = grid->horizontalScrollBar();
    ASSERT_TRUE(vbar->isVisible() && hbar->isVisible());
    ASSERT_GT(vbar->maximum(), 2);
    ASSERT_GT(hbar->maximum(), 2);

    grid->setFocus();
    grid->setRow(2);
    grid->setCol(3);
    grid->setRowSel(2);
    grid->setColSel(3);
    g_doc_modified = 0;
    const auto cells = [grid] {
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 1; c < grid->Cols(); ++c)
                out << grid->TextMatrix(r, c);
        return out;
    };
    const QStringList before = cells();
    const auto untouched = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_EQ(grid->Col(), 3);
        EXPECT_EQ(grid->RowSel(), 2);
        EXPECT_EQ(grid->ColSel(), 3);
        EXPECT_EQ(g_doc_modified, 0);
        EXPECT_FALSE(form->cmb_conv->isVisible());
        EXPECT_FALSE(form->txt_conv->isVisible());
        EXPECT_EQ(cells(), before);
    };

    for (QScrollBar* bar : {vbar, hbar}) {
        SCOPED_TRACE(bar == vbar ? "vertical" : "horizontal");
        // The arrow at the end scrolls one step.
        bar->setValue(0);
        // (A slow machine may hold the button past the bar's auto-repeat.)
        click(bar, part_of(bar, QStyle::SC_ScrollBarAddLine));
        EXPECT_GE(bar->value(), bar->singleStep());
        untouched("arrow");

        // The trough scrolls a page; repeated clicks go on scrolling.
        bar->setValue(0);
        for (int i = 1; i <= 2; ++i) {
            const int was = bar->value();
            click(bar, part_of(bar, QStyle::SC_ScrollBarAddPage));
            EXPECT_GT(bar->value(), was) << i;
        }
        double_click(bar, part_of(bar, QStyle::SC_ScrollBarAddPage));
        untouched("trough");

        // Dragging the thumb.
        bar->setValue(0);
        const QPoint thumb = part_of(bar, QStyle::SC_ScrollBarSlider);
        const QPoint along = bar->orientation() == Qt::Vertical ? QPoint(0, 40) : QPoint(40, 0);
        mouse(bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
        mouse(bar, QEvent::MouseMove, thumb + along / 2, Qt::LeftButton);
        mouse(bar, QEvent::MouseMove, thumb + along, Qt::LeftButton);
        mouse(bar, QEvent::MouseButtonRelease, thumb + along, Qt::NoButton);
        EXPECT_GT(bar->value(), 0);
        untouched("thumb");
    }
    EXPECT_GT(grid->TopRow(), 1); // the view moved with the bar
}

// File > New and File > Open show the grid from its first column and row,
// with the cursor there, however far the user had scrolled: a frequency typed
// next lands in the Frequency column.
TEST_F(MainWindowTest, NewAndOpenShowTheGridFromItsFirstColumnAndRow) {
    const QString data_folder = g_data_folder;
    const QString lockout = g_col_lockout;
    g_col_lockout = QStringLiteral("Pass"); // the backup New writes first
    g_data_folder = testing_support::test_home() + QStringLiteral("/data");
    QDir().mkpath(g_data_folder + QStringLiteral("/Backup"));
    FlexGrid* grid = bank(0);
    QScrollBar* vbar = grid->verticalScrollBar();
    QScrollBar* hbar = grid->horizontalScrollBar();
    const auto scroll_away = [&] {
        fill_bank(0, 50);
        for (QScrollBar* bar : {vbar, hbar}) {
            ASSERT_TRUE(bar->isVisible());
            click(bar, part_of(bar, QStyle::SC_ScrollBarAddPage));
            ASSERT_GT(bar->value(), 0);
        }
        // A click on a cell in view: the cursor goes far right and down.
        const QPoint at(grid->viewport()->width() - 20, grid->viewport()->height() - 20);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        ASSERT_GT(grid->Col(), 3);
        ASSERT_GT(grid->Row(), 3);
        ASSERT_GT(grid->columnAt(0), 1);
        g_doc_modified = 0;
    };
    const auto at_start = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(hbar->value(), hbar->minimum());
        EXPECT_EQ(vbar->value(), vbar->minimum());
        EXPECT_EQ(grid->columnAt(0), 1) << "the first column in view";
        EXPECT_EQ(grid->TopRow(), 1);
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->Col(), 1);
        EXPECT_EQ(gridedit::g_get_header(grid), QStringLiteral("Frequency"));
    };

    scroll_away();
    form->menu_entry(QStringLiteral("File > New"))->trigger();
    QApplication::processEvents();
    at_start("New");

    scroll_away();
    {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_open_file(QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf"));
        form->menu_entry(QStringLiteral("File > Open"))->trigger();
        QApplication::processEvents();
    }
    ASSERT_FALSE(grid->TextMatrix(1, 1).isEmpty()) << "the file was loaded";
    at_start("Open");
    g_data_folder = data_folder;
    g_col_lockout = lockout;
}

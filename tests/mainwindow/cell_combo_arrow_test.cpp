// The in-cell list of a bank grid, opened with a double-click on a CTCSS
// cell: a click on its arrow opens the list and leaves it open, and a click
// on an entry writes that entry into the cell.

#include "mainwindow/main_window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>

namespace {

// The centre of a cell as the grid shows it (the grid's origin is at the top
// left of its caption row and number column).
QPoint cell_center(FlexGrid* grid, int row, int column) {
    int x = 0, y = 0;
    for (int c = 0; c < column; ++c)
        x += platform::twips_to_px(grid->ColWidth(c));
    for (int r = 0; r < row; ++r)
        y += platform::twips_to_px(grid->RowHeight(r));
    x += platform::twips_to_px(grid->ColWidth(column)) / 2;
    y += platform::twips_to_px(grid->RowHeight(row)) / 2;
    return QPoint(x, y) + grid->contentsRect().topLeft();
}

void mouse(FlexGrid* grid, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QWidget* target = grid->childAt(at);
    if (!target) target = grid;
    const QPoint local = target->mapFrom(grid, at);
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A double-click as the window system delivers it.
void double_click(FlexGrid* grid, int row, int column) {
    const QPoint at = cell_center(grid, row, column);
    mouse(grid, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonRelease, at, Qt::NoButton);
    mouse(grid, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QApplication::processEvents();
}

} // namespace

TEST_F(MainWindowTest, CtcssListStaysOpenWhenItsArrowIsClicked) {
    FlexGrid* grid = form->convgrid[0];
    grid->setTextMatrix(1, 1, QStringLiteral("145.5000"));
    const int ctcss = gridedit::g_get_colnum(grid, QStringLiteral("CTCSS"));
    ASSERT_GT(ctcss, 0);
    grid->setFocus();
    double_click(grid, 1, ctcss);
    QComboBox* list = nullptr;
    for (QComboBox* c : {form->cmb_conv, form->ctc})
        if (c->isVisible()) list = c;
    ASSERT_NE(list, nullptr) << "the double-click opens the cell's list";

    // The arrow sits at the right end of the box.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 5000));
    QTest::qWait(50);
    QApplication::processEvents();
    EXPECT_TRUE(popup->isVisible()) << "the list stays open";
    EXPECT_TRUE(list->isVisible()) << "the box stays over its cell";

    const int entry = list->findText(QStringLiteral("67.0"));
    ASSERT_GE(entry, 0);
    const QModelIndex index = list->model()->index(entry, list->modelColumn());
    popup->scrollTo(index);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(index).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->TextMatrix(1, ctcss) == "67.0"; }, 5000))
        << grid->TextMatrix(1, ctcss).toStdString();
}

// The in-cell lists of a bank grid, opened as a user opens them (a
// double-click on the cell): a click on the list's arrow opens the list and
// leaves it open, the entry picked goes into the cell, and the edit then ends
// by the usual rules (Enter keeps it, Esc gives the cell back, a click on
// another cell keeps it and closes the box).

#include "main_window_fixture.h"

#include "support/event_wait.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

namespace {

// A point of `widget` in the coordinates of its top-level window, where the
// window system delivers the mouse.
QPoint cell_combo_in_window(const QWidget* widget, QPoint at) {
    return widget->mapTo(widget->window(), at);
}

QPoint cell_combo_cell_center(const FlexGrid* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return cell_combo_in_window(grid->viewport(), cell.center());
}

// The middle of the drop-down arrow as the combo's style lays it out on the
// combo's real geometry.
QPoint cell_combo_arrow(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    return cell_combo_in_window(combo, arrow.center());
}

QComboBox* cell_combo_shown(frm_editor* form) {
    for (QComboBox* combo : {form->cmb_conv, form->ctc})
        if (combo->isVisible()) return combo;
    return nullptr;
}

enum class Finish { Enter, Esc, OtherCell };

} // namespace

class CellComboArrowTest : public MainWindowTest {};

TEST_F(CellComboArrowTest, TheArrowOpensTheListAndTheEntryPickedFillsTheCell) {
    struct Case {
        const char* caption;
        const char* entry;
        Finish finish;
    };
    const Case cases[] = {
        {"CTCSS", "67.0", Finish::Enter},     {"CTCSS", "88.5", Finish::OtherCell},
        {"CTCSS", "100.0", Finish::Esc},      {"Mode", "AM", Finish::Enter},
        {"Step", "12.50", Finish::OtherCell}, {"Mode", "USB", Finish::Esc},
    };
    fill_bank(0, 5);
    FlexGrid* grid = bank(0);
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    const int row = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.entry);
        const int column = gridedit::g_get_colnum(grid, QString::fromLatin1(c.caption));
        ASSERT_GT(column, 0);
        const QString before = grid->TextMatrix(row, column);
        g_doc_modified = 0;

        QTest::mouseDClick(window, Qt::LeftButton, {}, cell_combo_cell_center(grid, row, column));
        QComboBox* list = cell_combo_shown(form.get());
        ASSERT_NE(list, nullptr) << "a double-click on the cell opens its list box";
        const int entry = list->findText(QString::fromLatin1(c.entry));
        ASSERT_GE(entry, 0) << "not in the list";

        QTest::mouseClick(window, Qt::LeftButton, {}, cell_combo_arrow(list));
        QAbstractItemView* popup = list->view();
        ASSERT_TRUE(testing_support::wait_for([popup] { return popup->isVisible(); }))
            << "the click on the arrow opens the list";
        QApplication::processEvents();
        EXPECT_TRUE(popup->isVisible()) << "the list stays open";
        EXPECT_TRUE(list->isVisible()) << "the box stays over its cell";

        // The arrow keys walk the open list; Enter takes the entry.
        for (int step = 0; step <= list->count() && popup->currentIndex().row() != entry; ++step)
            QTest::keyClick(popup, popup->currentIndex().row() < entry ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(popup, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(grid->TextMatrix(row, column), c.entry);
        EXPECT_TRUE(list->isVisible()) << "the edit goes on in the box";
        EXPECT_EQ(QApplication::focusWidget(), list);

        QString kept = QString::fromLatin1(c.entry);
        switch (c.finish) {
        case Finish::Enter:
            QTest::keyClick(list, Qt::Key_Return);
            break;
        case Finish::Esc:
            QTest::keyClick(list, Qt::Key_Escape);
            kept = before;
            break;
        case Finish::OtherCell:
            QTest::mouseClick(window, Qt::LeftButton, {},
                              cell_combo_cell_center(grid, row + 1, column));
            break;
        }
        QApplication::processEvents();
        EXPECT_FALSE(list->isVisible()) << "the edit is over";
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->TextMatrix(row, column), kept);
        EXPECT_EQ(g_doc_modified, 1);
        EXPECT_EQ(grid->Row(), c.finish == Finish::OtherCell ? row + 1 : row);
        grid->setRow(row);
        QApplication::processEvents();
    }
}

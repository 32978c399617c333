// Pasting into the bank shown, with the keys a user presses: Esc in a cell
// editor opened after a paste gives back what the cell held when the edit
// began, a block lands row by row, and rows that do not fit are counted.

#include "main_window_fixture.h"

#include "platform/clipboard.h"
#include "platform/twips.h"
#include "support/grid_points.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace {

using testing_support::ScriptedDialogs;

void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    QApplication::processEvents();
}

} // namespace

class PasteKeys : public MainWindowTest {
protected:
    // Bank 0's grid with the focus on (row, column of `caption`), the mouse
    // pointer resting on that cell (rows near the top, which need no scroll).
    FlexGrid* go(int row, const char* caption) {
        FlexGrid* grid = bank(0);
        const int column = gridedit::g_get_colnum(grid, QLatin1String(caption));
        grid->setFocus(Qt::MouseFocusReason);
        if (row < 10) rest_mouse_on(grid, row, column);
        grid->setRow(row);
        grid->setCol(column);
        QApplication::processEvents();
        return grid;
    }
    static void rest_mouse_on(FlexGrid* grid, int row, int column) {
        const QPoint at = testing_support::grid_cell_center(*grid, row, column);
        QWidget* target = grid->childAt(at);
        if (!target) target = grid;
        const QPoint local = target->mapFrom(grid, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    bool click(const char* path) { return form->click_menu(form->menu_entry(QLatin1String(path))); }
};

TEST_F(PasteKeys, EscAfterAPasteGivesBackWhatTheCellHeldWhenTheEditBegan) {
    struct Case {
        const char* name;
        const char* caption;
        const char* clipboard;
        bool ctrl_v;                     // else Edit > Paste Frequencies
        std::array<const char*, 2> rows; // the two rows from row 3 after the paste
    } cases[] = {
        {"Paste Frequencies", "Frequency", "145.5\r\n", false, {"145.50000", ""}},
        {"Ctrl+V of two rows", "Alpha Tag", "TOWER\r\nAPPROACH\r\n", true, {"TOWER", "APPROACH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridedit::clear_grid(bank(0));
        FlexGrid* grid = go(3, c.caption);
        const int column = grid->Col();
        platform::set_clipboard_text(QLatin1String(c.clipboard));
        if (c.ctrl_v)
            key(Qt::Key_V, Qt::ControlModifier);
        else
            ASSERT_TRUE(click("Edit > Paste Frequencies"));
        EXPECT_EQ(grid->TextMatrix(3, column), QLatin1String(c.rows[0]));
        EXPECT_EQ(grid->TextMatrix(4, column), QLatin1String(c.rows[1]));

        grid->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        key(Qt::Key_F2);
        ASSERT_TRUE(form->txt_conv->isVisible());
        EXPECT_EQ(form->txt_conv->text(), QLatin1String(c.rows[0]));
        key(Qt::Key_Escape);
        EXPECT_FALSE(form->txt_conv->isVisible());
        EXPECT_EQ(grid->TextMatrix(3, column), QLatin1String(c.rows[0]));
        EXPECT_EQ(grid->TextMatrix(4, column), QLatin1String(c.rows[1]));
    }
}

TEST_F(PasteKeys, RowsBelowTheLastRowAreCountedNotDroppedSilently) {
    struct Case {
        int row;
        const char* left_out; // the message, or "" for none
        int pasted;           // rows that hold the pasted tags
    } cases[] = {
        {47, "", 4},
        {48, "1 of 4 rows did not fit", 3},
        {50, "3 of 4 rows did not fit", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        gridedit::clear_grid(bank(0));
        FlexGrid* grid = go(c.row, "Alpha Tag");
        const int column = grid->Col();
        platform::set_clipboard_text(QStringLiteral("A1\r\nA2\r\nA3\r\nA4\r\n"));
        {
            ScriptedDialogs dialogs;
            if (*c.left_out) dialogs.expect_message(QLatin1String(c.left_out));
            key(Qt::Key_V, Qt::ControlModifier);
        }
        for (int i = 0; i < 4 && c.row + i <= 50; ++i)
            EXPECT_EQ(grid->TextMatrix(c.row + i, column),
                      i < c.pasted ? QStringLiteral("A%1").arg(i + 1) : QString());
    }
}

// Editing through the main window's grid wiring: typing into the grid of the
// bank shown, Tab along the cells, wheel scrolling, the set bar, the cell
// pop-up.

#include "main_window_fixture.h"

#include "platform/timer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

namespace {

// Types into whichever widget has focus, processing events after every key so the handlers run
// before the next one.
void keys(const QString& text) {
    for (QChar ch : text) {
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QApplication::processEvents();
    }
}

// Sends one key, with optional modifiers, to the focused widget and lets its handlers run.
void press_key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    QApplication::processEvents();
}

} // namespace

class WiringTest : public MainWindowTest {
protected:
    // Shows bank `b` by its tab and gives its grid the focus.
    FlexGrid* open_bank(int b) {
        // click_tab is 1-based, so bank b is tab b + 1. Focusing the grid afterwards sends the
        // typed keys to it.
        click_tab(b + 1);
        FlexGrid* grid = bank(b);
        grid->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return grid;
    }
    int col(FlexGrid* grid, const char* caption) const {
        return gridedit::g_get_colnum(grid, QString::fromLatin1(caption));
    }
    // Sets the row before the column, then processes events so the grid's cell-change handlers
    // run.
    static void go(FlexGrid* grid, int row, int column) {
        grid->setRow(row);
        grid->setCol(column);
        QApplication::processEvents();
    }
};

TEST_F(WiringTest, TypingIntoACellEditsTheBankShown) {
    struct Case {
        const char* caption;
        const char* typed;
        const char* cell;
    };
    // A frequency typed as "145.5" is stored formatted with five decimals.
    const Case cases[] = {
        {"Alpha Tag", "HELLO", "HELLO"},
        {"Frequency", "145.5", "145.50000"},
    };
    for (const Case& c : cases) {
        FlexGrid* grid = open_bank(3);
        ASSERT_EQ(g_current_grid, grid);
        go(grid, 2, col(grid, c.caption));
        keys(QString::fromLatin1(c.typed));
        press_key(Qt::Key_Return);
        EXPECT_EQ(grid->TextMatrix(2, col(grid, c.caption)), c.cell) << c.caption;
        // The same cell in other banks stays empty, since typing edits only the grid shown; the
        // edit sets g_doc_modified to 1.
        for (int other : {0, 2, 4})
            EXPECT_EQ(bank(other)->TextMatrix(2, col(grid, c.caption)), "") << other;
        EXPECT_EQ(g_doc_modified, 1);
    }
}

TEST_F(WiringTest, TabAndShiftTabMoveAlongTheCells) {
    FlexGrid* grid = open_bank(3);
    const int last = grid->Cols() - 1;
    const int attenuator = col(grid, "Attenuator");
    ASSERT_EQ(grid->ColWidth(attenuator), 0); // hidden on the AR-DV1
    struct Case {
        int row, column;
        bool back;
        int to_row, to_column;
    };
    // Tab on the last column wraps to column 1 of the next row, except at row 50, where it stays.
    // The zero-width Attenuator column is skipped in both directions. Shift+Tab at 1,1 stays put,
    // and from column 1 goes to the last column of the row above. Focus stays on the grid
    // throughout.
    const Case cases[] = {
        {5, last, false, 6, 1},
        {50, last, false, 50, last},
        {5, attenuator - 1, false, 5, attenuator + 1},
        {1, 1, true, 1, 1},
        {6, 1, true, 5, last},
        {5, attenuator + 1, true, 5, attenuator - 1},
    };
    for (const Case& c : cases) {
        go(grid, c.row, c.column);
        press_key(Qt::Key_Tab, c.back ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(grid->Row(), c.to_row) << c.row << "," << c.column << (c.back ? " back" : "");
        EXPECT_EQ(grid->Col(), c.to_column) << c.row << "," << c.column;
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

TEST_F(WiringTest, MouseWheelMovesFiveRowsAtATime) {
    FlexGrid* grid = open_bank(3);
    // Timer3 is enabled while a bank view is shown; the end of the test checks it stops after
    // switching to Search.
    ASSERT_TRUE(form->Timer3->Enabled());
    auto wheel = [grid](int delta) {
        const QPointF at(20, 40);
        QWheelEvent e(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
        QApplication::processEvents();
    };
    struct Case {
        int from;
        int delta; // one notch toward the user is -120
        std::vector<int> tops;
    };
    // Top rows after each wheel event: 1 → 6 → 11 going down, 11 → 6 → 1 → 1 going up, 3 → 2 → 1,
    // and a double notch takes 1 to 11 in one event.
    const Case cases[] = {
        {1, -120, {6, 11}},
        {11, 120, {6, 1, 1}},
        {3, 120, {2, 1}},
        {1, -240, {11}}, // two notches at once
    };
    for (const Case& c : cases) {
        grid->setTopRow(c.from);
        ASSERT_EQ(grid->TopRow(), c.from);
        for (int top : c.tops) {
            wheel(c.delta);
            EXPECT_EQ(grid->TopRow(), top) << "from " << c.from;
        }
    }
    // Off the bank views the wheel timer stops.
    form->laatzien(QStringLiteral("Search"));
    EXPECT_FALSE(form->Timer3->Enabled());
}

// Selects rows 4 to 6 and writes through whichever set-bar control is shown for the column: an
// option button with that caption, otherwise the combo in editpic[2], otherwise the text field in
// editpic[3]. Rows 3 and 7 must stay empty.
TEST_F(WiringTest, SetBarFillsTheSelectedCells) {
    struct Case {
        const char* caption;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"SQ Mode", "CTCSS", "CTCSS"}, // an option button
        {"Mode", "USB", "USB"},        // the set-bar combo of the longer lists
        {"Alpha Tag", "news", "news"}, // the set-bar text field
    };
    for (const Case& c : cases) {
        FlexGrid* grid = open_bank(3);
        const int column = col(grid, c.caption);
        go(grid, 4, column);
        grid->setRowSel(6);
        QApplication::processEvents();
        const QString value = QString::fromLatin1(c.value);
        bool written = false;
        for (const auto& [i, option] : form->opt_setbar)
            if (!option->isHidden() && option->text() == value) {
                QTest::mousePress(option, Qt::LeftButton);
                QTest::mouseRelease(option, Qt::LeftButton);
                written = true;
                break;
            }
        if (!written && !form->editpic[2]->isHidden()) {
            const int index = form->cmb_setbar->findText(value);
            ASSERT_GE(index, 0) << c.caption;
            // Emitting activated runs the connected handler as a user's pick from the list does.
            emit form->cmb_setbar->activated(index);
            written = true;
        }
        if (!written && !form->editpic[3]->isHidden()) {
            form->edit_text->setFocus();
            keys(value);
            press_key(Qt::Key_Return);
            written = true;
        }
        ASSERT_TRUE(written) << c.caption;
        for (int row = 3; row <= 7; ++row)
            EXPECT_EQ(grid->TextMatrix(row, column), row >= 4 && row <= 6 ? c.expected : "")
                << c.caption << " row " << row;
        EXPECT_EQ(g_doc_modified, 1);
        // Reset so each case checks only its own modification.
        g_doc_modified = 0;
    }
}

TEST_F(WiringTest, NarrowModeButtonsSetTheModeAndTheBandwidth) {
    FlexGrid* grid = open_bank(2);
    const int mode = col(grid, "Mode");
    go(grid, 3, mode);
    // The selection from row 3 back to row 2 covers both rows. command13 index 10 writes "NFM" to
    // Mode and "6 kHz" to column 5, and leaves row 4 untouched.
    grid->setRowSel(2);
    form->command13_Click(10); // "NFM"
    for (int row : {2, 3}) {
        EXPECT_EQ(grid->TextMatrix(row, mode), "NFM");
        EXPECT_EQ(grid->TextMatrix(row, 5), "6 kHz");
    }
    EXPECT_EQ(grid->TextMatrix(4, 5), "");
}

TEST_F(WiringTest, RightClickOnAGridOpensTheCellPopup) {
    FlexGrid* grid = open_bank(1);
    ASSERT_NE(form->ppop[0], nullptr);
    // Button 2 opens the cell pop-up ppop[0], while button 1 leaves it hidden.
    grid->MouseDown(2, 0, 300, 300);
    EXPECT_TRUE(form->ppop[0]->isVisible());
    form->ppop[0]->hide();
    grid->MouseDown(1, 0, 300, 300);
    EXPECT_FALSE(form->ppop[0]->isVisible());
}

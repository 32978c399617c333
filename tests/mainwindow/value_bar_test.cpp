// The value bar above the grid after a bank tab click: it shows the current
// cell of the bank now on screen, and what is typed or picked there goes into
// that cell only, never into the bank that was left. After the commands that
// change cells it shows what the current cell holds now.

#include "main_window_fixture.h"

#include "support/grid_points.h"
#include "support/view_clicks.h"

#include <QAction>

#include <QComboBox>
#include <QLineEdit>

namespace {

QStringList cells_of(const FlexGrid* grid) {
    QStringList out;
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            out << grid->TextMatrix(r, c);
    return out;
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    QApplication::processEvents();
}

} // namespace

class ValueBar : public MainWindowTest {
protected:
    static int col(FlexGrid* grid, const char* caption) {
        return gridedit::g_get_colnum(grid, QLatin1String(caption));
    }
    // A click on a cell of a grid on screen.
    static void click_cell(FlexGrid* grid, int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          testing_support::grid_cell_center(*grid, row, column) -
                              grid->viewport()->pos());
        QApplication::processEvents();
    }
    // Types `text` at the end of what the bar holds, then Enter.
    void add_in_bar(const char* text) const {
        form->edit_text->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form->edit_text, Qt::Key_End);
        QTest::keyClicks(form->edit_text, QLatin1String(text));
        QTest::keyClick(form->edit_text, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(ValueBar, AfterATabClickItEditsTheCellOfTheBankShown) {
    struct Case {
        const char* caption;
        const char* before; // bank 2's cell before
        const char* typed;  // typed into the text field, or nullptr: the combo
    } cases[] = {
        {"Alpha Tag", "TWO", "NEW NAME"},
        {"Mode", "FM", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        click_tab(1);
        // Bank 2 was last left on row 5 of the column; the user then works in
        // bank 0, row 2.
        FlexGrid* two = bank(2);
        const int column = col(two, c.caption);
        ASSERT_GT(column, 0);
        two->setTextMatrix(5, 1, QStringLiteral("145.50000"));
        two->setTextMatrix(5, column, QLatin1String(c.before));
        two->setRow(5);
        two->setCol(column);
        FlexGrid* zero = bank(0);
        zero->setTextMatrix(2, 1, QStringLiteral("118.10000"));
        zero->setTextMatrix(2, column, c.typed ? QStringLiteral("ZERO") : QStringLiteral("AM"));
        zero->setFocus(Qt::MouseFocusReason);
        zero->setRow(2);
        zero->setCol(column);
        QApplication::processEvents();
        if (c.typed) {
            EXPECT_EQ(form->edit_text->text(), QStringLiteral("ZERO"));
        }
        const QStringList bank0 = cells_of(zero);

        click_tab(3);
        ASSERT_FALSE(two->isHidden());
        QString expected;
        if (c.typed) {
            EXPECT_EQ(form->edit_text->text(), QLatin1String(c.before));
            form->edit_text->setFocus(Qt::MouseFocusReason);
            key(Qt::Key_A, Qt::ControlModifier);
            for (QChar ch : QString::fromLatin1(c.typed))
                QTest::keyClick(form->edit_text, ch.toLatin1());
            key(Qt::Key_Return);
            expected = QLatin1String(c.typed);
        } else {
            ASSERT_FALSE(form->editpic[2]->isHidden());
            QComboBox* combo = form->cmb_setbar;
            const int index = combo->findText(QStringLiteral("USB"));
            ASSERT_GE(index, 0);
            testing_support::key_to(combo, index);
            expected = QStringLiteral("USB");
        }
        EXPECT_EQ(two->TextMatrix(5, column), expected);
        for (int r = 1; r < two->Rows(); ++r)
            for (int cc = 1; cc < two->Cols(); ++cc)
                if (r != 5) {
                    EXPECT_TRUE(two->TextMatrix(r, cc).isEmpty()) << r << "," << cc;
                }
        EXPECT_EQ(cells_of(zero), bank0);
        gridedit::clear_grid(two);
        gridedit::clear_grid(zero);
    }
}

// A tab click away and back leaves the cursor on the cell it was on, framed
// in the grid that has the focus, and the bar edits that cell.
TEST_F(ValueBar, ATabAwayAndBackKeepsTheCellTheBarEdits) {
    FlexGrid* zero = bank(0);
    const int tag = col(zero, "Alpha Tag");
    for (int r = 1; r <= 3; ++r) {
        zero->setTextMatrix(r, 1, QStringLiteral("14%1.0000").arg(r));
        zero->setTextMatrix(r, tag, QStringLiteral("TAG%1").arg(r));
    }
    click_cell(zero, 2, tag);
    ASSERT_EQ(form->edit_text->text(), QStringLiteral("TAG2"));

    click_tab(2);
    click_tab(1);
    EXPECT_EQ(zero->Row(), 2);
    EXPECT_EQ(zero->Col(), tag);
    EXPECT_TRUE(zero->hasFocus()) << "the focus frame marks the cell";
    EXPECT_EQ(form->edit_text->text(), QStringLiteral("TAG2"));
    add_in_bar("X");
    EXPECT_EQ(zero->TextMatrix(2, tag), QStringLiteral("TAG2X"));
    EXPECT_TRUE(zero->TextMatrix(2, tag + 1).isEmpty());
}

// Options commands that change the current cell's text without moving the
// cursor: the bar shows what the cell holds now, and a value typed there goes
// into that cell.
TEST_F(ValueBar, AfterClearingOrGatheringLinesItShowsTheCellAsItIsNow) {
    struct Case {
        const char* entry;
        QStringList frequencies; // rows 1..3 before
        int row;                 // the row clicked, in the Frequency column
        const char* shown;       // the bar after the command
    } cases[] = {
        {"Options > Clear Selected Line(s)", {"145.5000", "146.5000", "147.5000"}, 2, ""},
        // Row 2 moves up into the cell the cursor is on.
        {"Options > Remove Empty Line(s)", {"", "146.5000", ""}, 1, "146.5000"},
    };
    FlexGrid* zero = bank(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        gridedit::clear_grid(zero);
        for (int r = 1; r <= 3; ++r)
            zero->setTextMatrix(r, 1, c.frequencies[r - 1]);
        click_cell(zero, 5, 2); // from another cell, as a user comes
        click_cell(zero, c.row, 1);
        ASSERT_EQ(form->edit_text->text(), c.frequencies[c.row - 1]);

        QAction* entry = form->menu_entry(QLatin1String(c.entry));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        QApplication::processEvents();
        ASSERT_EQ(zero->Row(), c.row);
        ASSERT_EQ(zero->Col(), 1);
        EXPECT_EQ(form->edit_text->text(), QLatin1String(c.shown));

        form->edit_text->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form->edit_text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->edit_text, QStringLiteral("118.1"));
        QTest::keyClick(form->edit_text, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(zero->TextMatrix(c.row, 1), QStringLiteral("118.10000"));
        for (int r = 1; r <= 3; ++r)
            if (r != c.row) {
                EXPECT_NE(zero->TextMatrix(r, 1), "118.10000") << r;
            }
    }
}

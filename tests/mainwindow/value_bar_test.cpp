// The value bar above the grid after a bank tab click: it shows the current
// cell of the bank now on screen, and what is typed or picked there goes into
// that cell only, never into the bank that was left.

#include "main_window_fixture.h"

#include "support/view_clicks.h"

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
        if (c.typed) EXPECT_EQ(form->edit_text->text(), QStringLiteral("ZERO"));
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
                if (r != 5) EXPECT_TRUE(two->TextMatrix(r, cc).isEmpty()) << r << "," << cc;
        EXPECT_EQ(cells_of(zero), bank0);
        gridedit::clear_grid(two);
        gridedit::clear_grid(zero);
    }
}

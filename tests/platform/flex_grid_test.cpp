/*
 * Tests FlexGrid, a grid widget with a fixed caption row and a fixed label column. It covers
 * TextMatrix and the shape setters, the cursor (Row, Col) and the selection corner (RowSel,
 * ColSel), fill style, clip text, sorting, twip sizes, cell colours, and the key and mouse
 * callbacks. The cursor and corner together mark the selected range. Setting the cursor collapses
 * the corner onto it, which the select helper relies on by setting the corner last. Writes to
 * cells outside the grid go to a lost-write handler, which LostWrites replaces for the length of a
 * test. Mouse tests show the grid and wait for it to be exposed, so cell positions are real.
 */
#include "platform/flex_grid.h"
#include "platform/flex_grid_lost_writes.h"

#include "platform/colors.h"
#include "platform/key_codes.h"
#include "platform/twips.h"
#include "support/grid_points.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A grid of rows x cols with every data cell named "r,c" and the captions
// and labels as "C<c>" / "R<r>".
void fill(FlexGrid& g, int rows, int cols) {
    g.setRows(rows);
    g.setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setTextMatrix(r, c,
                            r == 0   ? QStringLiteral("C%1").arg(c)
                            : c == 0 ? QStringLiteral("R%1").arg(r)
                                     : QStringLiteral("%1,%2").arg(r).arg(c));
}

// Notes the writes a grid reports lost while it lives, in place of the test
// program's handler (which fails the test).
class LostWrites {
public:
    // set_lost_grid_write_handler returns the handler it replaces; it is kept so the destructor
    // can put it back. Each lost write is noted as "row,col=text".
    LostWrites()
        : before_(platform::set_lost_grid_write_handler(
              [this](const FlexGrid&, int row, int col, const QString& text) {
                  cells.push_back(QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(text));
              })) {}
    ~LostWrites() { platform::set_lost_grid_write_handler(before_); }
    QStringList cells;

private:
    platform::LostGridWriteHandler before_;
};

void select(FlexGrid& g, int row, int col, int row_sel, int col_sel) {
    // Cursor first: moving it collapses the selection onto it, so the corner must be set
    // afterwards.
    g.setRow(row);
    g.setCol(col);
    g.setRowSel(row_sel);
    g.setColSel(col_sel);
}

std::string column_text(const FlexGrid& g, int col) {
    std::string out;
    for (int r = 1; r < g.Rows(); ++r)
        out += (r > 1 ? "|" : "") + g.TextMatrix(r, col).toStdString();
    return out;
}

using testing_support::grid_cell_center;

// Sends a mouse event to whichever part of the grid is under the point
// (given in the grid's coordinates), as the window system would.
void mouse(FlexGrid& g, QEvent::Type type, QPoint at, Qt::MouseButtons held,
           Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
    // childAt finds the viewport or a header under the point; a point on no child goes to the grid
    // itself.
    QWidget* target = g.childAt(at);
    if (!target) target = &g;
    const QPoint local = target->mapFrom(&g, at);
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : button, held, mods);
    QApplication::sendEvent(target, &e);
}

void click(FlexGrid& g, QPoint at, Qt::KeyboardModifiers mods = {}) {
    mouse(g, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    // The release holds no buttons any more but still names the left button as the one released.
    mouse(g, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton, mods);
}

struct ShownGrid {
    FlexGrid g;
    ShownGrid() {
        g.resize(600, 400);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
};

} // namespace

TEST(FlexGrid, StartsWithOneDataCellBehindTheFixedRowAndColumn) {
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(FlexGrid, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    FlexGrid g;
    fill(g, 4, 3);
    LostWrites lost;
    // One past the last row (4) or the last column (3) is outside, as are negative indices.
    const struct { int row, col; } outside[] = {{-1, 0}, {0, -1}, {4, 1}, {1, 3}, {100, 100}};
    for (const auto& o : outside) {
        g.setTextMatrix(o.row, o.col, "x");
        g.setTextMatrix(o.row, o.col, ""); // clearing a missing cell loses nothing
        EXPECT_EQ(g.TextMatrix(o.row, o.col), "") << o.row << "," << o.col;
    }
    // Only the non-empty writes were reported, in order.
    EXPECT_EQ(lost.cells, QStringList({"-1,0=x", "0,-1=x", "4,1=x", "1,3=x", "100,100=x"}));
    EXPECT_EQ(g.TextMatrix(3, 2), "3,2");
    g.setRow(7); // ignored too
    EXPECT_EQ(g.Row(), 1);
}

TEST(FlexGrid, ShapeChangesKeepTheRemainingCells) {
    FlexGrid g;
    fill(g, 5, 4);
    g.setColWidth(2, 1500);
    // Growing adds empty cells and keeps widths. Shrinking to 3 rows and 2 columns then moves the
    // cursor from 6,5 to the last row and column, 2,1.
    g.setRows(8);
    g.setCols(6);
    EXPECT_EQ(g.TextMatrix(4, 3), "4,3");
    EXPECT_EQ(g.TextMatrix(7, 5), "");
    EXPECT_EQ(g.ColWidth(2), 1500);
    select(g, 6, 5, 6, 5);
    g.setRows(3);
    g.setCols(2);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(g.TextMatrix(2, 3), ""); // dropped, not kept hidden
    // Zero and negative counts clamp to one row and one column.
    g.setRows(0);
    g.setCols(-5);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 1);

    fill(g, 3, 3);
    LostWrites lost;
    // Tab-separated fields fill a new last row. A fourth field in a three-column grid is lost at
    // 3,3.
    g.AddItem("R3\ta\tb\textra");
    EXPECT_EQ(lost.cells, QStringList({"3,3=extra"}));
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(3, 0), "R3");
    EXPECT_EQ(g.TextMatrix(3, 2), "b");
    // Removing row 1 shifts the rest up, so the old row 2 is now row 1.
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), "2,1");
    g.RemoveItem(0); // the caption row stays
    EXPECT_EQ(g.TextMatrix(0, 1), "C1");
}

TEST(FlexGrid, FillStyleRepeatStylesAndFillsTheWholeSelection) {
    FlexGrid g;
    fill(g, 5, 5);
    select(g, 3, 3, 1, 2); // the corner may lie above and left of the cursor
    // With fill style 0 only the cursor cell takes the text.
    g.setText("single");
    EXPECT_EQ(g.TextMatrix(3, 3), "single");
    EXPECT_EQ(g.TextMatrix(1, 2), "1,2");

    // Fill style 1 applies text and styles to the whole range from cursor 3,3 to corner 1,2, that
    // is, rows 1-3 and columns 2-3.
    g.setFillStyle(1);
    g.setText("x");
    g.setCellBackColor(platform::rgb(255, 0, 0));
    g.setCellFontBold(true);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const bool inside = r >= 1 && r <= 3 && c >= 2 && c <= 3;
            EXPECT_EQ(g.TextMatrix(r, c) == "x", inside) << r << "," << c;
        }
    g.setFillStyle(0);
    g.setRow(2); // styles are read from the current cell
    g.setCol(2);
    EXPECT_EQ(g.CellBackColor(), platform::rgb(255, 0, 0));
    EXPECT_TRUE(g.CellFontBold());
    g.setCol(1);
    // Column 1 lay outside the range, so it keeps the grid's own colour and no bold.
    EXPECT_FALSE(g.CellFontBold());
    EXPECT_EQ(g.CellBackColor(), g.BackColor());
}

TEST(FlexGrid, ClipReadsAndWritesTheSelection) {
    FlexGrid g;
    fill(g, 4, 4);
    select(g, 2, 3, 1, 2);
    // Cells are joined by tabs and rows by a lone carriage return, here rows 1-2 by columns 2-3.
    EXPECT_EQ(g.Clip(), "1,2\t1,3\r2,2\t2,3");
    select(g, 3, 1, 3, 1);
    EXPECT_EQ(g.Clip(), "3,1");

    const struct {
        const char* text;
        const char* rows[3]; // rows 1..3 of columns 1..3 afterwards, "|" between cells
    } cases[] = {
        {"a\tb\r\nc\td", {"a|b|1,3", "c|d|2,3", "3,1|3,2|3,3"}},
        {"a\nb\n", {"a|1,2|1,3", "b|2,2|2,3", "3,1|3,2|3,3"}},
        {"a\tb\tc\td\re\rf\rg\rh", {"a|b|1,3", "e|2,2|2,3", "3,1|3,2|3,3"}},
        {"", {"|1,2|1,3", "2,1|2,2|2,3", "3,1|3,2|3,3"}},
    };
    // Both CR LF and LF end a row, and text past the selection is dropped. In the third case, c, d
    // and the rows f to h go nowhere. An empty clip clears only the first cell.
    for (const auto& c : cases) {
        fill(g, 4, 4);
        select(g, 1, 1, 2, 2); // writes stay inside rows 1-2, columns 1-2
        g.setClip(QString::fromUtf8(c.text));
        for (int r = 1; r <= 3; ++r) {
            const QString got =
                g.TextMatrix(r, 1) + "|" + g.TextMatrix(r, 2) + "|" + g.TextMatrix(r, 3);
            EXPECT_EQ(got.toStdString(), c.rows[r - 1]) << "clip " << c.text << " row " << r;
        }
    }
}

TEST(FlexGrid, MovingTheCursorCollapsesTheSelectionAndEntersTheCell) {
    FlexGrid g;
    fill(g, 5, 5);
    std::vector<std::string> events;
    // LeaveCell runs while Row and Col still hold the old cell; EnterCell runs after they change.
    g.LeaveCell = [&] {
        events.push_back("leave " + std::to_string(g.Row()) + "," + std::to_string(g.Col()));
    };
    g.EnterCell = [&] {
        events.push_back("enter " + std::to_string(g.Row()) + "," + std::to_string(g.Col()));
    };
    g.setRowSel(4);
    g.setColSel(3);
    EXPECT_TRUE(events.empty()); // the corner moves, the cursor does not
    // Moving the cursor drops the corner set above back onto the cursor.
    g.setRow(2);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 1);
    g.setColSel(4);
    // The ColSel of 4 set just before is replaced by the cursor's new column, 3.
    g.setCol(3);
    EXPECT_EQ(g.ColSel(), 3);
    g.setCol(3); // no move, no events
    const std::vector<std::string> expected = {"leave 1,1", "enter 2,1", "leave 2,1", "enter 2,3"};
    EXPECT_EQ(events, expected);

    // The view shows the same cursor and range once the event loop has run.
    g.setRowSel(4);
    // The view is updated later from the event loop. After it runs, rows 2-4 of column 3 are
    // selected, which is three indexes.
    QCoreApplication::processEvents();
    EXPECT_EQ(g.currentIndex().row(), 2);
    EXPECT_EQ(g.currentIndex().column(), 3);
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 3);
}

TEST(FlexGrid, SortsEverySetting) {
    const std::vector<QString> values = {"1300", "b", "145.5", "B", "", "20", "a10", "A2"};
    const struct {
        int setting;
        const char* order;
    } cases[] = {
        // Generic: numbers among themselves as numbers, otherwise text without case.
        {1, "|20|145.5|1300|a10|A2|b|B"}, {2, "b|B|A2|a10|1300|145.5|20|"},
        {3, "b|B||a10|A2|20|145.5|1300"}, {4, "1300|145.5|20|b|B||a10|A2"},
        {5, "|1300|145.5|20|a10|A2|b|B"}, {6, "b|B|A2|a10|20|145.5|1300|"},
        {7, "|1300|145.5|20|A2|B|a10|b"}, {8, "b|a10|B|A2|20|145.5|1300|"},
    };
    // In settings 3 and 4 every non-number compares equal, ranks below every number, and keeps its
    // starting order: b, B, empty, a10, A2. Settings 7 and 8 compare case-sensitively, so A2 and B
    // come before a10 and b.
    for (const auto& c : cases) {
        FlexGrid g;
        g.setRows(int(values.size()) + 1);
        g.setCols(3);
        for (size_t i = 0; i < values.size(); ++i) {
            g.setTextMatrix(int(i) + 1, 0, QString::number(i));
            g.setTextMatrix(int(i) + 1, 1, values[i]);
            g.setTextMatrix(int(i) + 1, 2, values[i] + "!");
        }
        g.setTextMatrix(0, 1, "caption");
        g.setCol(1);
        // The sort keys on the cursor column set just above; setCol collapsed ColSel onto it.
        g.setSort(c.setting);
        EXPECT_EQ(column_text(g, 1), c.order) << "setting " << c.setting;
        EXPECT_EQ(g.TextMatrix(0, 1), "caption");
        // Rows move whole, labels included.
        for (int r = 1; r < g.Rows(); ++r) {
            EXPECT_EQ(g.TextMatrix(r, 2), g.TextMatrix(r, 1) + "!");
            // Column 0 holds each row's starting index, so its value must still belong to the row.
            EXPECT_EQ(values[g.TextMatrix(r, 0).toUInt()], g.TextMatrix(r, 1));
        }
    }
}

TEST(FlexGrid, SortKeysOnColumnsColToColSelAndIsStable) {
    FlexGrid g;
    g.setRows(6);
    g.setCols(4);
    const char* rows[][3] = {
        {"2", "b", "p"}, {"1", "b", "q"}, {"2", "a", "r"}, {"1", "b", "s"}, {"1", "a", "t"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r + 1, c + 1, rows[r][c]);
    select(g, 1, 2, 1, 1); // ColSel left of Col: keys still go left to right
    // Ascending on column 1, then column 2: t (1,a), q (1,b), s (1,b), r (2,a), p (2,b).
    g.setSort(1);
    EXPECT_EQ(column_text(g, 3), "t|q|s|r|p");
    g.setSort(2);
    EXPECT_EQ(column_text(g, 3), "p|r|q|s|t"); // q before s: equal keys keep their order
}

TEST(FlexGrid, WidthsAndHeightsAreTwipsAndZeroHides) {
    FlexGrid g;
    g.setCols(4);
    g.setRows(4);
    // 960 twips is the default column width.
    EXPECT_EQ(g.ColWidth(1), 960);
    for (int col : {0, 2}) {
        // Widths read back exactly, even where they are not a whole number of pixels, so the twips
        // are kept rather than rounded.
        for (int twips : {15, 1000, 1500, 2999}) {
            g.setColWidth(col, twips);
            EXPECT_EQ(g.ColWidth(col), twips) << col;
        }
        g.setColWidth(col, 0);
        EXPECT_EQ(g.ColWidth(col), 0);
        g.setColWidth(col, 600);
        EXPECT_EQ(g.ColWidth(col), 600);
    }
    g.setColWidth(3, 0);
    EXPECT_TRUE(g.isColumnHidden(3));
    g.setColWidth(3, 450);
    EXPECT_FALSE(g.isColumnHidden(3));
    // 450 twips is 30 pixels, at 15 twips to the pixel.
    EXPECT_EQ(g.columnWidth(3), 30);

    g.setRowHeight(2, 0);
    EXPECT_EQ(g.RowHeight(2), 0);
    EXPECT_TRUE(g.isRowHidden(2));
    g.setRowHeight(2, 300);
    EXPECT_EQ(g.RowHeight(2), 300);
    g.setRowHeight(0, 0);
    EXPECT_EQ(g.RowHeight(0), 0);

    // The current cell's place follows from the widths of the cells before it.
    g.setColWidth(0, 600);
    g.setColWidth(1, 900);
    g.setRowHeight(0, 0);
    g.setRowHeight(1, 300);
    g.setRow(2);
    g.setCol(2);
    // Left is columns 0 and 1, 600 + 900 = 1500. Top is rows 0 and 1, 0 + 300. The width is column
    // 2's 600 from the loop above, and the height is row 2's 300.
    EXPECT_EQ(g.CellLeft(), 1500);
    EXPECT_EQ(g.CellTop(), 300);
    EXPECT_EQ(g.CellWidth(), 600);
    EXPECT_EQ(g.CellHeight(), 300);
}

TEST(FlexGrid, CellColoursDefaultToTheGridColours) {
    FlexGrid g;
    fill(g, 3, 3);
    g.setBackColor(platform::rgb(1, 2, 3));
    g.setBackColorFixed(platform::rgb(4, 5, 6));
    g.setForeColor(platform::rgb(7, 8, 9));
    g.setForeColorFixed(platform::rgb(10, 11, 12));
    const struct {
        // Fixed cells, in row 0 or column 0, default to the fixed colours.
        int row, col, back, fore;
    } cases[] = {
        {1, 1, platform::rgb(1, 2, 3), platform::rgb(7, 8, 9)},
        {0, 1, platform::rgb(4, 5, 6), platform::rgb(10, 11, 12)},
        {2, 0, platform::rgb(4, 5, 6), platform::rgb(10, 11, 12)},
    };
    for (const auto& c : cases) {
        g.setRow(c.row);
        g.setCol(c.col);
        EXPECT_EQ(g.CellBackColor(), c.back) << c.row << "," << c.col;
        EXPECT_EQ(g.CellForeColor(), c.fore) << c.row << "," << c.col;
        g.setCellBackColor(platform::rgb(200, 0, 0));
        g.setCellForeColor(platform::rgb(0, 200, 0));
        EXPECT_EQ(g.CellBackColor(), platform::rgb(200, 0, 0));
        EXPECT_EQ(g.CellForeColor(), platform::rgb(0, 200, 0));
        g.setCellBackColor(0); // back to the grid's colours
        g.setCellForeColor(0);
        EXPECT_EQ(g.CellBackColor(), c.back);
        EXPECT_EQ(g.CellForeColor(), c.fore);
    }
    g.setCellBackColor(platform::rgb(9, 9, 9));
    // Clear empties text and cell colours but keeps the shape. The cursor is still at 2,0, a fixed
    // cell, so it shows the fixed colour again.
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 1), "");
    EXPECT_EQ(g.CellBackColor(), g.BackColorFixed());
    EXPECT_EQ(g.Rows(), 3);
}

TEST(FlexGrid, AHiddenGridWorksLikeAShownOne) {
    QWidget parent; // never shown
    auto* g = new FlexGrid(&parent);
    // Neither the grid nor its parent is ever shown, so the results below must not depend on
    // painting.
    g->setVisible_(false);
    fill(*g, 51, 56);
    int entered = 0;
    g->EnterCell = [&] { ++entered; };
    // Only the two cursor moves fire EnterCell; setting the corner does not.
    select(*g, 50, 55, 49, 54);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(g->Clip(), "49,54\t49,55\r50,54\t50,55");
    g->setCol(1);
    // Generic descending on column 1: the texts hold commas and sort as text, which puts "9,1"
    // first.
    g->setSort(2);
    EXPECT_EQ(g->TextMatrix(1, 1), "9,1");
    g->setColWidth(3, 0);
    EXPECT_EQ(g->ColWidth(3), 0);
    EXPECT_FALSE(g->Visible());
    // Only a lower bound is checked: the top row stays among the data rows.
    g->setTopRow(10);
    EXPECT_GE(g->TopRow(), 1);
    g->Clear();
    EXPECT_EQ(g->TextMatrix(50, 55), "");
}

// --- keyboard ---------------------------------------------------------------------

TEST(FlexGrid, KeysReachKeyDownThenKeyPressThenMoveTheCursor) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int key_code, shift, ascii; // ascii -1: no KeyPress
        int row, col, row_sel, col_sel;
    } cases[] = {
        {Qt::Key_Down, {}, 40, 0, -1, 3, 2, 3, 2},
        {Qt::Key_Up, {}, 38, 0, -1, 1, 2, 1, 2},
        {Qt::Key_Left, {}, 37, 0, -1, 2, 1, 2, 1},
        {Qt::Key_Right, {}, 39, 0, -1, 2, 3, 2, 3},
        {Qt::Key_Right, Qt::ShiftModifier, 39, 1, -1, 2, 2, 2, 3},
        {Qt::Key_Up, Qt::ShiftModifier, 38, 1, -1, 2, 2, 1, 2},
        {Qt::Key_Home, {}, 36, 0, -1, 2, 1, 2, 1},
        {Qt::Key_End, Qt::ControlModifier, 35, 2, -1, 3, 3, 3, 3},
        {Qt::Key_Tab, {}, 9, 0, 9, 2, 3, 2, 3},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9, 1, 9, 2, 1, 2, 1},
        {Qt::Key_A, {}, 65, 0, 'a', 2, 2, 2, 2},
        {Qt::Key_C, Qt::ControlModifier, 67, 2, 3, 2, 2, 2, 2},
        {Qt::Key_Return, {}, 13, 0, 13, 2, 2, 2, 2},
        {Qt::Key_Escape, {}, 27, 0, 27, 2, 2, 2, 2},
        {Qt::Key_Delete, {}, 46, 0, -1, 2, 2, 2, 2},
        {Qt::Key_F5, {}, 116, 0, -1, 2, 2, 2, 2},
    };
    // KeyDown sees the key code, a shift mask (1 Shift, 2 Control) and the cursor before any move.
    // KeyPress follows only for keys with a character, for example 97 for A and 3 for Ctrl+C.
    // Shift with an arrow moves only the corner. Home goes to column 1, not the fixed column, and
    // Ctrl+End goes to the last cell, 3,3. Tab and Backtab move right and left.
    for (const auto& c : cases) {
        FlexGrid g;
        fill(g, 4, 4);
        select(g, 2, 2, 2, 2);
        std::vector<std::string> events;
        g.KeyDown = [&](int& code, int shift) {
            if (code == platform::kKeyShift || code == platform::kKeyControl)
                return; // the modifier's own key goes down first
            events.push_back("down " + std::to_string(code) + " " + std::to_string(shift) + " at " +
                             std::to_string(g.Row()) + "," + std::to_string(g.Col()));
        };
        g.KeyPress = [&](int& ascii) { events.push_back("press " + std::to_string(ascii)); };
        QTest::keyClick(&g, c.key, c.mods);
        std::vector<std::string> expected = {"down " + std::to_string(c.key_code) + " " +
                                             std::to_string(c.shift) + " at 2,2"};
        if (c.ascii >= 0) expected.push_back("press " + std::to_string(c.ascii));
        EXPECT_EQ(events, expected) << "key " << c.key;
        EXPECT_EQ(g.Row(), c.row) << "key " << c.key;
        EXPECT_EQ(g.Col(), c.col) << "key " << c.key;
        EXPECT_EQ(g.RowSel(), c.row_sel) << "key " << c.key;
        EXPECT_EQ(g.ColSel(), c.col_sel) << "key " << c.key;
    }
}

TEST(FlexGrid, KeyDownCanTakeAKeyFromTheGrid) {
    FlexGrid g;
    fill(g, 4, 4);
    int entered = 0;
    g.EnterCell = [&] { ++entered; };
    // Setting the code to 0 cancels the grid's own handling of that key.
    g.KeyDown = [](int& code, int) {
        if (code == platform::kKeyDown) code = 0;
    };
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 1);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.Col(), 2);
    // Only the Right key moved the cursor, so EnterCell ran once.
    EXPECT_EQ(entered, 1);
    QTest::keyClick(&g, Qt::Key_Left); // never onto the fixed column
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.Col(), 1);
}

// --- mouse -------------------------------------------------------------------------

TEST(FlexGrid, ClicksMoveTheCursorAndDragsSelect) {
    ShownGrid s;
    FlexGrid& g = s.g;
    fill(g, 6, 5);
    std::vector<std::string> events;
    g.EnterCell = [&] { events.push_back("enter"); };
    // MouseDown gets the button (1 for left), the shift mask and a point inside the grid.
    g.MouseDown = [&](int button, int shift, int x, int y) {
        events.push_back("down " + std::to_string(button) + " " + std::to_string(shift));
        EXPECT_GT(x, 0);
        EXPECT_GT(y, 0);
    };
    g.Click = [&] { events.push_back("click"); };
    g.DblClick = [&] { events.push_back("dblclick"); };

    // A plain click fires EnterCell, then MouseDown, then Click. A shift-click keeps the cursor at
    // 3,2 and moves only the corner, so it fires no EnterCell.
    click(g, grid_cell_center(g, 3, 2));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.MouseRow(), 3);
    EXPECT_EQ(g.MouseCol(), 2);
    click(g, grid_cell_center(g, 4, 4), Qt::ShiftModifier);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 4);
    EXPECT_EQ(g.ColSel(), 4);
    std::vector<std::string> expected = {"enter", "down 1 0", "click", "down 1 1", "click"};
    EXPECT_EQ(events, expected);

    events.clear();
    // Pressing on 1,1 places the cursor; moving with the button held drags the corner to 2,3.
    mouse(g, QEvent::MouseButtonPress, grid_cell_center(g, 1, 1), Qt::LeftButton);
    mouse(g, QEvent::MouseMove, grid_cell_center(g, 2, 3), Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, grid_cell_center(g, 2, 3), Qt::NoButton);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 3);

    // A caption selects its column; the fixed row never holds the cursor.
    click(g, grid_cell_center(g, 0, 3));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3);
    // The selection runs over every data row, 1 to 5, while MouseRow still reports the caption
    // row, 0.
    EXPECT_EQ(g.RowSel(), 5);
    EXPECT_EQ(g.ColSel(), 3);
    EXPECT_EQ(g.MouseRow(), 0);

    events.clear();
    // The double click goes straight to the viewport. Its press moves the cursor to 2,2, and
    // DblClick is the last event.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                       g.viewport()->mapFrom(&g, grid_cell_center(g, 2, 2)));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "dblclick");
}

TEST(FlexGrid, DraggingAColumnBorderInTheFixedRowResizesIt) {
    ShownGrid s;
    FlexGrid& g = s.g;
    fill(g, 4, 4);
    std::vector<std::pair<int, int>> resized;
    g.ColumnResized = [&](int col, int twips) { resized.emplace_back(col, twips); };
    int clicks = 0;
    g.Click = [&] { ++clicks; };

    // Half the fixed row's height below the content top lands inside the caption row.
    const int y = platform::twips_to_px(g.RowHeight(0)) / 2 + g.contentsRect().top();
    for (int col : {0, 2}) {
        const int before = g.ColWidth(col);
        // Adding the widths of columns 0 to col gives the x of that column's right border.
        int x = g.contentsRect().left();
        for (int c = 0; c <= col; ++c)
            x += platform::twips_to_px(g.ColWidth(c));
        mouse(g, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton);
        // 20 pixels at 15 twips each is 300 twips, the growth checked below.
        mouse(g, QEvent::MouseMove, {x + 20, y}, Qt::LeftButton);
        mouse(g, QEvent::MouseButtonRelease, {x + 20, y}, Qt::NoButton);
        EXPECT_EQ(g.ColWidth(col), before + 300) << col;
        ASSERT_FALSE(resized.empty());
        EXPECT_EQ(resized.back(), std::make_pair(col, before + 300));
    }
    EXPECT_EQ(resized.size(), 2u);
    // A border drag is never reported as a click.
    EXPECT_EQ(clicks, 0);
}

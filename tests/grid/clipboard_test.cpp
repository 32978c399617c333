/*
 * Tests the grid clipboard routines against the model-101 bank grid from BankGridTest. The
 * routines covered are paste, copy, cut, delete, the selection helpers and the clipboard line and
 * TAB counters. Each test sets the platform clipboard text and a selection, runs one routine, then
 * checks the cells written, the selection left behind and g_doc_modified. Paste shapes come from
 * the kPasteCases table through a parameterized suite. ScriptedDialogs scopes state which message
 * box a paste must show, and routines handed a null grid must add one guard line to form->List5.
 */
#include "grid/clipboard.h"

#include "bank_grid_fixture.h"
#include "grid/grid_layouts.h"
#include "platform/clipboard.h"
#include "support/scripted_dialogs.h"

#include <functional>

using namespace gridedit;

namespace {

// Empty subclass, so these tests share the fixture's grid, form and helpers under the suite name
// Clipboard.
class Clipboard : public BankGridTest {};

// One paste scenario; both selection arrays use the order Row, Col, RowSel, ColSel, and RowSel
// below Row means a selection dragged upward.
struct PasteCase {
    const char* name;
    const char* clipboard;
    std::array<int, 4> selection; // Row, Col, RowSel, ColSel before the paste
    QStringList written;          // "r,c=text": every cell the paste wrote
    std::array<int, 4> after;     // the selection afterwards
    // An empty string means no message is expected; the test checks its first character, not its
    // length.
    const char* told = "";        // the message about rows left out, "" none
};

// Model-101 bank grid: 50 data rows (1..50), 22 data columns (1..22).
const PasteCase kPasteCases[] = {
    {"one value fills the selected rows of the current column",
     "FM",
     {3, 2, 5, 4},
     {"3,2=FM", "4,2=FM", "5,2=FM"},
     {3, 2, 3, 2}},
    {"a final line break counts as none and stays out of the cell",
     "FM\r\n",
     {3, 2, 5, 4},
     {"3,2=FM", "4,2=FM", "5,2=FM"},
     {3, 2, 3, 2}},
    {"one line fills each selected row from the current column",
     "a\tb\tc",
     {3, 2, 5, 2},
     {"3,2=a", "3,3=b", "3,4=c", "4,2=a", "4,3=b", "4,4=c", "5,2=a", "5,3=b", "5,4=c"},
     {3, 2, 3, 2}},
    {"one line onto an upward selection writes nothing", "a\tb\tc", {5, 2, 3, 2}, {}, {5, 2, 5, 2}},
    {"one line ending in CR LF keeps no CR in its last cell",
     "a\tb\r\n",
     {7, 21, 7, 21},
     {"7,21=a", "7,22=b"},
     {7, 21, 7, 21}},
    {"values beyond the last column are dropped",
     "1\t2\t3\t4",
     {9, 20, 9, 20},
     {"9,20=1", "9,21=2", "9,22=3"},
     {9, 20, 9, 20}},
    {"five lines at row 48 write the three rows that exist and tell of the rest",
     "a\r\nb\r\nc\r\nd\r\ne",
     {48, 1, 48, 1},
     {"48,1=a", "49,1=b", "50,1=c"},
     {48, 1, 50, 1},
     "2 of 5 rows did not fit below the last row and were not pasted."},
    {"four lines at row 48 write three rows too",
     "a\r\nb\r\nc\r\nd",
     {48, 1, 48, 1},
     {"48,1=a", "49,1=b", "50,1=c"},
     {48, 1, 50, 1},
     "1 of 4 rows did not fit below the last row and were not pasted."},
    {"two lines each ending in CR LF write two rows",
     "a\tb\r\nc\td\r\n",
     {10, 3, 10, 3},
     {"10,3=a", "10,4=b", "11,3=c", "11,4=d"},
     {10, 3, 11, 4}},
    {"7 TABs over three lines make a block three wide",
     "a\tb\tc\r\nd\te\tf\tg\r\nh\ti\tj",
     {20, 1, 20, 1},
     {"20,1=a", "20,2=b", "20,3=c", "21,1=d", "21,2=e", "21,3=f", "22,1=h", "22,2=i", "22,3=j"},
     {20, 1, 22, 3}},
    {"a block is cut at the last column",
     "a\tb\tc\r\nd\te\tf",
     {30, 21, 30, 21},
     {"30,21=a", "30,22=b", "31,21=d", "31,22=e"},
     {30, 21, 31, 22}},
    {"lines ended by LF alone are rows too",
     "a\tb\nc\td\n",
     {12, 1, 12, 1},
     {"12,1=a", "12,2=b", "13,1=c", "13,2=d"},
     {12, 1, 13, 2}},
    {"an empty clipboard changes no cell", "", {3, 2, 5, 4}, {}, {3, 2, 3, 2}},
};

// The block width follows the TAB count spread over the lines: "7 TABs over three lines" rounds
// 7/3 to 2 TABs, so the block is three wide and "g" in the second line is dropped. Rows past 50
// are cut off, and the number left out is told in a message.
class PasteShapes : public Clipboard, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteShapes, WritesTheCellsOfItsShape) {
    // Row and column 0 are never touched; Rows() counts row 0, so r < Rows() reaches data row 50,
    // and likewise for column 22.
    const PasteCase& c = GetParam();
    // Every cell holds "old" so that stray writes show.
    for (int r = 1; r < grid->Rows(); ++r)
        for (int col = 1; col < grid->Cols(); ++col)
            grid->setTextMatrix(r, col, "old");
    // The case texts are plain 8-bit literals, so fromLatin1 gives the exact characters, CR and LF
    // included.
    platform::set_clipboard_text(QString::fromLatin1(c.clipboard));
    select(grid, c.selection[0], c.selection[1], c.selection[2], c.selection[3]);

    {
        // Scoped to the paste alone; when told is set, exactly that message is expected while
        // paste_clipboard runs.
        testing_support::ScriptedDialogs dialogs;
        if (*c.told) dialogs.expect_message(QLatin1String(c.told));
        paste_clipboard(grid);
    }

    // filled() lists cells as "r,c=text" in row-major order. Dropping every entry still ending
    // "=old" leaves exactly the cells the paste wrote, in the order the expected lists use.
    QStringList written;
    for (const QString& cell : filled(grid))
        if (!cell.endsWith("=old")) written << cell;
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(selection(grid), c.after);
    // Every case expects 1 here, including the upward selection and the empty clipboard, which
    // write no cell.
    EXPECT_EQ(g_doc_modified, 1);
}

// Case names hold spaces, which gtest parameter names may not, so each instance is named by its
// table index.
INSTANTIATE_TEST_SUITE_P(Model101, PasteShapes, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::to_string(info.index); });

// Copies row 5 with all 22 columns filled v1..v22 and pastes it at row 9, column 1.
TEST_F(Clipboard, CopiedChannelLinePastesWholeIntoAnotherRow) {
    for (int c = 1; c < grid->Cols(); ++c)
        grid->setTextMatrix(5, c, QStringLiteral("v%1").arg(c));
    select(grid, 5, 3, 5, 3);
    // Widens the single cell to columns 1..22 of row 5; see the SelectionsLeaveTheDataAlone test
    // below.
    select_whole_lines(grid);
    copy_selection(grid);
    // A single copied line carries no line break, so no CR may appear.
    EXPECT_FALSE(platform::clipboard_text().contains(u'\r'));

    // Pasted as one line, and as the same line ended by CR LF.
    for (const QString& suffix : {QString(), QStringLiteral("\r\n")}) {
        // Row 9 is cleared first, so cells left by the previous pass cannot make the comparison
        // pass.
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(9, c, QString());
        platform::set_clipboard_text(platform::clipboard_text() + suffix);
        select(grid, 9, 1, 9, 1);
        paste_clipboard(grid);
        EXPECT_EQ(line(grid, 9), line(grid, 5)) << "NR and Offset included";
        // Column 22 is the last data column, so the whole copied line fitted with nothing dropped.
        EXPECT_EQ(grid->TextMatrix(9, 22), "v22");
        platform::set_clipboard_text(platform::clipboard_text().chopped(suffix.size()));
    }
}

// Cells within a row are joined by TAB and rows by CR LF, with no line break after the last row.
// The empty cell 4,3 still adds its TAB, which gives the trailing "\t".
TEST_F(Clipboard, CopyPutsRowsWithCrLfBetweenThem) {
    put(grid, 3, "145.5000", "TOWER");
    grid->setTextMatrix(3, 3, "FM");
    put(grid, 4, "446.0062", "PMR");
    select(grid, 3, 1, 4, 3);
    copy_selection(grid);
    EXPECT_EQ(platform::clipboard_text(), "145.5000\tTOWER\tFM\r\n446.0062\tPMR\t");

    // A single empty cell leaves the clipboard as it was.
    select(grid, 20, 1, 20, 1);
    // Copying a lone empty cell must not overwrite the earlier clipboard text.
    copy_selection(grid);
    EXPECT_EQ(platform::clipboard_text(), "145.5000\tTOWER\tFM\r\n446.0062\tPMR\t");
    EXPECT_EQ(g_doc_modified, 0) << "copy changes no data";
}

// Cut puts the text on the clipboard and then empties the cells. A second cut over cells that are
// already empty leaves g_doc_modified at 0.
TEST_F(Clipboard, CutEmptiesTheCellsAndMarksTheDataChanged) {
    put(grid, 3, "145.5000", "TOWER");
    select(grid, 3, 1, 3, 2);
    cut_selection(grid);
    EXPECT_EQ(platform::clipboard_text(), "145.5000\tTOWER");
    EXPECT_TRUE(filled(grid).isEmpty());
    EXPECT_EQ(g_doc_modified, 1) << "so that closing asks to save";

    g_doc_modified = 0;
    cut_selection(grid); // nothing left to cut
    EXPECT_EQ(g_doc_modified, 0);
}

// select_whole_lines keeps the rows and spans columns 1..22, select_all spans rows 1..50, and
// select_first_cell collapses to 1,1. None of them count as a change.
TEST_F(Clipboard, SelectionsLeaveTheDataAlone) {
    select(grid, 4, 2, 6, 3);
    select_whole_lines(grid);
    EXPECT_EQ(selection(grid), (std::array<int, 4>{4, 1, 6, 22}));
    select_all(grid);
    EXPECT_EQ(selection(grid), (std::array<int, 4>{1, 1, 50, 22}));
    select_first_cell(grid);
    EXPECT_EQ(selection(grid), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(g_doc_modified, 0);
}

// A separate grid with 3 data rows and 5 captioned columns; column 5 gets width 0. In a wider
// block, columns 2, 4 and 5 keep their text. When the selection is column 5 alone, its cells are
// emptied, and selecting column 2 alone empties nothing.
TEST_F(Clipboard, DeleteSparesHiddenAndBookkeepingColumns) {
    // Captions of a family member with bookkeeping columns.
    auto* g = new FlexGrid(form.get());
    g->setCols(6);
    g->setRows(4);
    const QStringList captions = {"Frequency", "index", "Alpha Tag", "tindex", "Hidden"};
    for (int c = 1; c <= 5; ++c)
        g->setTextMatrix(0, c, captions[c - 1]);
    g->setColWidth(5, 0);
    auto fill = [g] {
        for (int r = 1; r < 4; ++r)
            for (int c = 1; c <= 5; ++c)
                g->setTextMatrix(r, c, "x");
    };
    // Points the global current grid at g as well as handing g to delete_selection.
    g_current_grid = g;

    struct Case {
        std::array<int, 4> sel;
        QStringList left; // cells of rows 1..2 that keep "x"
    };
    const Case cases[] = {
        {{1, 2, 2, 2}, {"1,1", "1,2", "1,3", "1,4", "1,5", "2,1", "2,2", "2,3", "2,4", "2,5"}},
        {{1, 5, 2, 5}, {"1,1", "1,2", "1,3", "1,4", "2,1", "2,2", "2,3", "2,4"}},
        {{1, 1, 2, 5}, {"1,2", "1,4", "1,5", "2,2", "2,4", "2,5"}},
        // Dragged leftward: the same block.
        {{2, 5, 1, 1}, {"1,2", "1,4", "1,5", "2,2", "2,4", "2,5"}},
    };
    for (const Case& c : cases) {
        fill();
        g_doc_modified = 0;
        select(g, c.sel[0], c.sel[1], c.sel[2], c.sel[3]);
        delete_selection(g);
        QStringList left;
        for (int r = 1; r <= 2; ++r)
            for (int col = 1; col <= 5; ++col)
                if (g->TextMatrix(r, col) == "x") left << QStringLiteral("%1,%2").arg(r).arg(col);
        EXPECT_EQ(left, c.left) << c.sel[1] << ".." << c.sel[3];
        // The selection is left exactly as given, including the leftward drag with RowSel and
        // ColSel below Row and Col.
        EXPECT_EQ(selection(g), c.sel);
        // Row 3 lies outside every selection and must keep all five cells.
        EXPECT_EQ(line(g, 3), "x|x|x|x|x");
        // Ten cells left means nothing was deleted, which is only the first case; only then must
        // the flag stay 0.
        EXPECT_EQ(g_doc_modified, c.left.size() == 10 ? 0 : 1);
    }
}

// The cases show g_paste_rows as the count of line breaks with a final CR LF ignored, while a lone
// final CR still counts. The column count is the TAB total divided by rows+1 lines, rounded half
// to even. For example, 1/2 gives 0, 3/2 gives 2, 5/2 gives 2 and 2/1 gives 2.
TEST_F(Clipboard, TabsPerLineRoundHalfToEven) {
    struct Case {
        const char* text;
        int rows, tabs;
    };
    const Case cases[] = {{"a\tb\r\nc", 1, 0},
                          {"a\tb\r\nc\td\te\r\n", 1, 2},
                          {"a\tb\tc\r\nd\te\tf\tg", 1, 2},
                          {"a\tb\tc\td\r\ne", 1, 2},
                          {"x\ty\tz", 0, 2},
                          {"x\r\n", 0, 0},
                          {"x\r", 1, 0}};
    for (const Case& c : cases) {
        platform::set_clipboard_text(QString::fromLatin1(c.text));
        count_clipboard_lines();
        count_clipboard_tabs();
        EXPECT_EQ(g_paste_rows, c.rows) << c.text;
        EXPECT_EQ(g_grid_column_count, c.tabs) << c.text;
    }
}

// Each of the seven routines given nullptr must add exactly one line to List5, always with the
// same guard text.
TEST_F(Clipboard, RoutinesHandedNoGridLogTheirGuard) {
    const std::function<void(FlexGrid*)> routines[] = {
        select_all,       select_first_cell, copy_selection, cut_selection,
        delete_selection, paste_clipboard,   clear_selection};
    for (const auto& routine : routines) {
        const int before = form->List5->count();
        routine(nullptr);
        EXPECT_EQ(form->List5->count(), before + 1);
        EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
    }
    // select_whole_lines is the exception: given nullptr it must neither log a line nor fail.
    select_whole_lines(nullptr); // no guard line, no crash
    EXPECT_EQ(g_doc_modified, 0);
}

} // namespace

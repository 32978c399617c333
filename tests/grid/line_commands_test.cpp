/*
 * Tests the line commands on the fixture's grid of 50 data rows: insert, remove, shift, clear, the
 * three fills, gathering used lines, cleanup, and moving banks with data toward bank 0. A line
 * counts as used when column 1, the frequency, holds text. Each test compares the used rows, the
 * selection and g_doc_modified, which must be set only when data moved. ScriptedDialogs answers
 * questions, and a null grid must log a guard text read back through last_guard.
 */
#include "grid/line_commands.h"

#include "bank_grid_fixture.h"
#include "core/tone_tables.h"
#include "platform/sound.h"
#include "support/scripted_dialogs.h"

#include <functional>
#include <map>

using namespace gridedit;

namespace {

// Asked whenever an insert would push a used row past the end of a grid that does not grow, not
// only when the last row is used.
const QString kInsertQuestion =
    QStringLiteral("Last line in this grid contains data: This data will be lost. Continue?");

class LineCommands : public BankGridTest {
protected:
    // Used rows as row -> frequency.
    static std::map<int, QString> used(const FlexGrid* g) {
        std::map<int, QString> out;
        // Row 0 holds captions; a row with only a tag is not counted.
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, 1).isEmpty()) out[r] = g->TextMatrix(r, 1);
        return out;
    }
    // F<row> and T<row> let a moved line be traced back to its first row.
    void put_rows(std::initializer_list<int> rows) {
        for (int r : rows)
            put(grid, r, QStringLiteral("F%1").arg(r), QStringLiteral("T%1").arg(r));
    }
    // The text of column `col` in rows first..last.
    QStringList column(int col, int first, int last) const {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << grid->TextMatrix(r, col);
        return out;
    }
};

// `selection` is Row, Col, RowSel, ColSel in select()'s order. `after` lists the used rows once
// the command is done.
struct InsertCase {
    const char* name;
    std::initializer_list<int> used_rows; // each holds "F<row>"
    std::array<int, 4> selection;
    int answer; // 0: no question expected
    bool growing;
    std::map<int, QString> after;
};

// One line at row 10 moves F10 to 11 and F49 to 50, so F50 is lost after Yes, while No keeps all
// three. Three lines at rows 10-12 would move F48 to 51, past the end, so the question comes. F47
// only reaches 50, so no question is asked. A growing grid takes two lines at 10-11 without asking
// and moves F50 to 52.
const InsertCase kInsertCases[] = {
    {"last row used, Yes",
     {10, 49, 50},
     {10, 1, 10, 1},
     platform::kAnswerYes,
     false,
     {{11, "F10"}, {50, "F49"}}},
    {"last row used, No",
     {10, 49, 50},
     {10, 1, 10, 1},
     platform::kAnswerNo,
     false,
     {{10, "F10"}, {49, "F49"}, {50, "F50"}}},
    {"three lines push out a used row above the last one",
     {10, 48},
     {10, 2, 12, 2},
     platform::kAnswerYes,
     false,
     {{13, "F10"}}},
    {"three lines push out only empty rows",
     {10, 47},
     {10, 2, 12, 2},
     0,
     false,
     {{13, "F10"}, {50, "F47"}}},
    {"an upward selection inserts nothing",
     {10, 47, 50},
     {12, 2, 10, 2},
     0,
     false,
     {{10, "F10"}, {47, "F47"}, {50, "F50"}}},
    {"on the last row only that row is blanked", {50}, {50, 1, 50, 1}, platform::kAnswerYes, false, {}},
    {"a grid that grows loses nothing",
     {10, 50},
     {10, 1, 11, 1},
     0,
     true,
     {{12, "F10"}, {52, "F50"}}},
};

class InsertLine : public LineCommands, public ::testing::WithParamInterface<InsertCase> {};

// The selection must end as it began, and g_doc_modified must be 1 exactly when the used rows
// changed. A question, when expected, comes once, titled Warning, as Yes/No with the critical
// icon.
TEST_P(InsertLine, InsertsEmptyLinesAfterItsQuestion) {
    const InsertCase& c = GetParam();
    for (int r : c.used_rows)
        put(grid, r, QStringLiteral("F%1").arg(r));
    g_growing_grids = c.growing ? -1 : 0;
    const std::map<int, QString> before = used(grid);
    select(grid, c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
    {
        testing_support::ScriptedDialogs dialogs;
        if (c.answer) dialogs.expect_message(kInsertQuestion, c.answer);
        insert_line(grid);
        if (c.answer) {
            ASSERT_EQ(dialogs.asked().size(), 1u);
            EXPECT_EQ(dialogs.asked()[0].title, "Warning");
            EXPECT_EQ(dialogs.asked()[0].style, platform::kMsgYesNo + platform::kMsgCritical);
        }
    }
    EXPECT_EQ(used(grid), c.after);
    EXPECT_EQ(selection(grid), c.selection);
    EXPECT_EQ(g_doc_modified, used(grid) != before ? 1 : 0);
    EXPECT_TRUE(grid->Redraw());
}

// Cases are named by index, since gtest names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Model101, InsertLine, ::testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::to_string(info.index); });

// Rows 20 to 22 and all below are empty, so the insert moves no data and the flag stays 0.
TEST_F(LineCommands, InsertIntoEmptyLinesChangesNothing) {
    put_rows({5});
    select(grid, 20, 1, 22, 1);
    insert_line(grid);
    EXPECT_EQ(used(grid), (std::map<int, QString>{{5, "F5"}}));
    EXPECT_EQ(g_doc_modified, 0);
}

// Removing needs a one-row selection; rows 3-4 bring the message, -1 and no change. Removing row 3
// pulls every row below up by one, whole lines with tags, so F4 and T4 reach row 3 and F50 reaches
// 49. Removing row 50 just drops it. Column 0 labels are not renumbered, and a null form gives the
// same result.
TEST_F(LineCommands, RemoveLineMovesTheRowsBelowUp) {
    struct Case {
        std::array<int, 2> rows; // Row, RowSel
        bool with_form;
        int result;
        std::map<int, QString> after;
        const char* tag3; // the whole line moves
    };
    const Case cases[] = {
        {{3, 4}, true, -1, {{2, "F2"}, {3, "F3"}, {4, "F4"}, {50, "F50"}}, "T3"},
        {{3, 3}, true, 0, {{2, "F2"}, {3, "F4"}, {49, "F50"}}, "T4"},
        {{50, 50}, true, 0, {{2, "F2"}, {3, "F3"}, {4, "F4"}}, "T3"},
        {{3, 3}, false, 0, {{2, "F2"}, {3, "F4"}, {49, "F50"}}, "T4"},
    };
    for (const Case& c : cases) {
        scanners::setup_channel_grid(grid, 0);
        put_rows({2, 3, 4, 50});
        g_doc_modified = 0;
        select(grid, c.rows[0], 2, c.rows[1], 2);
        testing_support::ScriptedDialogs dialogs;
        if (c.result) dialogs.expect_message("Please select only one row.");
        EXPECT_EQ(g_remove_line(grid, c.with_form ? form.get() : nullptr), c.result);
        EXPECT_EQ(used(grid), c.after);
        EXPECT_EQ(grid->TextMatrix(3, 2), c.tag3);
        EXPECT_EQ(grid->TextMatrix(50, 0), "49") << "labels stay";
        EXPECT_EQ(g_doc_modified, c.result ? 0 : 1);
        if (!c.result) {
            EXPECT_EQ(selection(grid), (std::array<int, 4>{1, 1, 1, 1}));
        }
    }
}

// A single row swaps with its neighbour, and the selection follows it at column 1. Row 1 up and
// row 50 down only beep. A two-row selection moves nothing: shifting it up beeps, shifting it down
// stays silent.
TEST_F(LineCommands, ShiftsMoveOneLineAndBeepAtTheEdges) {
    struct Case {
        bool up;
        int row, row_sel;
        bool beeps;
        int moved_to; // 0: nothing moves
    };
    const Case cases[] = {
        {true, 1, 1, true, 0}, {false, 50, 50, true, 0}, {false, 5, 6, false, 0},
        {true, 5, 6, true, 0}, {true, 5, 5, false, 4},   {false, 5, 5, false, 6},
    };
    QStringList numbered;
    for (int r = 1; r <= 50; ++r)
        numbered << QStringLiteral("F%1").arg(r);
    for (const Case& c : cases) {
        scanners::setup_channel_grid(grid, 0);
        for (int r = 1; r <= 50; ++r)
            put(grid, r, numbered[r - 1]);
        g_doc_modified = 0;
        select(grid, c.row, 3, c.row_sel, 3);
        const int beeps = platform::beep_count();
        c.up ? shift_line_up(grid) : shift_line_down(grid);
        EXPECT_EQ(platform::beep_count() - beeps, c.beeps ? 1 : 0) << c.up << c.row << c.row_sel;
        if (c.moved_to) {
            EXPECT_EQ(grid->TextMatrix(c.moved_to, 1), QStringLiteral("F%1").arg(c.row));
            EXPECT_EQ(grid->TextMatrix(c.row, 1), QStringLiteral("F%1").arg(c.moved_to));
            EXPECT_EQ(selection(grid), (std::array<int, 4>{c.moved_to, 1, c.moved_to, 1}));
            EXPECT_EQ(g_doc_modified, 1);
        } else {
            EXPECT_EQ(column(1, 1, 50), numbered);
            EXPECT_EQ(g_doc_modified, 0);
        }
    }
}

TEST_F(LineCommands, ClearingLinesBlanksWholeLines) {
    for (int r = 3; r <= 8; ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, "x");

    {
        g_current_grid = nullptr;
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message("Please click on a grid first.");
        clear_selected_lines(grid);
        g_current_grid = grid;
    }
    EXPECT_EQ(filled(grid).size(), 6 * 22);

    select(grid, 6, 2, 4, 3); // upward
    clear_selected_lines(grid);
    EXPECT_EQ(filled(grid).size(), 3 * 22);
    EXPECT_EQ(line(grid, 4), QString(21, u'|'));
    EXPECT_EQ(selection(grid), (std::array<int, 4>{6, 2, 4, 3}));
    EXPECT_EQ(g_doc_modified, 1);

    clear_row(grid, 7);
    EXPECT_EQ(line(grid, 7), QString(21, u'|'));
    EXPECT_EQ(line(grid, 8), QString(21, u'|').replace(u'|', QStringLiteral("x|")) + "x");
    EXPECT_EQ(selection(grid), (std::array<int, 4>{7, 1, 7, 22}));
}

// Rows 3 and 5 have height 0 and count as hidden. Row 4, the first visible selected row, is copied
// to rows 6 to 8 in both selected columns, and the hidden rows keep their text. An upward
// selection does nothing.
TEST_F(LineCommands, FillDownTakesTheFirstVisibleValueAndSkipsHiddenRows) {
    const char* col2[] = {"H3", "A", "H5", "x", "y", "z"};
    for (int r = 3; r <= 8; ++r) {
        grid->setTextMatrix(r, 2, col2[r - 3]);
        grid->setTextMatrix(r, 3, QStringLiteral("m%1").arg(r));
    }
    grid->setRowHeight(3, 0);
    grid->setRowHeight(5, 0);

    select(grid, 8, 2, 3, 3); // upward: nothing
    fill_down(grid);
    EXPECT_EQ(column(2, 3, 8), (QStringList{"H3", "A", "H5", "x", "y", "z"}));
    EXPECT_EQ(g_doc_modified, 0);

    select(grid, 3, 2, 8, 3);
    fill_down(grid);
    EXPECT_EQ(column(2, 3, 8), (QStringList{"H3", "A", "H5", "A", "A", "A"}));
    EXPECT_EQ(column(3, 3, 8), (QStringList{"m3", "m4", "m5", "m4", "m4", "m4"}));
    EXPECT_EQ(selection(grid), (std::array<int, 4>{3, 2, 8, 3}));
    EXPECT_EQ(g_doc_modified, 1);
}

// The number in the first cell is counted on. With "105" below "100" the step is 5, and with an
// empty cell below it is 1. Leading zeros are dropped ("A007" then "A8"), as is a trailing space
// after the first row. An empty first cell starts at 1, and text without digits changes nothing.
// The selection ends on the last cell, and a two-column selection is left alone.
TEST_F(LineCommands, FillSeriesCountsOnFromTheFirstCell) {
    struct Case {
        const char* first;
        const char* below;
        QStringList after; // rows 10..13
    };
    const Case cases[] = {
        {"CH1", "", {"CH1", "CH2", "CH3", "CH4"}},
        {"100", "105", {"100", "105", "110", "115"}},
        {"Tag", "", {"Tag", "", "", ""}},
        {"", "", {"1", "2", "3", "4"}},
        {"X1234567", "", {"X1234567", "X1234568", "X1234569", "X1234570"}},
        {"A007", "", {"A007", "A8", "A9", "A10"}},
        {"CH9 ", "", {"CH9 ", "CH10", "CH11", "CH12"}},
    };
    const int alpha = 2;
    for (const Case& c : cases) {
        for (int r = 10; r <= 13; ++r)
            grid->setTextMatrix(r, alpha, QString());
        grid->setTextMatrix(10, alpha, c.first);
        grid->setTextMatrix(11, alpha, c.below);
        g_doc_modified = 0;
        select(grid, 10, alpha, 13, alpha);
        fill_series(grid);
        EXPECT_EQ(column(alpha, 10, 13), c.after) << c.first;
        EXPECT_EQ(g_doc_modified, QString(c.first) == "Tag" ? 0 : 1) << c.first;
        if (QString(c.first) != "Tag") {
            EXPECT_EQ(selection(grid), (std::array<int, 4>{13, alpha, 13, alpha}));
        }
    }
    // Only one column is filled.
    for (int r = 10; r <= 13; ++r)
        grid->setTextMatrix(r, alpha, QString());
    grid->setTextMatrix(10, alpha, "CH1");
    select(grid, 10, alpha, 13, alpha + 1);
    fill_series(grid);
    EXPECT_EQ(column(alpha, 10, 13), (QStringList{"CH1", "", "", ""}));
}

// Column 8 holds tones. An empty first cell starts the series at 67.0, and a known value, even "
// 241.8" with its leading space, steps on through its table. A value in neither table, like 999,
// changes nothing below it.
TEST_F(LineCommands, FillToneSeriesWalksTheToneTables) {
    tabel::load_ctcss_tones();
    tabel::load_dcs_codes();
    struct Case {
        const char* first;
        QStringList after; // rows 1..4
    };
    const Case cases[] = {
        {"", {"67.0", "69.3", "71.9", "74.4"}},
        {" 241.8", {" 241.8", "250.3", "old", "old"}}, // past entry 51 the rows keep
        {"743", {"743", "754", "old", "old"}},
        {"999", {"999", "old", "old", "old"}},
    };
    const int tone_col = 8; // "CTCSS"
    for (const Case& c : cases) {
        for (int r = 1; r <= 4; ++r)
            grid->setTextMatrix(r, tone_col, "old");
        grid->setTextMatrix(1, tone_col, c.first);
        select(grid, 1, tone_col, 4, tone_col);
        fill_tone_series(grid);
        EXPECT_EQ(column(tone_col, 1, 4), c.after) << c.first;
    }
}

// Mode 0 keeps all 50 data rows. Mode 1 cuts the grid to the caption row plus the used lines, or
// plus one empty line when none is used. The tag-only row 4 counts as empty and goes whenever
// lines move or mode 1 trims. With no used line in mode 0 nothing changes and the flag stays 0.
// Tags travel with their lines, so T3 reaches row 1 with F3.
TEST_F(LineCommands, RemoveEmptyLinesGathersUsedLinesAtTheTop) {
    struct Case {
        int mode;
        std::initializer_list<int> used_rows;
        int rows_after;
        std::map<int, QString> after;
        bool tag_stays; // the tag-only row 4
    };
    const Case cases[] = {
        {0, {3, 7}, 51, {{1, "F3"}, {2, "F7"}}, false},
        {1, {3, 7}, 3, {{1, "F3"}, {2, "F7"}}, false},
        {0, {}, 51, {}, true},
        {1, {}, 2, {}, false},
    };
    for (const Case& c : cases) {
        scanners::setup_channel_grid(grid, 0);
        for (int r : c.used_rows)
            put(grid, r, QStringLiteral("F%1").arg(r), QStringLiteral("T%1").arg(r));
        grid->setTextMatrix(4, 2, "tag only");
        g_doc_modified = 0;
        select(grid, 9, 5, 12, 6);
        g_r_elines(grid, form.get(), c.mode, 0);
        EXPECT_EQ(grid->Rows(), c.rows_after);
        EXPECT_EQ(used(grid), c.after);
        if (!c.after.empty()) {
            EXPECT_EQ(grid->TextMatrix(1, 2), "T3");
            EXPECT_EQ(selection(grid), (std::array<int, 4>{1, 1, 1, 1}));
        }
        EXPECT_EQ(grid->TextMatrix(4, 2) == "tag only", c.tag_stays);
        EXPECT_EQ(g_doc_modified, c.tag_stays ? 0 : 1);
    }

    // Already gathered: nothing changes, nothing to save.
    g_doc_modified = 0;
    scanners::setup_channel_grid(grid, 0);
    put_rows({1, 2});
    g_r_elines(grid, form.get(), 0, 0);
    EXPECT_EQ(g_doc_modified, 0);
}

// Row 3 has a tag and text in column 22 but no frequency, so the whole line is blanked while rows
// 2 and 5 stay in place. The selection returns to 1,1. In a grid captioned with start and stop
// frequencies, only row 1, which has both, keeps its data.
TEST_F(LineCommands, CleanupBlanksLinesWithoutAKey) {
    put_rows({2, 5});
    grid->setTextMatrix(3, 2, "NO FREQ");
    grid->setTextMatrix(3, 22, "+00: +5.000");
    select(grid, 5, 4, 5, 4);
    cleanup_grid(grid);
    EXPECT_EQ(used(grid), (std::map<int, QString>{{2, "F2"}, {5, "F5"}}));
    EXPECT_EQ(line(grid, 3), QString(21, u'|'));
    EXPECT_EQ(selection(grid), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(g_doc_modified, 1);

    // A search-range grid loses rows that lack either frequency.
    FlexGrid* ranges = new FlexGrid(form.get());
    ranges->setCols(4);
    ranges->setRows(4);
    const QStringList captions = {"Start Frequency", "Stop Frequency", "Alpha Tag"};
    for (int c = 1; c <= 3; ++c)
        ranges->setTextMatrix(0, c, captions[c - 1]);
    const QStringList rows[] = {{"100", "200", "a"}, {"100", "", "b"}, {"", "200", "c"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            ranges->setTextMatrix(r, c, rows[r - 1][c - 1]);
    cleanup_grid(ranges);
    EXPECT_EQ(filled(ranges), (QStringList{"1,1=100", "1,2=200", "1,3=a"}));
}

// Banks 1 and 3 hold data and move to banks 0 and 1, each keeping its row positions, name,
// category and category id. Banks 2 and 3 are left empty as "Bank 2" and "Bank 3" with no category
// and id 0. Bank 4 had no data and keeps its name. Bank 3's hidden grid stays hidden, and the
// command beeps once.
TEST_F(LineCommands, RemoveEmptyBanksMovesBanksWithDataDown) {
    const int bank_count = g_bank_count;
    g_bank_count = 4;
    for (int b = 1; b <= 4; ++b)
        bank_grid(b);
    const QString names[] = {"Zero", "One", "Two", "Three", "Four"};
    for (int b = 0; b <= 4; ++b) {
        g_bank_names[b] = names[b];
        g_bank_category[b] = names[b] + " cat";
        g_bank_category_id[b] = b;
    }
    put(form->convgrid[1], 1, "145.5000", "ONE");
    put(form->convgrid[3], 2, "446.0062", "THREE");
    form->convgrid[3]->setVisible(false);
    const int beeps = platform::beep_count();

    remove_empty_banks();

    EXPECT_EQ(filled(form->convgrid[0]), (QStringList{"1,1=145.5000", "1,2=ONE"}));
    EXPECT_EQ(filled(form->convgrid[1]), (QStringList{"2,1=446.0062", "2,2=THREE"}));
    EXPECT_TRUE(filled(form->convgrid[2]).isEmpty());
    EXPECT_TRUE(filled(form->convgrid[3]).isEmpty());
    const QString expected_names[] = {"One", "Three", "Bank 2", "Bank 3", "Four"};
    const QString expected_categories[] = {"One cat", "Three cat", "", "", "Four cat"};
    const int expected_ids[] = {1, 3, 0, 0, 4};
    for (int b = 0; b <= 4; ++b) {
        EXPECT_EQ(g_bank_names[b], expected_names[b]) << b;
        EXPECT_EQ(g_bank_category[b], expected_categories[b]) << b;
        EXPECT_EQ(g_bank_category_id[b], expected_ids[b]) << b;
    }
    EXPECT_TRUE(form->convgrid[3]->isHidden()) << "a bank out of view stays out of view";
    EXPECT_EQ(platform::beep_count() - beeps, 1);
    EXPECT_EQ(g_doc_modified, 1);
    g_bank_count = bank_count;
}

// Each command handed a null grid must add exactly one entry to form->List5 and leave its guard
// text as the last one. Most write the same text, while g_remove_line writes its own and returns
// -1. g_r_elines without a grid also shows the message "error1".
TEST_F(LineCommands, CommandsHandedNoGridLogTheirGuard) {
    struct Case {
        std::function<void()> call;
        const char* guard;
    };
    const Case cases[] = {
        {[] { insert_line(nullptr); }, "g_r_elines no_invoer"},
        {[] { EXPECT_EQ(g_remove_line(nullptr, nullptr), -1); }, "func g_remove_line no_invoer"},
        {[] { shift_line_up(nullptr); }, "g_r_elines no_invoer"},
        {[] { shift_line_down(nullptr); }, "g_r_elines no_invoer"},
        {[] { clear_row(nullptr, 1); }, "g_r_elines no_invoer"},
        {[] { fill_down(nullptr); }, "g_r_elines no_invoer"},
        {[] { fill_series(nullptr); }, "g_r_elines no_invoer"},
        {[] { fill_tone_series(nullptr); }, "g_r_elines no_invoer"},
        {[] { cleanup_grid(nullptr); }, "g_r_elines no_invoer"},
    };
    for (const Case& c : cases) {
        const int before = form->List5->count();
        c.call();
        EXPECT_EQ(form->List5->count(), before + 1) << c.guard;
        EXPECT_EQ(last_guard(), c.guard);
    }
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect_message("error1");
    g_r_elines(nullptr, form.get(), 0, 0);
    EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
}

} // namespace

/*
 * Tests the basic helpers of grid_primitives: caption lookup, cell reads, row labels, used-row
 * counts, clearing, copying and overlaying rows, recolouring, marking bank cells, sorting, hidden
 * sort-key columns and column-width profiles. Each test gets a fresh main form, whose List5
 * receives the guard lines logged on bad input. The fixture also clears g_sort_dir and turns
 * redraw on with the light theme. The grid() helper builds a grid with "#" in column 0 and labels
 * the data rows 0, 1, 2 and so on. TearDown clears g_current_grid, because one test points it at a
 * grid that the test itself owns.
 */
#include "grid/grid_primitives.h"

#include "core/col_width_tables.h"
#include "core/model_state.h"
#include "grid/frm_scrap.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "support/recorded_messages.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace gridedit;

namespace {

using RecordedBoxes = testing_support::RecordedMessages;

class GridPrimitives : public ::testing::Test {
protected:
    void SetUp() override {
        form.reset(create_main_form());
        g_sort_dir.clear();
        g_grid_redraw = true;
        g_dark_theme = false;
    }
    void TearDown() override { g_current_grid = nullptr; }

    // A grid with the given captions (column 0 is "#") and `rows` data rows.
    std::unique_ptr<FlexGrid> grid(const QStringList& captions, int rows) {
        auto g = std::make_unique<FlexGrid>();
        g->setCols(captions.size() + 1);
        g->setRows(rows + 1);
        g->setTextMatrix(0, 0, QStringLiteral("#"));
        for (int c = 0; c < captions.size(); ++c)
            g->setTextMatrix(0, c + 1, captions[c]);
        for (int r = 1; r <= rows; ++r)
            g->setTextMatrix(r, 0, QString::number(r - 1));
        return g;
    }

    QString last_guard() const {
        // Returns an empty string when nothing has been logged yet.
        const int n = form->List5->count();
        return n ? form->List5->item(n - 1)->text() : QString();
    }

    std::unique_ptr<frm_editor> form;
};

TEST_F(GridPrimitives, ColumnLookupIgnoresCaseAndTakesTheFirstMatch) {
    // "Mode" is in columns 3 and 6; the first match, 3, is returned. Case is ignored and column 0
    // is skipped.
    auto g = grid({"Frequency", "Alpha Tag", "Mode", "Step", "Pass", "Mode"}, 3);
    EXPECT_EQ(g_get_colnum(g.get(), "alpha tag"), 2);
    EXPECT_EQ(g_get_colnum(g.get(), "MODE"), 3);
    EXPECT_EQ(g_get_colnum(g.get(), "#"), -1); // column 0 is never searched
    EXPECT_EQ(g_get_colnum(g.get(), "Offset"), -1);
}

TEST_F(GridPrimitives, GuardedRoutinesLogTheirLineAndReturnNeutral) {
    struct Case {
        std::function<void()> call;
        const char* guard;
    };
    // Each guarded call is given a null grid, and the neutral result is checked inside the lambda.
    const Case cases[] = {
        {[] { EXPECT_EQ(g_get_colnum(nullptr, "x"), -1); }, "func g_get_colnum no_invoer"},
        {[] { EXPECT_EQ(g_get_data(nullptr, 1, "x"), ""); }, "func g_get_data no_invoer"},
        {[] { EXPECT_EQ(g_get_header(nullptr), ""); }, "func g_get_header no_invoer"},
        {[] { EXPECT_EQ(g_get_index(nullptr, 1), -1); }, "func g_get_index no_invoer"},
        {[] { EXPECT_EQ(g_get_tindex(nullptr, 1), -1); }, "func g_get_tindex no_invoer"},
        {[] { EXPECT_EQ(g_get_tmode(nullptr, 1), ""); }, "func g_get_tmode no_invoer"},
        {[] { EXPECT_EQ(g_remove_hidd(nullptr), -1); }, "func g_remove_hidd no_invoer"},
        {[] { g_first_gol(nullptr, 0, 0); }, "g_first_gol no_invoer"},
        {[] { clear_grid(nullptr); }, "g_r_elines no_invoer"},
        {[] { apply_col_widths(nullptr, 0); }, "g_r_elines no_invoer"},
        {[] { save_col_widths(nullptr, 0); }, "g_r_elines no_invoer"},
    };
    for (const Case& c : cases) {
        const int before = form->List5->count();
        c.call();
        // Exactly one guard line per call, so a routine that logs twice or not at all is caught.
        ASSERT_EQ(form->List5->count(), before + 1) << c.guard;
        const QString line = last_guard();
        // Each line has an 8-character prefix with ':' at index 2, followed by the guard text
        // exactly.
        EXPECT_EQ(line.mid(8), QString::fromLatin1(c.guard));
        EXPECT_EQ(line.length(), 8 + int(strlen(c.guard)));
        EXPECT_EQ(line[2], QLatin1Char(':'));
    }
    // Silent routines: neutral result, no line.
    const int before = form->List5->count();
    EXPECT_FALSE(grid_has_no_data(nullptr));
    EXPECT_EQ(g_get_add_hidd(nullptr, "x", 0), -1);
    copy_grid(nullptr, nullptr, 0, 0);
    recolor_rows(nullptr, 0, 0);
    sort_by_column(nullptr, 1, 1, 1);
    EXPECT_EQ(form->List5->count(), before);
}

TEST_F(GridPrimitives, CellReadsByCaptionAndBookkeepingColumns) {
    // Captions are matched regardless of case, with the first match winning, so "index" and
    // "tindex" are read from columns 2 and 3 and the later "Index" is ignored.
    auto g = grid({"Frequency", "index", "tindex", "System Type", "Index"}, 2);
    g->setTextMatrix(1, 1, "145.50000");
    g->setTextMatrix(1, 2, "17");
    g->setTextMatrix(1, 3, "4");
    g->setTextMatrix(1, 4, "Motorola");
    EXPECT_EQ(g_get_data(g.get(), 1, "frequency"), "145.50000");
    EXPECT_EQ(g_get_data(g.get(), 1, "Absent"), "");
    EXPECT_EQ(g_get_index(g.get(), 1), 17);
    // An empty index cell reads -1, but an empty tindex cell reads 0. A grid without those columns
    // gives -1 for both.
    EXPECT_EQ(g_get_index(g.get(), 2), -1); // empty cell
    EXPECT_EQ(g_get_tindex(g.get(), 1), 4);
    EXPECT_EQ(g_get_tindex(g.get(), 2), 0); // empty cell reads 0
    EXPECT_EQ(g_get_tmode(g.get(), 1), "Motorola");
    auto plain = grid({"Frequency"}, 1);
    EXPECT_EQ(g_get_index(plain.get(), 1), -1);
    EXPECT_EQ(g_get_tindex(plain.get(), 1), -1);

    RecordedBoxes boxes;
    // Row Rows() lies past the last row, so a "row error in get_data" box is shown and the read
    // gives an empty string.
    EXPECT_EQ(g_get_data(g.get(), g->Rows(), "Frequency"), "");
    EXPECT_EQ(boxes.prompts, QStringList{"row error in get_data"});
}

TEST_F(GridPrimitives, RowLabelsSkipHiddenRowsAndFollowTheView) {
    auto g = grid({"Frequency"}, 5);
    // Rows 3 and 4 are hidden at height 0. Hidden rows keep their own labels, and counting goes on
    // at the next visible row, so row 5 gets "2".
    g->setRowHeight(3, 0);
    g->setRowHeight(4, 0);
    g->setTextMatrix(3, 0, "keep3");
    g_first_gol(g.get(), 0, 0);
    EXPECT_EQ(g->TextMatrix(1, 0), "0");
    EXPECT_EQ(g->TextMatrix(2, 0), "1");
    EXPECT_EQ(g->TextMatrix(3, 0), "keep3");
    EXPECT_EQ(g->TextMatrix(5, 0), "2");

    auto big = grid({"Frequency"}, 32);
    // With these arguments labels become bank, then index in blocks of 30: row 30 is "0-29" and
    // row 31 starts "1-00".
    g_first_gol(big.get(), 0, 1);
    EXPECT_EQ(big->TextMatrix(1, 0), "0-00");
    EXPECT_EQ(big->TextMatrix(30, 0), "0-29");
    EXPECT_EQ(big->TextMatrix(31, 0), "1-00");

    // The search-range view labels rows 1 to 40 with 0 to 39 on model 101.
    g_row_number_offset = -1;
    form->Label2[1]->setText("SRC");
    auto search = grid({"Start Frequency"}, 40);
    g_first_gol(search.get(), 7, 0);
    EXPECT_EQ(search->TextMatrix(1, 0), "0");
    EXPECT_EQ(search->TextMatrix(40, 0), "39");
    form->Label2[1]->setText("FREQ");
}

TEST_F(GridPrimitives, UsedRowsAndClear) {
    auto g = grid({"Frequency", "Alpha Tag"}, 4);
    EXPECT_TRUE(grid_is_empty(g.get()));
    // A row counts as used only when its column 1 holds text.
    g->setTextMatrix(2, 2, "tag only"); // not in use: column 1 empty
    EXPECT_EQ(count_used_rows(g.get()), 0);
    g->setTextMatrix(2, 1, "145.5");
    g->setTextMatrix(4, 1, "430");
    EXPECT_EQ(count_used_rows(g.get()), 2);
    EXPECT_FALSE(grid_has_no_data(g.get()));

    g->setRow(3);
    g->setCol(2);
    // A cell colour is set before clearing to show that clear_grid leaves colours alone.
    g->setCellBackColor(platform::rgb(1, 2, 3));
    // clear_grid blanks the data cells only, keeps the captions and row labels, and moves the
    // current cell to 1,1.
    clear_grid(g.get());
    EXPECT_TRUE(grid_is_empty(g.get()));
    EXPECT_EQ(g->TextMatrix(2, 2), "");
    EXPECT_EQ(g->TextMatrix(0, 1), "Frequency");
    EXPECT_EQ(g->TextMatrix(4, 0), "3");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    g->setRow(3);
    g->setCol(2);
    EXPECT_EQ(g->CellBackColor(), platform::rgb(1, 2, 3)); // colours stay

    auto caption_only = grid({"Frequency"}, 0);
    // A grid with only its caption row keeps that row and its caption.
    clear_grid(caption_only.get());
    EXPECT_EQ(caption_only->Rows(), 1);
    EXPECT_EQ(caption_only->TextMatrix(0, 1), "Frequency");
}

TEST_F(GridPrimitives, ClearCurrentColumnNeedsACurrentGrid) {
    auto g = grid({"Frequency", "Alpha Tag"}, 2);
    g->setTextMatrix(1, 2, "a");
    g->setCol(2);
    {
        RecordedBoxes boxes;
        // With g_current_grid unset, a box asks for a grid click and nothing is cleared.
        clear_current_column(g.get());
        EXPECT_EQ(boxes.prompts, QStringList{"Please click on a grid first."});
        EXPECT_EQ(g->TextMatrix(1, 2), "a");
    }
    g_current_grid = g.get();
    // Once the grid is current, the data cells of its current column are cleared and the caption
    // is kept.
    clear_current_column(g.get());
    EXPECT_EQ(g->TextMatrix(1, 2), "");
    EXPECT_EQ(g->TextMatrix(0, 2), "Alpha Tag");
}

TEST_F(GridPrimitives, CopyGridResetAndLabelFlags) {
    auto source = grid({"Frequency", "Alpha Tag"}, 3);
    source->setTextMatrix(1, 1, "145.5");
    source->setTextMatrix(2, 2, "Tower");

    auto kept = grid({"Other", "Caps"}, 1);
    kept->setTextMatrix(1, 0, "own label");
    // With both flags 0, the target is resized to the source's 4 rows while its row 0 and its own
    // labels are kept.
    copy_grid(source.get(), kept.get(), 0, 0);
    EXPECT_EQ(kept->Rows(), 4);
    EXPECT_EQ(kept->TextMatrix(0, 1), "Other"); // row 0 never copied
    EXPECT_EQ(kept->TextMatrix(1, 0), "own label");
    EXPECT_EQ(kept->TextMatrix(1, 1), "145.5");
    EXPECT_EQ(kept->TextMatrix(2, 2), "Tower");

    auto reset = grid({"Other", "Caps"}, 1);
    // With both flags 1, the target is reset: its captions are lost and its rows are labelled
    // afresh.
    copy_grid(source.get(), reset.get(), 1, 1);
    EXPECT_EQ(reset->TextMatrix(0, 1), ""); // lost its captions
    EXPECT_EQ(reset->TextMatrix(2, 0), "1");
}

TEST_F(GridPrimitives, CopyRowBlockAndOverlay) {
    auto source = grid({"Talkgroup"}, 20);
    for (int r = 1; r <= 20; ++r)
        source->setTextMatrix(r, 1, QString::number(100 + r));
    auto target = grid({"Talkgroup"}, 3);
    // The block starts at the source row labelled 10, which is row 11 holding 111, and runs for 10
    // rows. The target is resized to 10 rows plus the caption row, and the labels come along.
    copy_row_block(source.get(), target.get(), 10, 10);
    EXPECT_EQ(target->Rows(), 11);
    EXPECT_EQ(target->TextMatrix(1, 1), "111");
    EXPECT_EQ(target->TextMatrix(10, 1), "120");
    EXPECT_EQ(target->TextMatrix(1, 0), "10");

    {
        RecordedBoxes boxes;
        // When no row is labelled 30, a box says so, and the target is still resized to 4 rows
        // plus the caption row with blank cells.
        copy_row_block(source.get(), target.get(), 30, 4);
        EXPECT_EQ(boxes.prompts, QStringList{"start index not found"});
        EXPECT_EQ(target->Rows(), 5);
        EXPECT_EQ(target->TextMatrix(1, 1), "");
    }

    auto over = grid({"Talkgroup"}, 2);
    over->setTextMatrix(1, 0, "5");
    over->setTextMatrix(1, 1, "X");
    over->setTextMatrix(2, 0, "6");
    over->setTextMatrix(2, 1, "Y");
    auto base = grid({"Talkgroup"}, 8);
    // Each overlay row goes to the base row with the same label: label 5 is base row 6. Matched
    // rows are taken out of the overlay, which leaves only its caption row.
    overlay_rows_by_label(base.get(), over.get());
    EXPECT_EQ(base->TextMatrix(6, 1), "X");
    EXPECT_EQ(base->TextMatrix(7, 1), "Y");
    EXPECT_EQ(over->Rows(), 1);

    auto stranger = grid({"Talkgroup"}, 1);
    stranger->setTextMatrix(1, 0, "nope");
    stranger->setTextMatrix(1, 1, "Z");
    RecordedBoxes boxes;
    // An unmatched label shows a "not found" box and its row stays in the overlay grid.
    overlay_rows_by_label(base.get(), stranger.get());
    EXPECT_EQ(boxes.prompts, QStringList{"not found"});
    EXPECT_EQ(stranger->Rows(), 2);
}

TEST_F(GridPrimitives, RecolorAlternatesRowsAndKeepsTheSelection) {
    auto g = grid({"Frequency", "Alpha Tag", "Mode"}, 4);
    g->setRow(2);
    g->setCol(1);
    g->setRowSel(3);
    g->setColSel(2);
    // The grid is hidden to check that recolor_rows shows it again at the end.
    g->setVisible(false);
    recolor_rows(g.get(), 0, 0);
    const int alt = frm_scrap.Picture4.BackColor;
    EXPECT_EQ(alt, platform::rgb(222, 244, 255));
    // Odd rows turn white and even rows take the Picture4 back colour, which is also used for the
    // fixed cells.
    const int expected[] = {0, platform::kWhite, alt, platform::kWhite, alt};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            g->setRow(r);
            g->setCol(c);
            EXPECT_EQ(g->CellBackColor(), expected[r]) << r << "," << c;
        }
    EXPECT_EQ(g->GridColor(), platform::rgb(192, 192, 192));
    EXPECT_EQ(g->BackColorFixed(), alt);
    EXPECT_TRUE(g->Visible());
    // The recolouring flag must be back at 0 afterwards.
    EXPECT_EQ(g_grid_recoloring, 0);

    auto h = grid({"Frequency", "Alpha Tag", "Mode"}, 4);
    h->setRow(2);
    h->setCol(1);
    h->setRowSel(3);
    h->setColSel(2);
    recolor_rows(h.get(), 0, 0);
    // Recolouring must leave the current cell and the selection as they were.
    EXPECT_EQ(h->Row(), 2);
    EXPECT_EQ(h->Col(), 1);
    EXPECT_EQ(h->RowSel(), 3);
    EXPECT_EQ(h->ColSel(), 2);

    auto skipped = grid({"Frequency"}, 2);
    skipped->setVisible(false);
    // With the last argument 1 the grid is skipped, so it stays hidden.
    recolor_rows(skipped.get(), 0, 1);
    EXPECT_FALSE(skipped->Visible());
}

TEST_F(GridPrimitives, MarkBankCellPaintsCyanOnTheBankGrid) {
    auto g = grid({"Frequency", "Alpha Tag"}, 4);
    form->convgrid.set(0, g.get());
    // The arguments are bank, column and row: bank 0's grid gets row 3, column 2 as its current
    // cell, painted cyan.
    mark_bank_cell(0, 2, 3);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->CellBackColor(), platform::rgb(0, 255, 255));
    unmark_bank_cell(0, 2, 3);
    EXPECT_EQ(g->CellBackColor(), platform::kWhite);
    mark_bank_cell(5, 2, 3); // no such grid: skipped
    // The grid is removed from convgrid because the test owns it and frees it at the end.
    form->convgrid.remove(0);
}

TEST_F(GridPrimitives, SortDirectionTogglesAcrossGridsAndFrequenciesSortAsNumbers) {
    // The caption check is case-sensitive: "talkgroup" sorts as text but "Talkgroup" does not.
    EXPECT_FALSE(is_text_sort_column("Talkgroup"));
    EXPECT_TRUE(is_text_sort_column("talkgroup"));
    EXPECT_TRUE(is_text_sort_column("Alpha Tag"));

    auto g = grid({"Frequency", "Alpha Tag"}, 4);
    const char* freqs[] = {"1300.00000", "145.50000", "", "29.00000"};
    for (int r = 1; r <= 4; ++r)
        g->setTextMatrix(r, 1, freqs[r - 1]);
    // "Sort Frequencies" passes the text flag; frequencies still sort as numbers.
    sort_by_column(g.get(), 1, 1, 1);
    // The first sort is ascending, "^". The empty cell comes first, then frequencies by number:
    // 29, then 145.5, then 1300.
    EXPECT_EQ(g_sort_dir, "^");
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    EXPECT_EQ(g->TextMatrix(2, 1), "29.00000");
    EXPECT_EQ(g->TextMatrix(3, 1), "145.50000");
    EXPECT_EQ(g->TextMatrix(4, 1), "1300.00000");
    EXPECT_EQ(g->Col(), 1);

    auto tags = grid({"Frequency", "Alpha Tag"}, 3);
    tags->setTextMatrix(1, 2, "alpha");
    tags->setTextMatrix(2, 2, "Charlie");
    tags->setTextMatrix(3, 2, "bravo");
    // The direction is one global toggle, so a sort on a different grid turns it to "v".
    // Descending ignores case: Charlie, bravo, alpha.
    sort_by_column(tags.get(), 2, 2, 1); // the second sort, on another grid: descending
    EXPECT_EQ(g_sort_dir, "v");
    EXPECT_EQ(tags->TextMatrix(1, 2), "Charlie");
    EXPECT_EQ(tags->TextMatrix(3, 2), "alpha");

    // Column 0 and column Cols() are outside the data, so nothing sorts and the direction stays.
    sort_by_column(tags.get(), 0, 0, 1); // outside the data columns: nothing sorts
    EXPECT_EQ(g_sort_dir, "v");
    sort_by_column(tags.get(), tags->Cols(), 1, 1);
    EXPECT_EQ(g_sort_dir, "v");
}

TEST_F(GridPrimitives, SortWithArrowMarksTheKeyCaption) {
    auto g = grid({"Frequency", "Nav", "Alpha Tag^"}, 2);
    g->setTextMatrix(1, 1, "2");
    g->setTextMatrix(2, 1, "10");
    // The key caption gains "^" on the first sort and "v" on the next. Other captions lose a final
    // "^" or "v", which is why "Nav" becomes "Na". The values sort as numbers: 2 before 10
    // ascending, 10 first descending.
    sort_with_arrow(g.get(), 1, 1, {false, false, false, false});
    EXPECT_EQ(g->TextMatrix(0, 1), "Frequency^");
    EXPECT_EQ(g->TextMatrix(0, 2), "Na"); // a final "v" goes, even of the word itself
    EXPECT_EQ(g->TextMatrix(0, 3), "Alpha Tag");
    EXPECT_EQ(g->TextMatrix(1, 1), "2");
    sort_with_arrow(g.get(), 1, 1, {false, false, false, false});
    EXPECT_EQ(g->TextMatrix(0, 1), "Frequencyv");
    EXPECT_EQ(g->TextMatrix(1, 1), "10");
}

TEST_F(GridPrimitives, SortKeyColumnModes) {
    struct Case {
        int mode;
        QString text, key;
    };
    const Case cases[] = {
        {0, "12", QString(19, ' ') + "12"},
        {1, "0-05", "05"},
        {1, "abc", "100"},
        {2, "", " "},
        {2, "x", "x"},
    };
    for (const Case& c : cases) {
        auto g = grid({"Name"}, 1);
        g->setTextMatrix(1, 1, c.text);
        const int key = g_get_add_hidd(g.get(), "name", c.mode);
        ASSERT_EQ(key, 2);
        EXPECT_EQ(g->TextMatrix(0, 2), "lastsort");
        EXPECT_EQ(g->TextMatrix(1, 2), c.key) << c.mode << " " << c.text.toStdString();
        // The "lastsort" column is visible at 1000 wide in mode 0 only; modes 1 and 2 hide it at
        // width 0.
        EXPECT_EQ(g->ColWidth(2), c.mode == 0 ? 1000 : 0);
        // A second call replaces the key column instead of adding one.
        EXPECT_EQ(g_get_add_hidd(g.get(), "name", c.mode), 2);
        // Removing the key column gives -1 and brings the grid back to two columns.
        EXPECT_EQ(g_remove_hidd(g.get()), -1);
        EXPECT_EQ(g->Cols(), 2);
    }
    auto g = grid({"Name"}, 1);
    // Mode 3 and an absent caption both give -1.
    EXPECT_EQ(g_get_add_hidd(g.get(), "name", 3), -1);
    EXPECT_EQ(g_get_add_hidd(g.get(), "absent", 0), -1);
}

TEST_F(GridPrimitives, ColumnWidthProfiles) {
    auto g = grid({"Frequency", "hiddensort", "Mode"}, 1);
    g->setColWidth(1, 1500);
    g->setColWidth(2, 700);
    g->setColWidth(3, 0);
    g_conv_col_width = {};
    g_conv_col_width[3][0] = 900;
    // Profile 6 does not exist, so nothing is written.
    save_col_widths(g.get(), 6); // no such profile: nothing stored
    EXPECT_EQ(g_conv_col_width[1][0], 0);
    // Profile 2 stores each visible width in both entry 2 and entry 0. A "hiddensort" column gets
    // 0 in entry 2 but keeps its 700 in entry 0. A hidden, zero-width column leaves entry 0 at its
    // earlier 900.
    save_col_widths(g.get(), 2);
    EXPECT_EQ(g_conv_col_width[1][2], 1500);
    EXPECT_EQ(g_conv_col_width[1][0], 1500);
    EXPECT_EQ(g_conv_col_width[2][2], 0);   // hiddensort's own entry
    EXPECT_EQ(g_conv_col_width[2][0], 700); // ... but its visible width is kept
    EXPECT_EQ(g_conv_col_width[3][0], 900); // hidden columns keep profile 0

    auto other = grid({"Frequency", "hiddensort", "Mode"}, 1);
    apply_col_widths(other.get(), 0);
    EXPECT_EQ(other->ColWidth(1), 1500);
    EXPECT_EQ(other->ColWidth(3), 900);

    other->setColWidth(2, 0);
    other->setTextMatrix(0, 3, "long caption for fitting");
    // Auto-fitting with -1, -1 leaves zero-width columns hidden and widens column 3 past 900 to
    // fit its longer caption.
    autofit_columns(other.get(), -1, -1);
    EXPECT_EQ(other->ColWidth(2), 0);
    EXPECT_GT(other->ColWidth(3), 900);
}

TEST_F(GridPrimitives, HideHiddenColumns) {
    g_col_comments = "Comments";
    auto g = grid({"index", "Frequency", "tindex", "Comments", "hiddensort", "index"}, 1);
    // Hidden are the last "index" column, "tindex", the caption held in g_col_comments and
    // "hiddensort". The first "index" column and Frequency stay visible.
    hide_hidden_columns(g.get());
    EXPECT_EQ(g->ColWidth(6), 0); // the last "index" goes first
    EXPECT_GT(g->ColWidth(1), 0);
    EXPECT_EQ(g->ColWidth(3), 0);
    EXPECT_EQ(g->ColWidth(4), 0);
    EXPECT_EQ(g->ColWidth(5), 0);
    EXPECT_GT(g->ColWidth(2), 0);
    // Reset so later tests see no comments caption.
    g_col_comments.clear();
}

} // namespace

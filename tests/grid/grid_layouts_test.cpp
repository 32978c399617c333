/*
 * Tests the grid layout routines in scanners::, which shape the bank, tree view, search-range,
 * staging, talkgroup, trunk-frequency and other model grids from the column sets and model
 * globals. The fixture sets model 101, sub-model 0, through setup_dv1 and records every dialog
 * prompt while answering OK. TearDown puts back nine saved globals, blanks every stored width the
 * test wrote, and rebuilds the column sets with define_columns_dv1, because several tests clear or
 * overwrite them. Stored widths are read from the "colwidth" section of basRegistry, and setup
 * copies the widths it uses into g_conv_col_width or g_limit_col_width.
 */
#include "core/bas_registry.h"
#include "core/column_sets.h"
#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Section under which every width written by store() lives.
const QString kSection = QStringLiteral("colwidth");

// Model 101 as its set-up leaves it; every stored width this file touches is
// forgotten again afterwards, and the messages shown are recorded.
class GridLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order here fixes the indexes TearDown reads back, 0 to 8.
        saved_ = {g_model_code,        g_sub_model,           g_channels_per_bank,
                  g_channel_numbering, g_channel_number_base, g_search_grid_rows,
                  g_row_number_offset, g_trunk_bank_count,    g_talkgroups_per_bank};
        g_model_code = 101;
        g_sub_model = 0;
        // setup_dv1 runs after the model codes are set. The numbering globals are then forced to
        // scheme 1 and base 0, whatever setup_dv1 left.
        mod_scanner_specific::setup_dv1();
        g_channel_numbering = 1;
        g_channel_number_base = 0;
        // Prompts are recorded in order so tests can compare the whole list of shown messages.
        previous_ = platform::set_dialog_responder([this](const platform::DialogQuestion& q) {
            messages_ << q.prompt;
            return platform::DialogAnswer{platform::kAnswerOk, QString(), true};
        });
    }
    void TearDown() override {
        platform::set_dialog_responder(previous_);
        // Saving an empty string returns each written key to the unset state, which layout treats
        // as no stored width.
        for (const QString& key : stored_)
            basRegistry::save_setting(key, QString(), kSection);
        g_model_code = saved_[0];
        g_sub_model = saved_[1];
        g_channels_per_bank = saved_[2];
        g_channel_numbering = saved_[3];
        g_channel_number_base = saved_[4];
        g_search_grid_rows = saved_[5];
        g_row_number_offset = saved_[6];
        g_trunk_bank_count = saved_[7];
        g_talkgroups_per_bank = saved_[8];
        // Clearing first means a test that blanked or replaced captions leaves no stray entries
        // behind before the default sets are defined again.
        scanners::clear_column_sets();
        mod_scanner_specific::define_columns_dv1();
    }
    void store(const QString& key, const QString& value) {
        basRegistry::save_setting(key, value, kSection);
        // The key is remembered so TearDown can blank it even when the test fails midway.
        stored_ << key;
    }
    static QStringList column0(FlexGrid& grid) {
        // Row labels from row 1 down; the caption in row 0 is left out.
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, 0);
        return out;
    }

    std::array<int, 9> saved_{};
    platform::DialogResponder previous_;
    QStringList messages_;
    QStringList stored_;
};

TEST_F(GridLayoutTest, Model101BankGridShapeAndCaptions) {
    // The grid starts larger than needed and holds a stale cell. setup must shrink it to 22 data
    // columns plus column 0 and to 50 channel rows plus the caption row.
    FlexGrid grid;
    grid.setCols(40);
    grid.setRows(80);
    grid.setTextMatrix(60, 30, QStringLiteral("old"));
    scanners::setup_channel_grid(&grid, 7);

    EXPECT_EQ(g_grid_column_count, 22);
    EXPECT_EQ(grid.Cols(), 23);
    EXPECT_EQ(grid.Rows(), 51);
    EXPECT_EQ(grid.TextMatrix(0, 0), "#");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Frequency");
    EXPECT_EQ(grid.TextMatrix(0, 18), "Attenuator");
    EXPECT_EQ(grid.TextMatrix(0, 22), "Offset");
    EXPECT_EQ(grid.TextMatrix(1, 0), "0");
    // Scheme 1 labels rows 0 to 49 regardless of the bank passed (7 here).
    EXPECT_EQ(grid.TextMatrix(50, 0), "49");
    // Fixed layout of model 101: caption row height 400, column 0 700 wide and centred, data
    // columns left-aligned, Frequency 1200 wide.
    EXPECT_EQ(grid.RowHeight(0), 400);
    EXPECT_EQ(grid.ColWidth(0), 700);
    EXPECT_EQ(grid.ColAlignment(0), flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(5), flexAlignLeftCenter);
    EXPECT_EQ(grid.ColWidth(1), 1200);
    EXPECT_TRUE(grid.Redraw());
    EXPECT_FALSE(grid.isHidden());
    EXPECT_TRUE(messages_.isEmpty());
}

struct AttenuatorCase {
    int sub_model;
    const char* stored; // "ccol_width18"; "" = nothing stored
    int shown;          // width of column 18 on the grid
    int recorded;       // profile 0 of the width table
};

class AttenuatorColumn : public GridLayoutTest,
                         public ::testing::WithParamInterface<AttenuatorCase> {};

// Column 18 shows only on sub-model 1, at 1000 even when a width is stored; on sub-model 0 it is
// hidden at width 0. Profile 0 of the table always takes the stored width, or 1200 when nothing is
// stored.
TEST_P(AttenuatorColumn, ShowsOnlyOnTheArDv3AndRecordsTheStoredWidth) {
    const AttenuatorCase& c = GetParam();
    g_sub_model = c.sub_model;
    store(QStringLiteral("ccol_width18"), QString::fromLatin1(c.stored));
    FlexGrid grid;
    scanners::setup_channel_grid(&grid, 0);
    EXPECT_EQ(grid.ColWidth(18), c.shown);
    EXPECT_EQ(g_conv_col_width[18][0], c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Dv1Dv3, AttenuatorColumn,
                         ::testing::Values(AttenuatorCase{0, "1200", 0, 1200},
                                           AttenuatorCase{0, "1800", 0, 1800},
                                           AttenuatorCase{1, "", 1000, 1200},
                                           AttenuatorCase{1, "2500", 1000, 2500}));

struct StoredWidthCase {
    const char* stored;
    int channel_width; // "ccol_width3" on a bank grid
    int search_width;  // "lcol_width3" on the search-range grid
};

class StoredWidths : public GridLayoutTest,
                     public ::testing::WithParamInterface<StoredWidthCase> {};

// Stored widths of 100 or less, non-numbers and "99999" all fall back to the default: 1200 on a
// bank grid and 1300 on the search-range grid. "101" and "2400" are used as stored, both on the
// grid and in profile 0.
TEST_P(StoredWidths, HundredOrLessCountsAsUnset) {
    const StoredWidthCase& c = GetParam();
    store(QStringLiteral("ccol_width3"), QString::fromLatin1(c.stored));
    store(QStringLiteral("lcol_width3"), QString::fromLatin1(c.stored));
    FlexGrid bank, search;
    scanners::setup_channel_grid(&bank, 0);
    scanners::setup_search_range_grid(&search);
    EXPECT_EQ(bank.ColWidth(3), c.channel_width);
    EXPECT_EQ(g_conv_col_width[3][0], c.channel_width);
    EXPECT_EQ(search.ColWidth(3), c.search_width);
    EXPECT_EQ(g_limit_col_width[3][0], c.search_width);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredWidths,
    ::testing::Values(StoredWidthCase{"", 1200, 1300}, StoredWidthCase{"0", 1200, 1300},
                      StoredWidthCase{"100", 1200, 1300}, StoredWidthCase{"101", 101, 101},
                      StoredWidthCase{"2400", 2400, 2400}, StoredWidthCase{"wide", 1200, 1300},
                      StoredWidthCase{"99999", 1200, 1300}));

struct NumberingCase {
    int scheme;
    int base;
    int per_bank;
    int bank;
    const char* first;
    const char* last;
};

class ChannelNumbering : public GridLayoutTest,
                         public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(ChannelNumbering, LabelsColumnZeroByScheme) {
    // Scheme 0 counts across banks from the base: bank 1 of 20 rows, base 1, gives 21 to 40.
    // Scheme 2 puts the bank digit before a two-digit index plus base: bank 3, base 1 gives 301 to
    // 320. Scheme 1 gives row less one. Scheme 5 leaves the labels empty.
    const NumberingCase& c = GetParam();
    g_channel_numbering = c.scheme;
    g_channel_number_base = c.base;
    g_channels_per_bank = c.per_bank;
    FlexGrid grid, tree;
    scanners::setup_channel_grid(&grid, c.bank);
    // One caption row plus one row per channel of the bank.
    ASSERT_EQ(grid.Rows(), c.per_bank + 1);
    EXPECT_EQ(grid.TextMatrix(1, 0), c.first);
    EXPECT_EQ(grid.TextMatrix(c.per_bank, 0), c.last);
    // The tree view grid numbers its 10 rows like the bank's first 10.
    scanners::setup_tree_view_grid(&tree, c.bank);
    // The tree view grid always has 10 data rows, whatever the bank size.
    ASSERT_EQ(tree.Rows(), 11);
    EXPECT_EQ(column0(tree), column0(grid).mid(0, 10));
}

INSTANTIATE_TEST_SUITE_P(Schemes, ChannelNumbering,
                         ::testing::Values(NumberingCase{1, 0, 50, 5, "0", "49"},
                                           NumberingCase{0, 1, 20, 0, "1", "20"},
                                           NumberingCase{0, 1, 20, 1, "21", "40"},
                                           NumberingCase{2, 0, 50, 0, "000", "049"},
                                           NumberingCase{2, 0, 50, 9, "900", "949"},
                                           NumberingCase{2, 1, 20, 3, "301", "320"},
                                           NumberingCase{5, 0, 20, 1, "", ""}));

TEST_F(GridLayoutTest, EmptyCaptionInsideTheSetStillMakesAColumn) {
    // With the sets cleared, captions 1 to 5 and 7 are filled and 6 is left empty. The grid still
    // gets column 6, and with column 0 that makes 8 columns.
    scanners::clear_column_sets();
    for (int i : {1, 2, 3, 4, 5, 7})
        g_channel_columns[i] = QStringLiteral("c%1").arg(i);
    FlexGrid grid;
    scanners::setup_channel_grid(&grid, 0);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.TextMatrix(0, 6), "");
    EXPECT_EQ(grid.TextMatrix(0, 7), "c7");
}

TEST_F(GridLayoutTest, TreeViewGridHidesItsBookkeepingColumns) {
    FlexGrid grid;
    scanners::setup_tree_view_grid(&grid, 0);
    // The tree view grid has 23 columns, like the model 101 bank grid, and zeroes the widths of
    // columns 6, 13 and 14.
    EXPECT_EQ(grid.Cols(), 23);
    for (int c : {6, 13, 14})
        EXPECT_EQ(grid.ColWidth(c), 0) << c;
    // Column 18 stays at 1200 here on sub-model 0, unlike the bank grid, which hides it.
    EXPECT_EQ(grid.ColWidth(18), 1200); // no per-model rule here
}

TEST_F(GridLayoutTest, EmptyColumnSetsReportAndKeepOnlyColumnZero) {
    // With no captions at all, the bank grid reports "setup_grid error" but still gets its 51 rows
    // and labels with column 0 only. The search-range grid reports "setup_tgrid error", is left as
    // it was and clears g_has_search_banks.
    scanners::clear_column_sets();
    FlexGrid bank, search;
    search.setCols(3);
    search.setTextMatrix(0, 1, QStringLiteral("kept"));
    scanners::setup_channel_grid(&bank, 0);
    scanners::setup_search_range_grid(&search);
    EXPECT_EQ(messages_, (QStringList{"setup_grid error", "setup_tgrid error"}));
    EXPECT_EQ(bank.Cols(), 1);
    EXPECT_EQ(bank.Rows(), 51);
    EXPECT_EQ(bank.TextMatrix(50, 0), "49");
    EXPECT_FALSE(g_has_search_banks);
    EXPECT_EQ(search.TextMatrix(0, 1), "kept");
}

struct SearchGridCase {
    int model;
    int rows;
    int offset;
    QStringList first; // labels of rows 1, 2 ...
    const char* row20;
    const char* row21;
    const char* last;
};

class SearchRangeGrid : public GridLayoutTest,
                        public ::testing::WithParamInterface<SearchGridCase> {};

TEST_P(SearchRangeGrid, RowsAndLabels) {
    // The row count is exactly g_search_grid_rows, caption row included, so 41 gives 40 ranges.
    // Model 101 with offset -1 labels 0 to 39. Model 8200 uses letters, A to T for rows 1 to 20
    // and a to t for rows 21 to 40. Model 200 with offset 0 labels 1 to 40.
    const SearchGridCase& c = GetParam();
    g_model_code = c.model;
    g_search_grid_rows = c.rows;
    g_row_number_offset = c.offset;
    // Cleared first so the check below proves setup sets the flag.
    g_has_search_banks = false;
    FlexGrid grid;
    scanners::setup_search_range_grid(&grid);
    EXPECT_TRUE(g_has_search_banks);
    EXPECT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.TextMatrix(0, 3), "Alpha Tag");
    EXPECT_EQ(column0(grid).mid(0, c.first.size()), c.first);
    EXPECT_EQ(grid.TextMatrix(20, 0), c.row20);
    EXPECT_EQ(grid.TextMatrix(21, 0), c.row21);
    EXPECT_EQ(grid.TextMatrix(c.rows - 1, 0), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SearchRangeGrid,
    ::testing::Values(SearchGridCase{101, 41, -1, {"0", "1"}, "19", "20", "39"},
                      SearchGridCase{8200, 41, -1, {"A", "B"}, "T", "a", "t"},
                      SearchGridCase{200, 41, 0, {"1"}, "20", "21", "40"}));

struct StagingCase {
    int model;
    int cols;
    const char* col30;
    const char* col31;
    const char* col40;
};

class ChannelStagingGrid : public GridLayoutTest,
                           public ::testing::WithParamInterface<StagingCase> {};

TEST_P(ChannelStagingGrid, RecordKeysInRowZero) {
    // Row 0 of the staging grid holds record keys, not captions, and the stale "stale" in column 2
    // must be replaced by "name". Models 101 and 8200 get 55 columns with "aor1" at 40; model 96
    // stops at 31 columns, with "channel" at column 30. The last column is 500 wide in all three.
    const StagingCase& c = GetParam();
    g_model_code = c.model;
    FlexGrid grid;
    grid.setCols(3);
    grid.setTextMatrix(0, 2, QStringLiteral("stale"));
    scanners::setup_channel_file_grid(50, &grid);
    EXPECT_EQ(grid.Cols(), c.cols);
    EXPECT_EQ(grid.Rows(), 51);
    EXPECT_EQ(grid.TextMatrix(0, 1), "freq");
    EXPECT_EQ(grid.TextMatrix(0, 2), "name");
    EXPECT_EQ(grid.TextMatrix(0, 14), "preset2");
    EXPECT_EQ(grid.TextMatrix(0, 24), "res10");
    EXPECT_EQ(grid.TextMatrix(0, 30), c.col30);
    EXPECT_EQ(grid.TextMatrix(0, 31), c.col31);
    EXPECT_EQ(grid.TextMatrix(0, 40), c.col40);
    EXPECT_EQ(grid.TextMatrix(0, 41), "");
    EXPECT_EQ(grid.ColWidth(c.cols - 1), 500);
    EXPECT_EQ(grid.TextMatrix(1, 0), "0");
    EXPECT_EQ(grid.TextMatrix(50, 0), "49");
}

INSTANTIATE_TEST_SUITE_P(Models, ChannelStagingGrid,
                         ::testing::Values(StagingCase{101, 55, "channel", "comments", "aor1"},
                                           StagingCase{8200, 55, "channel", "comments", "aor1"},
                                           StagingCase{96, 31, "channel", "", ""}));

TEST_F(GridLayoutTest, TalkgroupGridsLabelBankAndIndex) {
    // Ten banks of ten talkgroups give 100 rows plus the caption row. Labels are bank, then a
    // two-digit index: row 12 is entry 11, so bank 1, index 01, "1-01".
    g_trunk_bank_count = 10;
    g_talkgroups_per_bank = 10;
    g_talkgroup_columns[1] = QStringLiteral("Talkgroup");
    g_talkgroup_columns[2] = QStringLiteral("Alpha Tag");
    FlexGrid grid, staging;
    // The grid has three columns, the two filled captions plus column 0.
    scanners::setup_talkgroup_grid(&grid);
    EXPECT_EQ(grid.Rows(), 101);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0), "0-00");
    EXPECT_EQ(grid.TextMatrix(12, 0), "1-01");
    EXPECT_EQ(grid.TextMatrix(100, 0), "9-09");

    // The talkgroup staging grid always has 19 columns, its key row running from "tgid" to
    // "comments", and a last column 500 wide.
    scanners::setup_talkgroup_file_grid(100, &staging);
    EXPECT_EQ(staging.Cols(), 19);
    EXPECT_EQ(staging.Rows(), 101);
    EXPECT_EQ(staging.TextMatrix(0, 1), "tgid");
    EXPECT_EQ(staging.TextMatrix(0, 7), "list");
    EXPECT_EQ(staging.TextMatrix(0, 18), "comments");
    EXPECT_EQ(staging.ColWidth(18), 500);
}

TEST_F(GridLayoutTest, LayoutsOfOtherModelsStopOrGoOnWhenTheirSetIsEmpty) {
    // With the trunk-frequency set emptied, each of the three layouts reports an error, in call
    // order. The aw grid is then left untouched, while the tv grid is laid out anyway with 70 rows
    // labelled 0 to 69.
    g_trunk_freq_columns.fill(QString());
    FlexGrid aw, tv, freq;
    aw.setCols(4);
    scanners::setup_aw_grid(&aw);
    scanners::setup_tv_grid(&tv);
    scanners::setup_trunk_freq_grid(&freq);
    EXPECT_EQ(messages_,
              (QStringList{"setup_aw grid error", "setup_tgrid error", "setup_fgrid error"}));
    EXPECT_EQ(aw.Cols(), 4);  // left untouched
    EXPECT_EQ(tv.Rows(), 71); // laid out all the same
    EXPECT_EQ(tv.TextMatrix(70, 0), "69");

    messages_.clear();
    // Twelve trunk frequencies with base 1 give 13 rows labelled 1 to 12 and 9 columns.
    scanners::set_channel_columns_alert(); // fills the trunk-frequency set
    g_trunk_freq_count = 12;
    g_channel_number_base = 1;
    scanners::setup_trunk_freq_grid(&freq);
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(freq.Cols(), 9);
    EXPECT_EQ(freq.Rows(), 13);
    EXPECT_EQ(freq.TextMatrix(0, 2), "LCN");
    EXPECT_EQ(freq.TextMatrix(1, 0), "1");
    EXPECT_EQ(freq.TextMatrix(12, 0), "12");
    // TearDown does not restore these two globals, so the test blanks them itself.
    g_trunk_freq_columns.fill(QString());
    g_trunk_freq_count = 0;
}

} // namespace

/*
 * Tests the column-wide grid commands: replacing and finding by caption, searching a grid or every
 * bank, filling and prefixing alpha tags, splitting comments, lock-out clearing and counting,
 * EDACS talkgroup conversion and the alert tone. Most cases build a small grid from a caption list
 * with make_grid, so each command must locate its columns by caption text rather than by position.
 * Others use the fixture's model-101 grid. The checks cover cell text, back colour against
 * kSearchMarkColor, the selection, Redraw() and g_doc_modified.
 */
#include "grid/column_commands.h"

#include "bank_grid_fixture.h"
#include "captioned_grid.h"
#include "core/trunking_ids.h"
#include "platform/sound.h"
#include "support/scripted_dialogs.h"

using namespace gridedit;
using testing_support::ScriptedDialogs;

namespace {

// Fixture adding grid builders and a colour probe on top of BankGridTest.
class ColumnCommands : public BankGridTest {
protected:
    void TearDown() override {
        // g_col_comments is global and set by the split test, so it is cleared here before the
        // next test runs.
        g_col_comments.clear();
        BankGridTest::TearDown();
    }
    // A grid of the main window with these captions and `rows` data rows.
    FlexGrid* make_grid(const QStringList& captions, int rows) {
        return captioned_grid(form.get(), captions, rows);
    }
    static QStringList column(const FlexGrid* g, int col) { return column_texts(g, col); }
    // CellBackColor reads the current cell, so this probe moves the current cell. Selection checks
    // must therefore run before any probe.
    static int back_color(FlexGrid* g, int row, int col) {
        g->setRow(row);
        g->setCol(col);
        return g->CellBackColor();
    }
};

// The caption is matched regardless of case ("alpha tag"), but the find text is case-sensitive.
// "Twr Tw" becomes "TWr TW" while "tw" is untouched. An empty find text, a column that does not
// hold the text, or no match at all leaves the flag at 0.
TEST_F(ColumnCommands, ReplaceInAColumnIsCaseSensitiveAndMarksTheChange) {
    struct Case {
        const char* caption;
        const char* find;
        const char* replacement;
        QStringList tags;
        bool modified;
    };
    const Case cases[] = {
        {"alpha tag", "Tw", "TW", {"Twr Tw", "tw", "", "x"}, true},
        {"Alpha Tag", "", "X", {"Twr Tw", "tw", "", "x"}, false},
        {"Offset", "Tw", "TW", {"Twr Tw", "tw", "", "x"}, false},
        {"Alpha Tag", "none", "TW", {"Twr Tw", "tw", "", "x"}, false},
    };
    for (const Case& c : cases) {
        for (int r = 1; r <= 4; ++r)
            put(grid, r, "145.5000", c.tags[r - 1]);
        g_doc_modified = 0;
        replace_in_column(grid, c.caption, c.find, c.replacement);
        QStringList expected = c.tags;
        if (c.modified) expected = {"TWr TW", "tw", "", "x"};
        // Only rows 1..4 were filled, so only they are compared.
        EXPECT_EQ(column(grid, 2).mid(0, 4), expected) << c.caption << " " << c.find;
        EXPECT_EQ(g_doc_modified, c.modified ? 1 : 0) << c.caption << " " << c.find;
        // Redraw must be back on after the command, whether or not it changed anything.
        EXPECT_TRUE(grid->Redraw());
    }
}

TEST_F(ColumnCommands, FindInColumnMarksTheMatchingCellsOnly) {
    // Sized 5 so that rows 1..4 index it directly; element 0 is unused.
    int plain[5];
    for (int r = 1; r <= 4; ++r)
        plain[r] = back_color(grid, r, 1);
    put(grid, 1, "xAByz");
    put(grid, 2, "  ab  ");
    put(grid, 3, "a b");
    put(grid, 4, "ab", "no");
    QString caption;
    // Matching ignores case and finds the text anywhere in the cell: "xAByz" and "  ab  " match,
    // "a b" does not.
    find_in_column(grid, caption, "ab");
    // The caption comes in empty and goes out as the caption of the column searched, here column
    // 1.
    EXPECT_EQ(caption, "Frequency");
    EXPECT_EQ(selection(grid), (std::array<int, 4>{4, 1, 4, 1})); // the last match
    EXPECT_TRUE(grid->Visible());
    EXPECT_TRUE(grid->Redraw());
    EXPECT_EQ(g_doc_modified, 0);
    const bool marked[] = {true, true, false, true};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(back_color(grid, r, 1), marked[r - 1] ? kSearchMarkColor : plain[r]) << r;
    // Only the searched column is marked; row 4's "no" in column 2 keeps its colour.
    EXPECT_NE(back_color(grid, 4, 2), kSearchMarkColor);

    // An empty search text marks the cells that hold text, and no empty one.
    caption = "Alpha Tag";
    find_in_column(grid, caption, "");
    EXPECT_EQ(back_color(grid, 4, 2), kSearchMarkColor);
    // Column 2 is empty in rows 1, 5 and 50, so an empty search must leave them unmarked.
    for (int r : {1, 5, 50})
        EXPECT_NE(back_color(grid, r, 2), kSearchMarkColor) << r;

    find_in_column(nullptr, caption, "ab");
    EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
}

// Caption row 0 is searched too, and matching ignores case: "freq" marks the "Frequency" caption
// and "My Freq", but not "146.0000".
TEST_F(ColumnCommands, FindInGridSearchesCaptionsAndLabelsToo) {
    put(grid, 7, "146.0000", "My Freq");
    find_in_grid(grid, "freq");
    EXPECT_EQ(back_color(grid, 0, 1), kSearchMarkColor); // the caption "Frequency"
    EXPECT_EQ(back_color(grid, 7, 2), kSearchMarkColor);
    EXPECT_NE(back_color(grid, 7, 1), kSearchMarkColor);
}

// Each match gives one message "Result bank / column / row", zero-padded to 3, 3 and 4 digits.
// Bank 0 (the fixture grid, column 1, row 12) is reported before bank 1 (column 2, row 7). "
// tower " matches "TOWER" regardless of case and spaces around it.
TEST_F(ColumnCommands, FindInAllBanksReportsEveryMatchByBankColumnAndRow) {
    FlexGrid* bank1 = bank_grid(1);
    put(bank1, 7, "145.5000", "Tower");
    put(grid, 12, "  tower ");
    ScriptedDialogs dialogs;
    dialogs.expect_message("Result 000 / 001 / 0012").expect_message("Result 001 / 002 / 0007");
    find_in_all_banks("TOWER");
    dialogs.verify();
    // An empty search text must show no message box.
    find_in_all_banks(""); // nothing, no box
}

// An existing tag is never overwritten, and row 2 with no key values stays empty. From the cases:
// a frequency gives "145.5000 MHz", start and stop give "144.0-146.0" with one decimal, a start
// alone gives "144.0-", a talkgroup gives "ID:100", and a Unit ID takes precedence as "UID:55". A
// Mode column alone gives nothing.
TEST_F(ColumnCommands, CopyAlphaFillsOnlyEmptyTagsFromTheKeyColumns) {
    struct Case {
        QStringList captions;
        QStringList row; // cells of row 1 in caption order
        QString tag;     // expected tag of row 1
    };
    const Case cases[] = {
        {{"Frequency", "Alpha Tag"}, {"145.5000", ""}, "145.5000 MHz"},
        {{"Frequency", "Alpha Tag"}, {"145.5000", "Kept"}, "Kept"},
        {{"Frequency", "Alpha Tag"}, {"", ""}, ""},
        {{"Start Frequency", "Stop Frequency", "Alpha Tag"},
         {"144.000", "146.000", ""},
         "144.0-146.0"},
        {{"Start Frequency", "Alpha Tag"}, {"144.000", ""}, "144.0-"},
        {{"Talkgroup", "Alpha Tag", "Unit ID"}, {"100", "", ""}, "ID:100"},
        {{"Talkgroup", "Alpha Tag", "Unit ID"}, {"100", "", "55"}, "UID:55"},
        {{"Mode", "Alpha Tag"}, {"FM", ""}, ""},
    };
    for (const Case& c : cases) {
        FlexGrid* g = make_grid(c.captions, 2);
        for (int i = 0; i < c.row.size(); ++i)
            g->setTextMatrix(1, i + 1, c.row[i]);
        g_copy_alpha(g);
        // Data columns start at 1, so the caption's list index is shifted by one.
        const int tag = c.captions.indexOf("Alpha Tag") + 1;
        EXPECT_EQ(g->TextMatrix(1, tag), c.tag) << c.captions.join(',').toStdString();
        EXPECT_EQ(g->TextMatrix(2, tag), "");
    }
    g_copy_alpha(nullptr);
    EXPECT_EQ(last_guard(), "g_copy_alpha no_invoer");
}

// The prefix is added only on rows with a Unit ID and not already prefixed; "Base" has none and
// stays. Stripping removes it from every tagged row.
TEST_F(ColumnCommands, UnitIdTagsGetAndLoseTheirPrefix) {
    FlexGrid* g = make_grid({"Talkgroup", "Alpha Tag", "Unit ID"}, 3);
    const char* rows[][3] = {{"1", "Car 1", "55"}, {"2", "UID:Car 2", "56"}, {"3", "Base", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(r + 1, c + 1, rows[r][c]);
    prefix_uid_tags(g);
    EXPECT_EQ(column(g, 2), (QStringList{"UID:Car 1", "UID:Car 2", "Base"}));
    strip_uid_tags(g);
    EXPECT_EQ(column(g, 2), (QStringList{"Car 1", "Car 2", "Base"}));
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(ColumnCommands, PrefixFirstColumnOnTheSelectedRows) {
    FlexGrid* g = make_grid({"System", "Name"}, 3);
    const char* rows[][2] = {{"A", "x"}, {"B", "B/y"}, {"C", "z"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            g->setTextMatrix(r + 1, c + 1, rows[r][c]);
    // Only rows 1..2 are selected. Row 1 gets "A/", row 2 already starts with "B/" and is left
    // alone, and row 3 is untouched.
    select(g, 1, 1, 2, 1);
    prefix_first_column(g);
    EXPECT_EQ(column(g, 2), (QStringList{"A/x", "B/y", "z"}));
}

TEST_F(ColumnCommands, SplitCommentsSpreadsThePartsOverTheRow) {
    // The comments column is found by this global caption.
    g_col_comments = "Comments";
    FlexGrid* g = make_grid({"Frequency", "Alpha Tag", "Mode", "Comments"}, 3);
    g->setTextMatrix(1, 4, "145.5000,Tower,FM");
    g->setTextMatrix(2, 4, "a,b,c,d,e");
    g->setTextMatrix(3, 4, "no delimiter");
    g_grid_redraw = false;
    // Parts go into the columns before the comments column, and parts beyond them are dropped. The
    // comments cell itself is never overwritten, and the command must turn g_grid_redraw back on.
    split_comments(g, ",");
    EXPECT_TRUE(g_grid_redraw);
    EXPECT_EQ(line(g, 1), "145.5000|Tower|FM|145.5000,Tower,FM");
    EXPECT_EQ(line(g, 2), "a|b|c|a,b,c,d,e"); // the last column is never written
    EXPECT_EQ(line(g, 3), "|||no delimiter");

    // Model 101's bank grid has no comments column.
    g_col_comments.clear();
    put(grid, 1, "145.5000", "a,b");
    const QStringList before = filled(grid);
    // With no comments caption set, the model-101 grid must come through unchanged.
    split_comments(grid, ",");
    EXPECT_EQ(filled(grid), before);
}

TEST_F(ColumnCommands, LockOutCommandsByTheirColumns) {
    struct Case {
        const char* what;
        QStringList captions; // the second column is the mark column
        void (*command)(FlexGrid*);
        QStringList marks_after;
        QStringList keys_after;
    };
    const QStringList marks{"ON", "on", "Off", ""};
    const QStringList keys{"1", "2", "3", "4"};
    // unlock_all empties every mark in a LockOut or Skip column, whatever the selection, but not
    // in a Pass column. clear_lockout_rows empties both cells of rows marked "on" in any case in a
    // LockOut or Select column. "Off" rows stay, and a Skip column is not handled.
    const Case cases[] = {
        {"unlock LockOut", {"Frequency", "LockOut"}, unlock_all, {"", "", "", ""}, keys},
        {"unlock Skip", {"Frequency", "Skip"}, unlock_all, {"", "", "", ""}, keys},
        {"unlock Pass", {"Frequency", "Pass"}, unlock_all, marks, keys},
        {"clear LockOut lines",
         {"Frequency", "LockOut"},
         clear_lockout_rows,
         {"", "", "Off", ""},
         {"", "", "3", "4"}},
        {"clear Select lines",
         {"Frequency", "Select"},
         clear_lockout_rows,
         {"", "", "Off", ""},
         {"", "", "3", "4"}},
        {"clear Skip lines", {"Frequency", "Skip"}, clear_lockout_rows, marks, keys},
    };
    for (const Case& c : cases) {
        FlexGrid* g = make_grid(c.captions, 4);
        for (int r = 1; r <= 4; ++r) {
            g->setTextMatrix(r, 1, keys[r - 1]);
            g->setTextMatrix(r, 2, marks[r - 1]);
        }
        // Rows 3..4 are selected, yet the commands also change rows 1..2, so the selection does
        // not limit them.
        select(g, 3, 2, 4, 2);
        g_doc_modified = 0;
        c.command(g);
        EXPECT_EQ(column(g, 2), c.marks_after) << c.what;
        EXPECT_EQ(column(g, 1), c.keys_after) << c.what;
        const bool changed = c.marks_after != marks;
        EXPECT_EQ(g_doc_modified, changed ? 1 : 0) << c.what;
        if (changed) {
            // After a change, the selection moves back to the first cell.
            EXPECT_EQ(selection(g), (std::array<int, 4>{1, 1, 1, 1})) << c.what;
        }
        EXPECT_TRUE(g->Redraw()) << c.what;
    }

    // On model 101's grid the pass column keeps its values.
    put(grid, 1, "145.5000", "Tower");
    // Column 5 of the model-101 grid is the pass column the comment above refers to.
    grid->setTextMatrix(1, 5, "ON");
    unlock_all(grid);
    clear_lockout_rows(grid);
    EXPECT_EQ(grid->TextMatrix(1, 5), "ON");
    EXPECT_EQ(g_doc_modified, 0);

    // clear_row_lockout empties the mark of the given row only and selects that mark cell.
    FlexGrid* g = make_grid({"Frequency", "LockOut"}, 2);
    g->setTextMatrix(2, 2, "ON");
    clear_row_lockout(g, 2);
    EXPECT_EQ(g->TextMatrix(2, 2), "");
    EXPECT_EQ(selection(g), (std::array<int, 4>{2, 2, 2, 2}));
}

// The count is true when every row with text in column 1 is marked "on". An empty grid, or a grid
// without a LockOut column, also counts as true.
TEST_F(ColumnCommands, CountLockedRowsAsksWhetherEveryUsedRowIsLocked) {
    struct Case {
        const char* what;
        int used, locked;
        bool has_column, expected;
    };
    const Case cases[] = {
        {"all five", 5, 5, true, true},
        {"four of five", 5, 4, true, false},
        {"empty grid", 0, 0, true, true},
        {"no column", 5, 0, false, true},
    };
    for (const Case& c : cases) {
        FlexGrid* g = make_grid({"Frequency", c.has_column ? "LockOut" : "Pass"}, 8);
        for (int r = 1; r <= c.used; ++r) {
            g->setTextMatrix(r, 1, "145");
            g->setTextMatrix(r, 2, r <= c.locked ? "on" : "");
        }
        // Row 8 has no key in column 1, so its "OFF" must not make the answer false.
        g->setTextMatrix(8, 2, "OFF"); // an unused row does not count
        EXPECT_EQ(count_locked_rows(g), c.expected) << c.what;
    }
    // A null grid returns false and logs the guard line.
    EXPECT_FALSE(count_locked_rows(nullptr));
    EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
}

TEST_F(ColumnCommands, EdacsTalkgroupsConvertBetweenForms) {
    struct Case {
        const char* in;
        QString to_afs, to_decimal;
    };
    // Expected AFS and decimal forms come from the trunk helpers rather than fixed strings.
    // "129.6" converts like 130, while "0", empty and "40000" stay as they are. "01-002" converts
    // back to decimal but "1-002" does not.
    const Case cases[] = {
        {"130", trunk::decimal_to_afs(130), "130"},
        {"129.6", trunk::decimal_to_afs(130), "129.6"},
        {"0", "0", "0"},
        {"", "", ""},
        {"40000", "40000", "40000"},
        {"01-002", "01-002", trunk::afs_to_decimal("01-002")},
        {"1-002", "1-002", "1-002"},
    };
    // One data row per case, 7 in all.
    FlexGrid* g = make_grid({"Talkgroup", "Alpha Tag"}, std::size(cases));
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass refills column 1 from the inputs, so the decimal pass does not read the AFS
        // pass's output.
        for (size_t i = 0; i < std::size(cases); ++i)
            g->setTextMatrix(int(i) + 1, 1, cases[i].in);
        pass == 0 ? edacs_decimal_to_afs(g) : edacs_afs_to_decimal(g);
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(g->TextMatrix(int(i) + 1, 1),
                      pass == 0 ? cases[i].to_afs : cases[i].to_decimal)
                << cases[i].in << (pass == 0 ? " to AFS" : " to decimal");
    }
    // Both conversions must return without failing when given null.
    edacs_decimal_to_afs(nullptr);
    edacs_afs_to_decimal(nullptr);
}

TEST_F(ColumnCommands, PlayAlertToneOnlyForASingleCell) {
    put(grid, 1, "3", "x");
    const int plays = platform::wav_play_count();
    // A two-cell selection must play nothing.
    select(grid, 1, 1, 1, 2);
    play_alert_tone(grid);
    EXPECT_EQ(platform::wav_play_count(), plays);
    select(grid, 1, 1, 1, 1);
    play_alert_tone(grid);
    EXPECT_EQ(platform::wav_play_count(), plays + 1);
    // The file name is built from the selected cell's value "3".
    EXPECT_TRUE(platform::last_wav_path().endsWith("/alert3.wav"));
    play_alert_tone(nullptr);
}

} // namespace

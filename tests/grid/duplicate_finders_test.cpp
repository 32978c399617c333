/*
 * Tests the duplicate finders and removers on captioned grids. Each finder walks one column, a
 * pair of columns, the subtone columns, every bank or the scan lists, and shows one OK/Cancel
 * information box per duplicate found. The tests collect those prompts with a responder that
 * answers OK, or use ScriptedDialogs to answer Cancel. As the cases show, mode 0 compares cells as
 * numbers and skips zero and wordy cells, while mode 1 compares trimmed text. The removers blank
 * the later row of each pair instead.
 */
#include "grid/duplicate_finders.h"

#include "bank_grid_fixture.h"
#include "captioned_grid.h"
#include "support/scripted_dialogs.h"

using namespace gridedit;
using testing_support::ScriptedDialogs;

namespace {

class DuplicateFinders : public BankGridTest {
protected:
    // Row r of `rows` fills grid row r + 1 from column 1 on, below the caption row. With an empty
    // `rows` the grid has no data rows, and the caller must size it itself.
    FlexGrid* make_grid(const QStringList& captions, const std::vector<QStringList>& rows) {
        FlexGrid* g = captioned_grid(form.get(), captions, int(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g->setTextMatrix(int(r) + 1, c + 1, rows[r][c]);
        return g;
    }
    static QStringList column(const FlexGrid* g, int col) { return column_texts(g, col); }
    // The prompts of the report boxes, each answered with OK.
    static QStringList reports(const std::function<void()>& search) {
        QStringList prompts;
        // The previous responder is put back after the search, so later tests keep their own
        // dialog handling. Every box must be an information OK/Cancel box with an empty title.
        platform::DialogResponder previous =
            platform::set_dialog_responder([&prompts](const platform::DialogQuestion& q) {
                EXPECT_EQ(q.style, platform::kMsgOkCancel | platform::kMsgInformation);
                EXPECT_EQ(q.title, "");
                prompts << q.prompt;
                platform::DialogAnswer a;
                a.code = platform::kAnswerOk;
                return a;
            });
        search();
        platform::set_dialog_responder(previous);
        return prompts;
    }
};

TEST_F(DuplicateFinders, ReportsPairsOfOneColumnByMode) {
    struct Case {
        const char* what;
        QStringList values;
        int mode;
        QStringList expected;
    };
    const QString head = "Duplicate Object Found lines: ";
    // Single-column prompts give row numbers less one, so rows 1 and 2 read "0 and 1". In mode 0,
    // 145.5 and 145.50 match, but "0" and "abc" never do. In mode 1 blanks are skipped, cells
    // match after trimming, and the Data shown is the first cell as stored (" abc ").
    const Case cases[] = {
        {"numbers", {"145.5", "145.50", "146"}, 0, {head + "0 and 1 / Data: 145.5"}},
        {"texts", {"145.5", "145.50", "146"}, 1, {}},
        {"zero and words", {"0", "0", "abc", "abc"}, 0, {}},
        {"trimmed texts",
         {"abc", " abc ", "", "abc"},
         1,
         {head + "0 and 1 / Data: abc", head + "0 and 3 / Data: abc",
          head + "1 and 3 / Data:  abc "}},
        {"three equal",
         {"7", "7", "7"},
         0,
         {head + "0 and 1 / Data: 7", head + "0 and 2 / Data: 7", head + "1 and 2 / Data: 7"}},
    };
    for (const Case& c : cases) {
        // All cases share the fixture grid, so column 1 is blanked first; otherwise values left by
        // an earlier case would pair with the next.
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 1, QString());
        for (int i = 0; i < c.values.size(); ++i)
            grid->setTextMatrix(i + 1, 1, c.values[i]);
        // The caption is given in lower case and still found.
        EXPECT_EQ(reports([&] { g_r_dupli(grid, "frequency", c.mode); }), c.expected) << c.what;
        // The search must leave the grid redrawing again.
        EXPECT_TRUE(grid->Redraw()) << c.what;
    }
}

TEST_F(DuplicateFinders, CancelEndsTheSearch) {
    for (int r = 1; r <= 3; ++r)
        put(grid, r, "145.5");
    ScriptedDialogs dialogs;
    // Only the first of the three pairs is scripted. Cancel there must stop the search before
    // pairs 0–2 and 1–2 are shown.
    dialogs.expect_message("lines: 0 and 1", platform::kAnswerCancel);
    g_r_dupli(grid, "Frequency", 0);
    dialogs.verify();
    EXPECT_TRUE(grid->Redraw());
}

TEST_F(DuplicateFinders, GuardsAndMissingColumns) {
    g_r_dupli(nullptr, "Frequency", 0);
    // A null grid logs the shared guard line "g_r_elines no_invoer", not one of its own.
    EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
    g_r_dupli(grid, "Talkgroup", 0);
    EXPECT_EQ(last_guard(), "g_r_dupli header not found");
    // remove_dupli reports a missing column with the g_r_dupli message.
    remove_dupli(grid, "Talkgroup", 0);
    EXPECT_EQ(last_guard(), "g_r_dupli header not found");
    find_dup_sl(nullptr, "Frequency", 0);
    EXPECT_EQ(last_guard(), "find_dup_sl no_invoer");
    find_dup_sl(grid, "Talkgroup", 0);
    EXPECT_EQ(last_guard(), "g_find_dup_sl header not found!");
    // A pair with an absent column and a grid without "Scan Lists" end quietly: List5 gains no
    // line.
    const int lines = form->List5->count();
    find_dupli_pair(grid, "Frequency", "Talkgroup", 0); // an absent column: no line
    find_dup_sl(grid, "Frequency", 0);                  // no "Scan Lists": nothing
    EXPECT_EQ(form->List5->count(), lines);
}

TEST_F(DuplicateFinders, RemoveBlanksTheLaterRowOfEachPair) {
    struct Case {
        QStringList values;
        int mode;
        QStringList left;
    };
    // Each pair blanks its later row. Three 7s leave only the first; 0s survive mode 0. Mode 1
    // keeps 145.5 and 145.50 apart but pairs " a" with " a".
    const Case cases[] = {
        {{"7", "7", "7", "8"}, 0, {"7", "", "", "8"}},
        {{"145.5", "145.50", "0", "0"}, 0, {"145.5", "", "0", "0"}},
        {{"145.5", "145.50", " a", " a"}, 1, {"145.5", "145.50", " a", ""}},
    };
    for (const Case& c : cases) {
        FlexGrid* g = make_grid({"Frequency", "Alpha Tag"}, {});
        // make_grid was given no rows, so the data rows are sized here, plus the caption row.
        g->setRows(c.values.size() + 1);
        for (int i = 0; i < c.values.size(); ++i) {
            g->setTextMatrix(i + 1, 1, c.values[i]);
            g->setTextMatrix(i + 1, 2, "tag");
        }
        // A selection is set before removing to check that remove_dupli resets it to the single
        // cell 1,1.
        select(g, 3, 2, 4, 2);
        g_doc_modified = 0;
        remove_dupli(g, "Frequency", c.mode);
        EXPECT_EQ(column(g, 1), c.left) << c.values.join(',').toStdString();
        for (int i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(g->TextMatrix(i + 1, 2), c.left[i].isEmpty() ? "" : "tag");
        EXPECT_EQ(selection(g), (std::array<int, 4>{1, 1, 1, 1}));
        EXPECT_EQ(g_doc_modified, 1);
    }
}

TEST_F(DuplicateFinders, PairsAgreeInBothColumns) {
    // Rows 1 and 2 agree as numbers in both columns (145.5 = 145.50, 5 = 5.0). Row 3 differs in
    // Step, and row 4 has no frequency. Pair prompts give the grid rows themselves ("1 and 2") and
    // both values.
    FlexGrid* g = make_grid({"Frequency", "Step"},
                            {{"145.5", "5"}, {"145.50", "5.0"}, {"145.5", "6.25"}, {"", "5"}});
    EXPECT_EQ(reports([&] { find_dupli_pair(g, "Frequency", "Step", 0); }),
              QStringList{"Duplicate Object Found lines: 1 and 2 / Data: 145.5 / 5"});
    // As text neither column agrees, so mode 1 finds nothing.
    EXPECT_EQ(reports([&] { find_dupli_pair(g, "Frequency", "Step", 1); }), QStringList{});

    FlexGrid* h =
        make_grid({"Frequency", "Step"}, {{"145.5", "5"}, {"145.5", "5"}, {"145.5", "6"}});
    // In text mode rows 1 and 2 of h match exactly, so row 2 is blanked in both columns; row 3
    // differs in Step and stays.
    remove_dupli_pair(h, "Frequency", "Step", 1);
    EXPECT_EQ(column(h, 1), (QStringList{"145.5", "", "145.5"}));
    EXPECT_EQ(column(h, 2), (QStringList{"5", "", "6"}));
}

TEST_F(DuplicateFinders, SubtonePairs) {
    const std::vector<QStringList> rows{{"145.5", "", "67.0"},   {"145.5", "", "67.0"},
                                        {"145.5", "", "Search"}, {"145.5", "", "Search"},
                                        {"146", "", ""},         {"146", "", ""}};
    FlexGrid* g = make_grid({"Frequency", "Alpha Tag", "CTCSS"}, rows);
    // Only rows 1 and 2 are reported, with their CTCSS value. The "Search" rows and the rows with
    // an empty CTCSS are not.
    EXPECT_EQ(reports([&] { find_dup_subtone(g, 0); }),
              QStringList{"Duplicate Channel Found: 1 and 2 / Data: 145.5 Sub: 67.0"});
    // Mode 1 removes instead of reporting, which blanks only row 2.
    find_dup_subtone(g, 1);
    EXPECT_EQ(column(g, 1), (QStringList{"145.5", "", "145.5", "145.5", "146", "146"}));

    // Numbers compared; texts that read as no number are not the same channel.
    FlexGrid* h = make_grid(
        {"Frequency", "Alpha Tag", "CTCSS"},
        {{"145.5", "", "67.0"}, {"145.50", "", "67.0"}, {"abc", "", "67.0"}, {"xyz", "", "67.0"}});
    // 145.5 and 145.50 count as one channel, and row 2 goes. "abc" and "xyz" are not taken as
    // equal, so both stay.
    remove_dup_subtone(h);
    EXPECT_EQ(column(h, 1), (QStringList{"145.5", "", "abc", "xyz"}));
}

TEST_F(DuplicateFinders, AcrossAllBanks) {
    // The fixture grid is bank 0 and bank_grid(1) is a second bank; rows are again reported less
    // one.
    FlexGrid* bank1 = bank_grid(1);
    put(grid, 3, "145.5");
    put(bank1, 3, "145.50");
    put(bank1, 10, "145.5");
    put(bank1, 11, "0");
    put(bank1, 12, "0");
    // In mode 0, bank 0 row 3 matches bank 1 rows 3 and 10, giving "2 and 2" and "2 and 9". Bank 1
    // rows 3 and 10 give the last prompt, with the Data of row 3 (145.50). The 0s are skipped.
    EXPECT_EQ(reports([&] { find_dup_all_banks(0, form.get()); }),
              (QStringList{"Duplicate Found: 2 and 2 / Data: 145.5",
                           "Duplicate Found: 2 and 9 / Data: 145.5",
                           "Duplicate Found: 2 and 9 / Data: 145.50"}));
    // As text, 145.50 no longer matches, but the two "0" cells in rows 11 and 12 now pair as "10
    // and 11".
    EXPECT_EQ(reports([&] { find_dup_all_banks(1, form.get()); }),
              (QStringList{"Duplicate Found: 2 and 9 / Data: 145.5",
                           "Duplicate Found: 10 and 11 / Data: 0"}));
    // The busy cursor must be reset to the arrow when the search ends.
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DuplicateFinders, SharedScanLists) {
    FlexGrid* g = make_grid({"Frequency", "Scan Lists"},
                            {{"145.5", "1-3"}, {"145.5", "3-4-1"}, {"146", "1"}, {"145.5", ""}});
    // The lists are split on '-'. Rows 1 and 2 share lists 1 and 3, and one box per shared list is
    // shown in the order of row 1's "1-3". Row 4 has no lists, so it is not reported.
    const QString head = "Duplicate Object Found lines: 1 and 2 / Data: 145.5 sl:";
    EXPECT_EQ(reports([&] { find_dup_sl(g, "Frequency", 0); }),
              (QStringList{head + "1", head + "3"}));

    // Cancel ends the search after the lists of the current pair.
    g->setTextMatrix(3, 1, "145.5");
    g->setTextMatrix(3, 2, "3");
    ScriptedDialogs dialogs;
    dialogs.expect_message(head + "1", platform::kAnswerCancel).expect_message(head + "3");
    find_dup_sl(g, "Frequency", 1);
    dialogs.verify();
}

} // namespace

/*
 * Tests commit_cell_text, which writes an edited text into the grid's current cell by the rule its
 * column caption calls for. Each case in the table runs on row 2 of one grid whose captions are
 * the table's distinct captions plus "Mode" and "Name". The test then checks three things: the
 * cell's text, the caller's text (passed by reference and possibly rewritten), and g_doc_modified.
 * Further tests cover a caption with no rule, fill style 1 writing every selected row, and the
 * check flag's duplicate-name warning.
 */
#include "grid/cell_commit.h"

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"
#include "support/scripted_dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

using gridedit::commit_cell_text;

namespace {

// Matched by pointer (c.cell == kKeep), not by content, so only this constant means "keep"; the
// cell then still holds the "77" each case seeds.
constexpr const char* kKeep = "\x01"; // the cell keeps its old text

struct CommitCase {
    const char* caption;
    const char* text;
    const char* cell;   // written value, or kKeep
    // The caller's string after the call can differ from the cell: "SQ Code" "1a.g" writes "1A."
    // but leaves the caller "1A.G".
    const char* caller; // the caller's text afterwards (null: not checked)
};

// Numeric rules clamp rather than refuse: "Delay Time" "250" becomes "200" in both the cell and
// the caller, and "-5" becomes "0".
const CommitCase kCases[] = {
    {"Frequency", "146", "146.00000", "146"},
    {"Frequency", "1,4.6a", "014.60000", "14.6"},
    {"Stop Frequency", "", "", ""},
    {"Delay Time", "", "0", "0"},
    {"Delay Time", "250", "200", "200"},
    {"Delay Time", "-5", "0", "0"},
    {"Delay Time", "12.5", "12.5", "12.5"},
    {"LCN", "", kKeep, ""},
    {"LCN", "5000", "4094", "4094"},
    {"NumberTag", "1000", "999", nullptr},
    {"Bank Channel", "-3", "0", nullptr},
    {"RF Gain", "150", "99", nullptr},
    {"RF Gain", "", kKeep, nullptr},
    {"TGID", "70000", "65535", nullptr},
    {"ColorCode", "20", "15", nullptr},
    {"Unit ID", "0", "1", "1"},
    {"Unit ID", "123456789", "99999999", nullptr},
    {"Unit ID", "12abc", kKeep, "12abc"},
    {"Unit ID", "", kKeep, nullptr},
    {"Car#", "07", "07", "07"},
    {"Car#", "007", "007", nullptr},
    {"Car#", "1234", "999", nullptr},
    {"Car#", "-4", "0", nullptr},
    {"NXDN Enc. Key", "", "1", "1"},
    {"dPMR Scr. Key", "40000", "32767", nullptr},
    {"DCR Enc. Key", "0", "1", nullptr},
    {"Alpha Tag", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL", nullptr},
    {"Alpha Tag", "Tower {1}", "Tower 1", nullptr},
    {"Comments", "a long remark that runs well over the sixty characters a comment holds",
     "a long remark that runs well over the sixty characters a com", nullptr},
    {"SQ Code", "1a.g", "1A.", "1A.G"},
    {"P25NAC", "2f3", "2F3", nullptr},
    {"GSSI:", "12345678901234", "1234567890", nullptr},
    {"FIPS Code", "06-037", "06037", nullptr},
    {"Latitude", "95", "90", nullptr},
    {"Longitude", "-200", "-180", nullptr},
};

class CellCommit : public ::testing::Test {
protected:
    void SetUp() override {
        g_model_code = 101;
        tabel::load_ctcss_tones();
        mod_scanner_specific::setup_dv1();
        g_col_comments = QStringLiteral("Comments");
        g_options[10].clear();
        // Captions keep their first-seen order with duplicates dropped, so each caption gets one
        // column. Six rows give five data rows below the caption row.
        QStringList captions;
        for (const CommitCase& c : kCases)
            if (!captions.contains(QString::fromLatin1(c.caption)))
                captions << QString::fromLatin1(c.caption);
        captions << "Mode"
                 << "Name";
        grid.setCols(captions.size() + 1);
        grid.setRows(6);
        for (int c = 0; c < captions.size(); ++c)
            grid.setTextMatrix(0, c + 1, captions[c]);
        g_doc_modified = 0;
    }
    void TearDown() override {
        g_col_comments.clear();
        g_doc_modified = 0;
    }
    // Scans from column 1, since column 0 is the fixed column, and returns -1 when no caption
    // matches.
    int column(const QString& caption) const {
        for (int c = 1; c < grid.Cols(); ++c)
            if (grid.TextMatrix(0, c) == caption) return c;
        return -1;
    }
    FlexGrid grid;
};

} // namespace

TEST_F(CellCommit, NormalisesTheTextByTheColumnsCaption) {
    for (const CommitCase& c : kCases) {
        const QString caption = QString::fromLatin1(c.caption);
        grid.setRow(2);
        grid.setCol(column(caption));
        // Seeding "77" and clearing the flag before each case keeps one case's result from
        // reaching the next.
        grid.setText(QStringLiteral("77"));
        g_doc_modified = 0;
        QString text = QString::fromLatin1(c.text);
        commit_cell_text(&grid, text, 0);
        const QString expected =
            c.cell == kKeep ? QStringLiteral("77") : QString::fromLatin1(c.cell);
        EXPECT_EQ(grid.TextMatrix(2, column(caption)).toStdString(), expected.toStdString())
            << c.caption << " <- \"" << c.text << "\"";
        if (c.caller) {
            EXPECT_EQ(text.toStdString(), c.caller) << c.caption << " <- \"" << c.text << "\"";
        }
        // A non-numeric unit ID is refused altogether; every other rule marks
        // the edit, also when it leaves the cell alone.
        const bool refused = caption == "Unit ID" && c.cell == kKeep && text != "";
        EXPECT_EQ(g_doc_modified, refused ? 0 : 1) << c.caption << " <- \"" << c.text << "\"";
    }
}

TEST_F(CellCommit, ACaptionWithoutARuleWritesNothingAndSaysSo) {
    testing_support::ScriptedDialogs dialogs;
    // "Mode" has no commit rule, so the call must show this message, leave "FM" in place, and not
    // mark the document.
    dialogs.expect_message("define table cgrid Mode");
    grid.setRow(1);
    grid.setCol(column("Mode"));
    grid.setText("FM");
    QString text = "AM";
    commit_cell_text(&grid, text, 0);
    EXPECT_EQ(grid.Text(), "FM");
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(CellCommit, RepeatFillWritesEverySelectedCell) {
    grid.setRow(1);
    grid.setCol(column("Delay Time"));
    grid.setRowSel(3);
    // Fill style 1 makes the commit cover rows 1 to RowSel (3): "300" is clamped to "200" in each
    // of them, and row 4 stays empty.
    grid.setFillStyle(1);
    QString text = "300";
    commit_cell_text(&grid, text, 0);
    grid.setFillStyle(0);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid.TextMatrix(r, column("Delay Time")), "200") << r;
    EXPECT_EQ(grid.TextMatrix(4, column("Delay Time")), "");
}

// With the check flag, a name another row already has in column 2 brings one
// warning; the name is written all the same.
TEST_F(CellCommit, TheCheckFlagWarnsOfADuplicateName) {
    const int name = column("Name");
    grid.setColWidth(name, 1000);
    // The duplicate check reads column 2, whatever its caption, so rows 1 and 4 supply the clash
    // for row 2.
    for (int r : {1, 4})
        grid.setTextMatrix(r, 2, "SYS");
    grid.setRow(2);
    grid.setCol(name);
    {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message("Warning: Duplicate Trunk System Name");
        QString text = "SYS";
        // With the check flag set but no other row holding "OTHER" in column 2, no warning comes
        // up and the name replaces "SYS".
        commit_cell_text(&grid, text, 1);
        EXPECT_EQ(grid.TextMatrix(2, name), "SYS");
    }
    // The scripted dialogs have gone out of scope here, so any warning from this call would not be
    // an expected one.
    QString text = "SYS"; // without the flag no question
    commit_cell_text(&grid, text, 0);
    QString other = "OTHER";
    commit_cell_text(&grid, other, 1);
    EXPECT_EQ(grid.TextMatrix(2, name), "OTHER");
}

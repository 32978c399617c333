/*
 * Tests HitLogStore, a table of 1000 rows of 15 cells into which new rows are pushed at the top.
 * It also tests the hit_log_files functions that turn the store into loggrid.ini lines, into saved
 * CSV lines, and back again. loggrid.ini is 1000 lines of 15 double-quoted cells. The saved log is
 * a header plus 1000 lines, each cell followed by a comma. Further tests cover the apostrophe
 * escaping of cells that start like formulas, and reading that keeps going through damaged files.
 * Two helpers write raw bytes to a temporary loggrid.ini and build a store from CSV lines.
 */
#include "panel/hit_log_store.h"

#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString write_file(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("loggrid.ini"));
    QFile f(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

HitLogStore store_with(std::initializer_list<const char*> lines) {
    HitLogStore s;
    // Each line is pushed onto row 1, so walking the list backwards leaves the first listed line
    // in row 1 and the rest below it in order.
    for (auto it = std::rbegin(lines); it != std::rend(lines); ++it) {
        s.shift_down();
        s.set_line(1, QLatin1String(*it));
    }
    return s;
}

} // namespace

TEST(HitLogStore, NewRowsComeFirstAndTheThousandAndFirstPushesTheOldestOut) {
    HitLogStore s;
    for (int i = 1; i <= 1001; ++i) {
        s.shift_down();
        s.set_line(1, QStringLiteral("Log,%1.0000,,,,,,,,,,1,VFO A,,").arg(i));
    }
    // After 1001 pushes the first frequency has fallen off the bottom. find_hit returns 0 for it,
    // which is how a miss shows.
    EXPECT_EQ(s.cell(1, 1), "1001.0000");
    EXPECT_EQ(s.cell(1000, 1), "2.0000");
    EXPECT_EQ(s.find_hit("1.0000", "VFO A"), 0);
    EXPECT_EQ(s.find_hit("2.0000", "VFO A"), 1000);
    // find_hit matches the state in column 12 as well as the frequency.
    EXPECT_EQ(s.find_hit("2.0000", "Search 01"), 0) << "another state is another row";
    // Moving row 1000 to the top shifts rows 1 to 999 down by one: 1001.0000 goes to row 2 and
    // 3.0000 lands in row 1000.
    s.move_row_to_top(1000);
    EXPECT_EQ(s.cell(1, 1), "2.0000");
    EXPECT_EQ(s.cell(2, 1), "1001.0000");
    EXPECT_EQ(s.cell(1000, 1), "3.0000");
}

TEST(HitLogStore, OnlyLogRowsAreFoundAndASixteenthFieldIsDropped) {
    HitLogStore s =
        store_with({"CTCSS,0145.50000,Rep,87,,,,88.5 ,,,,,,,,",
                    "Log,0145.50000,Rep,87,FM,12.5k,15k,,,,---,3,VFO A,22:05:09,12-12-2026"});
    // The CTCSS row sits in row 1, yet find_hit returns row 2, because only Log rows are matched.
    EXPECT_EQ(s.find_hit("0145.50000", "VFO A"), 2);
    EXPECT_EQ(s.cell(1, 7), "88.5 ");
    // The CTCSS line has sixteen fields. The store keeps fifteen, so column 14 is the last of them
    // and stays empty.
    EXPECT_EQ(s.cell(1, 14), "");
    EXPECT_EQ(s.cell(2, 14), "12-12-2026");
}

TEST(HitLogFiles, LoggridIniIsAThousandLinesOfFifteenQuotedCells) {
    HitLogStore s = store_with({"Log,0145.50000,Say \"hi\",87,FM,12.5k,15k,,,,---,2,VFO A,22:05:09,"
                                "12-12-2026"});
    const QStringList lines = hit_log_files::loggrid_ini_lines(s);
    ASSERT_EQ(lines.size(), 1000);
    // A double quote inside a cell is written to loggrid.ini as an apostrophe, and reading does
    // not turn it back. The round trip therefore gives the same lines again.
    EXPECT_EQ(lines[0], "\"Log\",\"0145.50000\",\"Say 'hi'\",\"87\",\"FM\",\"12.5k\",\"15k\",\"\","
                        "\"\",\"\",\"---\",\"2\",\"VFO A\",\"22:05:09\",\"12-12-2026\"");
    EXPECT_EQ(lines[999], QStringList(15, "\"\"").join(','));

    QTemporaryDir dir;
    // CRLF endings and Latin-1 bytes, matching the file the logger itself writes.
    const QString path = write_file(dir, lines.join("\r\n").toLatin1() + "\r\n");
    HitLogStore back;
    ASSERT_TRUE(hit_log_files::read_loggrid_ini(path, back));
    EXPECT_EQ(back.cell(1, 2), "Say 'hi'");
    EXPECT_EQ(hit_log_files::loggrid_ini_lines(back), lines);
}

TEST(HitLogFiles, SavedLogHasTheHeaderAndACommaAfterEachCell) {
    HitLogStore s = store_with({"Log,0145.50000,Rep,87,FM,12.5k,15k,,,,---,2,VFO A,22:05:09,"
                                "12-12-2026"});
    const QStringList lines = hit_log_files::saved_log_lines(s);
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines[0], "TYPE,FREQUENCY,TAG,SIGNAL,MODE,STEP,IF,,,,,HITCOUNT,STATUS,TIME,DATE");
    EXPECT_EQ(lines[1], "Log,0145.50000,Rep,87,FM,12.5k,15k,,,,---,2,VFO A,22:05:09,12-12-2026,");
    // Each empty row is written as fifteen commas, one after each empty cell.
    EXPECT_EQ(lines[1000], QString(15, ','));
}

// Cells a spreadsheet could take for a formula are written as text; numbers
// stay numbers; reading gives back every cell as it was.
TEST(HitLogFiles, FormulaLikeCellsAreTextAndReadBackAsTheyWere) {
    // The cases require the following. An apostrophe is added when a cell starts like a formula
    // (=, +, -, @, tab, or apostrophes followed by one of these). Plain numbers, dashes alone, and
    // other apostrophe-led text are left as they are. Reading removes exactly what writing added.
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"=HYPERLINK(x)", "'=HYPERLINK(x)"},
        {"+1+cmd", "'+1+cmd"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tX", "'\tX"},
        {"'=x", "''=x"},
        {"''@x", "'''@x"},
        {"-10", "-10"},
        {"+5", "+5"},
        {"-0.5", "-0.5"},
        {"-.5", "-.5"},
        {"---", "---"},
        {"-", "-"},
        {"--1", "'--1"},
        {"'Twas", "'Twas"},
        {"'", "'"},
        {"0145.50000", "0145.50000"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(hit_log_files::spreadsheet_text(c.cell), c.written);
        EXPECT_EQ(hit_log_files::from_spreadsheet_text(c.written), c.cell);
    }
    // csv_field escapes first, then quotes a field that holds a quote or a comma and doubles its
    // quotes. csv_line escapes each field but adds no quotes.
    EXPECT_EQ(hit_log_files::csv_field("=A\"1\""), "\"'=A\"\"1\"\"\"");
    EXPECT_EQ(hit_log_files::csv_field("a,b"), "\"a,b\"");
    EXPECT_EQ(hit_log_files::csv_line("Log,=1+1,-10,,x"), "Log,'=1+1,-10,,x");

    // Through loggrid.ini and back.
    HitLogStore s;
    for (int c = 0; c < HitLogStore::kCols; ++c)
        s.set_cell(1, c, cases[c].cell);
    QTemporaryDir dir;
    const QString path =
        write_file(dir, hit_log_files::loggrid_ini_lines(s).join("\r\n").toLatin1() + "\r\n");
    HitLogStore back;
    ASSERT_TRUE(hit_log_files::read_loggrid_ini(path, back));
    for (int c = 0; c < HitLogStore::kCols; ++c)
        EXPECT_EQ(back.cell(1, c), s.cell(1, c)) << c;
}

TEST(HitLogFiles, DamagedFilesGiveWhatCouldBeRead) {
    struct Bad {
        const char* name;
        QByteArray bytes;
        QString cell_1_1; // what row 1, column 1 holds afterwards
        QString cell_2_1;
    };
    // The middle line holds a 50 MB cell. The reader must keep only a prefix of at most 64 KiB and
    // still read the line after it.
    QByteArray huge = "\"Log\",\"0145.50000\"\r\n\"Log\",\"";
    huge += QByteArray(50 * 1024 * 1024, 'A');
    huge += "\"\r\n\"Log\",\"0146.00000\"\r\n";
    const std::vector<Bad> bad = {
        {"empty", QByteArray(), "kept", "kept"},
        {"short", "\"Log\",\"0145.50000\"\r\n", "0145.50000", "kept"},
        {"binary", QByteArray("\x00\xff\"\x01,\x02\n\x80\x81", 10), "\x02", "kept"},
        {"unbalanced quote", "\"Log\",\"0145.5,VFO A\r\n\"Log\",\"0146.0\"\n", "0145.5,VFO A",
         "0146.0"},
        {"LF ends and unquoted cells", "Log, 0145.5 ,x\nLog,0146.0\n", "0145.5", "0146.0"},
        {"50 MB line", huge, "0145.50000", QString()},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        QTemporaryDir dir;
        const QString path = write_file(dir, b.bytes);
        HitLogStore s;
        // The rows are filled first so the test can see which rows a read leaves untouched. An
        // empty file changes nothing, and a short file changes only the rows it holds.
        for (int r = 1; r <= 3; ++r)
            s.set_cell(r, 1, "kept");
        // Damaged content still counts as a successful read. Only a file that cannot be opened
        // returns false, as the last lines check.
        ASSERT_TRUE(hit_log_files::read_loggrid_ini(path, s));
        EXPECT_EQ(s.cell(1, 1), b.cell_1_1);
        if (QLatin1String(b.name) == QLatin1String("50 MB line")) {
            EXPECT_TRUE(s.cell(2, 1).startsWith("AAAA"));
            EXPECT_LE(s.cell(2, 1).size(), 64 * 1024);
            EXPECT_EQ(s.cell(3, 1), "0146.00000");
        } else {
            EXPECT_EQ(s.cell(2, 1), b.cell_2_1);
        }
    }
    HitLogStore none;
    EXPECT_FALSE(hit_log_files::read_loggrid_ini("/nonexistent/loggrid.ini", none));
}

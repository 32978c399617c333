/*
 * Tests export_csv and export_csv_dated writing model-101 bank grids into a QTemporaryDir,
 * together with the cell formatters csv_quoted and csv_cell. export_csv is called with the grid,
 * the path, a count of trailing columns left out, an append mode and a bank label. The cases show
 * the append modes: 0 writes a header, 1 appends without one, and 2 overwrites without one. A file
 * in use, a missing directory and a full disk must each show a message and leave the old file as
 * it was.
 */
#include "grid/csv_export.h"

#include "bank_grid_fixture.h"
#include "support/full_disk.h"
#include "support/scripted_dialogs.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace gridedit;

namespace {

class CsvExport : public BankGridTest {
protected:
    // Every output file lives in the temporary directory, which is removed with the fixture.
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QList<QByteArray> lines(const QString& file) {
        // Splitting on LF leaves each line's CR in place, which is why tests expect a trailing
        // '\r'. The empty piece after the final LF is dropped.
        QList<QByteArray> out = bytes(file).split('\n');
        if (!out.isEmpty() && out.back().isEmpty()) out.pop_back();
        return out;
    }
    // A model-101 bank grid cut down to `rows` data rows.
    FlexGrid* small_grid(int bank, int rows) {
        FlexGrid* g = bank_grid(bank);
        g->setRows(rows + 1);
        return g;
    }

    QTemporaryDir dir;
};

TEST_F(CsvExport, TwoBanksMatchTheGoldenFile) {
    FlexGrid* first = small_grid(3, 3);
    const std::pair<int, const char*> row1[] = {{1, "145.5000"}, {2, "TOWER"}, {3, "FM"},
                                                {4, "12.50"},    {8, "88.5"},  {22, "-5.000"}};
    for (const auto& [col, text] : row1)
        first->setTextMatrix(1, col, text);
    first->setTextMatrix(3, 1, "446.0062");
    first->setTextMatrix(3, 2, QStringLiteral("Caf\u00e9-1"));
    first->setTextMatrix(3, 3, "FM");
    FlexGrid* second = small_grid(4, 2);
    put(second, 1, "118.1000", "AIR");
    second->setTextMatrix(1, 3, "AM");

    // The first export (mode 0) writes the header and bank 3. The second (mode 1) appends bank 4.
    // The result must equal the golden file byte for byte, including the encoding of the accented
    // tag.
    export_csv(first, path("out.csv"), 1, 0, 3);
    export_csv(second, path("out.csv"), 1, 1, 4);

    EXPECT_EQ(bytes(path("out.csv")),
              bytes(QStringLiteral(VELK_TEST_DATA_DIR "/csv_export/two_banks.csv")));
}

TEST_F(CsvExport, EveryRowIsWrittenEmptyRowsIncluded) {
    struct Case {
        int append, label_base, left_out;
        int line_count;
        const char* first_line_start;
        const char* last_field; // of the first line
    };
    // A header plus 50 data rows gives 51 lines, and 50 without a header. Leaving out 2 columns
    // instead of 1 ends the header at "NR" instead of "Offset". A label base of 1 turns bank label
    // 0 into "1" in the first field.
    const Case cases[] = {
        {0, 0, 1, 51, "Bank,Channel,\"Frequency\"", "\"Offset\""},
        {1, 0, 1, 50, "0,0,\"\"", "\"\""},
        {0, 1, 2, 51, "Bank,Channel,\"Frequency\"", "\"NR\""},
        {1, 1, 1, 50, "1,0,", "\"\""},
        {2, 0, 1, 50, "0,0,", "\"\""}, // overwritten, no header
    };
    // g_bank_label_base is global, so it is saved and restored around the cases.
    const int label_base = g_bank_label_base;
    for (const Case& c : cases) {
        // Removed so each case starts without the file; mode 2 is then checked as a plain
        // overwrite.
        QFile::remove(path("bank.csv"));
        g_bank_label_base = c.label_base;
        export_csv(grid, path("bank.csv"), c.left_out, c.append, 0);
        const QList<QByteArray> got = lines(path("bank.csv"));
        ASSERT_EQ(got.size(), c.line_count) << c.append;
        EXPECT_TRUE(got[0].startsWith(c.first_line_start)) << got[0].constData();
        EXPECT_TRUE(got[0].endsWith(QByteArray(c.last_field) + '\r')) << got[0].constData();
        // Bank, Channel and 22 data columns make 24 fields, 23 commas, when one is left out; each
        // column left out removes one comma.
        EXPECT_EQ(got.back().count(','), 1 + 23 - c.left_out);
    }
    g_bank_label_base = label_base;

    // Appending adds to what is there.
    export_csv(grid, path("bank.csv"), 1, 1, 7);
    // The last case left 50 lines; appending bank 7 adds 50 more, the first of them at index 50.
    EXPECT_EQ(lines(path("bank.csv")).size(), 100);
    EXPECT_TRUE(lines(path("bank.csv"))[50].startsWith("7,0,"));
}

// The forms a cell takes in the program's CSV files: the export quotes every
// cell, the mapper's saved file only the cells that need it; a double quote
// inside is doubled either way, and "-" stays "-".
TEST_F(CsvExport, CellForms) {
    // csv_quoted always wraps the cell in quotes. csv_cell quotes only cells holding a comma, a
    // double quote, CR or LF. Both double any inner quote.
    const struct {
        const char* cell;
        const char* exported; // csv_quoted
        const char* saved;    // csv_cell
    } cases[] = {
        {"", "\"\"", ""},
        {"TOWER", "\"TOWER\"", "TOWER"},
        {"K-9 UNIT", "\"K-9 UNIT\"", "K-9 UNIT"},
        {"-10 dB", "\"-10 dB\"", "-10 dB"},
        {"Ops,main", "\"Ops,main\"", "\"Ops,main\""},
        {"R&D <\"X\">", "\"R&D <\"\"X\"\">\"", "\"R&D <\"\"X\"\">\""},
        {"\"", "\"\"\"\"", "\"\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\"", "\"two\r\nlines\""},
        {"cr\ronly", "\"cr\ronly\"", "\"cr\ronly\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csv_quoted(QLatin1String(c.cell)), QLatin1String(c.exported)) << c.cell;
        EXPECT_EQ(csv_cell(QLatin1String(c.cell)), QLatin1String(c.saved)) << c.cell;
    }

    FlexGrid* g = small_grid(0, 1);
    g->setTextMatrix(1, 1, "145.5000");
    g->setTextMatrix(1, 2, "R&D <\"X\">");
    g->setTextMatrix(1, 3, "D-CR");
    export_csv(g, path("forms.csv"), 1, 0, 0);
    const QList<QByteArray> got = lines(path("forms.csv"));
    ASSERT_EQ(got.size(), 2);
    // The export uses the always-quoted form; "D-CR" is written as it stands.
    EXPECT_TRUE(got[1].startsWith("0,0,\"145.5000\",\"R&D <\"\"X\"\">\",\"D-CR\",\"\","))
        << got[1].constData();
}

TEST_F(CsvExport, NoFileChosenWritesNothing) {
    // A path that is still the "*.csv" pattern counts as no file chosen, and no file may be
    // created.
    export_csv(grid, QStringLiteral("*.csv"), 1, 0, 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("*.csv")));
}

TEST_F(CsvExport, AFileInUseIsLeftAsItWas) {
    // A running program's file cannot be written, whoever asks.
    const QString busy = path("busy.csv");
    // The copied binary is run so the file is busy; on Linux, writing to a running executable
    // fails.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), busy));
    QFile::setPermissions(busy, QFile::permissions(busy) | QFileDevice::ExeOwner);
    const QByteArray before = bytes(busy);
    QProcess running;
    running.start(busy, {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());

    for (int append : {0, 1}) {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message("No access to file or file open by other software.");
        // Both append modes must show the same message.
        export_csv(grid, busy, 1, append, 0);
    }
    {
        testing_support::ScriptedDialogs dialogs;
        // The dated export's message differs in wording and has no final period.
        dialogs.expect_message("No access to file or file used by other software");
        export_csv_dated(grid, busy, 1, 0);
    }
    // Killing and waiting lets the file be compared and the directory removed.
    running.kill();
    running.waitForFinished();
    EXPECT_EQ(bytes(busy), before);
}

TEST_F(CsvExport, OtherFailuresNameTheErrorAndWriteNothing) {
    testing_support::ScriptedDialogs dialogs;
    // The message carries the error number and text after a CR LF, and no file is created in the
    // missing directory.
    dialogs.expect_message("Problem in export csv sub:  \r\n Err = 76\r\n Error: Path not found");
    export_csv(grid, path("missing/out.csv"), 1, 0, 0);
    EXPECT_FALSE(QFile::exists(path("missing/out.csv")));
}

// The export is written whole before it takes the file's place: a disk that
// fills half-way leaves the file that was there, for a new export and an
// appended one alike.
TEST_F(CsvExport, AFullDiskLeavesTheOldFileAsItWas) {
    const QString file = path("kept.csv");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's old export\r\n");
    }
    const QByteArray before = bytes(file);
    for (int append : {0, 1}) {
        SCOPED_TRACE(append);
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message("Problem in export csv sub:");
        {
            // Disk space runs out only while this object is in scope.
            testing_support::FullDisk full;
            ASSERT_TRUE(full.active());
            export_csv(grid, file, 1, append, 0);
        }
        dialogs.verify();
        EXPECT_EQ(bytes(file), before);
        // Only the old file may remain: no partial or temporary file may be left next to it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.csv"});
    }
}

TEST_F(CsvExport, DatedFormHasItsOwnLayout) {
    // Writes "145-5" to check that the dated layout keeps "-" in the text.
    put(grid, 1, "145-5", "TOWER");
    FlexGrid* g = grid;
    // Two data rows give six lines: a title with today's date in MM-dd-yyyy, the captions after an
    // empty first field, and then a " " line before each numbered data row.
    g->setRows(3);
    export_csv_dated(g, path("dated.csv"), 1, 0);
    const QList<QByteArray> got = lines(path("dated.csv"));
    ASSERT_EQ(got.size(), 6);
    EXPECT_EQ(got[0], "Velk DV1,Export Data " +
                          QDate::currentDate().toString("MM-dd-yyyy").toLatin1() + '\r');
    EXPECT_TRUE(got[1].startsWith(",\"Frequency\",\"Alpha Tag\","));
    EXPECT_EQ(got[2], " \r");
    EXPECT_TRUE(got[3].startsWith("1,\"145-5\",\"TOWER\",")) << "no \"-\" replacement";
    EXPECT_EQ(got[4], " \r");
    EXPECT_TRUE(got[5].startsWith("2,\"\","));
}

} // namespace

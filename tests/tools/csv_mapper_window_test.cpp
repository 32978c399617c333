// The CSV mapper as a user drives it: opened from File > Import CSV, a file
// loaded through its File menu, the cells edited with the mouse and keys,
// and the result saved.

#include "tools_fixture.h"

#include "core/bas_registry.h"
#include "platform/clipboard.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/twips.h"
#include "tools/csv_mapper_reader.h"
#include "tools/frm_csvimport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using testing_support::ScriptedDialogs;

namespace {

void trigger(QWidget* window, const char* path) {
    auto* action = window->findChild<QAction*>(QLatin1String(path));
    ASSERT_NE(action, nullptr) << path;
    action->trigger();
}

// Selects rows r1..r2 and columns c1..c2 the way the grid's anchor and end
// cell do.
void select(FlexGrid* g, int r1, int c1, int r2, int c2) {
    g->setRow(r1);
    g->setCol(c1);
    g->setRowSel(r2);
    g->setColSel(c2);
}

QPoint cell_point(FlexGrid* g, int row, int col) {
    g->setRow(row);
    g->setCol(col);
    // Cell places count from the grid's edge; the cells' own area starts
    // after the fixed row and column.
    return g->viewport()->mapFrom(
        g, QPoint(platform::twips_to_px(g->CellLeft() + g->CellWidth() / 2),
                  platform::twips_to_px(g->CellTop() + g->CellHeight() / 2)));
}

class CsvMapperTest : public ToolsTest {
protected:
    void TearDown() override {
        if (frm_csvimport* w = frm_csvimport::loaded()) delete w;
        ToolsTest::TearDown();
    }
    frm_csvimport* open_mapper() {
        EXPECT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Import CSV"))));
        frm_csvimport* w = frm_csvimport::loaded();
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    // File > Export CSV of the bank on view to `file`, its window's first
    // button clicked.
    void export_csv(const QString& file) {
        ScriptedDialogs dialogs;
        dialogs
            .expect_modal(QStringLiteral("Export To Csv:"),
                          [](QWidget* w) {
                              w->show();
                              EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
                              click(w->findChild<QPushButton*>(QStringLiteral("Command1")));
                              return 0;
                          })
            .expect_save_file(file);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Export CSV"))));
    }
};

} // namespace

TEST_F(CsvMapperTest, LoadsAFileGuessesTargetsAndSavesItBack) {
    const QString csv = path("list.csv");
    write_bytes(csv, "Ch,Frequency,Name,Mode\r\n1,145.500,Police,fm\r\n"
                     "2,\"Fire, North\",x,AM\r\nno comma line\r\n");
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "CSV Mapper: Import And Modify CSV Files .104");
    EXPECT_TRUE(w->Check1[0]->isChecked());
    FlexGrid* g = w->trunkgrid;
    EXPECT_EQ(g->Rows(), 100);
    EXPECT_EQ(g->TextMatrix(0, 1), "1");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(csv);
        trigger(w, "File > Open");
    }
    EXPECT_EQ(g->TextMatrix(1, 1), "") << "row 1 stays empty";
    EXPECT_EQ(g->TextMatrix(2, 2), "Frequency");
    EXPECT_EQ(g->TextMatrix(3, 4), "fm") << "no comma after it: not one of the unified words";
    EXPECT_EQ(g->TextMatrix(4, 2), "Fire, North") << "one field between double quotes";
    EXPECT_EQ(g->TextMatrix(4, 3), "x");
    EXPECT_EQ(g->Rows(), 13) << "ten rows more than the three accepted lines";
    EXPECT_EQ(g->TextMatrix(12, 0), "12");
    EXPECT_EQ(g->TextMatrix(0, 2), "Frequency (MHz)");
    EXPECT_EQ(g->TextMatrix(0, 4), "Mode");
    EXPECT_EQ(w->Combo4[1]->currentIndex(), 1);
    EXPECT_EQ(g->TextMatrix(0, 1), "") << "no key in the channel column";

    // A second Import CSV shows the same mapper with its grid.
    EXPECT_EQ(open_mapper(), w);
    EXPECT_EQ(g->TextMatrix(2, 2), "Frequency");

    // A refused file leaves the grid as it was.
    write_bytes(path("wide.csv"), "a" + QByteArray(200, ',') + "\n");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path("wide.csv"))
            .expect_message(QStringLiteral("has more than 100 fields"));
        trigger(w, "File > Open");
    }
    EXPECT_EQ(g->TextMatrix(2, 2), "Frequency");

    // Saved at once: row 1 is its number and commas only.
    const QString saved = path("saved.csv");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(saved);
        trigger(w, "File > Save As CSV");
    }
    const QList<QByteArray> lines = file_bytes(saved).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Skeinfold,data,Tarvik,Ziv Avuzeravizo\r");
    EXPECT_EQ(lines[1], "1,,,,,,,,,,\r");
    EXPECT_EQ(lines[2], "2,Ch,Frequency,Name,Mode,,,,,,\r");
}

// The program's own CSV export comes back through the mapper field for
// field, and hand-written CSV reads as CSV users expect.
TEST_F(CsvMapperTest, FieldsBetweenDoubleQuotesReadAsOneField) {
    put(0, 1, "145.5000", "Ops,main");
    bank(0)->setTextMatrix(1, 3, "NFM");
    const QString exported = path("bank0.csv");
    export_csv(exported);
    ASSERT_TRUE(file_bytes(exported).contains("\"Ops,main\""));

    const QString hand = path("hand.csv");
    write_bytes(hand, "plain,145.500,Police,fm,ONE\r\n"
                      "\"Ops,main\",146.000,\"say \"\"hi\"\"\",fm,ON\r\n"
                      "\"two\r\nlines\",147.000,\"\",last\r\n");
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->trunkgrid;
    struct Case {
        const char* file;
        int row;
        QStringList cells; // columns 1 on
    };
    const Case cases[] = {
        {"bank0.csv", 3, {"0", "0", "145.5000", "Ops,main", "NFM"}},
        // An unquoted line reads as before: split at every comma, the
        // unified words unified.
        {"hand.csv", 2, {"plain", "145.500", "Police", "FM", "OnE"}},
        {"hand.csv", 3, {"Ops,main", "146.000", "say \"hi\"", "FM", "On"}},
        {"hand.csv", 4, {"two\r\nlines", "147.000", "", "last"}},
    };
    for (const Case& c : cases) {
        {
            ScriptedDialogs dialogs;
            dialogs.expect_open_file(path(QLatin1String(c.file)));
            trigger(w, "File > Open");
        }
        for (int k = 0; k < c.cells.size(); ++k)
            EXPECT_EQ(g->TextMatrix(c.row, k + 1), c.cells[k])
                << c.file << " row " << c.row << " column " << k + 1;
    }
    EXPECT_EQ(g->TextMatrix(5, 1), "") << "the line end inside the quotes ended no line";
}

// A field longer than a cell holds is cut with one message naming where.
TEST_F(CsvMapperTest, AFieldLongerThanACellIsReportedOnce) {
    const QString csv = path("long.csv");
    const QByteArray longest(33000, 'a');
    write_bytes(csv, "x,short\r\ny," + longest + "," + QByteArray(2000, 'b') + "\r\n");
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(csv).expect_message(
            QStringLiteral("The text for row 3, column 2 has 33,000 characters; a cell holds "
                           "1,024, so it was cut there. 1 more cells were cut the same way."));
        trigger(w, "File > Open");
    }
    EXPECT_EQ(w->trunkgrid->TextMatrix(3, 2), QString(1024, u'a'));
    EXPECT_EQ(w->trunkgrid->TextMatrix(2, 2), "short");
}

TEST_F(CsvMapperTest, SavesByteForByteAndAppendsCsvOnlyWithoutAPoint) {
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    trigger(w, "File > New");
    FlexGrid* g = w->trunkgrid;
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, 0), "") << "New does not number the rows";
    g->setRows(3);
    g->setCols(3);
    w->vul_eerstecol();
    g->setTextMatrix(1, 1, "a");
    g->setTextMatrix(1, 2, "b");
    g->setTextMatrix(2, 1, "c");
    g->setTextMatrix(2, 2, "d");
    const QString folder = path("nodot");
    QDir().mkpath(folder);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(folder + "/out");
        trigger(w, "File > Save As CSV");
    }
    const QString expected_name = folder.contains(u'.') ? folder + "/out" : folder + "/out.csv";
    EXPECT_EQ(file_bytes(expected_name),
              "Skeinfold,data,Tarvik,Ziv Avuzeravizo\r\n1,a,b,\r\n2,c,d,\r\n");
    // A point anywhere in the path keeps the name as it is.
    QDir().mkpath(path("a.b"));
    EXPECT_TRUE(w->save_file(path("a.b") + "/plain"));
    EXPECT_TRUE(QFile::exists(path("a.b") + "/plain"));
}

TEST_F(CsvMapperTest, EditingCommandsOnTheGrid) {
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->trunkgrid;
    g->setTextMatrix(2, 1, "145.5");
    g->setTextMatrix(2, 2, "Police");
    g->setTextMatrix(5, 1, "120.1");
    g->setTextMatrix(5, 2, "Air");
    g->setTextMatrix(0, 2, "Tag");

    // Copy a 2 x 2 block: CR LF between rows, TAB between cells.
    select(g, 2, 1, 3, 2);
    trigger(w, "Edit > Copy");
    EXPECT_EQ(platform::clipboard_text(), "145.5\tPolice\r\n\t");

    // Paste measures the text: a 2 x 2 block at row 10.
    platform::set_clipboard_text("x\ty\r\nz\tw\r\n");
    select(g, 10, 1, 10, 1);
    trigger(w, "Edit > Paste");
    EXPECT_EQ(g->TextMatrix(10, 2), "y");
    EXPECT_EQ(g->TextMatrix(11, 1), "z");
    EXPECT_EQ(g_grid_column_count, 1);
    // Three lines at the second-to-last row do not fit: nothing changes.
    platform::set_clipboard_text("p\r\nq\r\nr");
    select(g, 98, 3, 98, 3);
    trigger(w, "Edit > Paste");
    EXPECT_EQ(g->TextMatrix(98, 3), "");

    // Fill Down from the anchor; upwards it changes nothing.
    select(g, 2, 2, 4, 2);
    trigger(w, "Edit > Fill Down");
    EXPECT_EQ(g->TextMatrix(4, 2), "Police");
    select(g, 5, 2, 3, 2);
    trigger(w, "Edit > Fill Down");
    EXPECT_EQ(g->TextMatrix(3, 2), "Police");
    EXPECT_EQ(g->TextMatrix(5, 2), "Air");

    // Apply: replace in the selection, exact case; then upper case.
    w->SSTab1->setCurrentIndex(1);
    QTest::mouseClick(w->Option5[0], Qt::LeftButton, {}, QPoint(8, w->Option5[0]->height() / 2));
    w->Text10->setText("Pol");
    w->Text11->setText("Sher");
    select(g, 2, 2, 3, 2);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(g->TextMatrix(2, 2), "Sherice");
    EXPECT_EQ(g->TextMatrix(4, 2), "Police") << "outside the selection";
    QTest::mouseClick(w->Option5[2], Qt::LeftButton, {}, QPoint(8, w->Option5[2]->height() / 2));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(g->TextMatrix(3, 2), "SHERICE");

    // Remove Selected Line(s), selected upwards: rows 3..4 go, the rest moves up.
    select(g, 4, 1, 3, 1);
    trigger(w, "Edit > Remove Selected Line(s)");
    EXPECT_EQ(g->TextMatrix(3, 1), "120.1");
    EXPECT_EQ(g->Rows(), 100);
    EXPECT_EQ(g->TextMatrix(99, 0), "99");

    // Remove Empty Lines: the filled rows under the header, in order.
    trigger(w, "Options > Remove Empty Lines");
    EXPECT_EQ(g->TextMatrix(1, 1), "145.5");
    EXPECT_EQ(g->TextMatrix(2, 1), "120.1");
    EXPECT_EQ(g->TextMatrix(3, 1), "x");
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(0, 2), "Tag");
    EXPECT_EQ(g->TextMatrix(0, 0), "0");

    // Delete and Cut empty the selection.
    select(g, 4, 1, 4, 2);
    trigger(w, "Edit > Cut");
    EXPECT_EQ(platform::clipboard_text(), "z\tw");
    EXPECT_EQ(g->TextMatrix(4, 1), "");

    // The status bar counts the selection; upwards gives 0 or less.
    select(g, 3, 2, 1, 1);
    w->statbar();
    EXPECT_EQ(w->StatusBar1->Panels(2).Text(), "Selection: -1 Rows x 0 Cols");
    EXPECT_EQ(w->StatusBar1->Panels(3).Text(), "Row:3");
    EXPECT_EQ(w->StatusBar1->Panels(6).Text(), "ColSel:1");

    trigger(w, "Edit > Select All");
    EXPECT_EQ(g->Col(), 0);
    EXPECT_EQ(g->RowSel(), g->Rows() - 1);
}

TEST_F(CsvMapperTest, InPlaceEditorAndColumnSortWithTheMouse) {
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->trunkgrid;
    g->setRows(4);
    for (int r = 1; r <= 3; ++r)
        g->setTextMatrix(r, 1, QString::number(10 - r * 3)); // 7, 4, 1

    // A double click on a cell opens the editor there; Enter writes it.
    const QPoint at = cell_point(g, 2, 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(w->Text7->isVisible());
    w->Text7->selectAll();
    QTest::keyClicks(w->Text7, "Tower");
    QTest::keyClick(w->Text7, Qt::Key_Return);
    EXPECT_FALSE(w->Text7->isVisible());
    EXPECT_EQ(g->TextMatrix(2, 2), "Tower");

    // Double clicks on a column header sort it up, then down; the next
    // header sorts up again.
    auto* header = g->findChild<QHeaderView*>();
    ASSERT_NE(header, nullptr);
    const QPoint h(header->sectionViewportPosition(1) + 5, header->height() / 2);
    auto sort_by_header = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, h);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, h);
    };
    sort_by_header();
    EXPECT_EQ(g->TextMatrix(1, 1), "1");
    EXPECT_EQ(g->TextMatrix(3, 1), "7");
    sort_by_header();
    EXPECT_EQ(g->TextMatrix(1, 1), "7");
    EXPECT_EQ(g->TextMatrix(1, 0), "1") << "column 0 renumbered";
}

TEST_F(CsvMapperTest, ClipboardImportAndPlacement) {
    basRegistry::save_setting("csvleft", "-50", "csv");
    basRegistry::save_setting("csvwidth", "9000", "csv");
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width(), platform::twips_to_px(9000));

    QString text = "Title\r\n";
    for (int i = 1; i <= 300; ++i)
        text += QStringLiteral("%1\t145.%2\tCH%1\r\n").arg(i).arg(i);
    platform::set_clipboard_text(text);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("101 lines past row 199"));
        trigger(w, "File > New From Clipboard");
    }
    FlexGrid* g = w->trunkgrid;
    EXPECT_EQ(g->Rows(), 200);
    EXPECT_EQ(g->Cols(), 20);
    EXPECT_EQ(g->TextMatrix(1, 1), "1");
    EXPECT_EQ(g->TextMatrix(1, 2), "145.1");
    EXPECT_EQ(g->TextMatrix(199, 3), "CH199");
    EXPECT_EQ(w->List3->count(), 300);

    const int width = w->width();
    w->close();
    EXPECT_EQ(basRegistry::get_setting("csvwidth", "x", "csv"), QString::number(width * 15));
}

// The CSV round trip: Export CSV writes each cell as it stands ("-" stays,
// a quote inside is doubled); the mapper opens that file cell for cell, maps
// its columns by the export's captions by itself, and its Save As CSV
// writes a file that opens to the same cells again.
TEST_F(CsvMapperTest, AnExportComesBackCellForCellAndMapsItself) {
    FlexGrid* b0 = bank(0);
    const int attenuator = gridedit::g_get_colnum(b0, QStringLiteral("Attenuator"));
    ASSERT_GT(attenuator, 0);
    put(0, 1, "145.50000", "K-9 UNIT");
    b0->setTextMatrix(1, 3, "D-CR");
    b0->setTextMatrix(1, attenuator, "-10 dB");
    put(0, 2, "446.00625", "R&D <\"X\">");
    b0->setTextMatrix(2, 3, "P-25");
    put(0, 3, "118.10000", "Ops,main");
    b0->setTextMatrix(3, 3, "AM");
    const QString exported = path("bank0.csv");
    export_csv(exported);
    const QList<QByteArray> lines = file_bytes(exported).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("0,0,\"145.50000\",\"K-9 UNIT\",\"D-CR\",")) << lines[1].data();
    EXPECT_TRUE(lines[1].contains(",\"-10 dB\",")) << lines[1].data();
    EXPECT_TRUE(lines[2].startsWith("0,1,\"446.00625\",\"R&D <\"\"X\"\">\",\"P-25\","))
        << lines[2].data();
    EXPECT_TRUE(lines[3].startsWith("0,2,\"118.10000\",\"Ops,main\",\"AM\",")) << lines[3].data();

    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->trunkgrid;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(exported);
        trigger(w, "File > Open");
    }
    // Row 2 holds the captions, the bank's rows follow; column 1 is "Bank".
    const int att = attenuator + 2;
    const struct {
        int row, col;
        const char* text;
    } cells[] = {
        {2, 1, "Bank"},        {2, 3, "Frequency"}, {3, 3, "145.50000"},
        {3, 4, "K-9 UNIT"},    {3, 5, "D-CR"},      {3, att, "-10 dB"},
        {4, 4, "R&D <\"X\">"}, {4, 5, "P-25"},      {5, 4, "Ops,main"},
        {5, 5, "AM"},          {5, 6, ""},
    };
    for (const auto& c : cells)
        EXPECT_EQ(g->TextMatrix(c.row, c.col), QLatin1String(c.text)) << c.row << "," << c.col;
    const struct {
        int col;
        const char* target;
    } targets[] = {{1, ""},         {2, ""},     {3, "Frequency (MHz)"},
                   {4, "Tag/Name"}, {5, "Mode"}, {6, "Step"},
                   {7, "LockOut"},  {8, ""},     {9, ""},
                   {10, "CTCSS"},   {11, "DCS"}, {att, "Attenuator On/Off"}};
    for (const auto& t : targets)
        EXPECT_EQ(g->TextMatrix(0, t.col), QLatin1String(t.target)) << "column " << t.col;

    const QString saved = path("mapped.csv");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(saved);
        trigger(w, "File > Save As CSV");
    }
    const QByteArray bytes = file_bytes(saved);
    EXPECT_TRUE(bytes.contains("\r\n4,0,1,446.00625,\"R&D <\"\"X\"\">\",P-25,"))
        << bytes.left(400).data();
    EXPECT_TRUE(bytes.contains("\r\n5,0,2,118.10000,\"Ops,main\",AM,"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(saved);
        trigger(w, "File > Open");
    }
    // The saved file's lines carry the row number in front, after its own
    // first line: row r, column c comes back in row r + 2, column c + 1.
    for (const auto& c : cells)
        EXPECT_EQ(g->TextMatrix(c.row + 2, c.col + 1), QLatin1String(c.text))
            << "saved " << c.row << "," << c.col;
}

// An export of an older version wrote every "-" as "_"; where the column's
// choice list holds the "-" form, the mapper gives it back.
TEST_F(CsvMapperTest, AnOlderExportsDashesComeBackWhereTheColumnHasThem) {
    const QString csv = path("old.csv");
    write_bytes(csv, "Bank,Channel,\"Frequency\",\"Alpha Tag\",\"Mode\",\"Attenuator\"\r\n"
                     "0,0,\"145.5000\",\"K_9 UNIT\",\"D_CR\",\"_10 dB\"\r\n"
                     "0,1,\"446.0062\",\"TAXI\",\"P_25\",\"0 dB\"\r\n");
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(csv);
        trigger(w, "File > Open");
    }
    FlexGrid* g = w->trunkgrid;
    EXPECT_EQ(g->TextMatrix(3, 5), "D-CR");
    EXPECT_EQ(g->TextMatrix(3, 6), "-10 dB");
    EXPECT_EQ(g->TextMatrix(4, 5), "P-25");
    EXPECT_EQ(g->TextMatrix(3, 4), "K_9 UNIT") << "free text cannot be told from a real \"_\"";
}

// A quote that never closes no longer swallows the rest of the file into one
// cell, nor makes a large file "longer than 65,536 characters": its line
// reads as lines did before quoting was read.
TEST_F(CsvMapperTest, AnUnclosedQuoteReadsAsBeforeInSmallAndLargeFiles) {
    QByteArray large = "Ch,Frequency,Name\r\n1,145.500,Police\r\n2,146.000,\"Fire, North\r\n";
    for (int i = 3; i <= 5000; ++i)
        large += QByteArray::number(i) + ",147.000,Ch" + QByteArray::number(i) + "\r\n";
    ASSERT_GT(large.size(), csv_mapper::kMaxLineChars);
    const struct {
        const char* name;
        QByteArray bytes;
        int rows; // accepted lines
        int last_row;
        const char* last_cells; // columns 1-3 of the last line
    } cases[] = {
        {"small.csv", "a,1\r\n\"b,2\r\nc,3\r\n", 3, 4, "c|3|"},
        {"large.csv", large, 5001, 5002, "5000|147.000|Ch5000"},
    };
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    FlexGrid* g = w->trunkgrid;
    for (const auto& c : cases) {
        write_bytes(path(QLatin1String(c.name)), c.bytes);
        {
            ScriptedDialogs dialogs; // no message: nothing is refused
            dialogs.expect_open_file(path(QLatin1String(c.name)));
            trigger(w, "File > Open");
        }
        EXPECT_EQ(w->accepted_lines(), c.rows) << c.name;
        EXPECT_EQ(g->TextMatrix(c.last_row, 1) + u'|' + g->TextMatrix(c.last_row, 2) + u'|' +
                      g->TextMatrix(c.last_row, 3),
                  QLatin1String(c.last_cells))
            << c.name;
    }
    // The line of the open quote: split at its commas, the quote dropped.
    EXPECT_EQ(g->TextMatrix(4, 1), "2");
    EXPECT_EQ(g->TextMatrix(4, 3), "Fire");
    EXPECT_EQ(g->TextMatrix(4, 4), " North");
    EXPECT_EQ(g->TextMatrix(5, 3), "Ch3");
}

// Save As CSV quotes a cell holding a comma, a quote or a line end and
// doubles its quotes, so that its own file opens to the same cells.
TEST_F(CsvMapperTest, SaveAsCsvQuotesTheCellsThatNeedIt) {
    frm_csvimport* w = open_mapper();
    ASSERT_NE(w, nullptr);
    trigger(w, "File > New");
    FlexGrid* g = w->trunkgrid;
    g->setRows(3);
    g->setCols(4);
    w->vul_eerstecol();
    const char* cells[2][3] = {{"Fire, North", "say \"hi\"", "K-9"}, {"two\r\nlines", "", "x"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(r + 1, c + 1, QLatin1String(cells[r][c]));
    const QString saved = path("quoted.csv");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(saved);
        trigger(w, "File > Save As CSV");
    }
    EXPECT_EQ(file_bytes(saved), "Skeinfold,data,Tarvik,Ziv Avuzeravizo\r\n"
                                 "1,\"Fire, North\",\"say \"\"hi\"\"\",K-9,\r\n"
                                 "2,\"two\r\nlines\",,x,\r\n");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(saved);
        trigger(w, "File > Open");
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g->TextMatrix(r + 3, c + 2), QLatin1String(cells[r][c])) << r << "," << c;
}

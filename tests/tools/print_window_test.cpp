// File > Print on model 101: the print window's choices driven with clicks,
// the pages checked on the printer's record and in the PDF it wrote.

#include "tools_fixture.h"

#include "core/tree_editor_tables.h"
#include "platform/printer.h"
#include "support/model_state_guard.h"
#include "support/printed_pdf.h"
#include "tools/frm_printie.h"
#include "tools/mod_print.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

using platform::PrintedPage;
using platform::PrintedText;
using testing_support::PrintToPdf;
using testing_support::ScriptedDialogs;

namespace {

// The model-101 columns of a bank page's cells 0..8 and of the search page's.
const std::vector<int> kBankColumns = {1, 5, 16, 32, 40, 46, 52, 66, 75};
// These are the columns for search-page cells 0..7, that is eight entries against the bank page's
// nine, as worked out by `search_columns` in the PrintColumns test.
const std::vector<int> kSearchColumns = {1, 5, 22, 38, 51, 57, 63, 77};

// Returns the (column, text) items of one text line of the page.
std::vector<std::pair<int, QString>> print_window_test_line_texts(const PrintedPage& page,
                                                                  int line) {
    return page.items_on_line(line);
}

// The first text line of row `r` on a page whose rows begin at `first`
// (rows start on line 8, a blank line after every tenth row).
int row_line(int first, int r) {
    int line = 8 + (r - first);
    for (int before = first; before < r; ++before)
        if (before % 10 == 0) ++line;
    return line;
}

// The combo is moved with arrow keys rather than `setCurrentIndex`, so it changes the way a user's
// keys would. For example, going from index 6 to index 7 takes a single Down press. `index` must
// be within the combo's range.
void print_window_test_choose(QComboBox* combo, int index) {
    combo->setFocus();
    const int steps = index - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// Each test gets a pinned header date and its own `PrintToPdf`. TearDown undoes them in the
// reverse order of SetUp.
class PrintWindow : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        mod_print::g_print_clock = [] { return QDate(2026, 12, 11); };
        pdf = std::make_unique<PrintToPdf>();
    }
    void TearDown() override {
        pdf.reset();
        mod_print::g_print_clock = nullptr;
        ToolsTest::TearDown();
    }

    // Opens the window from File > Print, shows it and lets `drive` work it.
    void from_menu(ScriptedDialogs& dialogs, const std::function<void(frm_printie*)>& drive) {
        // The scripted handler takes the modal titled "Let's Print...", shows it, and runs `drive`
        // on it. It returns 0 as the modal's result, and it skips `drive` when the widget is not a
        // `frm_printie`.
        dialogs.expect_modal(QStringLiteral("Let's Print..."), [&](QWidget* w) {
            auto* window = qobject_cast<frm_printie*>(w);
            EXPECT_NE(window, nullptr);
            if (!window) return 0;
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            drive(window);
            return 0;
        });
        // The menu entry must exist and be enabled. Triggering it runs the modal through the
        // handler above, and callers check the outcome afterwards.
        QAction* entry = form->menu_entry(QStringLiteral("File > Print"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    }
    // The window shown on its own, for the choices past the menu.
    std::unique_ptr<frm_printie> shown_window() {
        // The caller owns the returned window, which is already shown and exposed.
        auto window = std::make_unique<frm_printie>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    const std::vector<PrintedPage>& pages() const { return platform::printer().pages(); }

    // Page `page` is bank b's page of rows first..last: header, captions at
    // their columns, every row's cells where the grid has text.
    void expect_bank_page(const PrintedPage& page, int b, int first, int last) {
        SCOPED_TRACE("bank " + std::to_string(b) + " rows " + std::to_string(first));
        const std::vector<QString> lines = page.text_lines();
        ASSERT_GT(lines.size(), 8u);
        EXPECT_EQ(lines[0],
                  "Velkora 1.8 build 005 - " +
                      QLocale::system().toString(QDate(2026, 12, 11), QLocale::ShortFormat));
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "Bank#: " + QString::number(b));
        EXPECT_EQ(lines[3], "Bankname: " + g_bank_names[b]);
        EXPECT_EQ(lines[4], "Filename: " + g_file_name);
        EXPECT_EQ(lines[5], "");
        const auto captions = print_window_test_line_texts(page, 6);
        ASSERT_EQ(captions.size(), 8u);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(captions[k - 1].first, kBankColumns[k]);
            // Captions always come from bank 0's header row, so every bank is assumed to share
            // them.
            EXPECT_EQ(captions[k - 1].second, bank(0)->TextMatrix(0, k));
        }
        // The only drawn line on a bank page is the rule under the captions.
        ASSERT_EQ(page.lines.size(), 1u) << "the rule under the captions";
        for (int r = first; r <= last; ++r) {
            std::vector<std::pair<int, QString>> expected;
            for (int c = 0; c <= 8; ++c)
                if (!bank(b)->TextMatrix(r, c).isEmpty())
                    expected.emplace_back(kBankColumns[c], bank(b)->TextMatrix(r, c));
            EXPECT_EQ(print_window_test_line_texts(page, row_line(first, r)), expected)
                << "row " << r;
            // A blank line follows rows 10, 20, 30 and 40, but there is none after the page's last
            // row.
            if (r % 10 == 0 && r < last) {
                EXPECT_TRUE(print_window_test_line_texts(page, row_line(first, r) + 1).empty())
                    << "after " << r;
            }
        }
    }

    std::unique_ptr<PrintToPdf> pdf;
};

// This checks the model-101 defaults: "Bank" is chosen, all 40 banks are listed as "index:name"
// with the current bank selected, the size is 6 pt, and the sticker and search choices are shown
// while the others are hidden.
TEST_F(PrintWindow, LoadsWithBankChosenAndTheModelsChoices) {
    g_current_bank = 6;
    g_bank_names[6] = QStringLiteral("Airband");
    auto window = shown_window();
    EXPECT_EQ(window->windowTitle(), "Let's Print...");
    EXPECT_EQ(window->print_choice, 1);
    EXPECT_TRUE(window->Option3D1[1]->isChecked());
    ASSERT_EQ(window->Combo1->count(), 40);
    EXPECT_EQ(window->Combo1->itemText(6), "6:Airband");
    EXPECT_EQ(window->Combo1->currentIndex(), 6);
    EXPECT_EQ(window->Combo2->currentText(), "6 pt");
    EXPECT_TRUE(window->Option3D1[2]->isVisible());
    EXPECT_TRUE(window->Option3D1[3]->isVisible()) << "search banks on model 101";
    EXPECT_FALSE(window->Option3D1[14]->isVisible());
    EXPECT_FALSE(window->Label1->isVisible());
    EXPECT_FALSE(window->Check1[0]->isVisible());
    EXPECT_TRUE(window->Check1[0]->isChecked());
    EXPECT_FALSE(window->Check1[1]->isChecked()) << "no talkgroup banks";
    EXPECT_FALSE(window->Check1[2]->isVisible());
    EXPECT_FALSE(window->Command5->isVisible());
}

// The column positions are worked out from caption grids alone, without a window. Positions past
// the grid's last column come out as 400.
TEST(PrintColumns, Model101BankAndSearchPages) {
    testing_support::Model101 model;
    testing_support::Model101::set_up();
    FlexGrid banks;
    const QStringList captions = {"",     "Frequency",    "Alpha Tag", "Mode",  "Step",
                                  "Pass", "IF Bandwidth", "SQ Mode",   "CTCSS", "DCS"};
    banks.setCols(static_cast<int>(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        banks.setTextMatrix(0, c, captions[c]);
    const auto bank_x = mod_print::bank_columns(&banks, 12);
    EXPECT_EQ(std::vector<int>(bank_x.begin(), bank_x.end()), kBankColumns);

    FlexGrid search;
    const QStringList search_captions = {
        "",     "Start Frequency", "Stop Frequency", "Alpha Tag", "Step",
        "Mode", "IF Bandwidth",    "Attenuator"};
    search.setCols(static_cast<int>(search_captions.size()));
    for (int c = 0; c < search_captions.size(); ++c)
        search.setTextMatrix(0, c, search_captions[c]);
    const auto search_x = mod_print::search_columns(&search);
    EXPECT_EQ(std::vector<int>(search_x.begin(), search_x.begin() + 8), kSearchColumns);
    // The search layout yields a ninth position, 89, that no printed cell uses.
    EXPECT_EQ(search_x[8], 89) << "worked out, never printed";

    // A caption grid of four columns: the positions it lacks are column 400.
    FlexGrid narrow;
    narrow.setCols(4);
    const auto narrow_x = mod_print::bank_columns(&narrow, 12);
    // With four columns and no captions, position 3 is 2 + 5 + 12 + 4 = 23.
    EXPECT_EQ(narrow_x[3], 2 + 5 + 12 + 4);
    EXPECT_EQ(narrow_x[4], 400);
    EXPECT_EQ(narrow_x[8], 400);
}

// "All memory banks" prints all 40 banks as 40 pages in one document, and the window closes after
// printing.
TEST_F(PrintWindow, AllMemoryBanksPrintsEveryBankOnAPageOfItsOwn) {
    fill_bank(0, QStringLiteral("FIRST"));
    fill_bank(39, QStringLiteral("LAST"));
    put(0, 50, QStringLiteral("446.00625"), QStringLiteral("PMR"));
    // A disabled bank still gets its page, with its name in the header.
    g_bank_enabled[5] = QStringLiteral("0");
    g_bank_names[5] = QStringLiteral("Off bank");
    g_file_name = path(QStringLiteral("my data.hmf"));

    ScriptedDialogs dialogs;
    frm_printie* seen = nullptr;
    from_menu(dialogs, [&](frm_printie* window) {
        seen = window;
        click(window->Option3D1[0]);
        EXPECT_EQ(window->print_choice, 0);
        click(window->Command1);
        EXPECT_FALSE(window->isVisible()) << "closed after printing";
    });
    ASSERT_NE(seen, nullptr);

    ASSERT_EQ(pages().size(), 40u);
    EXPECT_EQ(platform::printer().documents_ended(), 1);
    for (int b = 0; b < 40; ++b)
        expect_bank_page(pages()[b], b, 1, 50);

    EXPECT_EQ(pdf->page_count(), 40);
    const QStringList texts = pdf->page_texts();
    ASSERT_EQ(texts.size(), 40);
    // For the first, a disabled and the last bank, each non-blank text line up to row 50 is looked
    // for in the PDF's page text.
    for (int b : {0, 5, 39}) {
        // Every text line of the page as the PDF shows it, columns and all.
        const std::vector<QString> lines = pages()[b].text_lines();
        for (int l = 0; l <= row_line(1, 50); ++l)
            if (!lines[l].trimmed().isEmpty()) {
                EXPECT_TRUE(texts[b].contains(lines[l].trimmed()))
                    << "page " << b << ": " << lines[l].toStdString();
            }
    }
    EXPECT_TRUE(texts[5].contains("Bankname: Off bank"));
}

// With "Bank" (option 1) the combo's bank 7 prints. With "Current bank" (option 4) bank 3 prints,
// even though the combo also points at bank 7.
TEST_F(PrintWindow, BankAndCurrentBankPrintOnePage) {
    fill_bank(7, QStringLiteral("SEVEN"));
    fill_bank(3, QStringLiteral("THREE"));
    g_current_bank = 3;
    struct Case {
        int option;
        int expected_bank;
    };
    for (const Case c : {Case{1, 7}, Case{4, 3}}) {
        SCOPED_TRACE(c.option);
        // The printer record is reset between cases, so each case counts only its own page.
        platform::printer().reset();
        platform::printer().set_machine_check([] { return false; });
        auto window = shown_window();
        click(window->Option3D1[c.option]);
        print_window_test_choose(window->Combo1, 7);
        click(window->Command1);
        ASSERT_EQ(pages().size(), 1u);
        EXPECT_EQ(platform::printer().documents_ended(), 1);
        expect_bank_page(pages()[0], c.expected_bank, 1, 50);
        EXPECT_EQ(pdf->page_count(), 1);
    }
}

// "Search ranges" prints the 40 rows of `limgrid[0]` on one page. Its header reads "Searchbanks"
// and the file name, and seven captions sit at the search columns.
TEST_F(PrintWindow, SearchRangesPrintTheFortySearchBanks) {
    FlexGrid* grid = form->limgrid[0];
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Cols(), 8);
    grid->setTextMatrix(1, 1, QStringLiteral("0118.0000"));
    grid->setTextMatrix(1, 2, QStringLiteral("0137.0000"));
    grid->setTextMatrix(1, 3, QStringLiteral("AIRBAND"));
    grid->setTextMatrix(40, 7, QStringLiteral("ON"));
    g_file_name = path(QStringLiteral("ranges.hmf"));

    auto window = shown_window();
    click(window->Option3D1[3]);
    click(window->Command1);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(platform::printer().documents_ended(), 1);
    const PrintedPage& page = pages()[0];
    const std::vector<QString> lines = page.text_lines();
    EXPECT_EQ(lines[0], mod_print::header_line());
    EXPECT_EQ(lines[2], "Searchbanks");
    EXPECT_EQ(lines[3], "Filename: " + g_file_name);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    const auto captions = print_window_test_line_texts(page, 6);
    ASSERT_EQ(captions.size(), 7u);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(captions[k - 1].first, kSearchColumns[k]);
        EXPECT_EQ(captions[k - 1].second, grid->TextMatrix(0, k));
    }
    EXPECT_EQ(captions[0].second, "Start Frequency");
    EXPECT_EQ(captions[6].second, "Attenuator");
    for (int r = 1; r <= 40; ++r) {
        std::vector<std::pair<int, QString>> expected;
        for (int c = 0; c <= 7; ++c)
            if (!grid->TextMatrix(r, c).isEmpty())
                expected.emplace_back(kSearchColumns[c], grid->TextMatrix(r, c));
        EXPECT_EQ(print_window_test_line_texts(page, row_line(1, r)), expected) << "row " << r;
    }
    // Row 1 is checked explicitly: the label at column 1, the start frequency at 5, the stop
    // frequency at 22 and the tag at 38.
    EXPECT_EQ(
        print_window_test_line_texts(page, 8),
        (std::vector<std::pair<int, QString>>{
            {1, grid->TextMatrix(1, 0)}, {5, "0118.0000"}, {22, "0137.0000"}, {38, "AIRBAND"}}));
    EXPECT_EQ(pdf->page_count(), 1);
    EXPECT_TRUE(pdf->page_texts().value(0).contains(lines[8].trimmed()));
}

// Combo2 entries 0, 1 and 2 give 6, 12 and 24 pt, and only 6 pt adds the four frame lines. The ten
// labels print two to a line, at columns 2 and 22.
TEST_F(PrintWindow, TheStickerIsFramedAtSixPointsOnly) {
    for (int i = 0; i < 10; ++i)
        g_bank_names[i] = QStringLiteral("Name%1").arg(i);
    struct Case {
        int entry;
        double size;
        std::size_t frame_lines;
        int label_base;
    };
    for (const Case c :
         {Case{0, 6, 4, 0}, Case{1, 12, 0, 0}, Case{2, 24, 0, 0}, Case{0, 6, 4, 1}}) {
        SCOPED_TRACE(c.entry);
        platform::printer().reset();
        platform::printer().set_machine_check([] { return false; });
        g_bank_label_base = c.label_base;
        auto window = shown_window();
        click(window->Option3D1[2]);
        print_window_test_choose(window->Combo2, c.entry);
        click(window->Command1);
        ASSERT_EQ(pages().size(), 1u);
        EXPECT_EQ(platform::printer().documents_ended(), 1);
        const PrintedPage& page = pages()[0];
        EXPECT_EQ(page.lines.size(), c.frame_lines);
        ASSERT_EQ(page.texts.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const PrintedText& t = page.texts[static_cast<std::size_t>(i)];
            // With label base 1 the labels run 1 to 9 and then 0. For example, i = 9 gives (9 + 1)
            // % 10 = 0.
            const int label = c.label_base ? (i + 1) % 10 : i;
            EXPECT_EQ(t.text, QStringLiteral("%1:Name%2").arg(label).arg(i));
            EXPECT_EQ(t.column, i % 2 == 0 ? 2 : 22);
            EXPECT_EQ(t.line, i / 2);
            EXPECT_EQ(t.size, c.size);
        }
        EXPECT_GT(page.texts[0].x, 150);
        EXPECT_EQ(page.texts[0].y, 50);
    }
    // The label base is a global, so it is put back for the tests that follow.
    g_bank_label_base = 0;
}

// The 20-character tag starts at column 16 and ends at 36, which is past column 32. The mode
// therefore moves onto the next line, and row 4 moves down by one line.
TEST_F(PrintWindow, ALongTagPushesTheRestOfItsRowOntoTheNextLine) {
    put(2, 3, QStringLiteral("145.5000"), QStringLiteral("A VERY LONG TAG TEXT"));
    bank(2)->setTextMatrix(3, 3, QStringLiteral("FM"));
    bank(2)->setTextMatrix(4, 3, QStringLiteral("AM"));
    auto window = shown_window();
    print_window_test_choose(window->Combo1, 2);
    click(window->Command1);
    ASSERT_EQ(pages().size(), 1u);
    const PrintedPage& page = pages()[0];
    const int row3 = row_line(1, 3);
    EXPECT_EQ(print_window_test_line_texts(page, row3),
              (std::vector<std::pair<int, QString>>{
                  {1, bank(2)->TextMatrix(3, 0)}, {5, "145.5000"}, {16, "A VERY LONG TAG TEXT"}}));
    EXPECT_EQ(print_window_test_line_texts(page, row3 + 1),
              (std::vector<std::pair<int, QString>>{{32, "FM"}}));
    // Every row after it one line further down.
    EXPECT_EQ(print_window_test_line_texts(page, row3 + 2),
              (std::vector<std::pair<int, QString>>{{1, bank(2)->TextMatrix(4, 0)}, {32, "AM"}}));
}

// The guard restores the model state that this test changes. On model 260 the bank page matches
// model 101's, but the search page stops at row 10.
TEST_F(PrintWindow, Model260PrintsTheRowsOfItsBankPageAndTenSearchBanks) {
    testing_support::ModelStateGuard guard;
    g_model_code = 260;
    fill_bank(1, QStringLiteral("TOWER"));
    auto window = shown_window();
    ASSERT_TRUE(window->Option3D1[3]->isVisible());
    print_window_test_choose(window->Combo1, 1);
    click(window->Command1);
    ASSERT_EQ(pages().size(), 1u);
    expect_bank_page(pages()[0], 1, 1, 50);

    platform::printer().reset();
    platform::printer().set_machine_check([] { return false; });
    window = shown_window();
    click(window->Option3D1[3]);
    click(window->Command1);
    ASSERT_EQ(pages().size(), 1u);
    int last_line = 0;
    // Only texts printed at size 9 are counted when finding the last row line.
    for (const PrintedText& t : pages()[0].texts)
        if (t.size == 9) last_line = std::max(last_line, t.line);
    EXPECT_EQ(last_line, row_line(1, 10)) << "rows 1 to 10";
}

// The globals are restored straight after printing, before any ASSERT can leave them set for later
// tests.
TEST_F(PrintWindow, TheSystemsLayoutHeadsThePageWithSystemAndGroup) {
    g_systems_mode = true;
    g_system_table[1][3] = QStringLiteral("County");
    g_system_table[2][3] = QStringLiteral("7");
    g_group_table.set(1, 2, 3, QStringLiteral("Fire"));
    g_system_file_names[3] = QStringLiteral("/data/sys3.txt");
    mod_print::print_bank_page(2, 0, 0, 0, 3, nullptr, 0);
    // The test calls `print_bank_page` directly, not through the window, so it ends the document
    // itself.
    platform::printer().EndDoc();
    g_systems_mode = false;
    g_system_table[1][3].clear();
    g_system_table[2][3].clear();
    g_group_table.clear();
    g_system_file_names[3].clear();

    ASSERT_EQ(pages().size(), 1u);
    const std::vector<QString> lines = pages()[0].text_lines();
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[2], "System: County QK:7");
    EXPECT_EQ(lines[3], "Group#: 2");
    EXPECT_EQ(lines[4], "Groupname: Fire");
    EXPECT_EQ(lines[5], "Filename: /data/sys3.txt");
    EXPECT_EQ(print_window_test_line_texts(pages()[0], 7).size(), 8u)
        << "the captions as in the bank layout";
}

// Cancel (`Command3`) closes the window without printing, so no document ends and no PDF file is
// written.
TEST_F(PrintWindow, CancelPrintsNothing) {
    ScriptedDialogs dialogs;
    from_menu(dialogs, [&](frm_printie* window) {
        click(window->Option3D1[0]);
        click(window->Command3);
        EXPECT_FALSE(window->isVisible());
    });
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(platform::printer().documents_ended(), 0);
    EXPECT_FALSE(QFile::exists(pdf->path()));
}

// With an empty output file there is no printer. Print then shows one message, prints nothing and
// leaves the window open.
TEST_F(PrintWindow, WithoutAPrinterPrintSaysSoOnceAndPrintsNothing) {
    platform::set_printer_output_file(QString());
    ScriptedDialogs dialogs;
    auto window = shown_window();
    click(window->Option3D1[0]);
    dialogs.expect_message(QStringLiteral("No printer found"));
    click(window->Command1);
    dialogs.verify();
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(pages().empty());
    EXPECT_TRUE(window->isVisible()) << "the user can still cancel";
}

// Page 3, which is bank 2, fails and is reported. The other 39 pages still print, so from bank 3
// on each page index is one less than its bank number.
TEST_F(PrintWindow, AFailingPageIsReportedAndPrintingGoesOn) {
    platform::printer().fail_on_page(3);
    ScriptedDialogs dialogs;
    dialogs.expect_message(
        QStringLiteral("Problem in printerroutine bank: 2 Err = 482 Error: Printer error"));
    auto window = shown_window();
    click(window->Option3D1[0]);
    click(window->Command1);
    dialogs.verify();
    ASSERT_EQ(pages().size(), 39u);
    expect_bank_page(pages()[1], 1, 1, 50);
    expect_bank_page(pages()[2], 3, 1, 50);
    expect_bank_page(pages()[38], 39, 1, 50);
    EXPECT_EQ(pdf->page_count(), 39);
}

// `Command2` opens the printer setup. Here it is declined, which leaves the window open and prints
// nothing.
TEST_F(PrintWindow, SetupPrinterShowsThePrinterDialog) {
    ScriptedDialogs dialogs;
    dialogs.expect_printer_setup(false);
    auto window = shown_window();
    click(window->Command2);
    dialogs.verify();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pages().empty());
}

// Option 14 is hidden on model 101, so its click handler is called directly. The landscape test
// turns the paper to orientation 2 and prints one line.
TEST_F(PrintWindow, EdgeDataPrintsNothingAndTheLandscapeTestTurnsThePaper) {
    auto window = shown_window();
    window->Option3D1_Click(14);
    click(window->Command1);
    EXPECT_TRUE(pages().empty());

    window->Command5_Click();
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(platform::printer().PaperOrientation(), 2);
    EXPECT_EQ(print_window_test_line_texts(pages()[0], 1),
              (std::vector<std::pair<int, QString>>{{1, "Should print in landscape mode"}}));
    EXPECT_EQ(platform::printer().documents_ended(), 1);
}

} // namespace

namespace {

// A 1500-twip column is 100 pixels and a 300-twip row is 20 pixels, with the grid offset by about
// 7 pixels. Cell (1, 1) therefore spans roughly x 107..207 and y 27..47, and the ink count scans
// that area.
TEST(GridPreview, DrawsTheGridsLinesAndCellsOnAPageSizedPicture) {
    QWidget host;
    auto* picture = new QLabel(&host);
    picture->move(300, 200);
    picture->hide();
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    for (int c = 0; c < 3; ++c)
        grid.setColWidth(c, 1500);
    for (int r = 0; r < 3; ++r)
        grid.setRowHeight(r, 300);
    grid.setTextMatrix(1, 1, QStringLiteral("WWWW"));

    mod_print::draw_grid_preview(picture, &grid);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 768, 1008));
    EXPECT_FALSE(picture->isHidden());
    const QImage image = picture->pixmap().toImage();
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The outline from (100, 100) twips, lines after each row and column.
    EXPECT_TRUE(dark(50, 7) || dark(50, 6));
    EXPECT_TRUE(dark(7 + 100, 50) || dark(6 + 100, 50)) << "after the first column";
    EXPECT_FALSE(dark(400, 500)) << "white past the grid";
    // Cell (1, 1) holds its text.
    int ink = 0;
    for (int x = 106; x < 206; ++x)
        for (int y = 26; y < 46; ++y)
            ink += dark(x, y) ? 1 : 0;
    EXPECT_GT(ink, 0);
    EXPECT_TRUE(mod_print::g_print_list.empty()) << "nothing fills the list";
}

} // namespace

namespace {

// An entry whose middle field is empty is skipped. The others print as "first:second / third",
// below the header and a blank line.
TEST(PrintList, NamedEntriesInTwoColumnsAPage) {
    PrintToPdf pdf;
    mod_print::g_print_list = {{"k0", "Zero", "n0"}, {"k1", "", "skipped"}, {"k2", "Two", "n2"}};
    mod_print::print_list_pages();
    mod_print::g_print_list.clear();
    const auto& pages = platform::printer().pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(platform::printer().documents_ended(), 1);
    const std::vector<QString> lines = pages[0].text_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], mod_print::header_line());
    EXPECT_EQ(lines[2], "k0:Zero / n0");
    EXPECT_EQ(lines[3], "k2:Two / n2");
}

} // namespace

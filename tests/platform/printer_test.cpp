/*
 * Checks the shared printer object. It lays out text in tab columns and lines, records each page's
 * texts and drawn lines, and renders them to a PDF. Each test resets the layout through start, and
 * most open a PrintToPdf so the output goes to a file the test can read back. Tab, Print, EndLine
 * and PrintLine move the print position, while NewPage and EndDoc close pages. The recorded
 * pages() then let tests check columns, lines and orientation beside the PDF text. Later tests
 * cover forced errors, the case with no printer, a file set on the device, and the setup dialog.
 */
#include "platform/printer.h"

#include "platform/common_dialog.h"
#include "support/printed_pdf.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

using platform::PrintedText;
using platform::Printer;
using platform::PrinterError;
using testing_support::PrintToPdf;

// printer() returns the same instance in every test, so scale, font, size and position left by
// earlier tests are set again here. Returning p lets callers write start(platform::printer()).
Printer& start(Printer& p) {
    p.setScaleLeft(-1000);
    p.setScaleTop(-500);
    p.setFontName(QStringLiteral("Lucida Console"));
    p.setFontSize(9);
    p.setCurrentX(0);
    p.setCurrentY(0);
    return p;
}

// One row of the tab test: the items printed in order, each after a Tab, and the expected column
// and line of each recorded text.
struct TabCase {
    const char* name;
    std::vector<std::pair<int, QString>> items; // (tab column, text)
    std::vector<std::pair<int, int>> placed;    // (column, line) of each item
};

class PrinterTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(PrinterTabs, PlaceTextInColumnsAndWrapPastThem) {
    PrintToPdf pdf;
    Printer& p = start(platform::printer());
    // Each item is Tab then Print on the same line. EndLine and EndDoc then flush the items into
    // the recorded page.
    for (const auto& [column, text] : GetParam().items) {
        p.Tab(column);
        p.Print(text);
    }
    p.EndLine();
    p.EndDoc();
    ASSERT_EQ(p.pages().size(), 1u);
    const std::vector<PrintedText>& texts = p.pages()[0].texts;
    // Each item yields exactly one recorded text, so positions compare index by index.
    ASSERT_EQ(texts.size(), GetParam().placed.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].column, GetParam().placed[i].first) << texts[i].text.toStdString();
        EXPECT_EQ(texts[i].line, GetParam().placed[i].second) << texts[i].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterTabs,
    ::testing::Values(
        TabCase{"in_order", {{1, "12"}, {5, "abc"}, {16, "FM"}}, {{1, 0}, {5, 0}, {16, 0}}},
        // Text that ends exactly before the column leaves it on the line.
        TabCase{"touching", {{1, "1234"}, {5, "x"}}, {{1, 0}, {5, 0}}},
        // Text reaching past the column: the next item goes to the next line.
        TabCase{"past", {{1, "12345"}, {5, "x"}, {7, "y"}}, {{1, 0}, {5, 1}, {7, 1}}},
        TabCase{"backwards", {{10, "a"}, {3, "b"}}, {{10, 0}, {3, 1}}},
        TabCase{"column_below_one", {{0, "a"}, {-4, "b"}}, {{1, 0}, {1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Column layout relies on every character having the same width, so the chosen family must be
// fixed pitch.
TEST(Printer, DrawsInAFixedPitchFont) {
    Printer& p = start(platform::printer());
    EXPECT_TRUE(QFontDatabase::isFixedPitch(p.font_family())) << p.font_family().toStdString();
}

TEST(Printer, NewPageBeforeEndDocLeavesNoEmptyPageAndThePdfShowsTheColumns) {
    PrintToPdf pdf;
    Printer& p = start(platform::printer());
    p.Tab(1);
    p.Print(QStringLiteral("1"));
    p.Tab(5);
    p.Print(QStringLiteral("ALPHA"));
    p.Tab(16);
    p.Print(QStringLiteral("FM"));
    p.EndLine();
    // Moving CurrentY down first places the rule below the text. Its end x, Width() - 2000, is
    // checked on the recorded page.
    p.setCurrentY(p.CurrentY() + 100);
    p.Line(0, p.CurrentY(), p.Width() - 2000, p.CurrentY());
    p.NewPage();
    p.PrintLine(QStringLiteral("second page"));
    p.NewPage();
    p.EndDoc();

    // The trailing NewPage before EndDoc adds no third page.
    ASSERT_EQ(p.pages().size(), 2u);
    EXPECT_EQ(p.documents_ended(), 1);
    EXPECT_EQ(p.pages()[1].number, 2);
    ASSERT_EQ(p.pages()[0].lines.size(), 1u);
    EXPECT_EQ(p.pages()[0].lines[0].x2, p.Width() - 2000);
    // The columns are filled with spaces. "1" is followed by three spaces to reach column 5,
    // "ALPHA" ends at 9, and six spaces reach column 16.
    EXPECT_EQ(p.pages()[0].text_lines(), std::vector<QString>{QStringLiteral("1   ALPHA      FM")});

    EXPECT_EQ(pdf.page_count(), 2);
    const QStringList pages = pdf.page_texts();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1   ALPHA      FM"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("second page")));
}

TEST(Printer, ATabAfterALineGoesToTheTextLineBelowIt) {
    PrintToPdf pdf;
    Printer& p = start(platform::printer());
    p.PrintLine(QStringLiteral("captions"));
    p.Line(0, p.CurrentY(), 3000, p.CurrentY());
    p.Tab(1);
    p.Print(QStringLiteral("row"));
    p.EndDoc();
    const std::vector<PrintedText>& texts = p.pages()[0].texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].line, 2);
    EXPECT_GT(texts[1].y, p.pages()[0].lines[0].y1);
}

// A position set before the first Tab becomes the start of later lines as well. Both texts share
// one x past 150, because column 2 lies right of the start, and the first keeps y 50.
TEST(Printer, NewLinesStartWhereThePrintPositionWasPut) {
    PrintToPdf pdf;
    Printer& p = start(platform::printer());
    p.setCurrentX(150);
    p.setCurrentY(50);
    p.Tab(2);
    p.PrintLine(QStringLiteral("a"));
    p.Tab(2);
    p.PrintLine(QStringLiteral("b"));
    p.EndDoc();
    const std::vector<PrintedText>& texts = p.pages()[0].texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, texts[1].x);
    EXPECT_GT(texts[0].x, 150);
    EXPECT_EQ(texts[0].y, 50);
}

// fail_on_page arms one error for page 2. The first output on that page throws it, and later
// output on the same page goes through, so page 2 records only "three".
TEST(Printer, FailsOnDemandOnceOnThePageAsked) {
    PrintToPdf pdf;
    Printer& p = start(platform::printer());
    p.fail_on_page(2, PrinterError{396, QStringLiteral("Out of paper")});
    p.PrintLine(QStringLiteral("one"));
    p.NewPage();
    try {
        p.PrintLine(QStringLiteral("two"));
        ADD_FAILURE() << "page 2 did not fail";
    } catch (const PrinterError& e) {
        EXPECT_EQ(e.number, 396);
        EXPECT_EQ(e.description, "Out of paper");
    }
    p.PrintLine(QStringLiteral("three"));
    p.EndDoc();
    ASSERT_EQ(p.pages().size(), 2u);
    ASSERT_EQ(p.pages()[1].texts.size(), 1u);
    EXPECT_EQ(p.pages()[1].texts[0].text, "three");
    EXPECT_EQ(pdf.page_count(), 2);
}

// reset, a machine check that reports no printer, and an empty output file together leave no
// target. Output then throws and records no page, and EndDoc still returns without throwing. reset
// runs again at the end because later tests share this printer.
TEST(Printer, WithoutPrinterOrFileItIsNotAvailableAndOutputFails) {
    Printer& p = start(platform::printer());
    p.reset();
    p.set_machine_check([] { return false; });
    platform::set_printer_output_file(QString());
    EXPECT_FALSE(p.available());
    EXPECT_THROW(p.PrintLine(QStringLiteral("x")), PrinterError);
    EXPECT_TRUE(p.pages().empty());
    EXPECT_NO_THROW(p.EndDoc());
    p.reset();
}

// First prints once to the PrintToPdf file. With the setting's file then cleared, available()
// stays false until a PDF file name is set on the device, and output then goes to that file. The
// name is cleared at the end because the device belongs to the shared printer.
TEST(Printer, AFileChosenInTheSetupDialogIsPrintedTo) {
    Printer& p = start(platform::printer());
    {
        PrintToPdf pdf;
        p.PrintLine(QStringLiteral("to the setting's file"));
        p.EndDoc();
    }
    PrintToPdf other; // a folder of its own for the chosen file
    platform::set_printer_output_file(QString());
    EXPECT_FALSE(p.available()) << "the setting's file is not a printer";
    const QString chosen = other.path() + QStringLiteral(".chosen.pdf");
    p.device()->setOutputFormat(QPrinter::PdfFormat);
    p.device()->setOutputFileName(chosen);
    EXPECT_TRUE(p.available());
    p.PrintLine(QStringLiteral("to the chosen file"));
    p.EndDoc();
    EXPECT_TRUE(QFile::exists(chosen));
    p.device()->setOutputFileName(QString());
}

// Orientation 2, set in the middle of a page, applies from the next page, and the current page
// keeps 1.
TEST(Printer, TheOrientationEscapeTurnsTheNextPage) {
    PrintToPdf pdf;
    Printer& p = start(platform::printer());
    p.PrintLine(QStringLiteral("portrait"));
    p.SetPaperOrientation(2);
    EXPECT_EQ(p.PaperOrientation(), 2);
    p.NewPage();
    p.PrintLine(QStringLiteral("landscape"));
    p.EndDoc();
    ASSERT_EQ(p.pages().size(), 2u);
    EXPECT_EQ(p.pages()[0].orientation, 1);
    EXPECT_EQ(p.pages()[1].orientation, 2);
}

// ShowPrinter asks the scripted responder instead of opening a dialog. An accepted answer leaves
// CancelError false and a declined one sets it. The first responder's scope closes before the
// second responder is made.
TEST(Printer, SetupDialogIsAskedOfTheResponder) {
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Printer");
    {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_printer_setup(true);
        dialog.ShowPrinter();
        EXPECT_FALSE(dialog.CancelError);
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].kind, platform::DialogQuestion::Kind::Printer);
    }
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect_printer_setup(false);
    dialog.ShowPrinter();
    EXPECT_TRUE(dialog.CancelError);
}

} // namespace

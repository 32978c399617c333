// A full bank page as printed: the footer lies under the last channel row,
// never over it, whatever the paper, and every row keeps its cells on one
// line.

#include "tools_fixture.h"

#include "platform/printer.h"
#include "support/printed_pdf.h"
#include "tools/frm_printie.h"
#include "tools/mod_print.h"

#include <QComboBox>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>

#include <memory>

namespace {

class PrintFooter : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        mod_print::g_print_clock = [] { return QDate(2026, 12, 11); };
        pdf = std::make_unique<testing_support::PrintToPdf>();
    }
    void TearDown() override {
        pdf.reset();
        mod_print::g_print_clock = nullptr;
        ToolsTest::TearDown();
    }
    std::unique_ptr<testing_support::PrintToPdf> pdf;
};

} // namespace

TEST_F(PrintFooter, FooterStaysUnderTheLastRowOfAFullBank) {
    // Every channel of bank 0 in use, as a read from the receiver leaves it.
    for (int row = 1; row <= 50; ++row) {
        put(0, row, QStringLiteral("0145.%1000").arg(row, 2, 10, QLatin1Char('0')),
            QStringLiteral("CHANNEL %1").arg(row));
        bank(0)->setTextMatrix(row, 3, QStringLiteral("FM"));
        bank(0)->setTextMatrix(row, 4, QStringLiteral("012.50"));
        bank(0)->setTextMatrix(row, 5, QStringLiteral("On"));
        bank(0)->setTextMatrix(row, 6, QStringLiteral("100 kHz"));
    }
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
        platform::printer().reset();
        platform::printer().device()->setPageSize(QPageSize(paper));
        frm_printie window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        click(window.Command1); // the bank chosen: bank 0
        ASSERT_FALSE(platform::printer().pages().empty());
        const platform::PrintedPage& page = platform::printer().pages().front();

        int last_row_y = -1;
        int footer_y = -1;
        int row_lines = 0;
        for (const platform::PrintedText& t : page.texts) {
            if (t.text.startsWith(QLatin1String("Printed by"))) footer_y = t.y;
            if (t.text.startsWith(QLatin1String("CHANNEL "))) {
                last_row_y = std::max(last_row_y, t.y);
                ++row_lines;
            }
        }
        ASSERT_EQ(row_lines, 50);
        ASSERT_GE(footer_y, 0) << "the footer is printed";
        EXPECT_GT(footer_y, last_row_y) << "the footer lies under row 50";
        // Every row on one line, each value clear of the next: the step, the
        // pass flag and the IF width with a blank between them.
        for (int row = 1; row <= 50; ++row) {
            const QString tag = QStringLiteral("CHANNEL %1").arg(row);
            int line = -1;
            for (const platform::PrintedText& t : page.texts)
                if (t.text == tag) line = t.line;
            ASSERT_GE(line, 0) << tag.toStdString();
            const std::vector<std::pair<int, QString>> items = page.items_on_line(line);
            ASSERT_EQ(items.size(), 7u) << "row " << row;
            for (std::size_t i = 1; i < items.size(); ++i)
                EXPECT_GT(items[i].first, items[i - 1].first + items[i - 1].second.size())
                    << "row " << row << ": " << items[i].second.toStdString()
                    << " runs on from " << items[i - 1].second.toStdString();
        }
    }
}

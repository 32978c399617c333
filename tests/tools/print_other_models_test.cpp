// Printing on the trunking members of the family (started as they start):
// banks of 100 channels on two pages, and the talkgroup pages after them.

#include "mainwindow/other_member_fixture.h"
#include "tools_fixture.h"

#include "platform/flex_grid.h"
#include "platform/printer.h"
#include "support/printed_pdf.h"
#include "tools/frm_printie.h"
#include "tools/mod_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using platform::PrintedPage;

// Returns the items on one text line of the page as pairs of column and text, in the order the
// page's own `items_on_line` gives them.
std::vector<std::pair<int, QString>> line_texts(const PrintedPage& page, int line) {
    return page.items_on_line(line);
}

// The print clock is pinned in SetUp so that the date in every page header stays the same from run
// to run, and it is cleared again in TearDown before the base fixture tears down.
class PrintOtherModels : public OtherMemberTest {
protected:
    void SetUp() override {
        OtherMemberTest::SetUp();
        mod_print::g_print_clock = [] { return QDate(2026, 12, 11); };
    }
    void TearDown() override {
        mod_print::g_print_clock = nullptr;
        OtherMemberTest::TearDown();
    }
    // Prints bank `b` with the window's "Bank:" choice.
    void print_bank(int b, bool talkgroups) {
        // Each call builds a fresh print window. It checks that the talkgroup box `Check1[1]` is
        // shown and ticked at load, unticks it when `talkgroups` is false, and picks bank `b` in
        // `Combo1` before `Command1` prints.
        frm_printie window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.Check1[1]->isVisible());
        EXPECT_TRUE(window.Check1[1]->isChecked());
        if (!talkgroups) click(window.Check1[1]);
        window.Combo1->setCurrentIndex(b);
        click(window.Command1);
    }
    const std::vector<PrintedPage>& pages() const { return platform::printer().pages(); }
};

// With 100 channels a bank, rows 1 to 50 and 51 to 100 fill two channel pages, and five talkgroup
// pages follow, all in one printed document.
TEST_F(PrintOtherModels, Model300PrintsTwoChannelPagesAndFiveTalkgroupPagesABank) {
    start("Velk300");
    ASSERT_EQ(g_channels_per_bank, 100);
    testing_support::PrintToPdf pdf;
    FlexGrid* channels = form->convgrid[2];
    FlexGrid* talkgroups = form->trunkgrid[2];
    ASSERT_NE(channels, nullptr);
    ASSERT_NE(talkgroups, nullptr);
    ASSERT_GE(channels->Rows(), 101);
    channels->setTextMatrix(51, 1, QStringLiteral("851.0125"));
    channels->setTextMatrix(51, 2, QStringLiteral("SECOND PAGE"));
    talkgroups->setTextMatrix(31, 1, QStringLiteral("4048"));
    talkgroups->setTextMatrix(31, 2, QStringLiteral("DISPATCH"));
    form->cmb_type[2]->setCurrentIndex(1);

    print_bank(2, true);
    ASSERT_EQ(pages().size(), 7u);
    EXPECT_EQ(platform::printer().documents_ended(), 1);
    EXPECT_EQ(pdf.page_count(), 7);

    // Channel pages: the full header on each, rows 1-50 then 51-100.
    for (int p : {0, 1}) {
        const std::vector<QString> lines = pages()[p].text_lines();
        EXPECT_EQ(lines[0], mod_print::header_line());
        // Channel pages add `g_bank_number_base` to the bank number, whereas the talkgroup pages
        // below print the plain index 2.
        EXPECT_EQ(lines[2], "Bank#: " + QString::number(2 + g_bank_number_base));
        EXPECT_EQ(lines[3], "Bankname: " + g_bank_names[2]);
        const int first = p == 0 ? 1 : 51;
        EXPECT_EQ(line_texts(pages()[p], 8).front(),
                  (std::pair<int, QString>{1, channels->TextMatrix(first, 0)}));
    }
    const auto second = line_texts(pages()[1], 8);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[1].second, "851.0125");
    EXPECT_EQ(second[2].second, "SECOND PAGE");

    // Talkgroup pages: "Bank#" without the number base, the trunk type, the
    // captions of the talkgroup grid at 7 and on.
    FlexGrid* captions = form->trunkgrid[0];
    // The second column sits two places past the end of the first caption, and the third sits
    // `g_tag_len + 4` further on. For example, a 5-character caption gives x2 = 7 + 5 + 2 = 14,
    // and with a tag length of 16 that gives x3 = 14 + 16 + 4 = 34.
    const int x2 = 7 + static_cast<int>(captions->TextMatrix(0, 1).size()) + 2;
    const int x3 = x2 + g_tag_len + 4;
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        const PrintedPage& page = pages()[2 + t];
        const std::vector<QString> lines = page.text_lines();
        EXPECT_EQ(lines[2], "Bank#: 2");
        EXPECT_EQ(lines[5], "Type: " + form->cmb_type[2]->currentText());
        EXPECT_EQ(lines[6], "");
        const auto caption_line = line_texts(page, 7);
        ASSERT_GE(caption_line.size(), 3u);
        EXPECT_EQ(caption_line[0], (std::pair<int, QString>{7, captions->TextMatrix(0, 1)}));
        EXPECT_EQ(caption_line[1], (std::pair<int, QString>{x2, captions->TextMatrix(0, 2)}));
        EXPECT_EQ(caption_line[2], (std::pair<int, QString>{x3, captions->TextMatrix(0, 3)}));
        // The only drawn line on a talkgroup page is the rule under the captions.
        EXPECT_EQ(page.lines.size(), 1u);
    }
    const auto first_of_second = line_texts(pages()[3], 9);
    ASSERT_GE(first_of_second.size(), 3u);
    EXPECT_EQ(first_of_second[1], (std::pair<int, QString>{7, "4048"}));
    EXPECT_EQ(first_of_second[2], (std::pair<int, QString>{x2, "DISPATCH"}));
    EXPECT_TRUE(pdf.page_texts().value(3).contains("DISPATCH"));
}

// Model 160 hides the sticker and search choices, prints one channel page with two talkgroup
// pages, and prints the channel page alone once the talkgroup box is unticked.
TEST_F(PrintOtherModels, Model160TalkgroupsTwoPagesOrNoneWhenUnticked) {
    start("Velk160");
    ASSERT_TRUE(g_has_trunking);
    testing_support::PrintToPdf pdf;
    {
        // The window is scoped so that it is gone before `print_bank` builds its own.
        frm_printie window;
        EXPECT_TRUE(window.Option3D1[2]->isHidden()) << "no sticker on model 160";
        EXPECT_TRUE(window.Option3D1[3]->isHidden());
    }
    print_bank(0, true);
    EXPECT_EQ(pages().size(), 3u) << "one channel page, two talkgroup pages";
    // The reset drops the first run's pages, so the count that follows sees only the second print.
    platform::printer().reset();
    platform::printer().set_machine_check([] { return false; });
    print_bank(0, false);
    EXPECT_EQ(pages().size(), 1u);
}

} // namespace

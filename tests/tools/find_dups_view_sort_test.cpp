// The duplicate finder's list can be re-sorted by a click on a column header;
// "Select Dups" and Delete then still keep the channel the finder puts first
// (lowest bank, then row) of every frequency, whatever order the view shows.

#include "find_enh_fixture.h"

#include <QHeaderView>

using testing_support::ScriptedDialogs;

namespace {

// A user's click on the header of result column `column`.
void click_header(QTreeWidget* list, int column) {
    QHeaderView* header = list->header();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

QStringList checked_keys(const frm_find_enh* w) {
    QStringList keys;
    for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = w->ListView1->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) keys << listviewmod::item_key(item);
    }
    keys.sort();
    return keys;
}

} // namespace

TEST_F(FindEnhTest, SelectDupsKeepsTheFirstChannelWhateverTheViewSort) {
    struct Case {
        int column; // result column whose header is clicked
        int clicks;
    };
    const Case cases[] = {
        {0, 0}, // the finder's own order
        {3, 1}, // "Alpha Tag:" ascending
        {3, 2}, // "Alpha Tag:" descending
        {4, 2}, // "Bank# / Bankname:" descending
        {5, 1}, // "Channel:"
        {1, 2}, // "Data:" descending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", clicks " << c.clicks);
        put(2, 4, QStringLiteral("145.5"), QStringLiteral("AAA"));
        put(0, 1, QStringLiteral("145.5"), QStringLiteral("ZZZ"));
        put(5, 2, QStringLiteral("145.5"), QStringLiteral("MMM"));
        put(1, 3, QStringLiteral("146.0"), QStringLiteral("BBB"));
        put(1, 1, QStringLiteral("146.0"), QStringLiteral("YYY"));
        frm_find_enh* w = open(16);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        ASSERT_EQ(w->ListView1->topLevelItemCount(), 5);
        for (int k = 0; k < c.clicks; ++k)
            click_header(w->ListView1, c.column);

        click(w->Command6); // Select Dups
        EXPECT_EQ(checked_keys(w),
                  (QStringList{"c00002-*005", "c00003-*001", "c00004-*002"}));
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(QStringLiteral("Are you sure you want to delete this data?"),
                                   platform::kAnswerYes);
            click(w->Command3);
        }
        EXPECT_EQ(row_text(0, 1), QStringLiteral("145.5|ZZZ|"));
        EXPECT_EQ(row_text(1, 1), QStringLiteral("146.0|YYY|"));
        EXPECT_EQ(row_text(2, 4), QStringLiteral("||"));
        EXPECT_EQ(row_text(5, 2), QStringLiteral("||"));
        EXPECT_EQ(row_text(1, 3), QStringLiteral("||"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        put(0, 1, QString());
        put(1, 1, QString());
    }
}

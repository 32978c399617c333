/*
 * Exercises the list helpers on a three-column tree whose four rows each carry a key plus three
 * cell texts. It covers ticking by key or key prefix, one-based positions, removing ticked rows,
 * copying columns to the clipboard, CSV export, and whole-entry lookup in a plain list. Each
 * TEST_F gets a fresh fixture, so every test starts with nothing ticked.
 */
#include "grid/listview_helpers.h"

#include "platform/clipboard.h"
#include "platform/special_folders.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace listviewmod;

namespace {

class ListViewHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        view.setColumnCount(3);
        view.setHeaderLabels({"Name", "Freq", "Tag"});
        const char* rows[][4] = {{"SYS-001", "a", "1", "x"},
                                 {"SYS-002", "b", "2", "y"},
                                 {"SIT-001", "c", "3", "z"},
                                 {"SYS-0X", "d", "4", "w"}};
        // The key is kept apart from the cells: column 0 holds a to d, while item_key gives back
        // the SYS/SIT names that ticked() and keys() return, in row order.
        for (const auto& r : rows)
            add_item(&view, r[0], {r[1], r[2], r[3]});
    }
    QStringList ticked() const {
        QStringList out;
        for (int i = 0; i < view.topLevelItemCount(); ++i)
            if (view.topLevelItem(i)->checkState(0) == Qt::Checked)
                out << item_key(view.topLevelItem(i));
        return out;
    }
    QStringList keys() const {
        QStringList out;
        for (int i = 0; i < view.topLevelItemCount(); ++i)
            out << item_key(view.topLevelItem(i));
        return out;
    }
    QTreeWidget view;
};

TEST_F(ListViewHelpers, TicksByKeyAndPrefix) {
    struct Case {
        const char* prefix;
        QStringList expected;
    };
    // Each case unticks everything first, so only its own prefix decides the ticks; "SYS-" leaves
    // out SIT-001, while a prefix of another length ticks every row, as the empty one does.
    const Case cases[] = {
        {"SYS-", {"SYS-001", "SYS-002", "SYS-0X"}},
        {"", {"SYS-001", "SYS-002", "SIT-001", "SYS-0X"}},
        {"SYS-0", {"SYS-001", "SYS-002", "SIT-001", "SYS-0X"}}, // not 4 characters: all
        {"sys-", {}},                                           // case counts
    };
    for (const Case& c : cases) {
        uncheck_all(&view);
        check_items(&view, c.prefix);
        EXPECT_EQ(ticked(), c.expected) << c.prefix;
        EXPECT_EQ(count_checked(&view), c.expected.size()) << c.prefix;
    }
    // A key matching no row is ignored by check_item and uncheck_item alike, and leaves the other
    // ticks as they were.
    uncheck_all(&view);
    check_item(&view, "SIT-001");
    check_item(&view, "NONE");
    EXPECT_EQ(ticked(), QStringList{"SIT-001"});
    uncheck_item(&view, "SIT-001");
    uncheck_item(&view, "NONE");
    EXPECT_EQ(count_checked(&view), 0);
}

TEST_F(ListViewHelpers, PositionsCountFromOne) {
    EXPECT_EQ(item_index(&view, "SYS-001"), 1);
    EXPECT_EQ(item_index(&view, "SYS-0X"), 4);
    // Zero answers both a missing key and a missing view, since real positions start at 1.
    EXPECT_EQ(item_index(&view, "NONE"), 0);
    EXPECT_EQ(item_index(nullptr, "SYS-001"), 0);
}

TEST_F(ListViewHelpers, RemovesTheTickedItems) {
    check_item(&view, "SYS-002");
    check_item(&view, "SIT-001");
    remove_checked(&view, 0);
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "SYS-0X"}));
}

TEST_F(ListViewHelpers, CopiesToTheClipboard) {
    platform::set_clipboard_text("before");
    // With nothing ticked, the clipboard is still overwritten, with an empty text.
    copy_checked(&view, 1);
    EXPECT_EQ(platform::clipboard_text(), ""); // nothing ticked

    check_item(&view, "SYS-001");
    check_item(&view, "SIT-001");
    // Each ticked row gives its cell of the chosen column followed by a lone carriage return:
    // SIT-001 gives 3 from column 1 and c from column 0.
    copy_checked(&view, 1);
    EXPECT_EQ(platform::clipboard_text(), "1\r3\r");
    copy_checked(&view, 0);
    EXPECT_EQ(platform::clipboard_text(), "a\rc\r");

    // Each cell ends in a tab and each row in CR LF; argument 2 gives the first two columns and
    // argument 1 all three, as the first line shows.
    copy_all_rows(&view, 2);
    EXPECT_EQ(platform::clipboard_text(), "a\t1\t\r\nb\t2\t\r\nc\t3\t\r\nd\t4\t\r\n");
    copy_all_rows(&view, 1);
    EXPECT_EQ(platform::clipboard_text().section("\r\n", 0, 0), "a\t1\tx\t");

    // Unlike copy_checked with nothing ticked, an empty view leaves the clipboard as it was.
    QTreeWidget empty;
    empty.setColumnCount(3);
    platform::set_clipboard_text("kept");
    copy_all_rows(&empty, 2);
    EXPECT_EQ(platform::clipboard_text(), "kept");
}

TEST_F(ListViewHelpers, ExportsTheColumnsAsCsv) {
    // A link planted under a fixed name in the shared temp folder leads
    // nowhere: every export makes a file of its own.
    const QString planted = platform::temp_folder() + "/test.csv";
    const QString victim = platform::temp_folder() + "/victim.txt";
    platform::write_lines(victim, {"keep"});
    QFile::remove(planted);
    ASSERT_TRUE(QFile::link(victim, planted));

    // Argument 0 exports all three columns and argument 2 the first two; the captions come first,
    // and every field ends with a comma.
    const QString path = export_list_csv(&view, 0);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(),
              QFileInfo(platform::temp_folder()).absoluteFilePath());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(path, lines));
    EXPECT_EQ(lines, (QStringList{"Name,Freq,Tag,", "a,1,x,", "b,2,y,", "c,3,z,", "d,4,w,"}));
    const QString second = export_list_csv(&view, 2);
    EXPECT_NE(second, path);
    ASSERT_TRUE(platform::read_lines(second, lines));
    EXPECT_EQ(lines.first(), "Name,Freq,");
    // The link's target still holds its one line, so no export wrote through it.
    ASSERT_TRUE(platform::read_lines(victim, lines));
    EXPECT_EQ(lines, QStringList{"keep"});
    for (const QString& f : {path, second, planted, victim})
        QFile::remove(f);
    view.clear();
    EXPECT_TRUE(export_list_csv(&view, 0).isEmpty());
}

TEST(ListBoxContains, ComparesWholeEntriesWithCase) {
    QListWidget list;
    list.addItems({"Tower", "Ground"});
    // Only an exact, case-sensitive match of a whole entry counts, and a null list gives false.
    EXPECT_TRUE(list_contains(&list, "Tower"));
    EXPECT_FALSE(list_contains(&list, "tower"));
    EXPECT_FALSE(list_contains(&list, "Tow"));
    EXPECT_FALSE(list_contains(nullptr, "Tower"));
}

} // namespace

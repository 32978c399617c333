// The Enhanced Find window with the sorted duplicate finder of this product:
// opened from the main window's menus, its list, Select Dups, Delete and
// Copy To Clipboard.

#include "find_enh_fixture.h"
#include "support/event_wait.h"

#include "platform/clipboard.h"
#include "platform/sound.h"
#include "tools/find_rows.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace {

// The main window's pointer shapes as the finder sets them.
class CursorLog : public QObject {
public:
    explicit CursorLog(QWidget* w) : w_(w) { w->installEventFilter(this); }
    QList<Qt::CursorShape> shapes;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::CursorChange) shapes << w_->cursor().shape();
        return false;
    }

private:
    QWidget* w_;
};

} // namespace

using testing_support::ScriptedDialogs;

// One frequency in banks 2, 0 and 5, written three ways; another only once.
TEST_F(FindEnhTest, AllBanksListsOneFrequencyByBankAndChecksTheLaterOnes) {
    put(2, 4, QStringLiteral("145.5"), QStringLiteral("TOWER"));
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("POLICE"));
    put(5, 2, QStringLiteral("0145.5000"), QStringLiteral("FIRE"));
    put(1, 1, QStringLiteral("146.0000"), QStringLiteral("ALONE"));
    CursorLog cursors(form.get());
    frm_find_enh* w = open(16);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Find: 16"));
    EXPECT_EQ(rows(w), (QStringList{
                           "|0145.5000||POLICE|0 / Bank 0|0|0145.50009000001|c00001-*000",
                           "|0145.5000||TOWER|2 / Bank 2|3|0145.50009002004|c00004-*002",
                           "|0145.5000||FIRE|5 / Bank 5|1|0145.50009005002|c00002-*005",
                       }));
    EXPECT_EQ(platform::beep_count(), 1);
    EXPECT_EQ(cursors.shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    // This product has no subtone column to show.
    EXPECT_TRUE(w->ListView1->isColumnHidden(2));
    EXPECT_TRUE(w->ListView1->isColumnHidden(6));

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    click(w->Command6); // Select Dups
    EXPECT_EQ(checked_rows(w), (QList<int>{1, 2}));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Are you sure you want to delete this data?"),
                               platform::kAnswerYes);
        click(w->Command3);
    }
    EXPECT_EQ(row_text(0, 1), QStringLiteral("145.50000|POLICE|"));
    EXPECT_EQ(row_text(2, 4), QStringLiteral("||"));
    EXPECT_EQ(row_text(5, 2), QStringLiteral("||"));
    EXPECT_EQ(row_text(1, 1), QStringLiteral("146.0000|ALONE|"));
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(platform::beep_count(), 2);
    // The list is not refreshed: the deleted channels stay listed and checked.
    EXPECT_EQ(checked_rows(w), (QList<int>{1, 2}));
}

TEST_F(FindEnhTest, CurrentBankComparesOnlyItsOwnChannels) {
    put(0, 1, QStringLiteral("145.5"));
    put(2, 1, QStringLiteral("145.5"));
    put(2, 7, QStringLiteral("446.0"));
    put(2, 9, QStringLiteral("446.00"));
    g_current_bank = 2;
    frm_find_enh* w = open(15);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Find: 15"));
    EXPECT_EQ(rows(w), (QStringList{
                           "|0446.0000|||2 / Bank 2|6|0446.00009002007|c00007-*002",
                           "|0446.0000|||2 / Bank 2|8|0446.00009002009|c00009-*002",
                       }));
}

TEST_F(FindEnhTest, NoDuplicatesGiveAnEmptyListAndStillOneBeep) {
    put(0, 1, QStringLiteral("145.5"));
    put(1, 1, QStringLiteral("145.6"));
    frm_find_enh* w = open(16);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rows(w).isEmpty());
    EXPECT_EQ(platform::beep_count(), 1);
    // The work list holds every channel, in text order, with its item number.
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("0145.5000"));
    w->List1->setCurrentRow(1);
    w->List1_Click();
    EXPECT_EQ(w->Label2->text(), QStringLiteral("101001"));
}

// The off-screen Command1: all banks, frequency and subtone.
TEST_F(FindEnhTest, WithSubtoneDifferentTonesAreNoDuplicatesAndNoToneIsNeverListed) {
    const int tone = gridedit::g_get_colnum(bank(0), QStringLiteral("CTCSS"));
    ASSERT_GT(tone, 0);
    struct Ch {
        int bank, row;
        const char* freq;
        const char* tone;
    } channels[] = {
        {0, 1, "145.5", "67.0"}, {1, 1, "145.5", "67.0"}, {2, 1, "145.5", "71.9"},
        {3, 1, "146.0", ""},     {4, 1, "146.0", ""},
    };
    for (const Ch& c : channels) {
        put(c.bank, c.row, QLatin1String(c.freq));
        bank(c.bank)->setTextMatrix(c.row, tone, QLatin1String(c.tone));
    }
    frm_find_enh* w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rows(w).isEmpty());
    click(w->Command1);
    EXPECT_EQ(rows(w), (QStringList{
                           "|0145.5000|67.0||0 / Bank 0|0|0145.50009000001|c00001-*000",
                           "|0145.5000|67.0||1 / Bank 1|0|0145.50009001001|c00001-*001",
                       }));
}

TEST_F(FindEnhTest, RowKeyNamesRowAndBankAndAClickShowsIt) {
    put(3, 12, QStringLiteral("145.5"), QStringLiteral("TWR"));
    put(3, 13, QStringLiteral("145.5"), QStringLiteral("GND"));
    frm_find_enh* w = open(16);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(rows(w).size(), 2);
    EXPECT_EQ(rows(w).at(0),
              QStringLiteral("|0145.5000||TWR|3 / Airport|11|0145.50009003012|c00012-*003"));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    click_row(w, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("c00012-*003"));
    click_check_box(w, 1);
    EXPECT_EQ(checked_rows(w), (QList<int>{1}));
    click(w->Command7); // UnSelect All
    EXPECT_TRUE(checked_rows(w).isEmpty());
}

TEST_F(FindEnhTest, CopyToClipboardWritesEveryColumnButTheKey) {
    put(0, 1, QStringLiteral("145.5"), QStringLiteral("POLICE"));
    put(0, 2, QStringLiteral("145.5"), QStringLiteral("FIRE"));
    frm_find_enh* w = open(16);
    ASSERT_NE(w, nullptr);
    platform::set_clipboard_text(QStringLiteral("before"));
    click(w->Command2);
    EXPECT_EQ(platform::clipboard_text(),
              QStringLiteral("\t0145.5000\t\tPOLICE\t0 / Bank 0\t0\t\r\n"
                             "\t0145.5000\t\tFIRE\t0 / Bank 0\t1\t\r\n"));
}

TEST_F(FindEnhTest, DeleteAsksFirstAndNoChangesNothing) {
    put(0, 1, QStringLiteral("145.5"));
    put(0, 2, QStringLiteral("145.5"));
    frm_find_enh* w = open(16);
    ASSERT_NE(w, nullptr);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Please select at least one duplicate."));
        click(w->Command3);
    }
    click(w->Command6);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning: data will be lost!"), platform::kAnswerNo);
        click(w->Command3);
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked().front().title, QStringLiteral("Warning"));
    }
    EXPECT_EQ(freq(0, 2), QStringLiteral("145.5"));
    EXPECT_EQ(g_doc_modified, 0);
}

// The window is modeless: the grids may change between the search and the
// deletion. Only rows that still hold the listed channel are blanked.
TEST_F(FindEnhTest, DeleteLeavesChannelsEditedSinceTheSearchAndSaysHowMany) {
    put(0, 1, QStringLiteral("145.5"), QStringLiteral("A"));
    put(0, 2, QStringLiteral("145.5"), QStringLiteral("B"));
    put(0, 3, QStringLiteral("145.5"), QStringLiteral("C"));
    put(0, 4, QStringLiteral("145.5"), QStringLiteral("D"));
    frm_find_enh* w = open(16);
    ASSERT_NE(w, nullptr);
    click(w->Command6); // rows 2, 3 and 4 of bank 0
    put(0, 2, QStringLiteral("145.5"), QStringLiteral("B NEW"));
    put(0, 3, QStringLiteral("433.1"), QStringLiteral("OTHER"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes)
            .expect_message(QStringLiteral("2 checked channel(s) changed since the search"));
        click(w->Command3);
    }
    EXPECT_EQ(row_text(0, 2), QStringLiteral("145.5|B NEW|"));
    EXPECT_EQ(row_text(0, 3), QStringLiteral("433.1|OTHER|"));
    EXPECT_EQ(row_text(0, 4), QStringLiteral("||"));
    // A second Delete finds the blanked row changed too and erases nothing.
    put(0, 4, QStringLiteral("118.0"), QStringLiteral("NEW"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes)
            .expect_message(QStringLiteral("3 checked channel(s)"));
        click(w->Command3);
    }
    EXPECT_EQ(row_text(0, 4), QStringLiteral("118.0|NEW|"));
}

// Delete blanks the row a key names and nothing else: every row a malformed
// key could be misread as (a row or bank cut, clamped or wrapped into the
// grids, another kind taken for a channel, the caption row) holds the
// checked data, so a misreading would blank it.
TEST_F(FindEnhTest, KeysOutsideTheGridsAreSkipped) {
    frm_find_enh* w = open(0);
    ASSERT_NE(w, nullptr);
    const struct {
        int bank, row;
    } held[] = {{0, 1}, {0, 5}, {0, 9}, {0, 49}, {0, 50}, {37, 1}, {39, 1}, {40, 1}, {0, 2}};
    for (const auto& h : held)
        put(h.bank, h.row, QStringLiteral("145.5"));
    const QString caption = bank(0)->TextMatrix(0, 1);
    const QStringList keys = {
        "c00099-*000",  // row past the grid (49 when wrapped, 50 when clamped)
        "c00051-*000",  // the row just past the last
        "c00000-*000",  // the caption row
        "c00001-*077",  // bank past the grids (37 when wrapped, 40 when clamped)
        "c00001-*-01",  // a negative bank
        "t00001-*000",  // a talkgroup grid this model does not have
        "x00001-*000",  // no kind of grid
        "c0005a-*000",  // row 5 when read up to the letter
        "c0000 9-*000", // row 9 when blanks are skipped
        "c00001",       // no bank
        "",
        "c00002-*000", // the one that names a row
    };
    for (const QString& key : keys)
        listviewmod::add_item(w->ListView1, key, {QString(), QStringLiteral("145.5")});
    click(w->Command9); // Select All, though hidden outside the review
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes);
        click(w->Command3);
    }
    for (const auto& h : held) {
        const bool named = h.bank == 0 && h.row == 2;
        EXPECT_EQ(freq(h.bank, h.row), named ? QString() : QStringLiteral("145.5"))
            << "bank " << h.bank << " row " << h.row;
    }
    EXPECT_EQ(bank(0)->TextMatrix(0, 1), caption) << "the caption row stays";
    EXPECT_EQ(find::decode_key(QStringLiteral("c00012-*003"))->bank, 3);
    EXPECT_EQ(find::decode_key(QStringLiteral("c00012-*003"))->row, 12);
}

TEST_F(FindEnhTest, MenusOpenTheWindowAnewForEachCommand) {
    struct Case {
        const char* path;
        int mode;
    } cases[] = {
        {"Options > Find Duplicates > In Current Bank", 15},
        {"Options > Find Duplicates > In All Banks", 16},
        {"Options > Remove Duplicates > In Current Bank", 15},
        {"Options > Remove Duplicates > In All Banks", 16},
    };
    QPointer<frm_find_enh> previous;
    for (const Case& c : cases) {
        QAction* entry = form->menu_entry(QLatin1String(c.path));
        ASSERT_NE(entry, nullptr) << c.path;
        EXPECT_TRUE(entry->isEnabled()) << c.path;
        ASSERT_TRUE(form->click_menu(entry)) << c.path;
        frm_find_enh* w = wait_for_search();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Find: %1").arg(c.mode)) << c.path;
        EXPECT_TRUE(w->isVisible());
        // The window before it is unloaded (gone, or hidden until the loop frees it).
        EXPECT_TRUE(!previous || !previous->isVisible()) << c.path;
        previous = w;
    }
    // The review entry (hidden for this product, which has no lock-out
    // column) has its handler all the same.
    form->options_command(QStringLiteral("Review LockOut Channels"), 9);
    frm_find_enh* review = wait_for_search();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->windowTitle(), QStringLiteral("Find: 8"));
    EXPECT_TRUE(!previous || !previous->isVisible());
}

TEST_F(FindEnhTest, ReviewModeRearrangesTheWindow) {
    frm_find_enh* w = open(8);
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(rows(w).isEmpty());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Review LockOut Data:"));
    EXPECT_FALSE(w->Command6->isVisible());
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_TRUE(w->Command8->isVisible());
    EXPECT_TRUE(w->Command9->isVisible());
    EXPECT_EQ(w->Command8->x(), w->Command3->x());
    EXPECT_EQ(w->Command9->x(), w->Command6->x());
    click(w->Command8); // nothing checked: nothing happens
    EXPECT_EQ(g_doc_modified, 0);
}

// The user opens the window from the menu bar, checks rows with the mouse and
// deletes them.
TEST_F(FindEnhTest, UserFindsAndRemovesDuplicatesWithTheMouse) {
    put(0, 1, QStringLiteral("145.5"), QStringLiteral("ONE"));
    put(1, 1, QStringLiteral("145.5"), QStringLiteral("TWO"));
    put(1, 2, QStringLiteral("145.5"), QStringLiteral("THREE"));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QMenuBar* bar = form->menuBar();
    QAction* options = nullptr;
    for (QAction* a : bar->actions())
        if (a->text().remove(u'&') == QLatin1String("Options")) options = a;
    ASSERT_NE(options, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options).center());
    QMenu* menu = options->menu();
    ASSERT_TRUE(testing_support::wait_for([menu] { return menu->isVisible(); }, 5000));
    QAction* remove = form->menu_entry(QStringLiteral("Options > Remove Duplicates"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    QMenu* sub = remove->menu();
    ASSERT_TRUE(testing_support::wait_for([sub] { return sub->isVisible(); }, 5000));
    QAction* all = form->menu_entry(QStringLiteral("Options > Remove Duplicates > In All Banks"));
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(all).center());
    frm_find_enh* w = wait_for_search();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_EQ(rows(w).size(), 3);
    click_check_box(w, 2);
    click_check_box(w, 1);
    EXPECT_EQ(checked_rows(w), (QList<int>{1, 2}));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes);
        click(w->Command3);
    }
    EXPECT_EQ(row_text(0, 1), QStringLiteral("145.5|ONE|"));
    EXPECT_EQ(freq(1, 1), QString());
    EXPECT_EQ(freq(1, 2), QString());
    click(w->Command4); // Done
    EXPECT_TRUE(g_find_cancelled);
    EXPECT_FALSE(w->isVisible());
}

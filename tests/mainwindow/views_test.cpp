// The main window's views, bank tabs, bank names and occupancy, browser
// navigation, layout and placement.

#include "main_window_fixture.h"

#include "core/bas_registry.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/status_bar.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "receiver/dv1_browser_tree.h"
#include "support/recorded_messages.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

using platform::px_to_twips;
using platform::twips_to_px;

namespace {

// Key under HKEY_CURRENT_USER whose values forget_root_settings deletes, so each settings case
// starts from exactly the values it stores itself.
const QString kRoot = QStringLiteral("Software\\Tarvik\\Velk DV1");

// Deletes every named value under kRoot. The browser-width and window-placement tests call it
// before each case and again when they finish, so stored values do not carry into later cases or
// tests.
void forget_root_settings(std::initializer_list<const char*> names) {
    for (const char* name : names)
        basRegistry::delete_value(basRegistry::HKEY_CURRENT_USER, kRoot, QString::fromLatin1(name));
}

// Gives a widget's left edge in twips, the unit in which the splitter limits and g_browser_width
// are compared.
int twips_x(const QWidget* w) {
    return px_to_twips(w->x());
}

} // namespace

// --- bank tabs and views -------------------------------------------------------------

TEST_F(MainWindowTest, StartsOnBankZeroWithFortyOneTabs) {
    // 40 bank tabs, numbered 0 to 39, come first; the Search tab is last, at 0-based index 40.
    EXPECT_EQ(form->TabStrip1->count(), 41);
    EXPECT_EQ(form->TabStrip1->tabText(0), "0: Bank 0");
    EXPECT_EQ(form->TabStrip1->tabText(39), "39: Bank 39");
    EXPECT_EQ(form->TabStrip1->tabText(40), "Search");
    // At start the frequency view is shown with bank 0's grid and edit picture visible, and that
    // grid is the object the editing commands act on.
    EXPECT_EQ(view_code(), "FREQ");
    EXPECT_EQ(g_current_conv_grid, 0);
    EXPECT_TRUE(bank(0)->isVisible());
    EXPECT_TRUE(form->editpic[0]->isVisible());
    EXPECT_EQ(form->get_wobject(), bank(0));
}

TEST_F(MainWindowTest, BankTabSevenFromTheSearchViewShowsBankSix) {
    // select_tab and click_tab take 1-based tab numbers: 41 is the Search tab (currentIndex 40),
    // and 7 shows bank 6.
    form->select_tab(41);
    ASSERT_EQ(view_code(), "SRC");
    click_tab(7);
    EXPECT_EQ(view_code(), "FREQ");
    EXPECT_EQ(g_current_bank, 6);
    EXPECT_EQ(g_current_conv_grid, 6);
    // Leaving the search view resets g_current_search_view to -1, and among all grids up to
    // g_bank_grid_bound only bank 6's stays visible.
    EXPECT_EQ(g_current_search_view, -1);
    for (int i = 0; i <= g_bank_grid_bound; ++i)
        EXPECT_EQ(bank(i)->isVisible(), i == 6) << "bank " << i;
    EXPECT_FALSE(form->limgrid[0]->isVisible());
    EXPECT_EQ(form->get_wobject(), bank(6));
    // Node keys number banks from 1 in three digits, so bank 6 is "BNK-007"; the current bank's
    // node is bold, with white text on the back colour the colour test below also expects for the
    // current bank.
    QTreeWidgetItem* marked = node("BNK-007");
    EXPECT_TRUE(platform::node_bold(marked));
    EXPECT_EQ(platform::node_back_color(marked), 16711680);
    EXPECT_EQ(platform::node_fore_color(marked), platform::kWhite);
}

TEST_F(MainWindowTest, SearchTabShowsTheSearchRangeGrid) {
    // In the search view no bank grid is current (g_current_conv_grid is -1), panel object[3]
    // shows in place of object[0], limgrid[0] becomes the editing target, and the SRC-01 node is
    // selected and bold.
    form->select_tab(41);
    EXPECT_EQ(view_code(), "SRC");
    EXPECT_TRUE(form->limgrid[0]->isVisible());
    EXPECT_TRUE(form->object[3]->isVisible());
    EXPECT_FALSE(form->object[0]->isVisible());
    EXPECT_EQ(g_current_conv_grid, -1);
    EXPECT_EQ(g_current_search_view, 0);
    EXPECT_EQ(form->get_wobject(), form->limgrid[0]);
    EXPECT_EQ(form->TreeView2->currentItem(), node("SRC-01"));
    EXPECT_TRUE(platform::node_bold(node("SRC-01")));
    // No Setup menu entry stays checked while the search view is shown.
    for (const auto& [i, entry] : form->mnu_setup0)
        EXPECT_FALSE(entry->isChecked()) << "Setup entry " << i;
}

TEST_F(MainWindowTest, EditingCommandsActOnTheGridOfTheView) {
    // Each row gives a view name passed to laatzien, the view code it must set and the grid
    // get_wobject must then return. An unknown name gives code "-" and the same grid as
    // Configuration, samegrid[0].
    struct Case {
        const char* view;
        const char* code;
        // Captureless lambdas convert to this pointer, so each row can name a grid member of the
        // form.
        FlexGrid* (*grid)(frm_editor&);
    };
    const Case cases[] = {
        {"Frequencies", "FREQ", [](frm_editor& f) { return f.convgrid[0]; }},
        {"Search", "SRC", [](frm_editor& f) { return f.limgrid[0]; }},
        {"Configuration", "CONFIG", [](frm_editor& f) { return f.samegrid[0]; }},
        {"nothing known", "-", [](frm_editor& f) { return f.samegrid[0]; }},
    };
    for (const Case& c : cases) {
        form->laatzien(QString::fromLatin1(c.view));
        EXPECT_EQ(view_code(), c.code) << c.view;
        EXPECT_EQ(form->get_wobject(), c.grid(*form)) << c.view;
    }
}

TEST_F(MainWindowTest, ViewMenuBankEntryShowsItsBankAndSearchBanksTheSearchTab) {
    // Menu indices 0 to 19 map straight to the same bank and tab index; index 20, "Search Banks",
    // opens the Search tab at index 40.
    form->mnu_vw2a_Click(12);
    EXPECT_EQ(g_current_bank, 12);
    EXPECT_EQ(form->TabStrip1->currentIndex(), 12);
    form->mnu_vw2a_Click(20);
    EXPECT_EQ(view_code(), "SRC");
    EXPECT_EQ(form->TabStrip1->currentIndex(), 40);
}

// --- bank names and occupancy ------------------------------------------------------------

TEST_F(MainWindowTest, BankNamesShowWithNumbersAndTheirChannelCounts) {
    // apply_bnames trims names for display, so "  Marine " shows as "5: Marine" on the tab.
    g_bank_names[0] = QStringLiteral("Bank 0");
    g_bank_names[5] = QStringLiteral("  Marine ");
    fill_bank(0, 3);
    fill_bank(5, 12);
    form->apply_bnames();
    struct Case {
        int bank;
        const char* tab;
        const char* node;
    };
    // Node text is the two-digit bank number, "(00-49)", the name padded to nine columns, and then
    // "#: " with the count of used channels, or "/Empty" when the bank has none. For example, bank
    // 0 with 3 channels gives "00: (00-49) Bank 0   #: 3".
    const Case cases[] = {
        {0, "0: Bank 0", "00: (00-49) Bank 0   #: 3"},
        {5, "5: Marine", "05: (00-49) Marine   #: 12"},
        {39, "39: Bank 39", "39: (00-49) Bank 39  /Empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(form->TabStrip1->tabText(c.bank), c.tab);
        // Bank c.bank's node key is its 1-based number: bank 5 is "BNK-006".
        EXPECT_EQ(node(QStringLiteral("BNK-%1").arg(c.bank + 1, 3, 10, QLatin1Char('0')))->text(0),
                  c.node);
        // Only the first 20 banks have entries in the View menu.
        if (c.bank < 20) {
            EXPECT_EQ(form->mnu_vw2a[c.bank]->text(), c.tab);
        }
    }
    // apply_bnames leaves the search captions alone: menu entry 20 and tab 40 keep their fixed
    // text.
    EXPECT_EQ(form->mnu_vw2a[20]->text(), "Search Banks");
    EXPECT_EQ(form->TabStrip1->tabText(40), "Search");
}

TEST_F(MainWindowTest, BankNameBoxRefusesCommasTypedOrPasted) {
    // A "," would split the name into two fields of the data file.
    QLineEdit box;
    // The box is registered at index 3 so the handlers reach it. It is removed at the end because
    // it is a local that dies with the test.
    form->txt_bname.set(3, &box);
    // txt_bname_KeyPress swallows a typed comma by zeroing the key code it is given; other keys
    // pass through unchanged.
    int key = ',';
    form->txt_bname_KeyPress(3, key);
    EXPECT_EQ(key, 0);
    key = 'A';
    form->txt_bname_KeyPress(3, key);
    EXPECT_EQ(key, 'A');

    // Set or pasted text reaches the change handler through textChanged. The handler drops commas
    // from both the box and g_bank_names[3], and drops a double quote from the stored name.
    QObject::connect(&box, &QLineEdit::textChanged, [this] { form->txt_bname_Change(3); });
    box.setText(QStringLiteral("Air,Port,"));
    EXPECT_EQ(box.text(), "AirPort");
    EXPECT_EQ(g_bank_names[3], "AirPort");
    box.setText(QStringLiteral("\"Quoted"));
    EXPECT_EQ(g_bank_names[3], "Quoted");
    form->txt_bname.remove(3);
}

// Each case clears every bank, puts two channels into the listed banks, and checks status panel 4.
// The panel has one character per bank: "-" when empty, otherwise the last digit of the bank
// number (bank 12 shows "2", bank 25 shows "5").
TEST_F(MainWindowTest, OccupancyMapMarksTheBanksInUse) {
    struct Case {
        std::vector<int> used;
        QString map;
    };
    const Case cases[] = {
        {{}, QString(40, u'-')},
        {{0, 1, 12}, QStringLiteral("01----------2") + QString(27, u'-')},
        {{39}, QString(39, u'-') + QStringLiteral("9")},
        {{9, 10, 25},
         QString(9, u'-') + QStringLiteral("90") + QString(14, u'-') + QStringLiteral("5") +
             QString(14, u'-')},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < g_bank_count; ++i)
            gridedit::clear_grid(bank(i));
        for (int i : c.used)
            fill_bank(i, 2);
        // leeg_status recomputes the map from the grids, so it has to run after they are filled.
        form->leeg_status();
        EXPECT_EQ(form->StatusBar1->Panels(4).Text(), c.map);
    }
}

// --- the browser tree ------------------------------------------------------------------

TEST_F(MainWindowTest, DvOneTreeHoldsBanksSearchEditorAndImport) {
    // With search banks the tree has 44 nodes: the root, 40 bank nodes and SRC-01 under it, plus
    // the two import nodes. Without search banks there is no SRC-01, which leaves 43.
    struct Case {
        bool search_banks;
        int nodes;
    };
    for (const Case c : {Case{true, 44}, Case{false, 43}}) {
        g_has_search_banks = c.search_banks;
        // A bank with an empty name still gets a node, with text "3: ".
        g_bank_names[3].clear();
        for (int build = 0; build < 2; ++build) // building twice gives one tree
            mod_scanner_specific::build_tree_dv1(form->TreeView2);
        EXPECT_TRUE(g_has_browser_tree);
        const std::vector<QTreeWidgetItem*> nodes = platform::tree_nodes(form->TreeView2);
        ASSERT_EQ(int(nodes.size()), c.nodes);
        QStringList keys;
        for (QTreeWidgetItem* n : nodes)
            keys << platform::node_key(n);
        // tree_nodes returns nodes in tree order: the root, then the banks by number, with the
        // import branch last.
        EXPECT_EQ(keys.first(), "BNK-00");
        EXPECT_EQ(keys[1], "BNK-001");
        EXPECT_EQ(keys[40], "BNK-040");
        EXPECT_EQ(keys.contains("SRC-01"), c.search_banks);
        EXPECT_EQ(keys.mid(keys.size() - 2), (QStringList{"RAR-00", "RAR-01"}));
        EXPECT_EQ(node("BNK-00")->text(0), "Banks1");
        EXPECT_EQ(node("BNK-00")->childCount(), c.search_banks ? 41 : 40);
        EXPECT_EQ(node("BNK-001")->text(0), "0: Bank 0");
        EXPECT_EQ(node("BNK-004")->text(0), "3: ");
        EXPECT_EQ(node("BNK-040")->text(0), "39: Bank 39");
        EXPECT_EQ(node("RAR-00")->text(0), "RadioReference");
        EXPECT_EQ(node("RAR-01")->text(0), "Conventional Import");
        EXPECT_EQ(node("RAR-00")->parent(), nullptr);
        EXPECT_EQ(node("RAR-01")->parent(), node("RAR-00"));
        // Every node that has children is expanded after a build.
        for (QTreeWidgetItem* n : nodes) {
            if (n->childCount() > 0) {
                EXPECT_TRUE(n->isExpanded()) << platform::node_key(n).toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, ClickOnABankNodeSelectsItsTab) {
    // Node "BNK-013" is bank 12. Label10[0] shows the 1-based number, and the previously marked
    // BNK-001 loses its bold and goes back to white.
    click_node(QStringLiteral("BNK-013"));
    EXPECT_EQ(form->TabStrip1->currentIndex(), 12);
    EXPECT_EQ(g_current_bank, 12);
    EXPECT_EQ(g_current_conv_grid, 12);
    EXPECT_TRUE(bank(12)->isVisible());
    EXPECT_EQ(form->Label10[0]->text(), "13");
    EXPECT_TRUE(platform::node_bold(node("BNK-013")));
    EXPECT_FALSE(platform::node_bold(node("BNK-001")));
    EXPECT_EQ(platform::node_back_color(node("BNK-001")), platform::kWhite);
}

TEST_F(MainWindowTest, BrowserNodesSwitchViewsByTheirKeys) {
    struct Case {
        const char* key;
        const char* code;
        int tab; // selected tab, 0-based
        int bank;
    };
    // Cases run in order, each starting from the state the one before left. The search node keeps
    // the current bank, and the root "BNK-00" switches to frequency view but leaves the tab at 40
    // and the bank unchanged.
    const Case cases[] = {
        {"BNK-005", "FREQ", 4, 4},   {"SRC-01", "SRC", 40, 4},  {"BNK-00", "FREQ", 40, 4},
        {"BNK-040", "FREQ", 39, 39}, {"SRC-01", "SRC", 40, 39},
    };
    for (const Case& c : cases) {
        click_node(QString::fromLatin1(c.key));
        EXPECT_EQ(view_code(), c.code) << c.key;
        EXPECT_EQ(form->TabStrip1->currentIndex(), c.tab) << c.key;
        EXPECT_EQ(g_current_bank, c.bank) << c.key;
    }
    // The root keeps the bank it had and shows its channel grid.
    EXPECT_EQ(g_current_conv_grid, -1);
    click_node(QStringLiteral("BNK-00"));
    // Clicking the root now shows the grid of bank 39, the bank chosen last.
    EXPECT_EQ(g_current_conv_grid, 39);
    EXPECT_TRUE(bank(39)->isVisible());
}

TEST_F(MainWindowTest, SearchNodeWithNoSearchBankCountTakesTen) {
    // When no search banks are counted, clicking the search node sets the count to 10, and the
    // selected tab index then equals that count.
    g_search_bank_count = 0;
    click_node(QStringLiteral("SRC-01"));
    EXPECT_EQ(g_search_bank_count, 10);
    EXPECT_EQ(form->TabStrip1->currentIndex(), 10);
}

TEST_F(MainWindowTest, OnlyTheSelectedOtherNodeIsGreyAndTheCurrentBankBlue) {
    // select_tab(3) makes bank 2 current, so BNK-003 keeps the current-bank colour. RAR-00 is
    // recoloured first to check that every node neither selected nor current is reset to white.
    form->select_tab(3);
    platform::set_node_colors(node("RAR-00"), platform::kBlack, 12345);
    click_node(QStringLiteral("SRC-01"));
    const std::vector<QTreeWidgetItem*> nodes = platform::tree_nodes(form->TreeView2);
    for (QTreeWidgetItem* n : nodes) {
        const QString key = platform::node_key(n);
        int expected = platform::kWhite;
        if (key == "SRC-01")
            expected = 14737632;
        else if (key == "BNK-003")
            expected = 16711680;
        EXPECT_EQ(platform::node_back_color(n), expected) << key.toStdString();
    }
}

TEST_F(MainWindowTest, BrowserButtonsOpenAndCloseBranches) {
    // "G" and "C" look for branches this tree does not have: they only close
    // every branch; "<>" keeps the branches as they were.
    struct Case {
        // Command9_Click(0) opens every branch and 1 closes every branch. Each case first sets one
        // of those states, presses its button, and then checks every node with children.
        int button;
        bool all_open_before;
        bool open_after;
    };
    const Case cases[] = {
        {1, true, false}, {0, false, true}, {2, true, false},
        {3, true, false}, {4, true, true},  {4, false, false},
    };
    for (const Case& c : cases) {
        form->Command9_Click(c.all_open_before ? 0 : 1);
        form->Command9_Click(c.button);
        for (QTreeWidgetItem* n : platform::tree_nodes(form->TreeView2))
            if (n->childCount() > 0) {
                EXPECT_EQ(n->isExpanded(), c.open_after)
                    << "button " << c.button << " " << platform::node_key(n).toStdString();
            }
    }
    // The buttons change only expansion, never the node count of the tree with search banks.
    EXPECT_EQ(int(platform::tree_nodes(form->TreeView2).size()), 44);
}

TEST_F(MainWindowTest, SearchTabWithoutItsNodeSaysSoAndStays) {
    // With the SRC-01 node gone, selecting the search tab shows the prompt checked below and stays
    // in frequency view.
    delete node("SRC-01");
    {
        // RecordedMessages captures prompts while it is in scope, so the check has to sit inside
        // this block.
        testing_support::RecordedMessages messages;
        form->select_tab(41);
        EXPECT_EQ(messages.prompts, QStringList{"no definde"});
    }
    EXPECT_EQ(view_code(), "FREQ");
}

// --- column widths ------------------------------------------------------------------------

TEST_F(MainWindowTest, ColumnWidthsCarryOverToTheBankShownNext) {
    // click_tab(4) shows bank 3. Widening its Alpha Tag column by 1200 must carry to every bank
    // grid up to and including index g_bank_count.
    click_tab(4);
    ASSERT_EQ(g_current_conv_grid, 3);
    const int alpha = gridedit::g_get_colnum(bank(3), QStringLiteral("Alpha Tag"));
    const int wider = bank(3)->ColWidth(alpha) + 1200;
    bank(3)->setColWidth(alpha, wider);
    click_tab(8);
    ASSERT_EQ(g_current_conv_grid, 7);
    EXPECT_EQ(bank(7)->ColWidth(alpha), wider);
    for (int i = 0; i <= g_bank_count; ++i)
        EXPECT_EQ(bank(i)->ColWidth(alpha), wider) << "bank " << i;
}

// --- layout ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, PanelsAndGridsFollowTheWindowSize) {
    for (QSize size : {QSize(1280, 760), QSize(1000, 600), QSize(1900, 1000)}) {
        // Events are processed after each resize so the layout handlers run before the checks.
        form->resize(size);
        QApplication::processEvents();
        QWidget* panel0 = form->object[0];
        // object[8] stays 850 twips taller than object[0], converted here at 15 twips per pixel,
        // to within 1 pixel.
        EXPECT_NEAR(form->object[8]->height(), panel0->height() + 850 / 15, 1);
        EXPECT_EQ(form->object[3]->geometry(), panel0->geometry());
        const QRect area = form->form_area->rect();
        EXPECT_TRUE(area.contains(panel0->geometry())) << size.width();
        EXPECT_TRUE(area.contains(form->TabStrip1->geometry())) << size.width();
        EXPECT_LE(panel0->geometry().right(), area.right());
        EXPECT_TRUE(panel0->rect().contains(bank(0)->geometry())) << size.width();
        // The pane sits left of the splitter, the panels right of it.
        EXPECT_LT(form->pic_tree->geometry().right(), form->sizer->x());
        EXPECT_GT(panel0->x(), form->sizer->geometry().right());
    }
}

// Drags the sizer to each twip position. 1400 is refused while 1500 and 4500 are accepted, and
// anything past half the form area is refused, leaving the sizer where it was.
TEST_F(MainWindowTest, SplitterDragKeepsWithinItsLimits) {
    const int start = twips_x(form->sizer);
    struct Case {
        int to_twips;
        bool moves;
    };
    // The upper limit is half the form area's width in twips, so half + 500 lies beyond it.
    const int half = px_to_twips(form->form_area->width()) / 2;
    const Case cases[] = {{1400, false}, {1500, true}, {4500, true}, {half + 500, false}};
    for (const Case& c : cases) {
        const int from = twips_x(form->sizer);
        // dx is the drag distance in pixels from the sizer's current left edge. The move is sent
        // with the left button held, between the press and the release.
        const int dx = twips_to_px(c.to_twips) - form->sizer->x();
        QTest::mousePress(form->sizer, Qt::LeftButton, {}, QPoint(0, 20));
        QMouseEvent move(QEvent::MouseMove, QPointF(dx, 20),
                         form->sizer->mapToGlobal(QPointF(dx, 20)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form->sizer, &move);
        QTest::mouseRelease(form->sizer, Qt::LeftButton, {}, QPoint(0, 20));
        if (c.moves) {
            EXPECT_EQ(form->sizer->x(), twips_to_px(c.to_twips)) << c.to_twips;
            // An accepted drag stores the new position in g_browser_width and makes the tree pane
            // 60 twips narrower than it.
            EXPECT_EQ(twips_to_px(g_browser_width), form->sizer->x());
            EXPECT_EQ(form->pic_tree->width(), twips_to_px(g_browser_width - 60));
        } else {
            EXPECT_EQ(twips_x(form->sizer), from) << c.to_twips;
        }
    }
    // At least one accepted drag must leave the sizer away from where it started.
    EXPECT_NE(start, twips_x(form->sizer));
}

TEST_F(MainWindowTest, ViewBrowserHidesThePaneAndBringsItBackAtItsWidth) {
    // Reopening sizes the pane to g_browser_width minus 60 twips, so 4500 gives 4440.
    g_browser_width = 4500;
    QAction* browser = form->mnu_browser[0];
    browser->trigger(); // it was checked: close
    browser->trigger();
    ASSERT_TRUE(browser->isChecked());
    const int width = form->pic_tree->width();
    EXPECT_EQ(width, twips_to_px(4440));
    browser->trigger();
    EXPECT_FALSE(browser->isChecked());
    EXPECT_FALSE(form->pic_tree->isVisible());
    EXPECT_FALSE(form->sizer->isVisible());
    // With the pane closed, panel object[0] moves to 150 twips from the left, while
    // g_browser_width keeps 4500 so that reopening restores the width.
    EXPECT_EQ(form->object[0]->x(), twips_to_px(150));
    EXPECT_EQ(g_browser_width, 4500);
    browser->trigger();
    EXPECT_TRUE(form->pic_tree->isVisible());
    EXPECT_EQ(form->pic_tree->width(), width);
    EXPECT_EQ(g_browser_width, 4500);
    // The "X" label closes it on a double-click.
    QTest::mouseDClick(form->Label3[1], Qt::LeftButton);
    EXPECT_FALSE(form->pic_tree->isVisible());
    EXPECT_FALSE(form->mnu_browser[0]->isChecked());
}

TEST_F(MainWindowTest, DarkThemeTogglesWithItsTick) {
    // Each trigger flips g_dark_theme and the check mark together.
    form->mnu_browser[3]->trigger();
    EXPECT_TRUE(g_dark_theme);
    EXPECT_TRUE(form->mnu_browser[3]->isChecked());
    form->mnu_browser[3]->trigger();
    EXPECT_FALSE(g_dark_theme);
    EXPECT_FALSE(form->mnu_browser[3]->isChecked());
}

// --- settings read at start-up ------------------------------------------------------------

TEST_F(MainWindowTest, BrowserWidthIsClampedAsStored) {
    // restore_browser_pane clamps the stored browser_left to 250..6000 twips: "100" gives 250 and
    // "9000" gives 6000. A missing or empty value gives 3200, and a non-numeric one gives 250.
    struct Case {
        const char* stored; // nullptr: nothing stored
        int width;
    };
    const Case cases[] = {{"100", 250}, {"9000", 6000}, {nullptr, 3200}, {"", 3200},
                          {"abc", 250}, {"250", 250},   {"4000", 4000}};
    for (const Case& c : cases) {
        // The value is deleted first so a case with nothing stored cannot read the one before it.
        forget_root_settings({"browser_left"});
        if (c.stored)
            basRegistry::save_setting(QStringLiteral("browser_left"), QString::fromLatin1(c.stored),
                                      QString());
        form->restore_browser_pane();
        EXPECT_EQ(g_browser_width, c.width) << (c.stored ? c.stored : "(none)");
        EXPECT_TRUE(form->pic_tree->isVisible());
        // The pane is shown after every restore, always 60 twips narrower than the resulting
        // width.
        EXPECT_EQ(form->pic_tree->width(), twips_to_px(c.width - 60));
    }
    forget_root_settings({"browser_left"});
}

// Uses no main window fixture: each test builds its own frm_editor, and TearDown deletes every
// placement value the tests store.
class WindowPlacementTest : public ::testing::Test {
protected:
    void TearDown() override {
        forget_root_settings({"wleft", "wtop", "wwidth", "wheight", "wstate"});
    }
};

// Expected positions and sizes are in twips and are converted to pixels; the fallback is 100,100
// with the screen's available size.
TEST_F(WindowPlacementTest, StoredPlacementOrItsFallback) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int sw = px_to_twips(screen.width());
    const int sh = px_to_twips(screen.height());
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, QString>> stored;
        QRect twips; // expected left, top, width, height
    };
    // A left below zero, or within 1000 twips of the right edge, falls back to 100,100 at full
    // screen size. A width of 600 becomes the screen width minus 500, while 615 is kept. A height
    // more than 1500 over the screen becomes the screen height minus 500, while exactly 1500 over
    // is kept and then cut by the frame check.
    const Case cases[] = {
        {"nothing stored", {}, QRect(100, 100, sw, sh)},
        {"as stored",
         {{"wleft", "1500"}, {"wtop", "300"}, {"wwidth", "9000"}, {"wheight", "6000"}},
         QRect(1500, 300, 9000, 6000)},
        {"left -1000", {{"wleft", "-1000"}}, QRect(100, 100, sw, sh)},
        {"left past the screen", {{"wleft", QString::number(sw - 1000)}}, QRect(100, 100, sw, sh)},
        {"width 600", {{"wwidth", "600"}}, QRect(100, 100, sw - 500, sh)},
        {"width 615", {{"wwidth", "615"}}, QRect(100, 100, 615, sh)},
        {"height far too high",
         {{"wheight", QString::number(sh + 1515)}},
         QRect(100, 100, sw, sh - 500)},
        {"height at its limit",
         {{"wheight", QString::number(sh + 1500)}},
         QRect(100, 100, sw, sh + 1500)},
    };
    for (const Case& c : cases) {
        forget_root_settings({"wleft", "wtop", "wwidth", "wheight", "wstate"});
        for (const auto& [name, value] : c.stored)
            basRegistry::save_setting(QString::fromLatin1(name), value, QString());
        // A fresh form for each case, so every setup_windows starts from the design placement.
        frm_editor form;
        form.setup_windows();
        EXPECT_EQ(form.x(), twips_to_px(c.twips.x())) << c.name;
        EXPECT_EQ(form.y(), twips_to_px(c.twips.y())) << c.name;
        // The window, its frame (title bar and borders) included, ends at the
        // screen's edge: its status bar is not below the screen.
        const QMargins frame = platform::frame_margins(&form);
        // The expected size is the stored size, cut so the framed window still fits on the screen
        // from its left and top.
        EXPECT_EQ(form.width(),
                  std::min(twips_to_px(c.twips.width()), screen.width() - twips_to_px(c.twips.x()) -
                                                             frame.left() - frame.right()))
            << c.name;
        EXPECT_EQ(form.height(), std::min(twips_to_px(c.twips.height()),
                                          screen.height() - twips_to_px(c.twips.y()) - frame.top() -
                                              frame.bottom()))
            << c.name;
        EXPECT_TRUE(screen.contains(QRect(form.pos(), form.size().grownBy(frame)))) << c.name;
        // No case here stores wstate, so none may end up maximised.
        EXPECT_FALSE(form.windowState() & Qt::WindowMaximized) << c.name;
    }
}

TEST_F(WindowPlacementTest, WindowStateAndAValueThatIsNoNumber) {
    struct Case {
        const char* state;
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    // "2" maximises, "1" clears a maximised window, and "0" or "7" leave a normal window
    // unmaximised. Values stored in the loop are not deleted and stay for the block below.
    const Case cases[] = {
        {"2", Qt::WindowNoState, Qt::WindowMaximized},
        {"1", Qt::WindowMaximized, Qt::WindowNoState},
        {"0", Qt::WindowNoState, Qt::WindowNoState},
        {"7", Qt::WindowNoState, Qt::WindowNoState},
    };
    for (const Case& c : cases) {
        basRegistry::save_setting(QStringLiteral("wstate"), QString::fromLatin1(c.state),
                                  QString());
        frm_editor form;
        form.setWindowState(c.before);
        form.setup_windows();
        EXPECT_EQ(form.windowState() & Qt::WindowMaximized, c.after) << c.state;
    }

    // A value that is not a number ends the placement there.
    basRegistry::save_setting(QStringLiteral("wleft"), QStringLiteral("1500"), QString());
    basRegistry::save_setting(QStringLiteral("wtop"), QStringLiteral("high"), QString());
    basRegistry::save_setting(QStringLiteral("wwidth"), QStringLiteral("9000"), QString());
    basRegistry::save_setting(QStringLiteral("wstate"), QStringLiteral("2"), QString());
    frm_editor form;
    const QPoint design = form.pos();
    const QSize design_size = form.size();
    form.setup_windows();
    // wleft 1500 twips is applied (100 pixels). Reading stops at the non-numeric wtop, so the top,
    // the size and the stored maximise state keep their design values.
    EXPECT_EQ(form.x(), 100);
    EXPECT_EQ(form.y(), design.y());
    EXPECT_EQ(form.size(), design_size);
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
}

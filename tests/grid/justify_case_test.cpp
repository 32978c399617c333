/*
 * Tests the alpha-tag justify and case tools at three levels: the single-text helpers, the
 * commands that rewrite a grid column or selection, and the frm_justify window driven by scripted
 * clicks. Grid tests use BankGridTest's grid and check cells, Redraw and g_doc_modified after each
 * call. Window tests click named controls in the shown dialog, then check every kind of tag the
 * ticks chose. The width is g_tag_len, 12 throughout, unless g_tag_len_override holds a nonzero
 * width.
 */
#include "grid/justify_case.h"

#include "bank_grid_fixture.h"
#include "grid/frm_justify.h"
#include "grid/treemod.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "support/scripted_dialogs.h"
#include "support/test_app.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace gridedit;
using testing_support::ScriptedDialogs;

namespace {

// Fifteen letters, three past the width of 12, so each case using it shows the cut.
const QString k15 = QStringLiteral("ABCDEFGHIJKLMNO");

// Traces at width 12: right of "abc" puts 12-3 = 9 spaces in front; center puts (12-3)/2 = 4 in
// front and none behind. Mixed case goes by position over the whole text, spaces counted: upper at
// even positions, lower at odd, so "abc def" gives "AbC DeF".
TEST(TagText, AlignAndCaseOfOneText) {
    struct Case {
        int width_override;
        const char* op; // "right", "center", "justify<mode>", "mixed", "case<mode>"
        QString in;
        QString out;
    };
    // justify0 trims without cutting, so all 15 letters stay; justify1 centres, justify2
    // right-justifies, and justify3 is expected to give an empty text. case0 is upper, case1
    // lower, case2 capitalises words and keeps runs of spaces, case3 shrinks runs of spaces (five
    // to two, four to one), case4 matches mixed, and an unknown mode such as 9 returns the text
    // unchanged.
    const Case cases[] = {
        {0, "right", "abc", QString(9, u' ') + "abc"},
        {0, "right", "", QString(12, u' ')},
        {0, "right", k15, "ABCDEFGHIJKL"},
        {0, "center", "abc", QString(4, u' ') + "abc"},
        {0, "center", "", QString(6, u' ')},
        {0, "center", "  ab  ", QString(5, u' ') + "ab"},
        {0, "center", k15, "ABCDEFGHIJKL"},
        // Cut to the width before trimming.
        {0, "center", "  abcdefghijklmn", " abcdefghij"},
        {8, "right", "abc", QString(5, u' ') + "abc"},
        {0, "justify0", "  " + k15 + " ", k15},
        {0, "justify1", "abc", QString(4, u' ') + "abc"},
        {0, "justify2", "abc", QString(9, u' ') + "abc"},
        {0, "justify3", "abc", ""},
        {0, "mixed", "mixed tag", "MiXeD TaG"},
        {0, "mixed", "abc def", "AbC DeF"},
        {0, "case0", "Tower 1", "TOWER 1"},
        {0, "case1", "Tower 1", "tower 1"},
        {0, "case2", "hELLO  wORLD", "Hello  World"},
        {0, "case3", "a     b", "a  b"}, // five spaces become two
        {0, "case3", "a    b", "a b"},
        {0, "case3", "a   b  c      d", "a b c d"},
        {0, "case4", "abc def", "AbC DeF"},
        {0, "case9", "Abc", "Abc"},
    };
    // g_tag_len is global, so it is set for the table and restored afterwards, with the override
    // zeroed, so later tests keep their width.
    const int saved_len = g_tag_len;
    g_tag_len = 12;
    // The override is set on every case, so the 8 applies only to its own case. The cut-then-trim
    // trace: "  abcdefghijklmn" is cut to "  abcdefghij", trimmed to ten letters, then centred
    // with (12-10)/2 = 1 space.
    for (const Case& c : cases) {
        g_tag_len_override = c.width_override;
        const QString op = c.op;
        QString text = c.in;
        // The helpers in this chain change `text` in place. justify_text and convert_case return a
        // result and take their mode from the op's last character, so "case3" passes 3.
        if (op == "right")
            textmodule::pad_right_justify(text);
        else if (op == "center")
            textmodule::center_text(text);
        else if (op == "mixed")
            textmodule::mixed_case(text);
        else if (op.startsWith("justify"))
            text = textmodule::justify_text(text, op.right(1).toInt());
        else
            text = convert_case(text, op.right(1).toInt());
        EXPECT_EQ(text, c.out) << c.op << " of \"" << c.in.toStdString() << "\"";
    }
    g_tag_len_override = 0;
    g_tag_len = saved_len;
}

class JustifyGrid : public BankGridTest {};

TEST_F(JustifyGrid, AlignsEveryDataCellOfTheTagColumnAndMarksTheChange) {
    struct Case {
        int mode;
        QString row1, row2, unused_row;
    };
    // Mode 0 only trims, so row 2 keeps all 18 letters. Mode 1 cuts row 2 to "  ABCDEFGHIJ", trims
    // it to ten letters and centres it with one space; it also fills the empty row 3 with 6
    // spaces. Mode 2 pads row 3 to 12 spaces. Mode 7 leaves every cell and the modified flag
    // alone.
    const Case cases[] = {
        {0, "abc", k15 + "XYZ", ""},
        // Cut to the width before trimming: the leading spaces count.
        {1, QString(4, u' ') + "abc", " ABCDEFGHIJ", QString(6, u' ')},
        {2, QString(9, u' ') + "abc", "  ABCDEFGHIJ", QString(12, u' ')},
        {7, " abc ", "  " + k15 + "XYZ", ""},
    };
    for (const Case& c : cases) {
        put(grid, 1, "145.5000", " abc ");
        put(grid, 2, "146.0000", "  " + k15 + "XYZ");
        grid->setTextMatrix(3, 2, QString());
        g_doc_modified = 0;
        // An empty column name aligns the tag column, column 2, and leaves the frequencies in
        // column 1.
        g_align_text(grid, QString(), c.mode);
        EXPECT_EQ(grid->TextMatrix(1, 2), c.row1) << "mode " << c.mode;
        EXPECT_EQ(grid->TextMatrix(2, 2), c.row2) << "mode " << c.mode;
        EXPECT_EQ(grid->TextMatrix(3, 2), c.unused_row) << "mode " << c.mode;
        EXPECT_EQ(grid->TextMatrix(1, 1), "145.5000");
        EXPECT_TRUE(grid->Redraw());
        EXPECT_EQ(g_doc_modified, c.mode == 7 ? 0 : 1) << "mode " << c.mode;
    }
}

// A column name the grid lacks leaves every cell and the modified flag as they were. The command
// still turns Redraw back on. A null grid only logs its guard text.
TEST_F(JustifyGrid, AlignWithoutColumnOrGridChangesNothing) {
    put(grid, 1, "145.5000", " abc ");
    const QStringList before = filled(grid);
    // Redraw is switched off first, so the check below shows the command itself turns it back on.
    grid->setRedraw(false);
    g_align_text(grid, "No Such Column", 1);
    EXPECT_EQ(filled(grid), before);
    EXPECT_TRUE(grid->Redraw());
    EXPECT_EQ(g_doc_modified, 0);

    g_align_text(nullptr, QString(), 1);
    EXPECT_EQ(last_guard(), "g_align_text no_invoer");
}

// Row 50 has no frequency yet is converted too. Mode 3 keeps each letter's case and only shrinks
// the double space. Mode 4 alternates by position, both spaces counted, giving "My  ToWeR".
TEST_F(JustifyGrid, ConvertsTheWholeTagColumn) {
    const struct {
        int mode;
        const char* expected;
    } cases[] = {
        {0, "MY  TOWER"}, {1, "my  tower"}, {2, "My  Tower"}, {3, "mY tOWER"}, {4, "My  ToWeR"}};
    for (const auto& c : cases) {
        put(grid, 1, "145.5000", "mY  tOWER");
        put(grid, 50, "", "mY  tOWER");
        convert_column_case(grid, c.mode);
        EXPECT_EQ(grid->TextMatrix(1, 2), c.expected) << "mode " << c.mode;
        EXPECT_EQ(grid->TextMatrix(50, 2), c.expected) << "mode " << c.mode;
        EXPECT_EQ(grid->TextMatrix(1, 1), "145.5000");
    }
    EXPECT_EQ(g_doc_modified, 1);
}

// Only a downward selection lying wholly in the tag column is converted, here to upper case by
// mode 0. An upward selection, one reaching into column 3, or one in column 1 changes nothing.
// `changed` is read off rows 1 and 3, since each converting case changes one of them.
TEST_F(JustifyGrid, ConvertsOnlyASelectionInsideTheTagColumn) {
    struct Case {
        const char* what;
        int row, col, row_sel, col_sel;
        const char* row1;
        const char* row2;
        const char* row3;
    };
    const Case cases[] = {
        {"rows 1-2 of the tag column", 1, 2, 2, 2, "TOWER", "TOWER", "tower"},
        {"one tag cell", 3, 2, 3, 2, "tower", "tower", "TOWER"},
        {"made upward", 2, 2, 1, 2, "tower", "tower", "tower"},
        {"tag and mode columns", 1, 2, 3, 3, "tower", "tower", "tower"},
        {"another column", 1, 1, 3, 1, "tower", "tower", "tower"},
    };
    for (const Case& c : cases) {
        for (int r = 1; r <= 3; ++r)
            put(grid, r, "145.5000", "tower");
        g_doc_modified = 0;
        select(grid, c.row, c.col, c.row_sel, c.col_sel);
        convert_selection_case(grid, 0);
        EXPECT_EQ(grid->TextMatrix(1, 2), c.row1) << c.what;
        EXPECT_EQ(grid->TextMatrix(2, 2), c.row2) << c.what;
        EXPECT_EQ(grid->TextMatrix(3, 2), c.row3) << c.what;
        const bool changed = QString(c.row1) != "tower" || QString(c.row3) != "tower";
        EXPECT_EQ(g_doc_modified, changed ? 1 : 0) << c.what;
    }
    convert_selection_case(nullptr, 0); // no grid: nothing, no crash
}

// A main window that offers the bank-name refresh, counting its calls.
class BankNameWindow : public frm_editor {
    Q_OBJECT
public:
    int refreshes = 0;
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system. The OK test
    // expects exactly one call.
    Q_INVOKABLE void apply_bnames() { ++refreshes; }
};

// Saves the bank names and search ranges the window tests overwrite and resets the mode flags on
// both sides, so no test's ticks leak into the next. TearDown also puts g_model_code back to 101,
// since the tree test changes it.
class JustifyWindow : public BankGridTest {
protected:
    void SetUp() override {
        BankGridTest::SetUp();
        second = bank_grid(1);
        saved_names = g_bank_names;
        saved_ranges = g_search_ranges;
        g_justify_case_mode = 0;
        g_has_trunking = false;
        g_has_search_tags = false;
        // The tree test writes temp.tmp here, so the folder is made first.
        g_temp_folder = testing_support::test_home() + "/tmp";
        QDir().mkpath(g_temp_folder);
    }
    void TearDown() override {
        g_bank_names = saved_names;
        g_search_ranges = saved_ranges;
        g_justify_case_mode = 0;
        g_has_trunking = false;
        g_has_search_tags = false;
        g_model_code = 101;
        g_temp_folder.clear();
        BankGridTest::TearDown();
    }

    // A missing control fails the test but still yields nullptr, which click checks before use.
    template <class W> static W* child(QWidget* w, const QString& name) {
        W* found = w->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void click(QWidget* w, const QString& name) {
        QAbstractButton* button = child<QAbstractButton>(w, name);
        // Near the left edge: a tick box or option answers only on its
        // indicator and its caption.
        if (button) QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // Shows the window the way the user gets it, clicks the named controls in
    // order, and gives the window's result.
    static ScriptedDialogs::WindowDriver clicks(QStringList names) {
        // The window is shown as the user would see it before the clicks, then hidden before the
        // driver returns.
        return [names](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return 0;
            dialog->show();
            for (const QString& name : names)
                click(w, name);
            // -1 marks a window that is still open after the last click, as after Apply; otherwise
            // the result is the dialog's Accepted or Rejected.
            const int result = dialog->isVisible() ? -1 : dialog->result();
            dialog->hide();
            return result;
        };
    }

    FlexGrid* second = nullptr;
    std::array<QString, kMaxBanks> saved_names;
    std::array<std::array<QString, 11>, 3> saved_ranges;
};

// Growing grids swap Frame1 for Frame3 at the same place, and case mode swaps Frame2 for Frame4
// and retitles the window. Heights chain in twips: the options area starts at 1860, or 2280 in
// tree mode, and is the shown frame plus 180. The buttons follow 120 below it, and the window is
// 495 + 600 more. A 1500-twip frame in grid mode gives 1680, 3660 and 4755.
TEST_F(JustifyWindow, LaysOutTheFramesForEachMode) {
    using platform::px_to_twips;
    using platform::twips_to_px;
    struct Case {
        int growing, case_mode;
        bool trunking, search_tags;
        const char* title;
        int options_top;
    };
    const Case cases[] = {
        {0, 0, false, false, "Justify Alpha Tags:", 1860},
        {0, 1, true, true, "Convert Alpha Tags:", 1860},
        {-1, 0, false, true, "Justify Alpha Tags:", 2280},
        {-1, 1, true, false, "Convert Alpha Tags:", 2280},
    };
    for (const Case& c : cases) {
        g_growing_grids = c.growing;
        g_justify_case_mode = c.case_mode;
        g_has_trunking = c.trunking;
        g_has_search_tags = c.search_tags;
        frm_justify w(form.get());
        SCOPED_TRACE(std::string(c.title) + (c.growing ? " tree" : " grid"));
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(w.Frame1->isHidden(), c.growing != 0);
        EXPECT_EQ(w.Frame3->isHidden(), c.growing == 0);
        EXPECT_EQ(w.Frame3->pos(), w.Frame1->pos());
        EXPECT_EQ(w.Frame2->isHidden(), c.case_mode == 1);
        EXPECT_EQ(w.Frame4->isHidden(), c.case_mode == 0);
        EXPECT_EQ(w.Frame4->pos(), w.Frame2->pos());
        EXPECT_EQ(w.Check1[2]->isHidden(), !c.trunking);
        EXPECT_EQ(w.Check1[3]->isHidden(), !c.search_tags);
        EXPECT_EQ(w.pic_options->y(), twips_to_px(c.options_top));
        const QGroupBox* shown = c.case_mode ? w.Frame4 : w.Frame2;
        // The frame's pixel height is turned into twips, so the sums are made in twips like the
        // table, then converted once.
        const int options_height = px_to_twips(shown->height()) + 180;
        EXPECT_EQ(w.pic_options->height(), twips_to_px(options_height));
        const int buttons_top = c.options_top + options_height + 120;
        EXPECT_EQ(w.pic_buttons->y(), twips_to_px(buttons_top));
        EXPECT_EQ(w.height(), twips_to_px(buttons_top + 495 + 600));
        EXPECT_TRUE(w.Option1[0]->isChecked());
        EXPECT_TRUE(w.Option2[1]->isChecked());
        EXPECT_EQ(w.Command3->palette().color(QPalette::Button), QColor(192, 255, 255));
        EXPECT_EQ(w.Command2->palette().color(QPalette::Button), QColor(255, 192, 192));
        EXPECT_EQ(w.Command1->palette().color(QPalette::Button), QColor(192, 255, 192));
        // The temp-file list stays outside the visible area.
        EXPECT_GE(w.File2->x(), w.width());
    }
}

// OK with Check1_0, Check1_1 and Option1_2 right-justifies the tags of both bank grids, unused
// rows included, and the bank names. "Marine band " trims to 11 letters and gets one space in
// front. The window then refreshes the names once, beeps once and closes accepted.
TEST_F(JustifyWindow, OkRightJustifiesTagsAndBankNamesThenBeepsAndCloses) {
    BankNameWindow window;
    for (int b = 0; b <= 1; ++b)
        window.convgrid.set(b, form->convgrid[b]);
    g_main_form = &window;
    g_grid_host = &window;
    put(grid, 1, "145.5000", "Tower");
    put(second, 5, "446.0000", "PMR");
    g_bank_names[0] = "Air";
    g_bank_names[1] = "Marine band ";
    const int beeps = platform::beep_count();

    ScriptedDialogs dialogs;
    dialogs.expect_modal("Justify Alpha Tags:",
                         clicks({"Check1_0", "Check1_1", "Option1_2", "Command1"}));
    EXPECT_EQ(frm_justify::show_advanced(0), QDialog::Accepted);
    dialogs.verify();
    // The globals return to the fixture's form before the local window is destroyed at the end of
    // the test.
    g_main_form = form.get();
    g_grid_host = form.get();

    EXPECT_EQ(grid->TextMatrix(1, 2), "       Tower");
    EXPECT_EQ(second->TextMatrix(5, 2), "         PMR");
    EXPECT_EQ(grid->TextMatrix(2, 2), QString(12, u' ')); // unused rows too
    EXPECT_EQ(g_bank_names[0], "         Air");
    EXPECT_EQ(g_bank_names[1], " Marine band");
    for (int b = 0; b <= g_bank_grid_bound; ++b)
        EXPECT_EQ(g_bank_names[b].size(), 12) << b;
    EXPECT_EQ(window.refreshes, 1);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    EXPECT_EQ(g_doc_modified, 1);
}

// Cancel (Command2) closes rejected and applies nothing, even with a box ticked. Apply (Command3)
// changes the tags while the window stays open, so the driver gives -1. Centring "  Tower  " trims
// it to five letters and pads (12-5)/2 = 3 spaces.
TEST_F(JustifyWindow, ApplyKeepsTheWindowOpenAndCancelAppliesNothing) {
    put(grid, 1, "145.5000", "  Tower  ");
    ScriptedDialogs dialogs;
    dialogs.expect_modal("Justify", clicks({"Check1_0", "Command2"}));
    EXPECT_EQ(frm_justify::show_advanced(0), QDialog::Rejected);
    EXPECT_EQ(grid->TextMatrix(1, 2), "  Tower  ");
    EXPECT_EQ(g_doc_modified, 0);

    dialogs.expect_modal("Justify", clicks({"Check1_0", "Option1_1", "Command3"}));
    EXPECT_EQ(frm_justify::show_advanced(0), -1); // still open after Apply
    EXPECT_EQ(grid->TextMatrix(1, 2), "   Tower");
    EXPECT_EQ(g_doc_modified, 1);
}

// All four tag boxes are ticked, covering channel tags, bank names, talkgroup tags of trunk grid 3
// and search-range tags. Option2 numbers differ from convert_case's modes: option 0 lowers, 1
// raises, 2 capitalises and 3 alternates by position, spaces counted, so "fIRE dEPT" becomes "FiRe
// dEpT".
TEST_F(JustifyWindow, CaseModeConvertsTheTickedKindsOfTags) {
    g_has_search_tags = true;
    g_has_trunking = true;
    // Parented to the form, which deletes it, and registered as trunk grid 3 so the command
    // reaches it.
    auto* talkgroups = new FlexGrid(form.get());
    talkgroups->setCols(3);
    talkgroups->setRows(3);
    talkgroups->setTextMatrix(0, 1, "Talkgroup");
    talkgroups->setTextMatrix(0, 2, "Alpha Tag");
    form->trunkgrid.set(3, talkgroups);
    const struct {
        const char* option;
        const char* expected;
    } cases[] = {{"Option2_0", "fire dept"},
                 {"Option2_1", "FIRE DEPT"},
                 {"Option2_2", "Fire Dept"},
                 {"Option2_3", "FiRe dEpT"}};
    for (const auto& c : cases) {
        put(grid, 1, "145.5000", "fIRE dEPT");
        talkgroups->setTextMatrix(1, 2, "fIRE dEPT");
        g_bank_names[2] = "fIRE dEPT";
        g_search_ranges[2][9] = "fIRE dEPT";
        ScriptedDialogs dialogs;
        dialogs.expect_modal("Convert Alpha Tags:", clicks({"Check1_0", "Check1_1", "Check1_2",
                                                            "Check1_3", c.option, "Command1"}));
        frm_justify::show_advanced(1);
        dialogs.verify();
        EXPECT_EQ(grid->TextMatrix(1, 2), c.expected) << c.option;
        EXPECT_EQ(talkgroups->TextMatrix(1, 2), c.expected) << c.option;
        EXPECT_EQ(g_bank_names[2], c.expected) << c.option;
        EXPECT_EQ(g_search_ranges[2][9], c.expected) << c.option;
    }
}

// Ticking only the search-range box is refused on Apply with a message asking for channel or bank
// tags. After OK on that message, Cancel closes the window with no tag or flag changed.
TEST_F(JustifyWindow, CaseModeAsksForChannelOrBankTags) {
    g_has_search_tags = true;
    g_search_ranges[2][0] = "air";
    put(grid, 1, "145.5000", "tower");
    ScriptedDialogs dialogs;
    dialogs.expect_modal("Convert", clicks({"Check1_3", "Command3", "Command2"}))
        .expect_message("Please select channel or banktag", platform::kAnswerOk);
    frm_justify::show_advanced(1);
    dialogs.verify();
    EXPECT_EQ(g_search_ranges[2][0], "air");
    EXPECT_EQ(grid->TextMatrix(1, 2), "tower");
    EXPECT_EQ(g_doc_modified, 0);
}

// Tree mode edits comma-separated records in column 0 of the tv_data tree, found by key. Model 396
// edits field 2 and model 245 edits field 4, and Check2_0 to Check2_2 pick the system, site and
// group nodes. Mixed case of " aBc " gives " aBc " again, so that case leaves the record
// unchanged. Only the case ticking Check2_3 expects temp.tmp gone.
TEST_F(JustifyWindow, TreeModeRewritesTheNameFieldOfTheTickedNodes) {
    auto* tree = new QTreeWidget(form.get());
    tree->setObjectName("tv_data");
    auto node = [tree](QTreeWidgetItem* parent, const QString& key, const QString& record) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, record);
        item->setData(0, treemod::kNodeKeyRole, key);
        return item;
    };
    struct Case {
        int model, case_mode;
        QStringList clicks;
        const char* sys;
        const char* site;
        const char* group;
        bool leftover_gone;
    };
    // Field 2 holds the name for one model, field 4 for the other.
    const char* const sys_in = "1,x, aBc ,y, aBc ";
    const char* const site_in = "1,x, sITE a ,y, sITE a ";
    const char* const group_in = "1,x,grp,y,grp";
    const Case cases[] = {
        {396,
         0,
         {"Check2_0", "Check2_1", "Option1_1"},
         "1,x,    aBc,y, aBc ",
         "1,x,   sITE a,y, sITE a ",
         group_in,
         false},
        {396, 1, {"Check2_2", "Option2_2"}, sys_in, site_in, "1,x,Grp,y,grp", false},
        {396, 1, {"Check2_0", "Option2_3"}, sys_in, site_in, group_in, false},
        {245, 0, {"Check2_0", "Check2_3"}, "1,x, aBc ,y,aBc", site_in, group_in, true},
        {245, 1, {"Check2_1", "Option2_1"}, sys_in, "1,x, sITE a ,y, SITE A ", group_in, false},
    };
    for (const Case& c : cases) {
        tree->clear();
        QTreeWidgetItem* sys = node(nullptr, "SYS-007", sys_in);
        node(sys, "SIT-0001", site_in);
        node(sys, "GRP-0001", group_in);
        // A fresh temp.tmp before each case lets the check see whether this case removed it.
        QFile leftover(g_temp_folder + "/temp.tmp");
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        g_growing_grids = -1;
        g_model_code = c.model;
        ScriptedDialogs dialogs;
        QStringList names = c.clicks;
        names << "Command1";
        dialogs.expect_modal(c.case_mode ? "Convert" : "Justify", clicks(names));
        frm_justify::show_advanced(c.case_mode);
        dialogs.verify();
        SCOPED_TRACE(c.clicks.join(' ').toStdString() + " model " + std::to_string(c.model));
        EXPECT_EQ(sys->text(0), c.sys);
        EXPECT_EQ(treemod::find_node(tree, "SIT-0001")->text(0), c.site);
        EXPECT_EQ(treemod::find_node(tree, "GRP-0001")->text(0), c.group);
        EXPECT_EQ(QFile::exists(g_temp_folder + "/temp.tmp"), !c.leftover_gone);
    }
}

// Each of the first five calls leaves "a,b, c " as it was: an unknown key, field 5 of a
// three-field record, justify mode 3, case mode 3 on a field without spaces, and a null tree. Then
// mode 0 trims field 2 to "c", and case mode 1 raises field 0, numbered like Option2.
TEST(TreeNodeFields, MissingNodesFieldsAndModesLeaveTheRecord) {
    QTreeWidget tree;
    auto* item = new QTreeWidgetItem(&tree);
    item->setText(0, "a,b, c ");
    item->setData(0, treemod::kNodeKeyRole, "SYS-001");
    treemod::justify_node_field(&tree, "SYS-002", 2, 0);
    treemod::justify_node_field(&tree, "SYS-001", 5, 0);
    treemod::justify_node_field(&tree, "SYS-001", 2, 3);
    treemod::case_node_field(&tree, "SYS-001", 0, 3);
    treemod::justify_node_field(nullptr, "SYS-001", 2, 0);
    EXPECT_EQ(item->text(0), "a,b, c ");
    treemod::justify_node_field(&tree, "SYS-001", 2, 0);
    treemod::case_node_field(&tree, "SYS-001", 0, 1);
    EXPECT_EQ(item->text(0), "A,b,c");
}

} // namespace

#include "justify_case_test.moc"

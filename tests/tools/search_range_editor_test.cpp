// The US search-range editor of models 96, 100 and 300: tabs by model, the
// service channel grids and their option digits, the settings tabs and the
// lock-out lists, as a user drives them; Ok and Cancel on the search
// settings.

#include "search_windows_fixture.h"

#include "platform/colors.h"
#include "support/scripted_dialogs.h"
#include "tools/frm_sreditor.h"
#include "tools/search_settings_snapshot.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using search_test::click_item;
using search_test::double_click_cell;
using search_test::options_of;
using testing_support::ScriptedDialogs;

namespace {

// Joins tab titles in index order, writing '(hidden)' for invisible tabs so each title stays at
// its index and layouts of different models compare position by position.
QString tab_layout(const QTabWidget* tabs) {
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << (tabs->isTabVisible(i) ? tabs->tabText(i) : QStringLiteral("(hidden)"));
    return out.join(u'|');
}

// Clicks a tab of the tab control in its tab bar.
void click_tab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    // Clicks the centre of the tab's rectangle, the route a user's click takes.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // Checks the click selected the intended tab.
    EXPECT_EQ(tabs->currentIndex(), index);
}

} // namespace

class SearchRangeEditor : public SearchWindowTest {
protected:
    // Sets the model first, then shows a new window for that model.
    std::unique_ptr<frm_sreditor> open(int model) {
        use_model(model);
        return shown<frm_sreditor>();
    }
    // Model 100's normaliser reports each frequency it takes: Ok stores the
    // limit search's Start and Stop through it.
    static void expect_limit_messages(ScriptedDialogs& dialogs) {
        dialogs.expect_message(QStringLiteral("reset below marker!"))
            .expect_message(QStringLiteral("reset below marker!"));
    }
};

TEST_F(SearchRangeEditor, TabsAndHiddenControlsFollowTheModel) {
    // Per model: the tab titles, whether the note and the first hint label show, the width of
    // marine column 2 (Attenuator, 0 on model 100), and whether FRS rows 28 and 34 have height.
    // Model 96 hides those rows and titles tab 7 'SR6: Limit'; row 27 shows on every model.
    struct Case {
        int model;
        const char* tabs;
        bool note;
        bool hints;
        int marine_att_width;
        bool frs_rows_28_34;
    } cases[] = {
        {300,
         "SR0: Marine|SR1: CB|SR2: FRS/GMRS| SR3: Police/Fire|SR4: Aircraft|SR5: HAM|"
         "SR6: Railroad|Custom|Stalker",
         true, true, 900, true},
        {96,
         "SR0: Marine|SR1: CB|SR2: FRS/GMRS| SR3: Police/Fire|SR4: Aircraft|SR5: HAM|"
         "(hidden)|SR6: Limit|(hidden)",
         false, true, 900, false},
        {100, "Marine|(hidden)|(hidden)|FD/PD|Air|HAM|(hidden)|(hidden)|Stalker-100", false, false,
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto w = open(c.model);
        EXPECT_EQ(w->windowTitle(), "Search Range Editor (for US models only):");
        EXPECT_EQ(tab_layout(w->SSTab1), QLatin1String(c.tabs));
        EXPECT_EQ(w->SSTab1->currentIndex(), 0);
        EXPECT_EQ(w->lbl_note->isVisible(), c.note);
        EXPECT_EQ(w->lbl_hint[0]->isVisible(), c.hints);
        EXPECT_EQ(w->marinegrid->ColWidth(2), c.marine_att_width);
        EXPECT_EQ(w->sr2grid->RowHeight(28) > 0, c.frs_rows_28_34);
        EXPECT_EQ(w->sr2grid->RowHeight(34) > 0, c.frs_rows_28_34);
        EXPECT_GT(w->sr2grid->RowHeight(27), 0);
        // The size is given in twips and converted by the platform helper, the same for every
        // model.
        EXPECT_EQ(w->width(), platform::twips_to_px(8730));
        EXPECT_EQ(w->height(), platform::twips_to_px(9810));
    }
}

TEST_F(SearchRangeEditor, SettingsControlsHiddenByModel) {
    // Which settings controls each model shows, on their tabs.
    struct Case {
        int model;
        int tab;
        const char* shown;  // objects a user sees on the tab
        const char* hidden; // objects the tab keeps out of sight
    } cases[] = {
        {300, 3, "cmb_mode(3) Attenuator(3) chk_group(34) chk_group_att(34)", ""},
        {300, 8, "chk_group(89) chk_group(94) locklist(5) locklist(6)", ""},
        {96, 3, "chk_group(33) chk_group_att(33)", "chk_group(34) chk_group_att(34)"},
        {96, 4, "cmb_mode(4) locklist(1)", "fra_groups(4)"},
        {96, 5, "chk_group(55)", "chk_group(56) chk_group_att(56)"},
        {96, 7, "Text1(0) lbl_data(0) locklist(4)", ""},
        {100, 3, "chk_group(32) Delay(3) locklist(0)",
         "chk_group(33) chk_group(34) chk_group_att(30) cmb_mode(3) lbl_mode(3) Attenuator(3)"},
        {100, 4, "chk_group(41)", "chk_group(42) chk_group(43) Attenuator(4)"},
        {100, 5, "chk_group(53)", "chk_group(54) chk_group(56) Attenuator(5)"},
        {100, 8, "chk_group(86) locklist(5)", "chk_group(87) chk_group(89) fra_groups(9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " tab " << c.tab);
        auto w = open(c.model);
        click_tab(w->SSTab1, c.tab);
        // Names are object names such as 'cmb_mode(3)', split at spaces; a missing child stops the
        // test before its visibility is read.
        for (const QString& name : QString::fromLatin1(c.shown).split(u' ', Qt::SkipEmptyParts)) {
            QWidget* child = w->findChild<QWidget*>(name);
            ASSERT_NE(child, nullptr) << name.toStdString();
            // Visibility depends on the current tab, which is why the tab is clicked first.
            EXPECT_TRUE(child->isVisible()) << name.toStdString();
        }
        for (const QString& name : QString::fromLatin1(c.hidden).split(u' ', Qt::SkipEmptyParts)) {
            QWidget* child = w->findChild<QWidget*>(name);
            ASSERT_NE(child, nullptr) << name.toStdString();
            EXPECT_FALSE(child->isVisible()) << name.toStdString();
        }
    }
}

TEST_F(SearchRangeEditor, GridsHoldTheServiceChannels) {
    auto w = open(300);
    // Labels need not follow the frequencies: marine rows 17 and 18 are both channel 20, and CB
    // channel 23 (27.2550) lies above channels 24 and 25.
    struct Cell {
        FlexGrid* grid;
        int row;
        const char* label;
        const char* mhz;
    } cells[] = {
        {w->marinegrid, 1, "1", "156.0500"},   {w->marinegrid, 17, "20", "157.0000"},
        {w->marinegrid, 18, "20", "161.6000"}, {w->marinegrid, 32, "63", "156.1750"},
        {w->marinegrid, 60, "88", "157.4250"}, {w->cbgrid, 1, "1", "26.9650"},
        {w->cbgrid, 4, "4", "27.0050"},        {w->cbgrid, 22, "22", "27.2250"},
        {w->cbgrid, 23, "23", "27.2550"},      {w->cbgrid, 24, "24", "27.2350"},
        {w->cbgrid, 25, "25", "27.2450"},      {w->cbgrid, 26, "26", "27.2650"},
        {w->cbgrid, 40, "40", "27.4050"},      {w->sr2grid, 1, "1", "462.5625"},
        {w->sr2grid, 15, "15", "462.5500"},    {w->sr2grid, 23, "23", "151.8200"},
        {w->sr2grid, 34, "34", "467.9250"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.grid->objectName().toStdString() << " row " << c.row);
        EXPECT_EQ(c.grid->TextMatrix(c.row, 0), QLatin1String(c.label));
        EXPECT_EQ(c.grid->TextMatrix(c.row, 1), QLatin1String(c.mhz));
    }
    // The stripe colour of option cells in even rows.
    const int stripe = platform::rgb(128, 255, 128);
    for (FlexGrid* g : {w->marinegrid, w->cbgrid, w->sr2grid}) {
        SCOPED_TRACE(g->objectName().toStdString());
        // Row counts include header row 0: 60 marine, 40 CB and 34 FRS/GMRS channels, the lengths
        // of the three flag strings.
        EXPECT_EQ(g->Rows(), g == w->marinegrid ? 61 : g == w->cbgrid ? 41 : 35);
        QStringList header;
        for (int c = 0; c <= 4; ++c)
            header << QStringLiteral("%1:%2").arg(g->TextMatrix(0, c)).arg(g->ColWidth(c));
        EXPECT_EQ(header.join(u' '), "Channel:900 Frequency:1100 Attenuator:900 Delay:900 "
                                     "Lock Out:900");
        // setRow and setCol choose the cell CellBackColor reads: row 2 column 3 is striped, row 2
        // column 1 and row 3 column 3 are not.
        g->setRow(2);
        g->setCol(3);
        EXPECT_EQ(g->CellBackColor(), stripe) << "even rows: option cells striped";
        g->setCol(1);
        EXPECT_NE(g->CellBackColor(), stripe);
        g->setRow(3);
        g->setCol(3);
        EXPECT_NE(g->CellBackColor(), stripe);
    }
}

TEST_F(SearchRangeEditor, DefaultsShowDelayOnAndOkWritesThemBack) {
    auto w = open(300);
    // Each default row shows Delay alone; options_of joins Attenuator, Delay and Lock Out with
    // '|'.
    for (FlexGrid* g : {w->marinegrid, w->cbgrid, w->sr2grid})
        for (int r = 1; r < g->Rows(); ++r)
            ASSERT_EQ(options_of(g, r), "|On|") << g->objectName().toStdString() << " " << r;
    search_test::click(w->Command1);
    // Delay alone is stored as digit '2' for every channel.
    EXPECT_EQ(g_marine_flags, QString(60, u'2'));
    EXPECT_EQ(g_cb_flags, QString(40, u'2'));
    EXPECT_EQ(g_frs_flags, QString(34, u'2'));
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(SearchRangeEditor, OptionDigitsShowAndStoreByModel) {
    // Flags hold one digit per channel. Taking Attenuator as 1, Delay 2 and Lock Out 4, 7 shows
    // all three on model 96, 6 Delay and Lock Out, 5 Attenuator and Lock Out. On model 300, 9
    // shows Attenuator only and Ok stores 1; 'x' shows nothing and stores 0. Model 100's marine
    // grid differs: 1 shows Lock Out, and 7 shows Delay and Lock Out and is stored as 3.
    struct Case {
        int model;
        char grid; // m marine, c CB, f FRS/GMRS
        QChar digit;
        const char* shown; // att|delay|lock
        QChar stored;
    } cases[] = {
        {100, 'm', u'7', "|On|On", u'3'},  {100, 'm', u'1', "||On", u'1'},
        {96, 'm', u'1', "On||", u'1'},     {300, 'm', u'1', "On||", u'1'},
        {300, 'm', u'9', "On||", u'1'},    {300, 'c', u'6', "|On|On", u'6'},
        {100, 'c', u'5', "On||On", u'5'},  {300, 'f', u'x', "||", u'0'},
        {96, 'f', u'7', "On|On|On", u'7'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.model << " " << c.grid << " " << QString(c.digit).toStdString());
        reset_search_state();
        // A reference, so the digit is set before the window opens and read back after Ok; index 4
        // is channel 5, grid row 5.
        QString& flags = c.grid == 'm' ? g_marine_flags : c.grid == 'c' ? g_cb_flags : g_frs_flags;
        flags[4] = c.digit;
        auto w = open(c.model);
        FlexGrid* g = c.grid == 'm' ? w->marinegrid : c.grid == 'c' ? w->cbgrid : w->sr2grid;
        EXPECT_EQ(options_of(g, 5), QLatin1String(c.shown));
        ScriptedDialogs dialogs;
        // Ok on model 100 brings two scripted messages, one per limit frequency.
        if (c.model == 100) expect_limit_messages(dialogs);
        search_test::click(w->Command1);
        EXPECT_EQ(flags[4], c.stored);
        // Ok keeps the string length whatever the digit.
        EXPECT_EQ(flags.size(), c.grid == 'm' ? 60 : c.grid == 'c' ? 40 : 34);
    }
}

TEST_F(SearchRangeEditor, Model96KeepsTheHiddenFrsRows) {
    // Model 96 gives FRS rows 28 to 34 no height; their digits, '0' among them, survive Ok
    // unchanged while the 27 shown rows store '2'.
    g_frs_flags = QString(27, u'2') + QStringLiteral("0134567");
    auto w = open(96);
    search_test::click(w->Command1);
    EXPECT_EQ(g_frs_flags, QString(27, u'2') + QStringLiteral("0134567"));
}

TEST_F(SearchRangeEditor, DoubleClickTogglesOnlyOptionCells) {
    auto w = open(300);
    click_tab(w->SSTab1, 1);
    FlexGrid* cb = w->cbgrid;
    // A double click turns 'Off' into On, but leaves other unknown text such as 'x' alone.
    cb->setTextMatrix(3, 2, QStringLiteral("Off"));
    cb->setTextMatrix(4, 2, QStringLiteral("x"));
    struct Step {
        int row, col;
        const char* after;
    } steps[] = {
        {2, 0, "2"},       // channel label: no change
        {2, 1, "26.9750"}, // frequency: no change
        {2, 3, " "},       // Delay On -> blank
        {2, 3, "On"},      // and back
        {2, 4, "On"},      // empty -> On
        {3, 2, "On"},      // "Off" -> On
        {4, 2, "x"},       // any other text stays
        {40, 4, "On"},     // a row scrolled into view
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.row << "," << s.col);
        double_click_cell(*cb, s.row, s.col);
        EXPECT_EQ(cb->TextMatrix(s.row, s.col), QLatin1String(s.after));
    }
    click_tab(w->SSTab1, 0);
    double_click_cell(*w->marinegrid, 1, 4);
    EXPECT_EQ(w->marinegrid->TextMatrix(1, 4), "On");
    search_test::click(w->Command1);
    // CB row 1 keeps '2'; row 2 gains Lock Out, 2 + 4 = 6; row 3's Attenuator turns On, 1 + 2 = 3;
    // row 4's 'x' counts for nothing, leaving '2'. CB row 40 and marine row 1 gain Lock Out,
    // giving '6'.
    EXPECT_EQ(g_cb_flags.left(4), "2632");
    EXPECT_EQ(g_cb_flags[39], u'6');
    EXPECT_EQ(g_marine_flags[0], u'6');
    EXPECT_EQ(g_doc_modified, 1) << "a changed setting is an edit of the data file";
}

TEST_F(SearchRangeEditor, CancelKeepsEverySetting) {
    // g_lockout_lists is indexed [entry][list] and g_lo_freq_flags holds each list's count, so
    // list 2 holds one entry. In these tests list i sits on tab i + 3.
    g_lockout_lists[0][2] = QStringLiteral("0450.0000");
    g_lo_freq_flags[2] = 1;
    const QStringList before = search_settings::snapshot();
    auto w = open(300);
    double_click_cell(*w->marinegrid, 1, 3);
    click_tab(w->SSTab1, 3);
    // Each kind of edit follows: a group box, a Delay box, an entry added with Enter, and the only
    // entry of list 2 deleted.
    search_test::click(w->chk_group[30]);
    search_test::click(w->chk_delay[3]);
    search_test::type_into(w->Text2[0], QStringLiteral("155.34"));
    QTest::keyClick(w->Text2[0], Qt::Key_Return);
    ASSERT_EQ(w->locklist[0]->count(), 1);
    click_tab(w->SSTab1, 5);
    click_item(w->locklist[2], 0);
    search_test::click(w->Command4[2]);
    ASSERT_EQ(w->locklist[2]->count(), 0);
    search_test::click(w->Command2);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_EQ(search_settings::snapshot(), before);
    // No tag was typed, so nothing marked the data edited.
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(SearchRangeEditor, DefaultSettingsStoreTheGroupsTheTabsHave) {
    auto w = open(300);
    // Tabs 3 to 7 each have a mode combo and option boxes; defaults are AM, Attenuator on, Delay
    // off.
    for (int tab = 3; tab <= 7; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(w->cmb_mode[tab]->currentText(), "AM");
        EXPECT_TRUE(w->chk_attenuator[tab]->isChecked());
        EXPECT_FALSE(w->chk_delay[tab]->isChecked());
    }
    // chk_group and chk_group_att map group numbers to boxes; every group starts checked, no group
    // attenuator does.
    for (const auto& [index, box] : w->chk_group)
        EXPECT_TRUE(box->isChecked()) << index;
    for (const auto& [index, box] : w->chk_group_att)
        EXPECT_FALSE(box->isChecked()) << index;
    search_test::click(w->Command1);
    // These defaults come back as fixed masks, each tab's first byte as 4, and with no group
    // attenuators the third bytes as 0.
    EXPECT_EQ(g_sr3_field2, 62);
    EXPECT_EQ(g_sr4_field2, 30);
    EXPECT_EQ(g_sr5_field2, 254);
    EXPECT_EQ(g_stalk1_mask, 255);
    EXPECT_EQ(g_stalk2_mask, 127);
    for (int value : {g_sr3_field1, g_sr4_field1, g_sr5_field1, g_sr6_field1, g_sr7_field1})
        EXPECT_EQ(value, 4);
    for (int value : {g_sr3_field3, g_sr4_field3, g_sr5_field3})
        EXPECT_EQ(value, 0);
}

TEST_F(SearchRangeEditor, OptionsBytesAndGroupsAsTheUserSetsThem) {
    // Every bit set, which the mode combo shows as DCS.
    g_sr3_field1 = 255;
    auto w = open(300);
    EXPECT_EQ(w->cmb_mode[3]->currentText(), "DCS");
    click_tab(w->SSTab1, 4);
    // Aircraft: mode FM from the list, Delay and ZeroMatic on, Attenuator off.
    QComboBox* mode = w->cmb_mode[4];
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_EQ(mode->currentText(), "FM");
    EXPECT_FALSE(mode->isEditable()) << "the mode is chosen, never typed";
    search_test::click(w->chk_delay[4]);
    search_test::click(w->chk_zeromatic[4]);
    search_test::click(w->chk_attenuator[4]);
    // Unchecking group 41 takes 4 from the tab's mask (30 - 4); checking group attenuator 43 sets
    // 16 in the third byte.
    search_test::click(w->chk_group[41]);
    search_test::click(w->chk_group_att[43]);
    click_tab(w->SSTab1, 8);
    // On tab 8, unchecking group 80 takes 1 from the first stalker mask; groups 89 and 94 together
    // take 2 + 64 from the second.
    search_test::click(w->chk_group[80]);
    search_test::click(w->chk_group[89]);
    search_test::click(w->chk_group[94]);
    search_test::click(w->Command1);
    EXPECT_EQ(g_sr3_field1, 111) << "mode DCS, bits 16 and 128 dropped";
    // FM, Delay and ZeroMatic on with Attenuator off store 1 + 8 + 64 = 73; the default's 4 is
    // gone.
    EXPECT_EQ(g_sr4_field1, 1 + 8 + 64);
    EXPECT_EQ(g_sr4_field2, 30 - 4);
    EXPECT_EQ(g_sr4_field3, 16);
    EXPECT_EQ(g_stalk1_mask, 254);
    EXPECT_EQ(g_stalk2_mask, 127 - 2 - 64);
}

TEST_F(SearchRangeEditor, Model100KeepsTheBitsOfItsHiddenBoxes) {
    // Values behind controls model 100 hides; Ok must leave them, and the hidden Custom tab's
    // byte, as they were.
    g_sr3_field3 = 62;
    g_sr5_field3 = 254;
    g_sr7_field1 = 2 + 8;
    auto w = open(100);
    click_tab(w->SSTab1, 3);
    // Only Delay is turned on, so the first byte gains 8 beside the kept 4.
    search_test::click(w->chk_delay[3]);
    ScriptedDialogs dialogs;
    expect_limit_messages(dialogs);
    search_test::click(w->Command1);
    EXPECT_EQ(g_sr3_field1, 4 + 8) << "the hidden Attenuator option keeps its bit";
    EXPECT_EQ(g_sr3_field2, 62);
    EXPECT_EQ(g_sr3_field3, 62);
    EXPECT_EQ(g_sr5_field2, 254);
    EXPECT_EQ(g_sr5_field3, 254);
    EXPECT_EQ(g_stalk1_mask, 255);
    EXPECT_EQ(g_stalk2_mask, 127);
    EXPECT_EQ(g_sr7_field1, 2 + 8) << "the hidden Custom tab is stored as it was";
}

TEST_F(SearchRangeEditor, LockOutEntriesAddedWithEnterOrAdd) {
    auto w = open(96);
    click_tab(w->SSTab1, 3);
    QLineEdit* entry = w->Text2[0];
    QListWidget* list = w->locklist[0];
    // Each step clears the box, types, then adds with Enter or Add. A refused entry stays in the
    // box and beeps once; an accepted one is normalised to four integer digits, inserted in sorted
    // order and clears the box. 'x0' reaches the box as '0', which the normaliser refuses.
    struct Step {
        const char* keys;
        bool with_enter; // else the Add button
        const char* items;
        const char* box_after;
        int beeps;
    } steps[] = {
        {"155.34", true, "0155.3400", "", 0},
        {"155.34", true, "0155.3400", "155.34", 1}, // a duplicate: refused
        {"", true, "0155.3400", "", 1},             // an empty box: refused
        {"x0", false, "0155.3400", "0", 1},         // zero: the normaliser refuses, once
        {"146", false, "0146.0000|0155.3400", "", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        entry->clear();
        // Counters are reset per step, so each step's beeps are counted alone.
        platform::reset_sound_counters();
        search_test::type_into(entry, QLatin1String(s.keys));
        if (s.with_enter)
            QTest::keyClick(entry, Qt::Key_Return);
        else
            search_test::click(w->Command3[0]);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        EXPECT_EQ(items.join(u'|'), QLatin1String(s.items));
        EXPECT_EQ(entry->text(), QLatin1String(s.box_after));
        EXPECT_EQ(platform::beep_count(), s.beeps);
        EXPECT_TRUE(w->isVisible()) << "Enter does not close the window";
    }
    // A double click puts an entry back into the box for correction.
    search_test::double_click_item(list, 0);
    EXPECT_EQ(entry->text(), "0146.0000");
    // Ok stores the count and the sorted entries of list 0 in column 0 of g_lockout_lists.
    search_test::click(w->Command1);
    EXPECT_EQ(g_lo_freq_flags[0], 2);
    EXPECT_EQ(g_lockout_lists[0][0], "0146.0000");
    EXPECT_EQ(g_lockout_lists[1][0], "0155.3400");
}

TEST_F(SearchRangeEditor, LockOutListsHoldFiftyAndListSevenEmpties) {
    // 51 entries, '0450.0000' down to '0400.0000', with a count of 51.
    for (int e = 0; e <= 50; ++e)
        g_lockout_lists[e][3] = QStringLiteral("0%1.0000").arg(400 + 50 - e);
    g_lo_freq_flags[3] = 51;
    g_lockout_lists[0][7] = QStringLiteral("0450.0000");
    g_lo_freq_flags[7] = 1;
    auto w = open(300);
    EXPECT_EQ(w->locklist[3]->count(), 50) << "entry 50 is not shown";
    EXPECT_EQ(w->locklist[3]->item(0)->text(), "0401.0000") << "sorted";
    // A 51st entry typed in is ignored without a sign.
    click_tab(w->SSTab1, 6);
    search_test::type_into(w->Text2[3], QStringLiteral("155.34"));
    QTest::keyClick(w->Text2[3], Qt::Key_Return);
    EXPECT_EQ(w->locklist[3]->count(), 50);
    // The typed text stays in the box.
    EXPECT_EQ(w->Text2[3]->text(), "155.34");
    EXPECT_EQ(platform::beep_count(), 0);
    search_test::click(w->Command1);
    // Ok stores the 50 shown entries in sorted order and blanks slot 50; list 7's entry is dropped
    // and its count becomes 0.
    EXPECT_EQ(g_lo_freq_flags[3], 50);
    EXPECT_EQ(g_lockout_lists[0][3], "0401.0000");
    EXPECT_EQ(g_lockout_lists[49][3], "0450.0000");
    EXPECT_EQ(g_lockout_lists[50][3], "");
    EXPECT_EQ(g_lo_freq_flags[7], 0);
    EXPECT_EQ(g_lockout_lists[0][7], "");
}

TEST_F(SearchRangeEditor, DeleteRemovesOnlyTheSelectedEntries) {
    const char* texts[] = {"0118.0000", "0121.5000", "0243.0000", "0406.0000"};
    for (int e = 0; e < 4; ++e)
        g_lockout_lists[e][5] = QLatin1String(texts[e]);
    g_lo_freq_flags[5] = 4;
    auto w = open(300);
    click_tab(w->SSTab1, 8);
    QListWidget* list = w->locklist[5];
    // Delete with nothing selected changes nothing.
    search_test::click(w->Command4[5]);
    EXPECT_EQ(list->count(), 4) << "nothing selected, nothing deleted";
    // Clicking two items leaves both selected, so one Delete removes 0121.5000 and 0406.0000.
    click_item(list, 1);
    click_item(list, 3);
    search_test::click(w->Command4[5]);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "0118.0000");
    EXPECT_EQ(list->item(1)->text(), "0243.0000");
    search_test::click(w->Command1);
    // The two survivors move up and slot 2 is blanked.
    EXPECT_EQ(g_lo_freq_flags[5], 2);
    EXPECT_EQ(g_lockout_lists[1][5], "0243.0000");
    EXPECT_EQ(g_lockout_lists[2][5], "");
}

TEST_F(SearchRangeEditor, LimitSearchBoxesNormaliseOnOk) {
    auto w = open(300);
    // Tab 7 holds the limit search: Start, Stop and tag boxes, limited to 9 and 16 characters.
    click_tab(w->SSTab1, 7);
    EXPECT_EQ(w->Text1[0]->text(), "144.000");
    EXPECT_EQ(w->Text1[1]->text(), "146.000");
    EXPECT_EQ(w->Text1[2]->text(), "Search Limit");
    EXPECT_EQ(w->Text1[0]->maxLength(), 9);
    EXPECT_EQ(w->Text1[2]->maxLength(), 16);
    w->Text1[0]->clear();
    search_test::type_into(w->Text1[0], QStringLiteral("15a0.5"));
    EXPECT_EQ(w->Text1[0]->text(), "150.5") << "the decimal filter swallows letters";
    w->Text1[1]->clear();
    // '0' is a Stop the normaliser rejects on Ok.
    search_test::type_into(w->Text1[1], QStringLiteral("0"));
    w->Text1[2]->clear();
    search_test::type_into(w->Text1[2], QStringLiteral("Rail, \"yard\""));
    EXPECT_EQ(w->Text1[2]->text(), "Rail yard") << "the tag filter swallows , and \"";
    EXPECT_EQ(g_doc_modified, 1) << "the tag filter marks the data edited";
    search_test::click(w->Command1);
    // Start is stored with three integer digits and four decimals.
    EXPECT_EQ(g_search_limit_low, "150.5000");
    EXPECT_EQ(g_search_limit_high, "") << "a rejected Stop is stored empty";
    EXPECT_EQ(g_search_limit_tag, "Rail yard");
}

TEST_F(SearchRangeEditor, OkMarksTheDataModifiedOnlyWhenASettingChanged) {
    {
        auto w = open(300);
        search_test::click(w->Command1); // the defaults' masks come back as the tabs store them
    }
    // Cleared after the first window, so the second Ok, opened on what the first stored, is
    // measured alone.
    g_doc_modified = 0;
    auto w = open(300);
    search_test::click(w->Command1);
    EXPECT_EQ(g_doc_modified, 0);
}

// The search windows as the started program opens them: Setup > "Search
// Range(s)" and the browser's "Search" node, by model; what Ok changed goes
// through the data file's save and open.

#include "mainwindow/other_member_fixture.h"
#include "search_windows_fixture.h"

#include "mainwindow/tool_windows.h"
#include "support/scripted_dialogs.h"
#include "tools/frm_sevent.h"
#include "tools/frm_sreditor.h"
#include "tools/search_settings_snapshot.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using search_test::double_click_cell;
using testing_support::ScriptedDialogs;

class SearchWindowEntry : public OtherMemberTest {
protected:
    void SetUp() override {
        OtherMemberTest::SetUp();
        // Stops here if the temporary folder could not be made, since the preset file and the
        // saved data file both go inside it.
        ASSERT_TRUE(dir.isValid());
        // The registry is emptied and then filled again, so each test opens windows through what
        // register_tool_windows sets up and not through what an earlier test left behind.
        g_tool_windows = ToolWindows{};
        tools::register_tool_windows();
        // Points the search-events window's preset file into the temporary folder, so whatever
        // that window writes goes away with the fixture.
        frm_sevent::set_preset_file_for_tests(dir.filePath(QStringLiteral("SRC.TXT")));
    }
    void TearDown() override {
        // Cleared so no later test uses a path into a folder that no longer exists.
        frm_sevent::set_preset_file_for_tests(QString());
        OtherMemberTest::TearDown();
        g_tool_windows = ToolWindows{};
        // Puts back the search settings that Ok or File > Open changed during the test.
        scanners::set_search_defaults();
    }
    // The Setup entry, shown and enabled, as a user picks it.
    void pick_search_ranges() {
        QAction* entry = form->menu_entry(QStringLiteral("Setup > Search Range(s)"));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isVisible());
        // Being enabled is a hard stop, because a user cannot pick a disabled entry, while
        // visibility is only reported.
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    }
    // Casts the modal's widget to the window class the test expects. A wrong class fails and
    // yields null, so the script callback returns 0 instead of driving the wrong window.
    template <class W> static W* shown_window(QWidget* w) {
        auto* window = qobject_cast<W*>(w);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        window->show();
        // Waits for exposure so that later clicks land on laid-out geometry.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    // Clicks the middle of the tab in the tab bar rather than setting the index, so the change
    // goes through the same path a user's click takes.
    static void click_tab(QTabWidget* tabs, int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Holds SRC.TXT and ranges.hmf; the folder is removed when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(SearchWindowEntry, SetupEntryEditsTheSettingsThatSaveAndOpenKeep) {
    start("Velk300");
    show_window();
    ScriptedDialogs dialogs;
    // The callback runs when the modal with this caption appears, and its return value becomes the
    // dialog's result.
    dialogs.expect_modal(QStringLiteral("Search Range Editor"), [&](QWidget* w) {
        auto* editor = shown_window<frm_sreditor>(w);
        if (!editor) return 0;
        double_click_cell(*editor->marinegrid, 3, 4); // lock out marine row 3
        click_tab(editor->SSTab1, 1);
        double_click_cell(*editor->cbgrid, 9, 2);
        click_tab(editor->SSTab1, 3);
        search_test::click(editor->chk_scan_down[3]);
        search_test::click(editor->chk_group_att[32]);
        search_test::type_into(editor->Text2[0], QStringLiteral("460.025"));
        QTest::keyClick(editor->Text2[0], Qt::Key_Return);
        search_test::type_into(editor->Text2[0], QStringLiteral("155.3425"));
        QTest::keyClick(editor->Text2[0], Qt::Key_Return);
        click_tab(editor->SSTab1, 7);
        editor->Text1[2]->clear();
        search_test::type_into(editor->Text1[2], QStringLiteral("Tower"));
        click_tab(editor->SSTab1, 8);
        search_test::click(editor->chk_group[92]);
        search_test::type_into(editor->Text2[6], QStringLiteral("154.13"));
        QTest::keyClick(editor->Text2[6], Qt::Key_Return);
        // Command1 is the Ok that stores the edits; the result it sets is what the scripted modal
        // returns.
        search_test::click(editor->Command1);
        return editor->result();
    });
    pick_search_ranges();
    dialogs.verify();
    // Grid row 3 maps to character index 2 of the flag string, and row 9 of the CB grid maps to
    // index 8, so rows count from 1 against 0-based positions.
    EXPECT_EQ(g_marine_flags.mid(2, 1), "6");
    EXPECT_EQ(g_cb_flags.mid(8, 1), "3");
    EXPECT_EQ(g_sr3_field1, 4 + 32);
    EXPECT_EQ(g_sr3_field3, 8);
    EXPECT_EQ(g_lo_freq_flags[0], 2);
    // The typed 460.025 is stored padded to four digits on each side of the point, as 0460.0250.
    EXPECT_EQ(g_lockout_lists[1][0], "0460.0250");
    EXPECT_EQ(g_lo_freq_flags[6], 1);
    EXPECT_EQ(g_stalk2_mask, 127 - 16);
    EXPECT_EQ(g_search_limit_tag, "Tower");
    EXPECT_EQ(g_doc_modified, 1) << "the close asks to save what Ok changed";

    // Taken before Save As, so the equality after Open shows that the file round trip brings back
    // every edited setting.
    const QStringList edited = search_settings::snapshot();
    const QString file = dir.filePath(QStringLiteral("ranges.hmf"));
    dialogs.expect_save_file(file);
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save As"))));
    // Defaults and a cleared modified flag between save and open, so matching settings can only
    // come from the file.
    scanners::set_search_defaults();
    g_doc_modified = 0;
    dialogs.expect_open_file(file);
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Open"))));
    // Checks that both the save dialog and the open dialog were asked for.
    dialogs.verify();
    EXPECT_EQ(search_settings::snapshot(), edited);
}

TEST_F(SearchWindowEntry, SearchNodeOpensTheEditorOfModel100) {
    {
        // Kept in its own block, so this script covers only the message the start-up shows for
        // this member.
        ScriptedDialogs opening;
        opening.expect_message(QStringLiteral("select the correct scanner model"));
        start("Velk404");
    }
    show_window();
    ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Search Range Editor"), [&](QWidget* w) {
        auto* editor = shown_window<frm_sreditor>(w);
        if (!editor) return 0;
        EXPECT_EQ(editor->SSTab1->tabText(0), "Marine");
        double_click_cell(*editor->marinegrid, 1, 4);
        // Command2 closes the editor without storing the double-click made in row 1.
        search_test::click(editor->Command2);
        return editor->result();
    });
    click_node(QStringLiteral("SEDIT-00"));
    dialogs.verify();
    // Sixty '2' characters are the default flags, so the lockout never reached the stored string.
    EXPECT_EQ(g_marine_flags, QString(60, u'2')) << "Cancel stored nothing";
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(SearchWindowEntry, Model96VariantIsToldTheEditorIsNotSupported) {
    start("Velk96");
    show_window();
    QCheckBox* variant = form->chk_prio[33];
    ASSERT_NE(variant, nullptr);
    // Checking this box makes the Setup entry give a message instead of an editor.
    variant->setChecked(true);
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("This option is not yet supported in Velk96"));
    pick_search_ranges();
    dialogs.verify();
    // Exactly one scripted item was asked for: the message, with no modal after it.
    EXPECT_EQ(dialogs.asked().size(), 1u) << "no window after the message";
}

TEST_F(SearchWindowEntry, Model137OpensTheSearchEvents) {
    start("Velk137");
    show_window();
    ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Search Events:"), [&](QWidget* w) {
        auto* events = shown_window<frm_sevent>(w);
        if (!events) return 0;
        // Index 3 of each text array is stored at index 3 of the matching g_search_ranges row.
        search_test::type_into(events->Text1[3], QStringLiteral("406"));
        search_test::type_into(events->Text2[3], QStringLiteral("420"));
        search_test::type_into(events->Text3[3], QStringLiteral("UHF"));
        search_test::click(events->Command1);
        return events->result();
    });
    pick_search_ranges();
    dialogs.verify();
    EXPECT_EQ(g_search_ranges[0][3], "406.0000");
    EXPECT_EQ(g_search_ranges[1][3], "420.0000");
    EXPECT_EQ(g_search_ranges[2][3], "UHF");
    EXPECT_EQ(g_doc_modified, 1);
}

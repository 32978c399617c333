// The bank editor and the bank-names window as a user drives them: opened
// from the main window's menus, shown, with clicks and keys on their widgets.

#include "tools_fixture.h"

#include "core/bas_registry.h"
#include "platform/clipboard.h"
#include "tools/frm_bankedit.h"
#include "tools/frm_banknames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using testing_support::ScriptedDialogs;

namespace {

// Picks list entry `index` of a combo as a user does: opens it with the
// keyboard and moves to the entry.
void choose(QComboBox* combo, int index) {
    combo->setFocus();
    // The signed distance picks both the key and the number of presses: from entry 1 to entry 4 is
    // three Down presses, and from 4 to 1 is three Up presses.
    const int steps = index - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

// Bank 39 is filled so that Insert, which asks about the last bank, finds it not empty. Bank 3
// gets both data and a name so that a move can be seen to carry each.
TEST_F(ToolsTest, BankEditorCopiesMovesAndInsertsFromItsControls) {
    fill_bank(3, QStringLiteral("THREE"));
    fill_bank(39, QStringLiteral("LAST"));
    g_bank_names[3] = QStringLiteral("Three");
    ASSERT_TRUE(form->menu_entry(QStringLiteral("Edit > Copy/Move/Swap Banks"))->isEnabled());

    ScriptedDialogs dialogs;
    // The script finds the modal window by its title and runs this lambda while the window is
    // open; the lambda's return value stands as the modal result.
    dialogs.expect_modal(QStringLiteral("Edit Memory Banks"), [&](QWidget* w) {
        auto* window = qobject_cast<frm_bankedit*>(w);
        EXPECT_NE(window, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_FALSE(window->data_frame->isVisible()) << "no trunked banks on this model";
        EXPECT_FALSE(window->Command1->isEnabled());
        // Entries read "number: name " with a trailing blank, and a bank without data gains "  -
        // EMPTY"; bank 5 has no name and is shown as "Bank 5".
        EXPECT_EQ(window->Combo1[0]->itemText(3), "3: Three ");
        EXPECT_EQ(window->Combo1[0]->itemText(5), "5: Bank 5  -  EMPTY");

        // Move bank 3 to bank 7 with its name.
        choose(window->Combo1[0], 3);
        choose(window->Combo1[1], 7);
        EXPECT_TRUE(window->Command1->isEnabled());
        // option3d1[1] picks Move, and check3d1 brings the bank's name along, as g_bank_names[7]
        // shows afterwards.
        click(window->option3d1[1]);
        click(window->check3d1);
        click(window->Command1);
        EXPECT_EQ(bank(7)->TextMatrix(1, 2), "THREE");
        EXPECT_EQ(g_bank_names[7], "Three");
        EXPECT_EQ(bank(3)->TextMatrix(1, 2), "");
        EXPECT_FALSE(window->Command1->isEnabled()) << "Apply waits for the next choice";
        // The source keeps its name after the move while its data is gone, so its entry reads as
        // an empty bank still called Three.
        EXPECT_EQ(window->Combo1[0]->itemText(3), "3: Three  -  EMPTY");
        EXPECT_EQ(window->Combo1[0]->currentIndex(), 3) << "positions restored";

        // Insert hides the target, asks about the last bank; No changes nothing.
        click(window->option3d1[3]);
        EXPECT_FALSE(window->Combo1[1]->isVisible());
        EXPECT_FALSE(window->check3d1->isVisible());
        // The first Insert is answered No by the script and leaves bank 3's name in place.
        click(window->Command1);
        EXPECT_EQ(g_bank_names[3], "Three");
        // Yes inserts an empty bank at 3.
        click(window->Command1);
        EXPECT_EQ(g_bank_names[3], "Empty Bank");
        // Banks from 3 upward move up by one, so the Three that was moved to 7 is now at 8.
        EXPECT_EQ(g_bank_names[8], "Three");
        EXPECT_EQ(bank(8)->TextMatrix(2, 2), "THREE");

        // Same banks for Copy: refused.
        click(window->option3d1[0]);
        // Copy with both lists on bank 3 is refused with the third scripted message, and Command2
        // then closes the window.
        choose(window->Combo1[1], 3);
        click(window->Command1);
        click(window->Command2);
        EXPECT_FALSE(window->isVisible());
        return 0;
    });
    // The messages are expected in this order: the two Insert questions, then the same-bank
    // refusal.
    dialogs.expect_message(QStringLiteral("Last bank not empty"), platform::kAnswerNo)
        .expect_message(QStringLiteral("Last bank not empty"), platform::kAnswerYes)
        .expect_message(QStringLiteral("From and To bank are the same."));
    // Cleared first, so the check after the window closes shows that the opener set it.
    g_doc_modified = 0;
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("Edit > Copy/Move/Swap Banks"))));
    dialogs.verify();
    EXPECT_EQ(g_doc_modified, 1) << "the opener leaves the modified mark set";
    // The window stores its choices under the bankedit section: opt4 holds the ticked tag box, the
    // key the next test pre-sets, and opt1 is also stored as 1.
    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("opt4"), QStringLiteral("x"),
                                       QStringLiteral("bankedit")),
              "1");
    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("opt1"), QStringLiteral("x"),
                                       QStringLiteral("bankedit")),
              "1");
}

// With both lists still on their opening bank, OK meets the same-bank refusal and still closes the
// window.
TEST_F(ToolsTest, BankEditorOkRightAfterOpeningRefusesTheSameBankAndCloses) {
    ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Edit Memory Banks"), [&](QWidget* w) {
        auto* window = qobject_cast<frm_bankedit*>(w);
        window->show();
        // The stored "Include Bank Tag" comes back ticked.
        EXPECT_TRUE(window->check3d1->isChecked());
        click(window->Command3);
        EXPECT_FALSE(window->isVisible());
        return 0;
    });
    dialogs.expect_message(QStringLiteral("From and To bank are the same."));
    // Saved before the window opens, the stored tick is what the window reads back when it starts.
    basRegistry::save_setting(QStringLiteral("opt4"), QStringLiteral("1"),
                              QStringLiteral("bankedit"));
    g_bankedit_mode = QStringLiteral("Memory Manager1");
    frm_bankedit::show_window();
}

TEST_F(ToolsTest, BankNamesWindowCommandsAndOk) {
    // A tag length of 12 sets both the hint text and the most a name box takes; it is set back to
    // 16 at the end.
    g_tag_len = 12;
    g_bank_names[0] = QStringLiteral("Air");
    g_bank_names[1] = QStringLiteral("   Marine");
    g_bank_names[20] = QStringLiteral("Twenty");
    frm_banknames window(form.get());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Setup Banks: (software only!)");
    EXPECT_EQ(window.Label3->text(), "Maximum 12 characters.");
    EXPECT_EQ(window.Label1[39]->text(), "Bank 39 :");
    EXPECT_FALSE(window.chk_ena[0]->isVisible()) << "no enable flags on this model";
    // Label2[0] matches the three characters of Air in Text1[0].
    EXPECT_EQ(window.Label2[0]->text(), "3");

    click(window.Command3[0]); // Center
    // Center pads Air inside 12 characters: (12 - 3) / 2 gives 4 whole blanks in front. Justify
    // Right then puts all 9 spare blanks before it.
    EXPECT_EQ(window.Text1[0]->text(), "    Air");
    click(window.Command3[9]); // Justify Right
    EXPECT_EQ(window.Text1[0]->text(), QString(9, u' ') + "Air");
    // Justify Left strips leading blanks from every box, so the stored "   Marine" in Text1[1]
    // comes out as Marine.
    click(window.Command3[4]); // Justify Left
    EXPECT_EQ(window.Text1[0]->text(), "Air");
    EXPECT_EQ(window.Text1[1]->text(), "Marine");
    click(window.Command3[7]); // MiXeD Case
    EXPECT_EQ(window.Text1[0]->text(), "AiR");
    // Default fills every box with "Bank: n", which is why bank 0 is saved as "Bank: 0" at Ok.
    click(window.Command3[3]); // Default
    EXPECT_EQ(window.Text1[39]->text(), "Bank: 39");
    click(window.Command3[8]); // Copy All: ten lines
    EXPECT_EQ(platform::clipboard_text().count(QStringLiteral("\r\n")), 10);

    // Page 2 holds bank 20, which this 40-bank model names like any other.
    EXPECT_TRUE(window.Command8[1]->isVisible());
    // Page 2 starts at box 20 and hides the first page's boxes.
    click(window.Command8[1]);
    EXPECT_TRUE(window.Text1[20]->isVisible());
    EXPECT_FALSE(window.Text1[0]->isVisible());

    // The name box takes 12 characters at most and refuses a comma.
    window.Text1[21]->clear();
    // The comma is refused and typing stops at 12 characters: "NorthSea and" is 12 long, so "
    // more" is dropped.
    QTest::keyClicks(window.Text1[21], QStringLiteral("North,Sea and more"));
    EXPECT_EQ(window.Text1[21]->text(), "NorthSea and");
    window.Text1[22]->clear();

    // The ticked Check1 is saved as global_names True and sets g_global_bank_names.
    click(window.Check1);
    click(window.Command1[0]); // Ok
    EXPECT_EQ(g_bank_names[21], "NorthSea and");
    EXPECT_EQ(g_bank_names[22], " ") << "an emptied box gives one blank";
    EXPECT_EQ(g_bank_names[0], "Bank: 0");
    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("bank_name21"), QStringLiteral("x"),
                                       QStringLiteral("bnames")),
              "NorthSea and");
    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("global_names"), QStringLiteral("x"),
                                       QStringLiteral("bnames")),
              "True");
    EXPECT_TRUE(g_global_bank_names);
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_FALSE(window.isVisible());
    // This is reached only if no assertion above stops the test early.
    g_tag_len = 16;
}

// Cancel after Clear All must leave the stored names alone; opened through the pop-up, the window
// reports the cancel through g_banknames_cancelled.
TEST_F(ToolsTest, BankNamesCancelAfterClearAllKeepsTheNames) {
    g_bank_names[4] = QStringLiteral("Kept");
    ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Setup Banks:"), [&](QWidget* w) {
        auto* window = qobject_cast<frm_banknames*>(w);
        window->show();
        click(window->Command3[2]); // Clear All
        EXPECT_EQ(window->Text1[4]->text(), "");
        click(window->Command3[5]); // Cancel
        EXPECT_EQ(g_banknames_cancelled, 1) << "the opener does not apply the names";
        EXPECT_FALSE(window->isVisible());
        return 0;
    });
    // Through the bank tab's pop-up entry, which applies the names unless cancelled.
    form->bank_popup_command(QStringLiteral("Bank Names"), false);
    dialogs.verify();
    EXPECT_EQ(g_bank_names[4], "Kept");
    // Reading back the default "none" shows that Cancel wrote no global_names setting.
    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("global_names"), QStringLiteral("nonex"),
                                       QStringLiteral("bnames")),
              "none");
}

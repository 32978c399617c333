// When the grid engine changes bank names (Remove Empty Banks of the line
// commands, the justify window's bank-name box), the main window shows the
// new names at once: in its bank tabs, its View menu and its browser tree.

#include "main_window_fixture.h"

#include "grid/line_commands.h"
#include "platform/sound.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>

namespace {

using testing_support::ScriptedDialogs;

class BankNameRefresh : public MainWindowTest {
protected:
    QString tab(int bank) const { return form->TabStrip1->tabText(bank); }
    QString node(int bank) const {
        QTreeWidgetItem* item = platform::find_node(
            form->TreeView2, QStringLiteral("BNK-%1").arg(bank + 1, 3, 10, QLatin1Char('0')));
        return item ? item->text(0) : QString();
    }
    QString view_entry(int bank) const {
        QAction* entry = form->mnu_vw2a[bank];
        return entry ? entry->text() : QString();
    }
};

TEST_F(BankNameRefresh, RemoveEmptyBanksShowsTheMovedNames) {
    form->convgrid[2]->setTextMatrix(1, 1, QStringLiteral("145.50000"));
    g_bank_names[2] = QStringLiteral("Airband");
    form->apply_bnames();
    ASSERT_EQ(tab(2), QStringLiteral("2: Airband"));

    gridedit::remove_empty_banks();

    EXPECT_EQ(form->convgrid[0]->TextMatrix(1, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(tab(0), QStringLiteral("0: Airband"));
    EXPECT_EQ(tab(2), QStringLiteral("2: Bank 2"));
    EXPECT_EQ(view_entry(0), QStringLiteral("0: Airband"));
    EXPECT_TRUE(node(0).contains(QStringLiteral("Airband"))) << node(0).toStdString();
    EXPECT_TRUE(node(0).contains(QStringLiteral("#: 1"))) << node(0).toStdString();
    EXPECT_TRUE(node(2).endsWith(QStringLiteral("Bank 2  /Empty"))) << node(2).toStdString();
}

// The case window opened from the Options menu, bank names ticked, UPPER, Ok.
TEST_F(BankNameRefresh, CaseWindowShowsTheConvertedNames) {
    g_bank_names[1] = QStringLiteral("Marine");
    form->apply_bnames();
    ASSERT_EQ(tab(1), QStringLiteral("1: Marine"));

    ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Convert"), [](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return 0;
        dialog->show();
        for (const char* name : {"Check1_1", "Option2_1", "Command1"}) {
            auto* button = w->findChild<QAbstractButton*>(QLatin1String(name));
            if (!button || !button->isVisible()) continue;
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        }
        const int result = dialog->isVisible() ? -1 : dialog->result();
        dialog->hide();
        return result;
    });
    QAction* advanced = form->menu_entry(QStringLiteral("Options > Alpha Tags > Advanced >"));
    ASSERT_NE(advanced, nullptr);
    ASSERT_TRUE(form->click_menu(advanced));
    dialogs.verify();

    EXPECT_EQ(g_bank_names[1], QStringLiteral("MARINE"));
    EXPECT_EQ(tab(1), QStringLiteral("1: MARINE"));
    EXPECT_EQ(view_entry(1), QStringLiteral("1: MARINE"));
    EXPECT_TRUE(node(1).contains(QStringLiteral("MARINE"))) << node(1).toStdString();
    EXPECT_EQ(g_doc_modified, 1);
}

} // namespace

// A bank name's own "&" shows in the tab and the View menu; the tree node,
// which marks no access keys, shows it as it is.
TEST_F(BankNameRefresh, AnAmpersandInABankNameShows) {
    g_bank_names[3] = QStringLiteral("Police & Fire");
    form->apply_bnames();
    EXPECT_EQ(tab(3), QStringLiteral("3: Police && Fire"));
    EXPECT_EQ(view_entry(3), QStringLiteral("3: Police && Fire"));
    EXPECT_EQ(form->mnu_vw2a[3]->iconText(), QStringLiteral("3: Police & Fire"));
    EXPECT_TRUE(node(3).endsWith(QStringLiteral("Police & Fire  /Empty"))) << node(3).toStdString();
}

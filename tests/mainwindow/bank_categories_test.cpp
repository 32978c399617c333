// Model 1031's bank categories: the category combos, their table from the
// settings, keeping the choices across a bank move, and the banks filed under
// the categories' tree nodes (the test adds those nodes).

#include "fresh_home_fixture.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/tree_view.h"
#include "support/model_state_guard.h"

#include <QComboBox>
#include <QTreeWidget>

#include <memory>

namespace {

class BankCategories : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        // Model 1031 is set first. The table of ids 1 to 99 is emptied, so only the two categories
        // stored below exist after load_categories.
        g_model_code = 1031;
        for (int c = 1; c <= 99; ++c)
            g_category_table[c] = {};
        // The names go into the r31_cats section as cat_name<id> before load_categories reads
        // them. Fire gets id 2 and Police id 5.
        basRegistry::save_setting(QStringLiteral("cat_name2"), QStringLiteral("Fire"),
                                  QStringLiteral("r31_cats"));
        basRegistry::save_setting(QStringLiteral("cat_name5"), QStringLiteral("Police"),
                                  QStringLiteral("r31_cats"));
        form.reset(create_main_form());
        form->load_categories();
        form->create_category_combos();
        // The category nodes are keyed CATS-<id>, padded to three digits (id 2 gives CATS-002).
        // Banks are filed under these nodes, so they must exist first.
        for (int c : {2, 5})
            platform::add_node(form->TreeView2, QString(),
                               QStringLiteral("CATS-%1").arg(c, 3, 10, QLatin1Char('0')),
                               g_category_table[c].name, 1, 1);
        for (int i = 0; i <= 10; ++i)
            g_bank_names[i] = QStringLiteral("Group %1").arg(i);
    }
    void TearDown() override {
        // The form is destroyed before the global category tables are cleared.
        form.reset();
        for (int c = 1; c <= 99; ++c)
            g_category_table[c] = {};
        g_bank_category.fill(QString());
        g_bank_category_id.fill(0);
        FreshHomeTest::TearDown();
    }
    QTreeWidgetItem* node(const char* key) const {
        return platform::find_node(form->TreeView2, QString::fromLatin1(key));
    }

    testing_support::ModelStateGuard guard;
    std::unique_ptr<frm_editor> form;
};

TEST_F(BankCategories, CombosOfferNoCategoryAndTheNamedCategories) {
    EXPECT_EQ(g_category_table[2].name, QStringLiteral("Fire"));
    EXPECT_EQ(g_category_icon_index[2], QStringLiteral("0"));
    // Combos exist at 0, 57 and 100 and carry the names combocat(i).
    for (int i : {0, 57, 100}) {
        QComboBox* combo = form->combocat[i];
        ASSERT_NE(combo, nullptr) << i;
        EXPECT_EQ(combo->objectName(), QStringLiteral("combocat(%1)").arg(i));
    }
    QComboBox* combo = form->combocat[3];
    // Only named categories are offered after the no-category entry, and each entry's data holds
    // the category id. Here that gives three entries: id 0, then Fire with id 2, then Police with
    // id 5.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral(" << No Category >> "));
    EXPECT_EQ(combo->itemData(0).toInt(), 0);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Police"));
    EXPECT_EQ(combo->itemData(2).toInt(), 5);
    EXPECT_EQ(combo->currentIndex(), 0);

    // A refill keeps each choice that still exists, else the first entry.
    form->combocat[3]->setCurrentIndex(1);
    form->combocat[4]->setCurrentIndex(2);
    // Emptying category 5 removes Police from the refill. Combo 3 keeps Fire, while combo 4, which
    // had Police, falls back to index 0.
    g_category_table[5] = {};
    form->vul_catcombo();
    EXPECT_EQ(form->combocat[3]->currentText(), QStringLiteral("Fire"));
    EXPECT_EQ(form->combocat[4]->currentIndex(), 0);
}

TEST_F(BankCategories, AChoiceFilesTheBankUnderItsCategoryOnly) {
    form->combocat[3]->setCurrentIndex(1); // Fire
    // The key is CUT-<category>-<bank+1>, so bank 3 under Fire is CUT-002-004. Its text is "03:
    // Group 3", its image is 26, and it sits under the expanded CATS-002 node.
    QTreeWidgetItem* filed = node("CUT-002-004");
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->text(0), QStringLiteral("03: Group 3"));
    EXPECT_EQ(platform::node_image(filed), 26);
    EXPECT_EQ(platform::node_key(filed->parent()), QStringLiteral("CATS-002"));
    EXPECT_TRUE(node("CATS-002")->isExpanded());

    form->combocat[3]->setCurrentIndex(2); // Police
    // Choosing another category moves the node rather than copying it. Index 0 files the bank
    // nowhere.
    EXPECT_EQ(node("CUT-002-004"), nullptr);
    EXPECT_NE(node("CUT-005-004"), nullptr);

    form->combocat[3]->setCurrentIndex(0);
    EXPECT_EQ(node("CUT-005-004"), nullptr);
    EXPECT_EQ(node("CUT-002-004"), nullptr);
}

TEST_F(BankCategories, SaveAndApplyKeepTheChoicesAcrossABankMove) {
    form->combocat[1]->setCurrentIndex(1);
    form->combocat[6]->setCurrentIndex(2);
    // save_cats copies each combo's choice into g_bank_category_id and g_bank_category. Bank 0 was
    // never chosen, so its id stays 0.
    form->save_cats();
    EXPECT_EQ(g_bank_category_id[1], 2);
    EXPECT_EQ(g_bank_category[6], QStringLiteral("Police"));
    EXPECT_EQ(g_bank_category_id[0], 0);

    // Banks 1 and 6 swap places, their categories with them.
    std::swap(g_bank_category_id[1], g_bank_category_id[6]);
    std::swap(g_bank_category[1], g_bank_category[6]);
    // apply_cats sets each combo from the swapped tables and files the banks again. Bank 1 now
    // goes under Police and bank 6 under Fire, and the old Fire node of bank 1 is gone.
    form->apply_cats();
    EXPECT_EQ(form->combocat[1]->currentText(), QStringLiteral("Police"));
    EXPECT_EQ(form->combocat[6]->currentText(), QStringLiteral("Fire"));
    EXPECT_NE(node("CUT-005-002"), nullptr);
    EXPECT_NE(node("CUT-002-007"), nullptr);
    EXPECT_EQ(node("CUT-002-002"), nullptr);

    // A category emptied since gives the bank no category.
    g_category_table[5] = {};
    form->vul_catcombo();
    form->apply_cats();
    // Once the combos are refilled without category 5, applying the stored id 5 gives bank 1 no
    // category, and its node is removed.
    EXPECT_EQ(form->combocat[1]->currentIndex(), 0);
    EXPECT_EQ(node("CUT-005-002"), nullptr);
}

} // namespace

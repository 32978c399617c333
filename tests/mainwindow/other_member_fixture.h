#pragma once
// The real start-up run as another member of the family: the product name
// the start-up reads is set through the test seam before Form_Load (the
// program itself stays Velk DV1). The window is shown at 1280 x 800 with its
// timers stopped and the splash gone; the model state comes back afterwards.

#include "fresh_home_fixture.h"

#include "core/model_state.h"
#include "core/reference_tables.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/frm_splash.h"
#include "mainwindow/main_state.h"
#include "mainwindow/model_catalogue.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "support/model_state_guard.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class OtherMemberTest : public FreshHomeTest {
protected:
    void start(const char* product) {
        platform::set_clock_factor(0.01);
        model_catalogue::set_product_name_for_tests(QString::fromLatin1(product));
        form.reset(create_main_form());
        form->Form_Load();
        for (platform::Timer* timer :
             {form->Timer1, form->Timer2, form->Timer3, form->Timer4, form->Timer5, form->Timer6})
            timer->setEnabled(false);
        if (frm_Splash* splash = frm_Splash::current()) splash->unload();
        form->resize(1280, 800);
        QApplication::processEvents();
        g_doc_modified = 0;
    }
    void TearDown() override {
        if (frm_Splash* splash = frm_Splash::current()) splash->unload();
        form.reset();
        model_catalogue::set_product_name_for_tests(QString());
        platform::set_clock_factor(1.0);
        g_has_browser_tree = false;
        g_doc_modified = 0;
        g_current_grid = nullptr;
        g_current_bank = 0;
        g_current_conv_grid = -1;
        g_current_trunk_grid = -1;
        g_current_settings_view = -1;
        g_current_search_view = -1;
        g_current_tv_grid = -1;
        g_bank_trunk_type.fill(QString());
        for (auto& field : g_bank_trunk_settings)
            field.fill(QString());
        FreshHomeTest::TearDown();
    }

    // Clicks a node of the browser tree with the mouse.
    void click_node(const QString& key) {
        QTreeWidgetItem* item = platform::find_node(form->TreeView2, key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        form->TreeView2->scrollToItem(item);
        QTest::mouseClick(form->TreeView2->viewport(), Qt::LeftButton, {},
                          form->TreeView2->visualItemRect(item).center());
        QApplication::processEvents();
    }
    void show_window() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <class W> W* control(const char* array, int index) const {
        return form->panel_control<W>(array, index);
    }

    testing_support::ModelStateGuard guard;
    std::unique_ptr<frm_editor> form;
};

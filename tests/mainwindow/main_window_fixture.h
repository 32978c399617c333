#pragma once
// The main window of model 101 as the start-up builds it: the DV1 set-up with
// its browser tree, 41 bank grids laid out and wired, the search-range grid,
// 41 bank tabs with the bank names, the browser pane, shown at 1280 x 760 on
// bank 0's Frequencies view.

#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/tree_view.h"
#include "receiver/mod_scanner_specific.h"
#include "support/model101.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_bank_number_base = 0;
        g_has_trunking = false;
        g_dark_theme = false;
        testing_support::Model101::load_tones();
        form.reset(create_main_form());
        mod_scanner_specific::setup_dv1(); // the browser tree with it
        for (int i = 0; i <= g_bank_count; ++i)
            g_bank_names[i] = QStringLiteral("Bank %1").arg(i);

        for (int i = 1; i <= g_bank_count; ++i) {
            auto* grid = new FlexGrid(form->object[0]);
            grid->setObjectName(QStringLiteral("convgrid(%1)").arg(i));
            grid->hide();
            form->convgrid.set(i, grid);
        }
        g_bank_grid_bound = g_bank_count;
        for (int i = 0; i <= g_bank_grid_bound; ++i) {
            FlexGrid* grid = form->convgrid[i];
            grid->move(form->convgrid[0]->pos());
            scanners::setup_channel_grid(grid, i);
            form->wire_view_grid(grid);
        }
        scanners::setup_search_range_grid(form->limgrid[0]);
        form->wire_view_grid(form->limgrid[0]);
        form->create_bank_tabs();
        form->apply_bnames();
        form->menu_view2();

        g_current_bank = 0;
        g_current_conv_grid = 0;
        form->Label2[1]->setText(QStringLiteral("FREQ"));
        form->resize(1280, 760);
        form->restore_browser_pane();
        g_grid_recoloring = 0;
        form->show_grid();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->naar_eerste_tab();
        QApplication::processEvents();
        g_doc_modified = 0;
    }

    void TearDown() override {
        form.reset();
        g_current_grid = nullptr;
        g_current_bank = 0;
        g_current_conv_grid = -1;
        g_current_trunk_grid = -1;
        g_current_search_view = -1;
        g_current_settings_view = -1;
        g_current_tv_grid = -1;
        g_doc_modified = 0;
        g_editor_focus_return = 0;
        g_search_bank_count = 40;
        g_has_search_banks = true;
        g_dark_theme = false;
    }

    FlexGrid* bank(int i) const { return form->convgrid[i]; }
    QString view_code() const { return form->Label2[1]->text(); }
    QTreeWidgetItem* node(const QString& key) const {
        return platform::find_node(form->TreeView2, key);
    }
    // Fills `count` channels of a bank with frequencies.
    void fill_bank(int i, int count) const {
        for (int r = 1; r <= count; ++r)
            bank(i)->setTextMatrix(r, 1, QStringLiteral("%1.0000").arg(100 + r));
    }
    // Clicks a node of the browser tree with the mouse.
    void click_node(const QString& key) const {
        QTreeWidgetItem* item = node(key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        form->TreeView2->scrollToItem(item);
        const QPoint at = form->TreeView2->visualItemRect(item).center();
        QTest::mouseClick(form->TreeView2->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // Clicks tab n (1-based) of the bank tabs with the mouse.
    void click_tab(int n) const {
        QTabBar* tabs = form->TabStrip1;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(n - 1).center());
        QApplication::processEvents();
    }

    testing_support::Model101 model101;
    std::unique_ptr<frm_editor> form;
};

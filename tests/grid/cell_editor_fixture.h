#pragma once
// The main window shown with model 101's bank grid convgrid(0) laid out as the
// start-up lays it out and wired to the grid engine, for tests that drive the
// in-place editors with real key and mouse events.

#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "support/grid_points.h"
#include "support/model101.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::Model101::set_up();
        g_options[10].clear();
        g_sort_dir.clear();
        g_current_bank = 0;
        g_current_conv_grid = -1;
        form.reset(create_main_form());
        grid = new FlexGrid(form.get());
        grid->setIndex(0);
        scanners::setup_channel_grid(grid, 0);
        form->convgrid.set(0, grid);
        form->wire_grid_events(grid);
        form->setCentralWidget(grid);
        form->resize(1600, 1000);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid->setFocus();
        QApplication::processEvents();
        g_doc_modified = 0;
    }
    void TearDown() override {
        form.reset();
        g_current_grid = nullptr;
        g_current_conv_grid = -1;
        g_current_bank = 0;
        g_doc_modified = 0;
        g_editor_focus_return = 0;
        g_sort_dir.clear();
        g_channel_numbering = 1;
    }

    int col(const QString& caption) const { return gridedit::g_get_colnum(grid, caption); }
    QString cell(int row, const QString& caption) const {
        return grid->TextMatrix(row, col(caption));
    }
    void put(int row, const QString& caption, const QString& text) {
        grid->setTextMatrix(row, col(caption), text);
    }
    // Makes the cell current as a click or a cursor key would, with the mouse
    // pointer resting on it.
    void go(int row, const QString& caption) {
        mouse(QEvent::MouseMove, cell_center(row, col(caption)), Qt::NoButton);
        grid->setRow(row);
        grid->setCol(col(caption));
    }

    // Keys go where the focus is, as they would from the keyboard.
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
    }
    static void type(const QString& text) {
        for (QChar ch : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, ch.toLatin1());
        }
    }

    // The middle of a cell in the grid's coordinates.
    QPoint cell_center(int row, int column) const {
        return testing_support::grid_cell_center(*grid, row, column);
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QWidget* target = grid->childAt(at);
        if (!target) target = grid;
        const QPoint local = target->mapFrom(grid, at);
        QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // A double-click as the window system delivers it.
    void double_click(int row, int column) {
        const QPoint at = cell_center(row, column);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        QApplication::processEvents();
    }

    static QStringList items(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    testing_support::Model101 model101;
    std::unique_ptr<frm_editor> form;
    FlexGrid* grid = nullptr;
};

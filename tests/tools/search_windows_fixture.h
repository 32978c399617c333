#pragma once
// The search windows of the service-search members (models 96, 100, 300,
// 137 and 160) on their own: the model set as the start-up leaves it, the
// search settings at their defaults, the window made and shown. Helpers
// click, type and double-click as a user does.

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "support/model_state_guard.h"
#include "support/qstring_printer.h"
#include "support/test_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace search_test {

// A click where a user clicks: on the box of a check box, in the middle of a
// push button.
inline void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    const bool boxed = qobject_cast<QCheckBox*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      boxed ? QPoint(8, button->height() / 2) : QPoint());
}

// Types into a box as a user does (focus first), keys one by one.
inline void type_into(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClicks(box, text);
}

// A mouse event on whichever part of the grid lies under the point.
inline void grid_mouse(FlexGrid& g, QEvent::Type type, QPoint at) {
    QWidget* target = g.childAt(at);
    if (!target) target = &g;
    const QPoint local = target->mapFrom(&g, at);
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(target, &e);
}

// Double-clicks a cell: scrolled into view first (the grid's own Cell
// position does that), then the events the window system sends for a double
// click.
inline void double_click_cell(FlexGrid& g, int row, int col) {
    g.setRow(row);
    g.setCol(col);
    const QPoint at = QPoint(platform::twips_to_px(g.CellLeft() + g.CellWidth() / 2),
                             platform::twips_to_px(g.CellTop() + g.CellHeight() / 2)) +
                      g.contentsRect().topLeft();
    g.setRow(1);
    g.setCol(1);
    grid_mouse(g, QEvent::MouseButtonPress, at);
    grid_mouse(g, QEvent::MouseButtonRelease, at);
    grid_mouse(g, QEvent::MouseButtonPress, at);
    grid_mouse(g, QEvent::MouseButtonDblClick, at);
    grid_mouse(g, QEvent::MouseButtonRelease, at);
}

// Double-clicks an item of a list box: press, release, press, double click,
// release.
inline void double_click_item(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Clicks an item of a list box.
inline void click_item(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// One column of option cells as "att|delay|lock" for a grid row.
inline QString options_of(const FlexGrid* g, int row) {
    return g->TextMatrix(row, 2) + u'|' + g->TextMatrix(row, 3) + u'|' + g->TextMatrix(row, 4);
}

} // namespace search_test

// The model `code` without a main window, search settings at their defaults,
// nothing marked modified and no sound asked for yet.
class SearchWindowTest : public ::testing::Test {
protected:
    void SetUp() override { reset_search_state(); }
    void TearDown() override {
        reset_search_state();
        g_doc_modified = 0;
    }
    void use_model(int code) {
        testing_support::set_up_window_free_model(code);
        g_doc_modified = 0;
    }
    static void reset_search_state() {
        scanners::set_search_defaults();
        for (auto& field : g_search_presets)
            field.fill(QString());
        g_doc_modified = 0;
        platform::reset_sound_counters();
    }
    // Shows a window and waits until it is on screen.
    template <class W> std::unique_ptr<W> shown() {
        auto window = std::make_unique<W>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    testing_support::ModelStateGuard guard;
};

#pragma once
// Choosing a menu entry as a user does: the mouse opens its menu on the menu
// bar, then each submenu down to it, and clicks the entry.

#include "support/event_wait.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

namespace testing_support {

// The menus from the menu bar down to the one holding `entry`.
inline bool menu_chain_to(const QList<QAction*>& actions, const QAction* entry,
                          std::vector<QMenu*>& chain) {
    for (QAction* a : actions) {
        if (a == entry) return true;
        QMenu* sub = a->menu();
        if (!sub) continue;
        chain.push_back(sub);
        if (menu_chain_to(sub->actions(), entry, chain)) return true;
        chain.pop_back();
    }
    return false;
}

// Opens the menus down to `entry` with mouse clicks and returns the open
// menu that holds it; nullptr when a menu did not open.
inline QMenu* open_menus_to(QMainWindow& window, const QAction* entry) {
    QMenuBar* bar = window.menuBar();
    std::vector<QMenu*> chain;
    if (!menu_chain_to(bar->actions(), entry, chain) || chain.empty()) return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(chain[0]->menuAction()).center());
    if (!wait_for([&] { return chain[0]->isVisible(); })) return nullptr;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QMenu* parent = chain[i - 1];
        QTest::mouseClick(parent, Qt::LeftButton, {},
                          parent->actionGeometry(chain[i]->menuAction()).center());
        if (!wait_for([&] { return chain[i]->isVisible(); })) return nullptr;
    }
    return chain.back();
}

// Clicks `entry` through the menu bar and its menus; false when a user could
// not reach it (hidden or disabled on the way).
inline bool click_through_menus(QMainWindow& window, QAction* entry) {
    if (!entry || !entry->isVisible() || !entry->isEnabled()) return false;
    QMenu* menu = open_menus_to(window, entry);
    if (!menu) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QApplication::processEvents();
    return true;
}

} // namespace testing_support

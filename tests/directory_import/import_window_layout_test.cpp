// The import window as model 101 shows it, opened from the main window's
// Internet menu and connected by itself to the fake directory server: every
// tab it shows, and the Data tab in each catalogue view, have nothing cut off
// by its frame, no control over another and no caption wider than its
// control; the buttons under the catalogue tree are the ones the view shows,
// each whole in sight. Each state is also saved as a picture in the temporary
// folder for a look by eye.

#include "directory_import/import_fixture.h"
#include "support/event_wait.h"
#include "support/layout_check.h"

#include <QTabBar>

using testing_support::ScriptedDialogs;

namespace {

void import_layout_look_at(QWidget* w, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(testing_support::shown_layout_faults(w, QStringLiteral("import-") + name), "");
}

// Inside every frame that holds it, up to the window.
bool import_layout_whole_in_sight(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
        if (!p->rect().contains(r)) return false;
        if (p->isWindow()) break;
    }
    return true;
}

// The captions of the buttons shown under the catalogue tree, row by row;
// a button not whole in sight is marked.
QStringList import_layout_tree_buttons(const FrmImportRR& w) {
    QStringList shown;
    for (int row = 0; row < 2; ++row) {
        if (!w.Picture5[row]->isVisible()) continue;
        for (const QPushButton* b : w.Picture5[row]->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            shown << b->text() + (import_layout_whole_in_sight(b) ? QString()
                                                                   : QStringLiteral(" (cut off)"));
        }
    }
    return shown;
}

} // namespace

TEST_F(ImportWindowTest, ShowsEveryControlWholeAsModel101) {
    ScriptedDialogs dialogs;
    store_account();
    QAction* entry = form->menu_entry(QStringLiteral("Internet > RadioReference.com Import"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(form->click_menu(entry));
    window = FrmImportRR::instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    ASSERT_TRUE(testing_support::wait_for(
        [this] {
            return window->logged_in && window->CboState->count() > 1 && !window->fetching();
        },
        20000));
    const QStringList first_row = {"Select All", "Unselect All", "Expand",
                                   "Collapse",   "Sel. All Sup.", "Serv"};
    import_layout_look_at(window, QStringLiteral("connected"));
    EXPECT_EQ(import_layout_tree_buttons(*window), first_row);
    choose_county();

    QTabBar* tabs = window->SSTab1->tabBar();
    for (int i = 0; i < window->SSTab1->count(); ++i) {
        if (!window->SSTab1->isTabVisible(i)) continue;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        ASSERT_EQ(window->SSTab1->currentIndex(), i);
        import_layout_look_at(window, QStringLiteral("tab-%1").arg(i));
    }
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());

    // Each view shows its own buttons under the tree. (The trunk systems'
    // list holds the directory's names, longer than any list the row has
    // room for: its entry stays unchosen here.)
    const struct {
        int option;
        bool choose;
        const char* picture;
        QStringList second_row;
    } views[] = {{0, false, "trunk-systems", {}},
                 {1, false, "conventional", {"Reset"}},
                 {2, true, "agencies", {}}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.picture);
        QTest::mouseClick(window->TypeOpt[view.option], Qt::LeftButton);
        ASSERT_TRUE(testing_support::wait_for(
            [this] { return !window->fetching() && !window->Timer8->Enabled(); }, 20000));
        if (view.choose) {
            ASSERT_GT(window->CboSystem->count(), 1);
            key_to(window->CboSystem, 1);
        }
        ASSERT_TRUE(testing_support::wait_for([this] { return !window->fetching(); }, 20000));
        import_layout_look_at(window, QLatin1String(view.picture));
        EXPECT_EQ(import_layout_tree_buttons(*window), first_row + view.second_row);
    }
}

#pragma once
// The Enhanced Find window over the model-101 main window of the tools
// tests: opens it for a mode and waits for its one search, reads its result
// rows, and clears it away afterwards. The clock runs fast so the window's
// 200 ms start comes at once.

#include "support/event_wait.h"
#include "tools_fixture.h"

#include "core/document_state.h"
#include "grid/listview_helpers.h"
#include "platform/timer.h"
#include "tools/find.h"
#include "tools/frm_find_enh.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTreeWidget>

class FindEnhTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        platform::set_clock_factor(0.01);
        g_find_cancelled = false;
        g_bank_names[3] = QStringLiteral("Airport");
    }
    void TearDown() override {
        delete frm_find_enh::loaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::set_clock_factor(1.0);
        g_find_mode = 0;
        g_find_cancelled = false;
        ToolsTest::TearDown();
    }

    // Opens the window as the main window does and waits for its search.
    frm_find_enh* open(int mode) {
        g_find_mode = mode;
        frm_find_enh::show_window();
        return wait_for_search();
    }
    frm_find_enh* wait_for_search() {
        frm_find_enh* w = frm_find_enh::loaded();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_TRUE(testing_support::wait_for([w] { return !w->Timer1->Enabled(); }, 10000));
        return w;
    }

    // Each result row as "#|Data|Subtone|Tag|Bank|Channel|Key|item key".
    static QStringList rows(const frm_find_enh* w) {
        QStringList out;
        QTreeWidget* list = w->ListView1;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            QStringList cells;
            for (int k = 0; k < list->columnCount(); ++k)
                cells << item->text(k);
            cells << listviewmod::item_key(item);
            out << cells.join(u'|');
        }
        return out;
    }
    // The positions (from 0) of the checked rows.
    static QList<int> checked_rows(const frm_find_enh* w) {
        QList<int> out;
        for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i)
            if (w->ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) out << i;
        return out;
    }
    static void check_row(const frm_find_enh* w, int i) {
        w->ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    // A user's click on a row's check box.
    static void click_check_box(frm_find_enh* w, int i) {
        QTreeWidget* list = w->ListView1;
        const QRect r = list->visualItemRect(list->topLevelItem(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 10, r.center().y()));
    }
    static void click_row(frm_find_enh* w, int i) {
        QTreeWidget* list = w->ListView1;
        const QRect r = list->visualItemRect(list->topLevelItem(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 80, r.center().y()));
    }
};

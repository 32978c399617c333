#pragma once
// The hit logger beside a control panel linked to the simulated receiver, and
// the grid mouse helpers its tests use.

#include "live_link_fixture.h"
#include "support/event_wait.h"

#include "panel/frm_vfo_log.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "support/grid_points.h"

#include <QApplication>
#include <QMouseEvent>

class LoggerTest : public LiveLinkTest {
protected:
    frm_vfo_log* logger() { return frm_vfo_log::instance(); }

    // The grid rows of type "Log", top down. (The simulated receiver reports
    // a digital code in every pass, so "Code" rows come between them.)
    std::vector<int> log_rows() {
        std::vector<int> rows;
        for (int r = 1; r <= 1000; ++r)
            if (logger()->loggrid->TextMatrix(r, 0) == QLatin1String("Log")) rows.push_back(r);
        return rows;
    }
    // Waits until the newest "Log" row shows the frequency with the count.
    bool wait_for_log(const QString& freq, const QString& count) {
        return testing_support::wait_for(
            [&] {
                const std::vector<int> rows = log_rows();
                return !rows.empty() && logger()->loggrid->TextMatrix(rows[0], 1) == freq &&
                       logger()->loggrid->TextMatrix(rows[0], 11) == count;
            },
            20000);
    }
    void busy_on(const QString& freq, const QString& vfo = QStringLiteral("VFA")) {
        live->update([&](auto& s) {
            s.freq = freq;
            s.vfo = vfo;
            s.busy = true;
            s.signal = 40;
        });
    }
    void quiet() {
        live->update([](auto& s) { s.busy = false; });
    }
};

// A mouse event to whichever part of the grid is under the point.
inline void grid_mouse(FlexGrid& g, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QWidget* target = g.childAt(at);
    if (!target) target = &g;
    const QPoint local = target->mapFrom(&g, at);
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), {});
    QApplication::sendEvent(target, &e);
}

inline void grid_click(FlexGrid& g, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = testing_support::grid_cell_center(g, row, col);
    grid_mouse(g, QEvent::MouseButtonPress, at, button);
    grid_mouse(g, QEvent::MouseButtonRelease, at, button);
}

inline void grid_double_click(FlexGrid& g, int row, int col) {
    const QPoint at = testing_support::grid_cell_center(g, row, col);
    grid_mouse(g, QEvent::MouseButtonPress, at, Qt::LeftButton);
    grid_mouse(g, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    grid_mouse(g, QEvent::MouseButtonPress, at, Qt::LeftButton);
    grid_mouse(g, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    grid_mouse(g, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

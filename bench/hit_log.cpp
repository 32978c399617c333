// Times one repeat hit on a full hit log: the 1000-row log is filled, the
// logger is shown, and a repeat of the oldest row is handed over (counted,
// moved to the top, the grid rewritten and painted). Prints the milliseconds
// of the median and the worst of the rounds; the producer's tick is 500 ms.
// Run a release build: bench_hit_log [rounds]

#include "bench_app.h"
#include "core/document_state.h"
#include "panel/frm_vfo_log.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QString line(int i) {
    return QStringLiteral("Log,%1.00000,Tag %1,40,FM,12.5k,15k,,,,---,xxx1xxx,VFO A,22:05:09,"
                          "12-12-2026")
        .arg(100 + i);
}

} // namespace

int main(int argc, char** argv) {
    BenchApp app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    g_appdata_folder = QDir::homePath();
    g_data_folder = QDir::homePath();
    frm_vfo_log* logger = frm_vfo_log::instance();
    logger->show();
    for (int i = 0; i < 1000; ++i) {
        QString l = line(i);
        logger->addlijn(l, 0);
    }
    QApplication::processEvents();

    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        // The oldest row comes again: the longest move there is.
        const QString oldest = logger->log_store.cell(1000, 1);
        QString l = line(0);
        l.replace(QStringLiteral("100.00000"), oldest);
        QElapsedTimer t;
        t.start();
        logger->addlijn(l, 0);
        logger->loggrid->repaint();
        QApplication::processEvents();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "repeat hit on a full log, grid redrawn: median %.2f ms, worst %.2f ms (%d rounds)\n",
        ms[ms.size() / 2], ms.back(), rounds);
    frm_vfo_log::unload_window();
    return 0;
}

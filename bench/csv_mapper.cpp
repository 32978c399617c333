// Times the CSV mapper on a 14,500-line file: from File > Open (after its
// dialog) to the grid shown with its cells and targets. Prints the
// milliseconds (best of a few rounds). Run a release build:
//   bench_csv_mapper [rounds]

#include "bench_app.h"
#include "platform/flex_grid.h"
#include "tools/frm_csvimport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    BenchApp app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write("Channel,Frequency,Name,Mode,Tone,Skip\r\n");
        for (int i = 1; i < 14500; ++i)
            file.write(QStringLiteral("%1,%2.%3,Channel name %1,NFM,PL 88.5,Off\r\n")
                           .arg(i)
                           .arg(100 + i % 900)
                           .arg(i % 1000, 4, 10, QLatin1Char('0'))
                           .toLatin1());
    }
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        auto* window = new frm_csvimport;
        window->show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        window->load_file(path);
        QApplication::processEvents();
        const qint64 ms = timer.elapsed();
        if (window->trunkgrid->TextMatrix(14501, 3) != QLatin1String("Channel name 14499")) {
            std::fprintf(stderr, "unexpected grid content\n");
            return 1;
        }
        best = best < 0 ? ms : std::min(best, ms);
        delete window;
    }
    std::printf("csv mapper, 14,500 lines from File > Open to the grid shown: %lld ms\n",
                static_cast<long long>(best));
    return 0;
}

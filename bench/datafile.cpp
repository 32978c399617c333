// Times the hmf data file on a full model-101 memory: 40 banks of 50
// channels with every column filled, saved and opened through the main
// window as the File menu does. Prints the milliseconds of each (best of a
// few rounds). Run a release build: bench_datafile [rounds]
// With "--open FILE" it only opens that file once (as File > Open does) and
// prints the outcome, so that a memory meter can watch one load:
//   /usr/bin/time -v bench_datafile --open worst.hmf

#include "bench_app.h"
#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/hmf_codec.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Fills rows 1 to g_channels_per_bank of banks 0 to g_bank_count - 1; the grid at index
// g_bank_count is left as set up. Column c takes values[c - 1], so slot 0 is never read.
void fill_every_cell(frm_editor* form) {
    static const char* const values[22] = {nullptr, "TAG",  "FM",  "12.50",     "Off",  "15 kHz",
                                           "CTCSS", "88.5", "023", "293",       "1",    "2",
                                           "Auto",  "12",   "3",   "4",         "FAST", "10dB",
                                           "7",     "Off",  "LOW", "+01: 5.000"};
    for (int b = 0; b < g_bank_count; ++b) {
        FlexGrid* grid = form->convgrid[b];
        for (int r = 1; r <= g_channels_per_bank; ++r) {
            // Column 1 is 100 + bank, a dot, then the row times 1000 in five digits: bank 2, row 7
            // gives "102.07000".
            grid->setTextMatrix(
                r, 1, QStringLiteral("%1.%2").arg(100 + b).arg(r * 1000, 5, 10, QLatin1Char('0')));
            // Column 2 gets the bank and row number appended: bank 2, row 7 gives "TAG207".
            for (int c = 2; c <= 22; ++c)
                grid->setTextMatrix(r, c,
                                    QString::fromLatin1(values[c - 1]) +
                                        (c == 2 ? QString::number(b * 100 + r) : QString()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    BenchApp app(argc, argv);
    // "--open" counts only with a file after it. A lone "--open" falls to the rounds branch, where
    // atoi gives 0 and std::max raises it to 1 round.
    const bool open_only = argc > 2 && QByteArray(argv[1]) == "--open";
    const int rounds = argc > 1 && !open_only ? std::max(1, std::atoi(argv[1])) : 5;

    // The model code, tone tables, per-model set-up and bank bounds are all set here, before the
    // form and its grids are built below.
    g_model_code = 101;
    tabel::load_ctcss_tones();
    tabel::load_dcs_codes();
    mod_scanner_specific::setup_dv1();
    g_col_lockout = QStringLiteral("Pass");
    g_bank_grid_bound = g_bank_count;
    scanners::set_search_defaults();
    // The bound is inclusive, so g_bank_count + 1 names and flags are written.
    for (int i = 0; i <= g_bank_count; ++i) {
        g_bank_names[i] = QStringLiteral("Bank %1").arg(i);
        g_bank_enabled[i] = QStringLiteral("1");
    }

    std::unique_ptr<frm_editor> form(create_main_form());
    // Each index 0 to g_bank_count needs a grid before setup_channel_grid. Any index the form
    // lacks gets a new grid parented to the form and stored with set.
    for (int b = 0; b <= g_bank_count; ++b) {
        FlexGrid* grid = form->convgrid[b];
        if (!grid) {
            grid = new FlexGrid(form.get());
            form->convgrid.set(b, grid);
        }
        scanners::setup_channel_grid(grid, b);
    }
    scanners::setup_search_range_grid(form->limgrid[0]);
    scanners::setup_channel_file_grid(g_channels_per_bank, form->savegrid);
    scanners::setup_channel_file_grid(g_channels_per_bank, form->opengrid);
    // The open-only path opens the file once, before any cell is filled. It prints loaded or
    // refused and exits 0 either way.
    if (open_only) {
        QElapsedTimer t;
        t.start();
        const bool loaded = form->open_file(QString::fromLocal8Bit(argv[2]));
        std::printf("open_file: %s in %lld ms\n", loaded ? "loaded" : "refused",
                    static_cast<long long>(t.elapsed()));
        return 0;
    }
    fill_every_cell(form.get());

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("full.hmf"));
    qint64 best_save = -1, best_open = -1;
    // Each round saves, clears every bank grid and opens. The open therefore has to refill the
    // grids from the file rather than find them still filled.
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        if (!form->save_data_file(path)) return 1;
        const qint64 save_ms = t.elapsed();
        for (int b = 0; b <= g_bank_count; ++b)
            gridedit::clear_grid(form->convgrid[b]);
        t.restart();
        if (!form->open_file(path)) return 1;
        const qint64 open_ms = t.elapsed();
        // -1 marks "no round yet", so the first round's times are taken as they are.
        best_save = best_save < 0 ? save_ms : std::min(best_save, save_ms);
        best_open = best_open < 0 ? open_ms : std::min(best_open, open_ms);
    }
    // After the last open, the last filled bank must have every row used. Otherwise the exit code
    // is 2, while a failed save or open exits 1.
    const int used = gridedit::count_used_rows(form->convgrid[g_bank_count - 1]);
    // The channel count is computed, not counted. The size is that of the file from the last save.
    std::printf("datafile: %d channels, %lld bytes\n", g_bank_count * g_channels_per_bank,
                static_cast<long long>(QFile(path).size()));
    std::printf("save_data_file: %lld ms\n", static_cast<long long>(best_save));
    std::printf("open_file:      %lld ms\n", static_cast<long long>(best_open));
    return used == g_channels_per_bank ? 0 : 2;
}

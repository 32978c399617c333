// Times a full read of the receiver's memory through the transfer window
// against the simulated receiver at clock factor 1: 40 banks of 10 used
// channels and 40 search banks. Prints the time the read took, the sum of
// the pauses and step timers the exchange waits out, and how far above that
// sum the read came (the cost of the round trips and of the parse), and, as
// the receiver saw it, how long after its reply each paced step's command
// came beyond the step itself (the program's and the system's share of the
// excess: wake-ups, the pseudo-terminal both ways, the event loop).
// Run a release build: bench_transfer_read

#include "event_loop_wait.h"
#include "core/bas_registry.h"
#include "grid/grid_layouts.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "receiver/frm_com_aor.h"
#include "receiver/mod_scanner_specific.h"
#include "support/simulated_receiver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPort = 3;
constexpr int kUsedPerBank = 10;

// What the read waits out by design, in milliseconds: the start-up burst and
// link check, per bank the next-bank timer and the bank-name pause, a 20 ms
// step before every "MA" and every query, the search banks (a search bank is
// selected no sooner than 1 s after the one before: the first selection's
// 25 ms step, 39 pauses of 1 s, the last bank's two 25 ms steps), the end
// sequence and the closing timer.
int designed_wait_ms() {
    const int start = 9 * 100 + 100 + 100 + 3 * 200;
    const int per_bank = 500 + 500 + 50 * 20 + kUsedPerBank * 24 * 20;
    const int search = 25 + 39 * 1000 + 2 * 25;
    const int end = 2000 + 200 + 300;
    return start + 40 * per_bank + 500 + search + end + 1000;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::set_dialog_responder([](const platform::DialogQuestion& q) {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(q.prompt));
        platform::DialogAnswer a;
        a.code = platform::kAnswerOk;
        return a;
    });

    g_model_code = 101;
    tabel::load_ctcss_tones();
    tabel::load_dcs_codes();
    mod_scanner_specific::setup_dv1();
    g_bank_grid_bound = g_bank_count;
    std::unique_ptr<frm_editor> form(create_main_form());
    for (int b = 0; b <= g_bank_count; ++b) {
        FlexGrid* grid = form->convgrid[b];
        if (!grid) {
            grid = new FlexGrid(form.get());
            form->convgrid.set(b, grid);
        }
        scanners::setup_channel_grid(grid, b);
    }
    scanners::setup_search_range_grid(form->limgrid[0]);

    testing_support::SimulatedReceiver rx;
    rx.bind_port(kPort);
    for (int b = 0; b < 40; ++b)
        for (int c = 0; c < kUsedPerBank; ++c)
            rx.seed_channel(b, c * 5,
                            QStringLiteral("RF%1.%2 MP0 MD0F0 ST012.50 SH000.00 TTB%3C%4")
                                .arg(100 + b, 4, 10, QLatin1Char('0'))
                                .arg(c * 1000, 5, 10, QLatin1Char('0'))
                                .arg(b)
                                .arg(c),
                            {{"CI", "1"}, {"CN", "5"}});
    for (int s = 0; s < 40; ++s)
        rx.seed_search_bank(
            s, QStringLiteral("SL0118.00000 SU0137.00000 MD001 ST025.000 TTS%1").arg(s));
    basRegistry::save_setting(QStringLiteral("vccom"), QString::number(kPort - 1),
                              QStringLiteral("vc"));

    frm_com_aor window(form.get());
    window.setWindowTitle(QStringLiteral("Download from Scanner"));
    window.Command3->setText(QStringLiteral("Read from Scanner"));
    window.show();
    if (!wait_in_event_loop([&] { return window.Command3->isEnabled(); }, 10000)) return 1;
    window.Check3[1]->setChecked(true);
    window.Check3[2]->setChecked(true);
    for (int i = 0; i < 40; ++i)
        window.Check1[i]->setChecked(true);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window.Command3, Qt::LeftButton);
    if (!wait_in_event_loop([&] { return !window.isVisible(); }, 1800 * 1000)) return 2;
    const qint64 took = clock.elapsed();
    const int designed = designed_wait_ms();
    const int read_ok =
        form->convgrid[39]->TextMatrix(46, 1).startsWith(QStringLiteral("0139.09000"));
    std::printf("transfer read: 40 banks x %d used channels, 40 search banks\n", kUsedPerBank);
    std::printf("read took:      %lld ms\n", static_cast<long long>(took));
    std::printf("designed waits: %d ms\n", designed);
    std::printf("above:          %.1f %%\n", 100.0 * (double(took) - designed) / designed);
    // The 20 ms steps: "MA" after the recall's reply, each query after the
    // reply to the one before.
    const QStringList queries = {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN",
                                 "OF", "AT", "PP", "LQ", "NQ", "SQ", "VQ", "CC",
                                 "PC", "NC", "OT", "AC", "RG", "NM", "TS"};
    std::vector<long long> beyond;
    const std::vector<testing_support::SimulatedReceiver::LoggedCommand> log = rx.log();
    for (size_t i = 1; i < log.size(); ++i) {
        const QString& text = log[i].text;
        const bool paced = log[i].line_end == QLatin1String("\r\n") &&
                           (text.startsWith(QLatin1String("MA")) || queries.contains(text));
        if (!paced || log[i - 1].replied == std::chrono::steady_clock::time_point{}) continue;
        beyond.push_back(std::chrono::duration_cast<std::chrono::microseconds>(log[i].received -
                                                                               log[i - 1].replied)
                             .count() -
                         20000);
    }
    if (!beyond.empty()) {
        std::sort(beyond.begin(), beyond.end());
        const auto at = [&](double q) {
            return beyond[static_cast<size_t>(q * (beyond.size() - 1))];
        };
        long long sum = 0;
        for (long long us : beyond)
            sum += us;
        std::printf("20 ms steps:    %zu, reply to next command beyond the step: median %lld us, "
                    "90th %lld us, 99th %lld us, max %lld us, sum %lld ms\n",
                    beyond.size(), at(0.5), at(0.9), at(0.99), beyond.back(), sum / 1000);
    }
    return read_ok ? 0 : 3;
}

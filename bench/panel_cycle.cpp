// The control panel's status cycle against the simulated receiver at clock
// factor 1: the time from one "RX" query to the next (31 queries, one in
// flight at a time), against the pace of one query per 15 ms tick (465 ms).
// Runs in a fresh temporary home on the offscreen platform when there is no
// display. Prints the cycle times in milliseconds and their mean.
//
//   build/release/bench_panel_cycle [cycles]

#include "event_loop_wait.h"
#include "mainwindow/main_state.h"
#include "panel/frm_vfo_dv1.h"
#include "support/live_receiver.h"
#include "support/simulated_receiver.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_data_folder = home.path();

    testing_support::SimulatedReceiver rx;
    rx.bind_port(2);
    // The queries end in CR alone: the receiver answers at once.
    rx.set_lf_wait_ms(0);
    testing_support::LiveReceiver live(rx);
    auto* panel = new frm_vfo_dv1;
    panel->show();
    if (!wait_in_event_loop([&] { return panel->Combo3->count() == 99; }, 5000)) return 1;
    panel->Command1_Click();
    auto rx_times = [&] {
        std::vector<qint64> at;
        for (const auto& [line, ms] : live.timed_lines())
            if (line == QLatin1String("RX")) at.push_back(ms);
        return at;
    };
    // The first cycle warms up; the next ones are measured.
    if (!wait_in_event_loop([&] { return static_cast<int>(rx_times().size()) >= cycles + 2; },
                         cycles * 5000 + 10000)) {
        std::fprintf(stderr, "the cycle did not run\n");
        return 1;
    }
    const auto at = rx_times();
    double sum = 0;
    for (int i = 1; i <= cycles; ++i) {
        const double ms = static_cast<double>(at[i + 1] - at[i]);
        sum += ms;
        std::printf("cycle %d: %.0f ms\n", i, ms);
    }
    const double mean = sum / cycles;
    std::printf("mean %.1f ms for 31 queries; pace 465 ms; %+.1f %%\n", mean,
                (mean / 465.0 - 1) * 100);
    panel->close();
    wait_in_event_loop([] { return false; }, 300);
    return 0;
}

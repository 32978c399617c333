// Start-up time: from the start of the process to the main window shown (the
// start-up has run and the window is exposed). Runs in a fresh temporary home,
// so the user's settings are neither read nor changed; on a machine without a
// display it uses the offscreen platform. Prints milliseconds.
//
//   build-release/bench_startup [runs]   (each run is a new process)

#include "mainwindow/frm_editor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds since this process was started by the system.
double ms_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long start_ticks = 0;
    // Fields after the command name start at field 3; starttime is field 22.
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) start_ticks = std::stoull(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double now_ms = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return now_ms - start_ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

int run_once(int argc, char** argv) {
    QElapsedTimer in_process;
    in_process.start();
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QByteArray path = home.path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    frm_editor* form = start_main_form();
    QWindow* window = form->windowHandle();
    while (!(window && window->isExposed() && form->isVisible())) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        window = form->windowHandle();
    }
    QApplication::processEvents();
    const double total = ms_since_process_start();
    std::printf("startup: %.0f ms from process start (%lld ms in main)\n", total,
                static_cast<long long>(in_process.elapsed()));
    std::fflush(stdout);
    delete form;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 1;
    if (runs == 1 || std::getenv("VELK_BENCH_CHILD")) return run_once(argc, argv);
    // Several runs: each in a process of its own, so that each is a cold start
    // of the program (the system's file cache aside).
    setenv("VELK_BENCH_CHILD", "1", 1);
    const std::string self = std::string("'") + argv[0] + "'";
    for (int i = 0; i < runs; ++i)
        if (std::system(self.c_str()) != 0) return 1;
    return 0;
}

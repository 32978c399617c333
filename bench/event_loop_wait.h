#pragma once
// Waits for a condition in a real event loop, as the program runs. A
// benchmark of timers and replies cannot use QTest::qWaitFor: it sleeps 10 ms
// between its rounds of events, and each sleep would count as the program's
// own time (a reply that came during it waits until the sleep ends).

#include <QEventLoop>
#include <QTimer>

#include <functional>

inline bool wait_in_event_loop(const std::function<bool()>& done, int timeout_ms) {
    if (done()) return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(50);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return done();
}

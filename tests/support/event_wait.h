#pragma once
// Waiting in tests for something the program does in its own time.
//
//   EXPECT_TRUE(testing_support::wait_for([&] { return !w->isVisible(); }, 90000));
//
// QTest::qWaitFor sleeps 10 ms between its passes over the event loop, so
// every exchange with the simulated receiver (a reply, then the link's next
// timer step) costs up to that much extra and a read of a few hundred
// exchanges runs seconds longer than the program itself would. wait_for
// blocks in the event loop instead and wakes for every event; a 1 ms tick
// also wakes it for conditions that change without an event (the simulated
// receiver's thread, a file being written).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace testing_support {

template <typename Predicate> bool wait_for(Predicate done, int timeout_ms = 5000) {
    if (done()) return true;
    const QDeadlineTimer deadline(timeout_ms);
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace testing_support

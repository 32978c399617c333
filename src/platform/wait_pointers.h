#pragma once
// The hourglass while a command works, as scoped guards: the pointer comes
// back when the scope ends, also on an early return, an exception, or when
// the guard is held by a chain of steps that is dropped.
//
// Two kinds, for two reaches:
// - BusyPointer: over one window only (its own cursor); other windows keep
//   the normal pointer. Not nested: the inner guard's end shows the normal
//   pointer again.
// - WaitCursor: over every window of the application (the override cursor),
//   for work that holds the whole program, such as a transfer's end routine.
//   Guards nest: each end gives back what was shown before it began.

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

class BusyPointer {
public:
    explicit BusyPointer(QWidget* window) : window_(window) {
        if (window_) window_->setCursor(Qt::WaitCursor);
    }
    ~BusyPointer() {
        if (window_) window_->unsetCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QPointer<QWidget> window_;
};

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform

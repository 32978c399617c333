#pragma once
// The hourglass over the main window while a command works; the default
// pointer comes back when the scope ends, also on an early return.

#include <QPointer>
#include <QWidget>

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

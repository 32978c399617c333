#include "platform/window_placement.h"

#include <QCursor>
#include <QWidget>

namespace platform {

bool set_stays_on_top(QWidget* window, bool on_top) {
    if (!window) return false;
    QWidget* top = window->window();
    if (stays_on_top(top) == on_top) return true;
    // Changing window flags re-creates the native window and hides it; put
    // the geometry and visibility back as they were.
    const QRect geometry = top->geometry();
    const bool visible = top->isVisible();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    top->setGeometry(geometry);
    if (visible) top->show();
    return true;
}

bool stays_on_top(const QWidget* window) {
    return window && window->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QPoint cursor_pos() {
    return QCursor::pos();
}

} // namespace platform

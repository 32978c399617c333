#include "platform/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

namespace {

QRect available_area(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The room the window's frame takes around its client area. Before the
// window is shown the frame is not known: a title bar and a border of the
// usual size are assumed, so that the title bar is never placed above the
// screen.
QMargins frame_margins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    const int border = 4;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, std::max(title, 24) + border, border, border);
}

} // namespace

void fit_on_screen(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    const QRect area = available_area(top);
    const QMargins m = frame_margins(top);
    const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    QSize size = top->size().boundedTo(room).expandedTo(top->minimumSize());
    if (size != top->size()) top->resize(size);
    // The client area's place, kept inside the room the frame leaves.
    QPoint at = top->geometry().topLeft();
    at.setX(std::clamp(at.x(), area.left() + m.left(),
                       std::max(area.left() + m.left(), area.right() + 1 - m.right() - size.width())));
    at.setY(std::clamp(at.y(), area.top() + m.top(),
                       std::max(area.top() + m.top(), area.bottom() + 1 - m.bottom() - size.height())));
    // move() places the frame: its top-left lies the margins before the client's.
    if (at != top->geometry().topLeft()) top->move(at - QPoint(m.left(), m.top()));
}

void centre_on_screen(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    if (!top->testAttribute(Qt::WA_Resized)) top->adjustSize();
    const QRect area = available_area(top);
    const QMargins m = frame_margins(top);
    const QSize outer = top->size().grownBy(m);
    top->move(area.left() + (area.width() - outer.width()) / 2,
              area.top() + (area.height() - outer.height()) / 2);
    fit_on_screen(top);
}

QPoint cursor_pos() {
    return QCursor::pos();
}

} // namespace platform

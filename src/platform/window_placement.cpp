/*
 * Places top-level windows: it switches the stay-on-top flag without losing geometry or
 * visibility, measures frame margins, and keeps a window inside its screen's available area. Every
 * function acts on window->window(), so any widget inside the window may be passed. fit_on_screen
 * first shrinks the client area to the room the frame leaves and then clamps the frame's top-left
 * corner. centre_on_screen moves the window and then calls fit_on_screen to keep it whole on the
 * screen.
 */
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
    // When the flag already matches, nothing changes, so the native window is not re-created.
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
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all, a fixed 1024x768 area is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QMargins frame_margins(const QWidget* window) {
    if (!window) return {};
    const QWidget* top = window->window();
    const QRect frame = top->frameGeometry();
    const QRect client = top->geometry();
    // The frame and client rectangles differ only once the platform has decorated the window; the
    // real margins are measured then.
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    // Assumed margins: 4-pixel borders and a title bar of at least 24 pixels, so a title metric of
    // 18 gives a top margin of 24 + 4 = 28.
    const int border = 4;
    const int title = top->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, top);
    return QMargins(border, std::max(title, 24) + border, border, border);
}

QRect screen_area(const QWidget* window) {
    return available_area(window ? window->window() : nullptr);
}

void fit_on_screen(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    const QRect area = available_area(top);
    const QMargins m = frame_margins(top);
    // The client area no larger than the room the frame leaves.
    const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    // The size is kept no smaller than minimumSize, even when that minimum exceeds the available
    // room.
    const QSize size = top->size().boundedTo(room).expandedTo(top->minimumSize());
    if (size != top->size()) top->resize(size);
    // pos() is the frame's top-left, before and after the window is shown.
    const QSize outer = size.grownBy(m);
    QPoint at = top->pos();
    // Example: area x 0..1919, outer width 808, x 1500 gives min(1500, 1920 - 808) = 1112. The max
    // keeps the left edge on screen when the window is wider than the area.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    if (at != top->pos()) top->move(at);
}

void centre_on_screen(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    // A window without WA_Resized has never been sized, so adjustSize first gives it the size its
    // contents ask for.
    if (!top->testAttribute(Qt::WA_Resized)) top->adjustSize();
    const QRect area = available_area(top);
    const QSize outer = top->size().grownBy(frame_margins(top));
    top->move(area.left() + (area.width() - outer.width()) / 2,
              area.top() + (area.height() - outer.height()) / 2);
    fit_on_screen(top);
}

QPoint cursor_pos() {
    return QCursor::pos();
}

} // namespace platform

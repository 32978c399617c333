#pragma once
// Window placement the small windows ask for: the always-on-top layer and the
// cursor's screen position.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Puts a top-level window in (true) or takes it out of (false) the
// always-on-top layer; its position and size stay. Returns false when there
// is no window.
bool set_stays_on_top(QWidget* window, bool on_top);
bool stays_on_top(const QWidget* window);

// The room a top-level window's frame takes around its client area (title
// bar and borders). Before the window is shown the platform does not know
// it: a title bar and borders of the usual size are assumed then, so that
// whatever is placed with it never puts the title bar or the bottom edge
// off the screen.
QMargins frame_margins(const QWidget* window);
// The available area (without task bars) of the window's screen, or of the
// primary screen.
QRect screen_area(const QWidget* window = nullptr);

// Moves a top-level window so that it lies whole on the available area of
// its screen (the primary one when it has none yet), its frame included;
// a window larger than the area is made smaller first.
void fit_on_screen(QWidget* window);
// Centres a top-level window on the available area of the primary screen,
// at the size its contents ask for when it has not been sized yet.
void centre_on_screen(QWidget* window);

// The cursor's position on the screen, in pixels.
QPoint cursor_pos();

} // namespace platform

#pragma once
// Window placement the small windows ask for: the always-on-top layer and the
// cursor's screen position.

#include <QPoint>

class QWidget;

namespace platform {

// Puts a top-level window in (true) or takes it out of (false) the
// always-on-top layer; its position and size stay. Returns false when there
// is no window.
bool set_stays_on_top(QWidget* window, bool on_top);
bool stays_on_top(const QWidget* window);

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

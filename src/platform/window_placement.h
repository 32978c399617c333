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

// The cursor's position on the screen, in pixels.
QPoint cursor_pos();

} // namespace platform

#pragma once
// The mouse-wheel hook of the control panel: wheel motion anywhere over the
// hooked window reaches its wheel procedure as whole notches of vertical
// motion (+120 away from the user, -120 towards), with the mouse keys and
// the cursor's screen position; the wheel event itself goes on to the
// control under the cursor as before.

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace Mousescroll {

// keys: the mouse-key flags (1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle);
// rotation: +120 or -120; x, y: the cursor on the screen, in pixels.
// Returns true when it acted on the notch.
using WheelProc = std::function<bool(int keys, int rotation, int x, int y)>;

// The hook's window procedure: every event of the hooked window and its
// children passes through it. A wheel event becomes whole notches handed to
// the wheel procedure; the result is true (consumed) for a wheel event whose
// notches the procedure acted on, and for the part-notch motions that follow
// such a notch; every other event goes on as before (false).
bool wheel_proc(QObject* window, QEvent* message);

// Hooks `form` (one window at a time; a new hook replaces the old one).
void hook_wheel(QWidget* form, WheelProc proc);
// Releases the hook; returns 1 when one was installed, else 0.
int unhook_wheel();
// The hooked window, null when none.
QWidget* hooked_form();

} // namespace Mousescroll

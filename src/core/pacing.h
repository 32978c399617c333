#pragma once
// Pacing of the receiver exchanges, alert sounds and a few window helpers.
// pause_seconds is the program's one way to wait: it keeps every window alive
// by processing events while it waits, so any handler (a timer, a serial
// receive, a click, a nested pause) may run before it returns.

#include <QString>
#include <QVariant>

class QWidget;
class FlexGrid;

namespace algmeen {

// Waits `seconds` (at most 20) while processing window events, answering them
// within a hundredth of a second. Returns at once for 0 or less, and when
// g_closing is 1 on entry. The wait is measured on a monotonic clock, so it
// neither ends early nor hangs around midnight or when the system time is set.
void pause_seconds(float seconds);
// The wait pause_seconds makes for `seconds`, in milliseconds before the test
// clock factor: 0 when it returns at once, 20000 at most.
int pause_length_ms(float seconds);

// Plays alert<n>.wav from the program's folder, asynchronously, for n from 1
// up to (not including) 10; a number or its text. Anything else, or a missing
// file, plays nothing.
void play_alert_sound(const QVariant& n);

// flag -1 puts the window on top of all others, any other flag takes it out
// of that layer; position and size stay. Returns 1 when put on top, else 0.
int set_topmost(QWidget* window, int flag);

// True when the cursor is on the window's outer rectangle, edges included.
bool cursor_over_form(const QWidget* form);
// True when the cursor is strictly inside the control's rectangle on screen.
bool cursor_over_control(const QWidget* control, const QWidget* window);

// Asks "Are you sure?" for the texts "Load Defaults" and "sure" (any other
// text is shown as it stands), with the given message-box style and title.
// The answer is not passed back.
void confirm_message(const QString& text, int buttons, const QString& title);

// Widens every visible column to its widest cell text (measured with the
// window's font) plus 100 twips. Columns only grow; width 0 stays hidden.
void fit_grid_columns(FlexGrid* grid, const QWidget* window);

} // namespace algmeen

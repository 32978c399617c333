#pragma once
// The guard of the grid routines: a routine handed no grid adds one line to
// the main window's hidden list List5 (the time as hh:mm:ss directly followed
// by its guard text) and returns its neutral result.

#include <QString>

namespace gridedit {

void log_guard(const QString& guard_text);

} // namespace gridedit

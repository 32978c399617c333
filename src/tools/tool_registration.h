#pragma once
// Links the editing tools' windows into the main window's menus: fills
// g_tool_windows, which the main window reads when it binds its menus, so it
// runs before the main window is made.

namespace tools {

void register_tool_windows();

} // namespace tools

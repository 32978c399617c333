#pragma once
// The main window's entries that hand something to the desktop: an outside
// program, a folder in the file manager, a web page in the browser. Each one
// that cannot be done says what is missing in a message box, naming the
// program, folder or address; nothing is ever silently dropped.

#include <QString>

namespace outside {

// Starts `program` (a name on the search path or a path) with no arguments.
void start_program(const QString& program);

// Opens `folder` in the file manager.
void open_folder(const QString& folder);

// Opens the web page `address`; `what` names the page in the message shown
// when no address is set (e.g. "the Facebook page").
void open_page(const QString& address, const QString& what);

} // namespace outside

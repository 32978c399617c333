#pragma once
// The system clipboard's text. Grid copies put TAB between cells and CR LF
// between rows; the text is stored and returned as it is given.

#include <QString>

namespace platform {

// The clipboard's text, "" when it holds none (or there is no GUI).
QString clipboard_text();
void set_clipboard_text(const QString& text);

} // namespace platform

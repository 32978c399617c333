#pragma once
// The edit controls' clear, paste, cut and copy messages, sent to a window:
// a line or text box acts on its selection and the clipboard as the edit
// control would; any other window (or none) ignores them.

class QWidget;

namespace platform {

enum class EditMessage { Clear, Paste, Cut, Copy };

void send_edit_message(QWidget* window, EditMessage message);

} // namespace platform

/*
 * Routes a clear, paste, cut or copy request to the Qt text widget that the window turns out to
 * be. A combo box hands the request to its line edit. A line edit maps each message to its own
 * call, and text and plain-text edits share the apply template. A read-only box takes only Copy,
 * and any other widget, or null, does nothing.
 */
#include "platform/edit_messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

// Clear removes only the selected text, through the cursor; with no selection the text stays as it
// is.
template <typename Edit> void apply(Edit* edit, EditMessage message) {
    switch (message) {
    case EditMessage::Clear:
        edit->textCursor().removeSelectedText();
        break;
    case EditMessage::Paste:
        edit->paste();
        break;
    case EditMessage::Cut:
        edit->cut();
        break;
    case EditMessage::Copy:
        edit->copy();
        break;
    }
}

} // namespace

void send_edit_message(QWidget* window, EditMessage message) {
    // A combo box that is not editable has no line edit, so window becomes null and every branch
    // below is skipped.
    if (auto* combo = qobject_cast<QComboBox*>(window)) window = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(window)) {
        if (line->isReadOnly() && message != EditMessage::Copy) return;
        switch (message) {
        case EditMessage::Clear:
            // del removes the selection or, when there is none, the character after the cursor.
            line->del();
            break;
        case EditMessage::Paste:
            line->paste();
            break;
        case EditMessage::Cut:
            line->cut();
            break;
        case EditMessage::Copy:
            line->copy();
            break;
        }
    } else if (auto* text = qobject_cast<QTextEdit*>(window)) {
        if (text->isReadOnly() && message != EditMessage::Copy) return;
        apply(text, message);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(window)) {
        if (plain->isReadOnly() && message != EditMessage::Copy) return;
        apply(plain, message);
    }
}

} // namespace platform

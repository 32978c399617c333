/*
 * Translates Qt key and mouse events into Windows virtual-key codes, shift bits and Windows-1252
 * character codes. vk_from_qt tries keypad keys first, then the letter, digit and function-key
 * ranges, then the kKeys table. key_ascii_from_qt gives the character a key types, or 0. KeyBridge
 * runs both on each key press. When KeyPress changes the character, KeyBridge sends a synthetic
 * key event carrying the new one, and replaying_ keeps the filter from handling that event again.
 */
#include "platform/key_codes.h"

#include "platform/text_file.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// Pairs a Qt key with its virtual-key code; the tables are scanned in order and the first match
// wins.
struct KeyMap {
    int qt;
    int vk;
};

// Keys whose code does not follow from the character they carry.
constexpr KeyMap kKeys[] = {
    {Qt::Key_Backspace, kKeyBack},
    {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Clear, kKeyClear},
    {Qt::Key_Return, kKeyReturn},
    {Qt::Key_Enter, kKeyReturn},
    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl},
    {Qt::Key_Alt, kKeyMenu},
    {Qt::Key_AltGr, kKeyMenu},
    {Qt::Key_Meta, kKeyLWin},
    {Qt::Key_Menu, kKeyApps},
    {Qt::Key_Pause, kKeyPause},
    {Qt::Key_CapsLock, kKeyCapital},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPageUp},
    {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Select, kKeySelect},
    {Qt::Key_Printer, kKeyPrint},
    {Qt::Key_Execute, kKeyExecute},
    {Qt::Key_Print, kKeySnapshot},
    {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},
    {Qt::Key_Help, kKeyHelp},
    {Qt::Key_NumLock, kKeyNumlock},
    {Qt::Key_ScrollLock, kKeyScrollLock},
    // Shifted digits of a US keyboard.
    {Qt::Key_ParenRight, kKey0},
    {Qt::Key_Exclam, kKey1},
    {Qt::Key_At, kKey2},
    {Qt::Key_NumberSign, kKey3},
    {Qt::Key_Dollar, kKey4},
    {Qt::Key_Percent, kKey5},
    {Qt::Key_AsciiCircum, kKey6},
    {Qt::Key_Ampersand, kKey7},
    {Qt::Key_Asterisk, kKey8},
    {Qt::Key_ParenLeft, kKey9},
    // Punctuation, plain and shifted.
    {Qt::Key_Semicolon, kKeyOem1},
    {Qt::Key_Colon, kKeyOem1},
    {Qt::Key_Equal, kKeyOemPlus},
    {Qt::Key_Plus, kKeyOemPlus},
    {Qt::Key_Comma, kKeyOemComma},
    {Qt::Key_Less, kKeyOemComma},
    {Qt::Key_Minus, kKeyOemMinus},
    {Qt::Key_Underscore, kKeyOemMinus},
    {Qt::Key_Period, kKeyOemPeriod},
    {Qt::Key_Greater, kKeyOemPeriod},
    {Qt::Key_Slash, kKeyOem2},
    {Qt::Key_Question, kKeyOem2},
    {Qt::Key_QuoteLeft, kKeyOem3},
    {Qt::Key_AsciiTilde, kKeyOem3},
    {Qt::Key_BracketLeft, kKeyOem4},
    {Qt::Key_BraceLeft, kKeyOem4},
    {Qt::Key_Backslash, kKeyOem5},
    {Qt::Key_Bar, kKeyOem5},
    {Qt::Key_BracketRight, kKeyOem6},
    {Qt::Key_BraceRight, kKeyOem6},
    {Qt::Key_Apostrophe, kKeyOem7},
    {Qt::Key_QuoteDbl, kKeyOem7},
};

// Keypad keys that have their own codes.
constexpr KeyMap kKeypad[] = {
    {Qt::Key_Asterisk, kKeyMultiply}, {Qt::Key_Plus, kKeyAdd},      {Qt::Key_Minus, kKeySubtract},
    {Qt::Key_Period, kKeyDecimal},    {Qt::Key_Comma, kKeyDecimal}, {Qt::Key_Slash, kKeyDivide},
};

// Builds the Qt key for a replacement character. Lowercase letters map to the uppercase Qt keys:
// 'q' (113) gives Key_A + 16 = Key_Q. Other printable ASCII keeps its own value, and codes 0x7F
// and up give Key_unknown, whose event still carries the character as text.
Qt::Key qt_key_for_ansi(int code) {
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        break;
    }
    if (code >= 'a' && code <= 'z') return Qt::Key(Qt::Key_A + (code - 'a'));
    if (code >= 0x20 && code < 0x7F)
        return Qt::Key(code); // Qt's codes for ASCII keys are the characters
    return Qt::Key_unknown;
}

} // namespace

// A negative code from ansi_code, a character outside the code page, becomes '?'.
int ansi_from_unicode(char16_t ch) {
    const int code = ansi_code(QChar(ch));
    return code < 0 ? '?' : code;
}

char16_t unicode_from_ansi(int code) {
    return ansi_char(code).unicode();
}

int vk_from_qt(const QKeyEvent* e) {
    const int key = e->key();
    // The keypad check comes first, so keypad 7 gives 96 + 7 = 103 while top-row 7 gives 55.
    // Keypad keys missing from kKeypad, such as Enter, fall through to the general mapping.
    if (e->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return kKeyNumpad0 + (key - Qt::Key_0);
        for (const KeyMap& k : kKeypad)
            if (k.qt == key) return k.vk;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return kKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return kKey0 + (key - Qt::Key_0);
    // Qt and the virtual-key codes both number F1..F24 in sequence: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kKeyF1 + (key - Qt::Key_F1);
    for (const KeyMap& k : kKeys)
        if (k.qt == key) return k.vk;
    return 0;
}

int shift_from_qt(Qt::KeyboardModifiers mods) {
    int shift = 0;
    if (mods & Qt::ShiftModifier) shift |= kShiftMask;
    if (mods & Qt::ControlModifier) shift |= kCtrlMask;
    if (mods & Qt::AltModifier) shift |= kAltMask;
    return shift;
}

int shift_from_qt(const QKeyEvent* e) {
    int shift = shift_from_qt(e->modifiers());
    // Backtab may arrive without the Shift modifier but always means Shift+Tab.
    if (e->key() == Qt::Key_Backtab) shift |= kShiftMask;
    return shift;
}

int mouse_button_code(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return kKeyLButton;
    case Qt::RightButton:
        return kKeyRButton;
    case Qt::MiddleButton:
        return kKeyMButton;
    default:
        return 0;
    }
}

// The three codes are distinct bits, so OR-ing them equals their sum: left plus middle gives 1 | 4
// = 5.
int mouse_buttons_code(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? kKeyLButton : 0) |
           (buttons & Qt::RightButton ? kKeyRButton : 0) |
           (buttons & Qt::MiddleButton ? kKeyMButton : 0);
}

int key_ascii_from_qt(const QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // These keys get fixed codes whatever the modifiers; Delete types nothing here even when its
    // event text holds a character.
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    // Ctrl with Alt is AltGr on many keyboards: that types the character.
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        switch (key) {
        case Qt::Key_BracketLeft:
            return 27;
        case Qt::Key_Backslash:
            return 28;
        case Qt::Key_BracketRight:
            return 29;
        default:
            return 0;
        }
    }
    // Alt without Ctrl is a shortcut, not typing.
    if (alt && !ctrl) return 0;
    const QString text = e->text();
    if (text.isEmpty()) return 0;
    const char16_t ch = text.at(0).unicode();
    // C0 control characters, DEL and the C1 range 0x80..0x9F type nothing.
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) return 0;
    return ansi_from_unicode(ch);
}

KeyBridge::KeyBridge(QObject* parent) : QObject(parent) {}

KeyBridge* KeyBridge::attach(QWidget* widget) {
    auto* bridge = new KeyBridge(widget);
    widget->installEventFilter(bridge);
    return bridge;
}

bool KeyBridge::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled, and never the replacement event this filter sends itself.
    if (event->type() != QEvent::KeyPress || replaying_)
        return QObject::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    const int vk = vk_from_qt(e);
    int code = vk;
    // KeyDown gets a copy, so the filter can tell afterwards whether the handler zeroed it.
    if (code != 0 && KeyDown) KeyDown(code, shift_from_qt(e));
    // A key that types a character still reaches KeyPress and the widget even when KeyDown set its
    // code to 0.
    const int typed = key_ascii_from_qt(e);
    if (typed == 0)
        return vk != 0 && code == 0; // a key that types nothing goes on unless KeyDown took it
    int ascii = typed;
    if (KeyPress) KeyPress(ascii);
    // If the character is unchanged the original event goes on; if KeyPress set it to 0 the event
    // is swallowed.
    if (ascii == typed) return false;
    if (ascii == 0) return true;
    // Hand the widget the replacement character as if it had been typed.
    const QString text(QChar(unicode_from_ansi(ascii)));
    // The replacement carries no modifiers, so the widget sees a plain character. If KeyPress
    // turns 'a' (97) into 'A' (65), the key is Key_A and the text is "A".
    QKeyEvent replacement(QEvent::KeyPress, qt_key_for_ansi(ascii), Qt::NoModifier, text);
    // sendEvent delivers synchronously through this same filter, so replaying_ is set around it to
    // let the replacement pass untouched. Returning true afterwards swallows the original key.
    replaying_ = true;
    QCoreApplication::sendEvent(watched, &replacement);
    replaying_ = false;
    return true;
}

} // namespace platform

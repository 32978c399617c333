/*
 * Translates Qt key and mouse events into virtual-key codes, shift bits and Windows-1252 character
 * codes, and lets KeyBridge deliver them to a widget's owner as KeyDown and KeyPress callbacks.
 * vk_from_qt tries keypad keys first, then the contiguous ranges for letters, digits and function
 * keys, and then the kKeys table. key_ascii_from_qt works out which character, if any, a key
 * types. KeyBridge::eventFilter calls KeyDown with the virtual-key code and then KeyPress with the
 * character. When KeyPress changes the character, it sends the widget a synthetic key press and
 * sets replaying_ so that this event passes through the filter untouched.
 */
#include "platform/vb_keys.h"

#include "platform/text_file.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// One table entry pairing a Qt key code with a virtual-key code; lookups scan a table in order and
// the first match wins.
struct KeyMap {
    int qt;
    int vk;
};

// Keys whose code does not follow from the character they carry.
constexpr KeyMap kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Clear, vbKeyClear},
    {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_AltGr, vbKeyMenu},
    {Qt::Key_Meta, vbKeyLWin},
    {Qt::Key_Menu, vbKeyApps},
    {Qt::Key_Pause, vbKeyPause},
    {Qt::Key_CapsLock, vbKeyCapital},
    {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},
    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},
    {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Select, vbKeySelect},
    {Qt::Key_Printer, vbKeyPrint},
    {Qt::Key_Execute, vbKeyExecute},
    {Qt::Key_Print, vbKeySnapshot},
    {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_Help, vbKeyHelp},
    {Qt::Key_NumLock, vbKeyNumlock},
    {Qt::Key_ScrollLock, vbKeyScrollLock},
    // Shifted digits of a US keyboard.
    {Qt::Key_ParenRight, vbKey0},
    {Qt::Key_Exclam, vbKey1},
    {Qt::Key_At, vbKey2},
    {Qt::Key_NumberSign, vbKey3},
    {Qt::Key_Dollar, vbKey4},
    {Qt::Key_Percent, vbKey5},
    {Qt::Key_AsciiCircum, vbKey6},
    {Qt::Key_Ampersand, vbKey7},
    {Qt::Key_Asterisk, vbKey8},
    {Qt::Key_ParenLeft, vbKey9},
    // Punctuation, plain and shifted.
    {Qt::Key_Semicolon, vbKeyOem1},
    {Qt::Key_Colon, vbKeyOem1},
    {Qt::Key_Equal, vbKeyOemPlus},
    {Qt::Key_Plus, vbKeyOemPlus},
    {Qt::Key_Comma, vbKeyOemComma},
    {Qt::Key_Less, vbKeyOemComma},
    {Qt::Key_Minus, vbKeyOemMinus},
    {Qt::Key_Underscore, vbKeyOemMinus},
    {Qt::Key_Period, vbKeyOemPeriod},
    {Qt::Key_Greater, vbKeyOemPeriod},
    {Qt::Key_Slash, vbKeyOem2},
    {Qt::Key_Question, vbKeyOem2},
    {Qt::Key_QuoteLeft, vbKeyOem3},
    {Qt::Key_AsciiTilde, vbKeyOem3},
    {Qt::Key_BracketLeft, vbKeyOem4},
    {Qt::Key_BraceLeft, vbKeyOem4},
    {Qt::Key_Backslash, vbKeyOem5},
    {Qt::Key_Bar, vbKeyOem5},
    {Qt::Key_BracketRight, vbKeyOem6},
    {Qt::Key_BraceRight, vbKeyOem6},
    {Qt::Key_Apostrophe, vbKeyOem7},
    {Qt::Key_QuoteDbl, vbKeyOem7},
};

// Keypad keys that have their own codes.
constexpr KeyMap kKeypad[] = {
    {Qt::Key_Asterisk, vbKeyMultiply}, {Qt::Key_Plus, vbKeyAdd},
    {Qt::Key_Minus, vbKeySubtract},    {Qt::Key_Period, vbKeyDecimal},
    {Qt::Key_Comma, vbKeyDecimal},     {Qt::Key_Slash, vbKeyDivide},
};

// Gives the Qt key for a character code, used for the replacement event. Lowercase letters map to
// Key_A..Key_Z because Qt key codes are the upper-case ones: 'c' (99) gives Key_A + 2 = Key_C.
// Other printable ASCII is its own Qt key, and codes 128 to 255 give Key_unknown; the event's text
// still carries the character.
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

int ansi_from_unicode(char16_t ch) {
    const int code = ansi_code(QChar(ch));
    // A negative code from ansi_code means Windows-1252 has no such character, so '?' is returned.
    return code < 0 ? '?' : code;
}

char16_t unicode_from_ansi(int code) {
    return ansi_char(code).unicode();
}

int vk_from_qt(const QKeyEvent* e) {
    const int key = e->key();
    // Keypad digits and operators carry the same Qt key codes as the main keyboard, so the keypad
    // modifier is checked first: keypad 5 gives vbKeyNumpad0 + 5 = 101. Keypad keys missing from
    // kKeypad, such as Enter, fall through to the main mapping.
    if (e->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKeyNumpad0 + (key - Qt::Key_0);
        for (const KeyMap& k : kKeypad)
            if (k.qt == key) return k.vk;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKey0 + (key - Qt::Key_0);
    // Qt's F1..F24 codes are contiguous, so an offset works: F3 is Key_F1 + 2, which gives 112 + 2
    // = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    for (const KeyMap& k : kKeys)
        if (k.qt == key) return k.vk;
    // 0 means the key has no virtual-key code, and eventFilter then does not call KeyDown.
    return 0;
}

int shift_from_qt(Qt::KeyboardModifiers mods) {
    int shift = 0;
    if (mods & Qt::ShiftModifier) shift |= vbShiftMask;
    if (mods & Qt::ControlModifier) shift |= vbCtrlMask;
    if (mods & Qt::AltModifier) shift |= vbAltMask;
    return shift;
}

int shift_from_qt(const QKeyEvent* e) {
    int shift = shift_from_qt(e->modifiers());
    // vk_from_qt maps Backtab to vbKeyTab, so Shift+Tab arriving as Backtab without the modifier
    // still reports Tab with shift 1.
    if (e->key() == Qt::Key_Backtab) shift |= vbShiftMask;
    return shift;
}

int mouse_button_code(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return vbKeyLButton;
    case Qt::RightButton:
        return vbKeyRButton;
    case Qt::MiddleButton:
        return vbKeyMButton;
    default:
        return 0;
    }
}

int mouse_buttons_code(Qt::MouseButtons buttons) {
    // The bits combine: left and right held together give 1 | 2 = 3.
    return (buttons & Qt::LeftButton ? vbKeyLButton : 0) |
           (buttons & Qt::RightButton ? vbKeyRButton : 0) |
           (buttons & Qt::MiddleButton ? vbKeyMButton : 0);
}

int key_ascii_from_qt(const QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // These keys are answered before the modifiers are looked at, so Ctrl+Return still gives 13
    // and Delete always types nothing.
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
    // Alt alone types nothing, so Alt shortcuts never reach KeyPress.
    if (alt && !ctrl) return 0;
    const QString text = e->text();
    if (text.isEmpty()) return 0;
    const char16_t ch = text.at(0).unicode();
    // Only the first UTF-16 unit of the text counts. C0 controls, DEL and the C1 range 0x80 to
    // 0x9F type nothing.
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) return 0;
    return ansi_from_unicode(ch);
}

KeyBridge::KeyBridge(QObject* parent) : QObject(parent) {}

// The bridge is a child of the widget, so it is deleted together with the widget.
KeyBridge* KeyBridge::attach(QWidget* widget) {
    auto* bridge = new KeyBridge(widget);
    widget->installEventFilter(bridge);
    return bridge;
}

bool KeyBridge::eventFilter(QObject* watched, QEvent* event) {
    // replaying_ lets the replacement event sent below reach the widget without firing the
    // callbacks again.
    if (event->type() != QEvent::KeyPress || replaying_)
        return QObject::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    const int vk = vk_from_qt(e);
    int code = vk;
    // KeyDown receives code by reference and may set it to 0.
    if (code != 0 && KeyDown) KeyDown(code, shift_from_qt(e));
    const int typed = key_ascii_from_qt(e);
    // When nothing is typed, the event is consumed only if the key had a code and KeyDown set it
    // to 0. All other keys go on to the widget.
    if (typed == 0)
        return vk != 0 && code == 0; // a key that types nothing goes on unless KeyDown took it
    int ascii = typed;
    if (KeyPress) KeyPress(ascii);
    // If the character is unchanged, the widget receives the original event.
    if (ascii == typed) return false;
    if (ascii == 0) return true;
    // Hand the widget the replacement character as if it had been typed.
    const QString text(QChar(unicode_from_ansi(ascii)));
    // The replacement carries no modifiers. For example, KeyPress turning 97 into 65 makes the
    // widget receive Key_A with the text "A".
    QKeyEvent replacement(QEvent::KeyPress, qt_key_for_ansi(ascii), Qt::NoModifier, text);
    replaying_ = true;
    // sendEvent delivers the event synchronously, so replaying_ can be reset right after it; the
    // original event is then consumed by returning true.
    QCoreApplication::sendEvent(watched, &replacement);
    replaying_ = false;
    return true;
}

} // namespace platform

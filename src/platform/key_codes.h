#pragma once
// Keys as the owners of grids and text boxes see them: Windows virtual-key
// codes and shift bits for KeyDown, Windows-1252 character codes for
// KeyPress. KeyBridge gives any Qt widget those two events.

#include <QObject>
#include <Qt>
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

constexpr int kKeyLButton = 1;
constexpr int kKeyRButton = 2;
constexpr int kKeyCancel = 3;
constexpr int kKeyMButton = 4;
constexpr int kKeyBack = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyClear = 12;
constexpr int kKeyReturn = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyMenu = 18;
constexpr int kKeyPause = 19;
constexpr int kKeyCapital = 20;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeySelect = 41;
constexpr int kKeyPrint = 42;
constexpr int kKeyExecute = 43;
constexpr int kKeySnapshot = 44;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKeyHelp = 47;
constexpr int kKey0 = 48; // '0'..'9' are 48..57
constexpr int kKey1 = 49;
constexpr int kKey2 = 50;
constexpr int kKey3 = 51;
constexpr int kKey4 = 52;
constexpr int kKey5 = 53;
constexpr int kKey6 = 54;
constexpr int kKey7 = 55;
constexpr int kKey8 = 56;
constexpr int kKey9 = 57;
constexpr int kKeyA = 65; // 'A'..'Z' are 65..90
constexpr int kKeyZ = 90;
constexpr int kKeyLWin = 91;
constexpr int kKeyRWin = 92;
constexpr int kKeyApps = 93;
constexpr int kKeyNumpad0 = 96; // numpad digits are 96..105
constexpr int kKeyNumpad1 = 97;
constexpr int kKeyNumpad2 = 98;
constexpr int kKeyNumpad3 = 99;
constexpr int kKeyNumpad4 = 100;
constexpr int kKeyNumpad5 = 101;
constexpr int kKeyNumpad6 = 102;
constexpr int kKeyNumpad7 = 103;
constexpr int kKeyNumpad8 = 104;
constexpr int kKeyNumpad9 = 105;
constexpr int kKeyMultiply = 106;
constexpr int kKeyAdd = 107;
constexpr int kKeySeparator = 108;
constexpr int kKeySubtract = 109;
constexpr int kKeyDecimal = 110;
constexpr int kKeyDivide = 111;
constexpr int kKeyF1 = 112; // F1..F24 are 112..135
constexpr int kKeyF2 = 113;
constexpr int kKeyF3 = 114;
constexpr int kKeyF4 = 115;
constexpr int kKeyF5 = 116;
constexpr int kKeyF6 = 117;
constexpr int kKeyF7 = 118;
constexpr int kKeyF8 = 119;
constexpr int kKeyF9 = 120;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;
constexpr int kKeyF12 = 123;
constexpr int kKeyNumlock = 144;
constexpr int kKeyScrollLock = 145;
// The punctuation keys of a US keyboard.
constexpr int kKeyOem1 = 186;      // ; :
constexpr int kKeyOemPlus = 187;   // = +
constexpr int kKeyOemComma = 188;  // , <
constexpr int kKeyOemMinus = 189;  // - _
constexpr int kKeyOemPeriod = 190; // . >
constexpr int kKeyOem2 = 191;      // / ?
constexpr int kKeyOem3 = 192;      // ` ~
constexpr int kKeyOem4 = 219;      // [ {
constexpr int kKeyOem5 = 220;      // \ |
constexpr int kKeyOem6 = 221;      // ] }
constexpr int kKeyOem7 = 222;      // ' "
constexpr int kKeyOem102 = 226;    // < > of the extra key on European keyboards

// Virtual-key code of the key (0 for a key that has none).
int vk_from_qt(const QKeyEvent* e);
// Shift bits: kShiftMask, kCtrlMask, kAltMask.
int shift_from_qt(Qt::KeyboardModifiers mods);
// Shift bits of a key event: Shift+Tab may arrive as Backtab without the
// Shift modifier, and still counts as shifted.
int shift_from_qt(const QKeyEvent* e);
// The Button code of a mouse event: kKeyLButton, kKeyRButton or
// kKeyMButton for the button that changed, 0 for any other.
int mouse_button_code(Qt::MouseButton button);
// The Button code of a mouse move: the sum of the codes of the buttons held.
int mouse_buttons_code(Qt::MouseButtons buttons);
// The character code the key types, in Windows-1252: Ctrl+letter 1..26,
// Backspace 8, Tab 9, Enter 13, Esc 27; '?' for a character the code page
// lacks; 0 when the key types nothing.
int key_ascii_from_qt(const QKeyEvent* e);

// Windows-1252 <-> Unicode for single characters. ansi_from_unicode gives
// '?' for a character outside the code page.
int ansi_from_unicode(char16_t ch);
char16_t unicode_from_ansi(int code);

// Gives a widget KeyDown and KeyPress handlers: install it as the widget's
// event filter. KeyDown may set the code to 0 to keep the key from the widget
// (keys that type nothing); KeyPress may set the character to 0 to swallow it
// or to another code, which the widget then receives instead.
class KeyBridge : public QObject {
    Q_OBJECT
public:
    explicit KeyBridge(QObject* parent = nullptr);
    // Creates a bridge owned by the widget and installs it there.
    static KeyBridge* attach(QWidget* widget);

    std::function<void(int& key_code, int shift)> KeyDown;
    std::function<void(int& key_ascii)> KeyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool replaying_ = false;
};

} // namespace platform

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

constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

constexpr int vbKeyLButton = 1;
constexpr int vbKeyRButton = 2;
constexpr int vbKeyCancel = 3;
constexpr int vbKeyMButton = 4;
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyClear = 12;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyPause = 19;
constexpr int vbKeyCapital = 20;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeySelect = 41;
constexpr int vbKeyPrint = 42;
constexpr int vbKeyExecute = 43;
constexpr int vbKeySnapshot = 44;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyHelp = 47;
constexpr int vbKey0 = 48; // '0'..'9' are 48..57
constexpr int vbKey1 = 49;
constexpr int vbKey2 = 50;
constexpr int vbKey3 = 51;
constexpr int vbKey4 = 52;
constexpr int vbKey5 = 53;
constexpr int vbKey6 = 54;
constexpr int vbKey7 = 55;
constexpr int vbKey8 = 56;
constexpr int vbKey9 = 57;
constexpr int vbKeyA = 65; // 'A'..'Z' are 65..90
constexpr int vbKeyZ = 90;
constexpr int vbKeyLWin = 91;
constexpr int vbKeyRWin = 92;
constexpr int vbKeyApps = 93;
constexpr int vbKeyNumpad0 = 96; // numpad digits are 96..105
constexpr int vbKeyNumpad1 = 97;
constexpr int vbKeyNumpad2 = 98;
constexpr int vbKeyNumpad3 = 99;
constexpr int vbKeyNumpad4 = 100;
constexpr int vbKeyNumpad5 = 101;
constexpr int vbKeyNumpad6 = 102;
constexpr int vbKeyNumpad7 = 103;
constexpr int vbKeyNumpad8 = 104;
constexpr int vbKeyNumpad9 = 105;
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
constexpr int vbKeySeparator = 108;
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112; // F1..F24 are 112..135
constexpr int vbKeyF2 = 113;
constexpr int vbKeyF3 = 114;
constexpr int vbKeyF4 = 115;
constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF7 = 118;
constexpr int vbKeyF8 = 119;
constexpr int vbKeyF9 = 120;
constexpr int vbKeyF10 = 121;
constexpr int vbKeyF11 = 122;
constexpr int vbKeyF12 = 123;
constexpr int vbKeyNumlock = 144;
constexpr int vbKeyScrollLock = 145;
// The punctuation keys of a US keyboard.
constexpr int vbKeyOem1 = 186;      // ; :
constexpr int vbKeyOemPlus = 187;   // = +
constexpr int vbKeyOemComma = 188;  // , <
constexpr int vbKeyOemMinus = 189;  // - _
constexpr int vbKeyOemPeriod = 190; // . >
constexpr int vbKeyOem2 = 191;      // / ?
constexpr int vbKeyOem3 = 192;      // ` ~
constexpr int vbKeyOem4 = 219;      // [ {
constexpr int vbKeyOem5 = 220;      // \ |
constexpr int vbKeyOem6 = 221;      // ] }
constexpr int vbKeyOem7 = 222;      // ' "
constexpr int vbKeyOem102 = 226;    // < > of the extra key on European keyboards

// Virtual-key code of the key (0 for a key that has none).
int vk_from_qt(const QKeyEvent* e);
// Shift bits: vbShiftMask, vbCtrlMask, vbAltMask.
int shift_from_qt(Qt::KeyboardModifiers mods);
// Shift bits of a key event: Shift+Tab may arrive as Backtab without the
// Shift modifier, and still counts as shifted.
int shift_from_qt(const QKeyEvent* e);
// The Button code of a mouse event: vbKeyLButton, vbKeyRButton or
// vbKeyMButton for the button that changed, 0 for any other.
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

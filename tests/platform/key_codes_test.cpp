/*
 * Checks how Qt keyboard and mouse events are turned into virtual-key codes, shift masks, button
 * codes and Windows-1252 character codes, and then checks KeyBridge. KeyBridge passes a widget's
 * key events through KeyDown and KeyPress handlers, which may change or zero the code. Each table
 * test builds a synthetic press event with the helper below and compares one conversion against
 * its expected value. The bridge test drives a real QLineEdit through QTest, so the edited text
 * and the cursor show which keys reached the widget after the handlers ran.
 */
#include "platform/key_codes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Builds only a press event, never a release. The text defaults to empty, which the virtual-key
// table relies on because it reads only the key and the modifiers.
QKeyEvent key(int qt_key, Qt::KeyboardModifiers mods = {}, const QString& text = {}) {
    return QKeyEvent(QEvent::KeyPress, qt_key, mods, text);
}

} // namespace

// Keypad keys differ from main-row keys only by KeypadModifier. Key_7 with it gives 103, not 48 +
// 7 = 55, and Key_Plus with it gives kKeyAdd, while Key_Plus with Shift gives 187. Shifted symbols
// give the code of the key that produces them, so Key_Exclam gives 49, the code of the 1 key. Keys
// with no code, such as VolumeUp, give 0.
TEST(KeyCodes, QtKeysMapToVirtualKeyCodes) {
    const struct {
        int qt_key;
        Qt::KeyboardModifiers mods;
        int vk;
    } cases[] = {
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Asterisk, Qt::KeypadModifier, kKeyMultiply},
        {Qt::Key_Plus, Qt::KeypadModifier, kKeyAdd},
        {Qt::Key_Minus, Qt::KeypadModifier, kKeySubtract},
        {Qt::Key_Period, Qt::KeypadModifier, kKeyDecimal},
        {Qt::Key_Slash, Qt::KeypadModifier, kKeyDivide},
        {Qt::Key_Enter, Qt::KeypadModifier, kKeyReturn},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_PageDown, {}, 34},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Semicolon, {}, 186},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Comma, {}, 188},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Period, {}, 190},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_QuoteLeft, {}, 192},
        {Qt::Key_BracketLeft, {}, 219},
        {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_BracketRight, {}, 221},
        {Qt::Key_Apostrophe, {}, 222},
        {Qt::Key_VolumeUp, {}, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent e = key(c.qt_key, c.mods);
        // The Qt key in the message names the failing row, since the loop has no other label.
        EXPECT_EQ(vk_from_qt(&e), c.vk) << "Qt key " << c.qt_key;
    }
    // The shift word keeps the Shift, Ctrl and Alt bits and drops KeypadModifier, as the second
    // check shows: Ctrl plus Keypad gives only kCtrlMask.
    EXPECT_EQ(shift_from_qt(Qt::ShiftModifier | Qt::AltModifier), kShiftMask | kAltMask);
    EXPECT_EQ(shift_from_qt(Qt::ControlModifier | Qt::KeypadModifier), kCtrlMask);
}

// A press names the one button that changed; a move sums the buttons held.
TEST(KeyCodes, MouseButtonsGiveTheirButtonCodes) {
    EXPECT_EQ(mouse_button_code(Qt::LeftButton), kKeyLButton);
    EXPECT_EQ(mouse_button_code(Qt::RightButton), kKeyRButton);
    EXPECT_EQ(mouse_button_code(Qt::MiddleButton), kKeyMButton);
    // Buttons other than left, right and middle have no code and give 0. In a held set they add
    // nothing either, as the last check shows with BackButton.
    EXPECT_EQ(mouse_button_code(Qt::BackButton), 0);
    EXPECT_EQ(mouse_button_code(Qt::NoButton), 0);
    EXPECT_EQ(mouse_buttons_code(Qt::NoButton), 0);
    EXPECT_EQ(mouse_buttons_code(Qt::LeftButton | Qt::MiddleButton), kKeyLButton | kKeyMButton);
    EXPECT_EQ(
        mouse_buttons_code(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton),
        kKeyLButton | kKeyRButton | kKeyMButton);
}

// The result is the Windows-1252 byte of the event's text, with special rules for control and
// modifier keys. Ctrl+letter gives 1 to 26 even with empty text, so Ctrl+Z gives 26. Alt alone
// gives 0. Ctrl+Alt keeps its text, so the euro sign gives 0x80. A character outside the code page
// gives '?'. Delete, arrows, function keys and Ctrl+digit give 0.
TEST(KeyCodes, KeysTypeWindows1252Characters) {
    const struct {
        int qt_key;
        Qt::KeyboardModifiers mods;
        const char* text; // UTF-8
        int ascii;
    } cases[] = {
        {Qt::Key_A, {}, "a", 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {Qt::Key_A, Qt::ControlModifier, "\x01", 1},
        {Qt::Key_Z, Qt::ControlModifier, "", 26},
        {Qt::Key_A, Qt::AltModifier, "a", 0},
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\xE2\x82\xAC", 0x80}, // AltGr+E: €
        {Qt::Key_Eacute, {}, "\xC3\xA9", 0xE9},
        {Qt::Key_unknown, {}, "\xCE\xA9", '?'}, // Ω is not in the code page
        {Qt::Key_Return, {}, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Escape, {}, "\x1b", 27},
        {Qt::Key_Backspace, {}, "\b", 8},
        {Qt::Key_Tab, {}, "\t", 9},
        {Qt::Key_Delete, {}, "\x7f", 0},
        {Qt::Key_Left, {}, "", 0},
        {Qt::Key_F2, {}, "", 0},
        {Qt::Key_1, Qt::ControlModifier, "1", 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent e = key(c.qt_key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(key_ascii_from_qt(&e), c.ascii) << "text " << c.text;
    }
    // Round trip over bytes 1 to 255: converting to Unicode and back must return the same byte.
    // Bytes from 0x80 to 0x9F that unicode_from_ansi returns unchanged are counted as unassigned
    // and skipped.
    for (int code = 1; code < 256; ++code) {
        const bool unassigned = code >= 0x80 && code < 0xA0 && unicode_from_ansi(code) == code;
        if (!unassigned) {
            EXPECT_EQ(ansi_from_unicode(unicode_from_ansi(code)), code) << code;
        }
    }
}

// Handlers take the code by reference. Setting it to 0 swallows the key, and any other value
// replaces it before the line edit sees it.
TEST(KeyCodes, KeyBridgeLetsHandlersSwallowAndReplaceKeys) {
    QLineEdit edit;
    auto* bridge = KeyBridge::attach(&edit);
    std::vector<std::string> events;
    // KeyDown sees the virtual-key code, so a lowercase 'a' reports 65 with shift 0. Zeroing
    // kKeyLeft here swallows the Left key.
    bridge->KeyDown = [&](int& code, int shift) {
        events.push_back("down " + std::to_string(code) + " " + std::to_string(shift));
        if (code == kKeyLeft) code = 0;
    };
    // KeyPress sees the character: 'x' is dropped, other lowercase letters are made uppercase by
    // subtracting 32 ('a' 97 becomes 'A' 65), and '1' is replaced by 0xE9.
    bridge->KeyPress = [&](int& ascii) {
        events.push_back("press " + std::to_string(ascii));
        if (ascii == 'x')
            ascii = 0;
        else if (ascii >= 'a' && ascii <= 'z')
            ascii -= 32;
        else if (ascii == '1')
            ascii = 0xE9; // é
    };
    QTest::keyClicks(&edit, "ax1b");
    // Typing "ax1b" yields A, é and B, because x was dropped and 1 was replaced. The literal is
    // split so that B is not read as part of the \xA9 hex escape.
    EXPECT_EQ(edit.text(), QString::fromUtf8("A\xC3\xA9"
                                             "B"));
    // KeyDown fires before KeyPress for every character, and the log holds the values as they were
    // before the handlers changed them.
    const std::vector<std::string> expected = {"down 65 0", "press 97", "down 88 0", "press 120",
                                               "down 49 0", "press 49", "down 66 0", "press 98"};
    EXPECT_EQ(events, expected);

    QTest::keyClick(&edit, Qt::Key_Left); // taken by KeyDown
    // Left was swallowed, so the cursor stays after the three characters.
    EXPECT_EQ(edit.cursorPosition(), 3);
    QTest::keyClick(&edit, Qt::Key_Home); // left alone
    EXPECT_EQ(edit.cursorPosition(), 0);
    // Home moved the cursor to 0 and reached the widget, so Delete removes the A there.
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QString::fromUtf8("\xC3\xA9"
                                             "B"));
}

// The DEC HEX converter: both conversions as a table, its buttons, keys and
// double-clicks on the real controls, and the Tools menu entry that opens it.

#include "support/event_wait.h"
#include "tools/frm_calc.h"

#include "core/document_state.h"
#include "grid/frm_scrap.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/other_member_fixture.h"
#include "mainwindow/tool_windows.h"
#include "platform/clipboard.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each row pairs a decimal with its hex text. Empty gives empty both ways, hex input is taken in
// either case, and a blank or a non-hex letter gives an empty decimal.
TEST(CalcConversions, BothWaysAsATable) {
    struct Case {
        const char* decimal;
        const char* hex;
    } to_hex[] = {{"255", "FF"},         {"0", "0"},  {"", ""}, {"65535", "FFFF"},
                  {"9999999", "98967F"}, {"16", "10"}};
    for (const Case& c : to_hex) {
        // Starting at true shows that decimal_to_hex clears the flag itself, even for the empty
        // input.
        bool failed = true;
        EXPECT_EQ(frm_calc::decimal_to_hex(QLatin1String(c.decimal), &failed), QLatin1String(c.hex))
            << c.decimal;
        EXPECT_FALSE(failed) << c.decimal;
    }
    const Case to_dec[] = {{"65535", "FFFF"}, {"0", "0"}, {"", ""},         {"255", "ff"},
                           {"", "F F"},       {"", "FG"}, {"43981", "aBcD"}};
    for (const Case& c : to_dec)
        EXPECT_EQ(frm_calc::hex_to_decimal(QLatin1String(c.hex)), QLatin1String(c.decimal))
            << c.hex;
}

// The window is shown through its own entry point and held by a QPointer, which goes null when the
// window is deleted. The clipboard starts as "before" so a test can tell that nothing was copied.
class CalcWindow : public ::testing::Test {
protected:
    void SetUp() override {
        frm_calc::show_window();
        w = frm_calc::loaded();
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.data()));
        g_doc_modified = 0;
        platform::set_clipboard_text(QStringLiteral("before"));
    }
    void TearDown() override {
        if (w) w->close();
        // Waiting for the pointer to go null makes sure the next test's show_window builds a fresh
        // window.
        EXPECT_TRUE(testing_support::wait_for([this] { return w.isNull(); }, 5000));
        g_doc_modified = 0;
    }
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    QPointer<frm_calc> w;
};

TEST_F(CalcWindow, TypedNumbersConvertAndTheButtonsCopy) {
    EXPECT_EQ(w->windowTitle(), "DEC HEX converter");
    // Non-digits are refused as they are typed, and the hex result follows each key.
    type(w->Text1[0], QStringLiteral("2x5-5"));
    EXPECT_EQ(w->Text1[0]->text(), "255") << "digits only";
    EXPECT_EQ(w->Text1[1]->text(), "FF");
    EXPECT_EQ(platform::clipboard_text(), "before") << "typing copies nothing";
    // Command1 copies the hex result of the decimal row.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(platform::clipboard_text(), "FF");

    // G is refused but the blank is kept, and with a blank among the digits the result reads as no
    // number.
    type(w->Text2[0], QStringLiteral("fGf 0"));
    EXPECT_EQ(w->Text2[0]->text(), "ff 0");
    EXPECT_EQ(w->Text2[1]->text(), "") << "a blank among the digits reads as nothing";
    w->Text2[0]->clear();
    type(w->Text2[0], QStringLiteral("FFFF"));
    EXPECT_EQ(w->Text2[1]->text(), "65535");
    // Return copies the decimal result and is not passed on to the box.
    QTest::keyClick(w->Text2[0], Qt::Key_Return);
    EXPECT_EQ(platform::clipboard_text(), "65535");
    EXPECT_EQ(w->Text2[0]->text(), "FFFF") << "Enter is swallowed";

    // Typing into a result is overwritten by the row's result at once.
    type(w->Text1[1], QStringLiteral("7"));
    EXPECT_EQ(w->Text1[1]->text(), "FF");

    platform::set_clipboard_text(QStringLiteral("x"));
    // Command3[1] copies the decimal result and Command3[0] the hex result, while a double-click
    // on Text2[0] copies the typed hex itself.
    QTest::mouseClick(w->Command3[1], Qt::LeftButton);
    EXPECT_EQ(platform::clipboard_text(), "65535");
    QTest::mouseClick(w->Command3[0], Qt::LeftButton);
    EXPECT_EQ(platform::clipboard_text(), "FF");
    QTest::mouseDClick(w->Text2[0], Qt::LeftButton);
    EXPECT_EQ(platform::clipboard_text(), "FFFF");

    EXPECT_EQ(g_doc_modified, 0) << "the converter edits no channel data";
}

TEST_F(CalcWindow, EmptyInputsCopyNothing) {
    // Every copy path is tried with both rows empty; the clipboard must still read "before".
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->Command3[0], Qt::LeftButton);
    QTest::mouseDClick(w->Text1[1], Qt::LeftButton);
    QTest::keyClick(w->Text1[0], Qt::Key_Return);
    EXPECT_EQ(w->Text1[1]->text(), "");
    EXPECT_EQ(w->Text2[1]->text(), "");
    EXPECT_EQ(platform::clipboard_text(), "before");
    type(w->Text1[0], QStringLiteral("0"));
    EXPECT_EQ(w->Text1[1]->text(), "0");
    type(w->Text2[0], QStringLiteral("0"));
    EXPECT_EQ(w->Text2[1]->text(), "0");
    // The box still holds the 0 typed above, so only 123456 fit before the seven-character limit,
    // and the 7 and 8 are dropped.
    type(w->Text1[0], QStringLiteral("12345678"));
    EXPECT_EQ(w->Text1[0]->text(), "0123456") << "at most 7 characters";
}

TEST_F(CalcWindow, CloseUnloads) {
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(testing_support::wait_for([this] { return w.isNull(); }, 5000));
}

// Registered before the main window is made, the converter is on the Tools
// menu.
class CalcMenu : public MainWindowTest {
protected:
    void SetUp() override {
        tools::register_tool_windows();
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        if (frm_calc* w = frm_calc::loaded()) w->close();
        EXPECT_TRUE(testing_support::wait_for([] { return frm_calc::loaded() == nullptr; }, 5000));
        MainWindowTest::TearDown();
        // Resetting the registration after the main window is gone keeps the converter out of
        // later tests' menus.
        g_tool_windows = ToolWindows{};
    }
};

TEST_F(CalcMenu, ToolsMenuOpensTheConverter) {
    QAction* entry = form->menu_entry(QStringLiteral("Tools > DEC HEX Converter"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    // The window must exist right after the trigger returns, so the entry opens it without waiting
    // on the event loop.
    ASSERT_NE(frm_calc::loaded(), nullptr);
    EXPECT_TRUE(frm_calc::loaded()->isVisible());
}

} // namespace

namespace {

// Shown above the other windows, with its fade from light cyan at the top
// edge to white at 30 % of the height.
TEST_F(CalcWindow, OnTopWithItsFade) {
    // Sampled in column 2, the top row has red near 217 with green and blue at 255. At 15 % of the
    // height red is near 236, halfway between 217 and 255, and two rows below 30 % the grab is
    // white.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    const QImage image = w->grab().toImage();
    const int h = image.height();
    const QColor top = image.pixelColor(2, 0);
    EXPECT_NEAR(top.red(), 217, 3);
    EXPECT_EQ(top.green(), 255);
    EXPECT_EQ(top.blue(), 255);
    EXPECT_NEAR(image.pixelColor(2, h * 15 / 100).red(), 236, 3);
    EXPECT_EQ(image.pixelColor(2, h * 3 / 10 + 2), QColor(Qt::white));
}

// The start-up gives the grids' highlight colour by model: light green for
// the 135/136/137/444 family, light blue for every other model.
class HighlightColourHolder : public OtherMemberTest {
protected:
    void TearDown() override {
        OtherMemberTest::TearDown();
        // The base teardown runs first, then Picture4 gets light blue back, since each test zeroes
        // it.
        frm_scrap.Picture4.BackColor = platform::rgb(222, 244, 255);
    }
};

TEST_F(HighlightColourHolder, LightGreenForModel137) {
    // Zeroed first so that the colour found afterwards can only have come from start-up.
    frm_scrap.Picture4.BackColor = 0;
    start("Velk137");
    ASSERT_EQ(g_model_code, 137);
    EXPECT_EQ(frm_scrap.Picture4.BackColor, platform::rgb(224, 255, 224));
}

TEST_F(HighlightColourHolder, LightBlueForThisProduct) {
    frm_scrap.Picture4.BackColor = 0;
    // This start name gives model code 101, outside the green family.
    start("Velk DV1");
    ASSERT_EQ(g_model_code, 101);
    EXPECT_EQ(frm_scrap.Picture4.BackColor, platform::rgb(222, 244, 255));
}

} // namespace

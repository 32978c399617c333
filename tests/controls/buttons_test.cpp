/*
 * Typed tests run the same checks on CandyButton and SonicClick: caption, the Click callback from
 * a mouse click and from click(), Enabled and Visible, and what MouseDown and MouseUp report. Two
 * tests for one type each follow: SonicClick's caption colour must change the painted image, and
 * CandyButton's Click handler may delete the button.
 */
#include "controls/candy_button.h"
#include "controls/command_button.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Both buttons share one base; each test runs on both.
template <typename Button> class Buttons : public ::testing::Test {};
using ButtonTypes = ::testing::Types<CandyButton, SonicClick>;
TYPED_TEST_SUITE(Buttons, ButtonTypes);

TYPED_TEST(Buttons, CaptionClickEnabledVisible) {
    QWidget window;
    auto* button = new TypeParam(QStringLiteral("Read"), &window);
    button->setGeometry(10, 10, 80, 24);
    window.show();
    EXPECT_EQ(button->Caption(), QStringLiteral("Read"));

    QStringList clicked;
    // The handler reads the caption when it runs, so the second entry proves the new caption is in
    // effect.
    button->Click = [&] { clicked << button->Caption(); };
    QTest::mouseClick(button, Qt::LeftButton);
    button->setCaption(QStringLiteral("Write"));
    button->click();
    EXPECT_EQ(clicked, (QStringList{"Read", "Write"}));

    button->setEnabled_(false);
    EXPECT_FALSE(button->Enabled());
    // A disabled button ignores the mouse, so the count stays at two.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 2);

    button->setVisible_(false);
    EXPECT_FALSE(button->Visible());
    button->setVisible_(true);
    EXPECT_TRUE(button->Visible());
    // Painting in every state must not fail.
    button->setEnabled_(true);
    button->grab();
}

TYPED_TEST(Buttons, MouseDownAndUpReportButtonAndTwips) {
    QWidget window;
    auto* button = new TypeParam(&window);
    button->setGeometry(0, 0, 80, 24);
    window.show();
    std::vector<std::array<int, 4>> downs, ups;
    button->MouseDown = [&](int b, int s, int x, int y) { downs.push_back({b, s, x, y}); };
    button->MouseUp = [&](int b, int s, int x, int y) { ups.push_back({b, s, x, y}); };
    // Right button with Ctrl at pixel (4, 6): both codes come out as 2, and at 15 twips per pixel
    // the point is (60, 90).
    QTest::mouseClick(button, Qt::RightButton, Qt::ControlModifier, QPoint(4, 6));
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0], (std::array<int, 4>{2, 2, 60, 90}));
    EXPECT_EQ(ups[0], (std::array<int, 4>{2, 2, 60, 90}));
}

TEST(SonicClick, CaptionColorMarksOnAndOff) {
    SonicClick button(QStringLiteral("AGC"));
    EXPECT_EQ(button.CaptionColor(), -1);
    button.setCaptionColor(65280);
    EXPECT_EQ(button.CaptionColor(), 65280);
    const QImage on = button.grab().toImage();
    button.setCaptionColor(0xFFFFFF);
    EXPECT_EQ(button.CaptionColor(), 0xFFFFFF);
    EXPECT_NE(button.grab().toImage(), on);
}

TEST(CandyButton, ClickHandlerMayDeleteTheButton) {
    QWidget window;
    auto* button = new CandyButton(QStringLiteral("Exit"), &window);
    button->setGeometry(0, 0, 80, 24);
    window.show();
    bool released = false;
    button->MouseUp = [&](int, int, int, int) { released = true; };
    // The button is gone before the mouse release ends, so MouseUp must not run after Click.
    button->Click = [&] { delete button; };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(released);
}

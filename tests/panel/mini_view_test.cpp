/*
 * These tests check the small status window `frm_statoes` and the `Mousescroll` wheel hook. Each
 * test loads the window through `instance()` in a fresh home, so whatever `save_setting` stored
 * beforehand is what the load reads. Closing or unloading the window writes its mode and auto-hide
 * state back. The wheel tests hook a plain widget, feed it `QWheelEvent`s and record what reaches
 * the callback.
 */
#include "panel_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "panel/frm_statoes.h"
#include "panel/mousescroll.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QWheelEvent>

using basRegistry::get_setting;
using basRegistry::save_setting;
using platform::px_to_twips;
using platform::twips_to_px;

class MiniViewTest : public PanelTest {
protected:
    // `unload_window()` writes the window's settings, as the strip test shows. It runs before the
    // base teardown so that it still writes into this test's home.
    void TearDown() override {
        frm_statoes::unload_window();
        PanelTest::TearDown();
    }
};

TEST_F(MiniViewTest, FirstLoadTakesTheDefaults) {
    frm_statoes* m = frm_statoes::instance();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(m->mini_mode, "1");
    EXPECT_EQ(m->size(), QSize(twips_to_px(2250), twips_to_px(1305)));
    EXPECT_FALSE(m->mnu_autohide->isChecked());
    // For example, a screen 9000 twips tall gives top = 9000 - 2070 - 600 = 6330. A result of zero
    // or less falls back to 100 twips.
    const int left = px_to_twips(screen.width()) - 5775;
    const int top = px_to_twips(screen.height()) - 2070 - 600;
    EXPECT_EQ(m->pos(), QPoint(left > 0 ? twips_to_px(left) : twips_to_px(100),
                               top > 0 ? twips_to_px(top) : twips_to_px(100)));
    EXPECT_TRUE(m->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MiniViewTest, TheStripComesBackAndDoubleClicksSwitch) {
    // Mode "2" is saved before the first `instance()`, so the window loads as the 4500×195-twip
    // strip that shows `Picture2`.
    save_setting("vc396minimode", "2", "minivc");
    frm_statoes* m = frm_statoes::instance();
    EXPECT_EQ(m->size(), QSize(twips_to_px(4500), twips_to_px(195)));
    EXPECT_TRUE(m->Picture2->isVisibleTo(m));
    m->set_line(1, "145.5000");
    m->set_line(3, "FM");
    EXPECT_EQ(m->Label1[7]->text(), "145.5000");
    EXPECT_EQ(m->Label1[6]->text(), "FM");
    m->showie();
    // A double-click on the strip's frequency label switches back to mode "1" and `Picture1`.
    QTest::mouseDClick(m->Label1[7], Qt::LeftButton);
    EXPECT_EQ(m->mini_mode, "1");
    EXPECT_TRUE(m->Picture1->isVisibleTo(m));
    frm_statoes::unload_window();
    // Unloading stores the mode, and it stores auto-hide as the text "False", not "0".
    EXPECT_EQ(get_setting("vc396minimode", "", "minivc"), "1");
    EXPECT_EQ(get_setting("vc396ah", "", "minivc"), "False");
}

TEST_F(MiniViewTest, AutoHideHidesAtTheFirstTickAndShowsWhileBusy) {
    save_setting("vc396ah", "True", "minivc");
    frm_statoes* m = frm_statoes::instance();
    m->showie();
    EXPECT_TRUE(m->mnu_autohide->isChecked());
    // With auto-hide on, the window hides on its first timer tick even though it was just shown.
    ASSERT_TRUE(testing_support::wait_for([m] { return !m->isVisible(); }, 5000));
    // Showing `Label2` makes the window reappear on a later tick.
    m->Label2->show();
    ASSERT_TRUE(testing_support::wait_for([m] { return m->isVisible(); }, 5000));
    // The menu's Close both hides the window and clears auto-hide.
    m->mnu_close->trigger();
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(m->mnu_autohide->isChecked());
}

TEST_F(MiniViewTest, DraggingByTheBackgroundSavesThePlaceAtOnce) {
    frm_statoes* m = frm_statoes::instance();
    m->showie();
    // A press on the background, not on a label, sets `mini_dragging` to 1.
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m->mini_dragging, 1);
    QCursor::setPos(QPoint(300, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), QPointF(300, 200), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m, &move);
    // The position checks run only when the platform really moved the cursor. The window keeps the
    // press point under the cursor: 300 - 10 = 290 and 200 - 10 = 190. The left edge is saved in
    // twips during the move, not at release.
    if (QCursor::pos() == QPoint(300, 200)) {
        EXPECT_EQ(m->pos(), QPoint(290, 190));
        EXPECT_EQ(get_setting("vc396minileft", "", "minivc"), QString::number(px_to_twips(290)));
    }
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m->mini_dragging, 0);
}

TEST(MouseWheelHook, WholeNotchesReachTheProcedure) {
    QWidget form;
    auto* child = new QWidget(&form);
    form.show();
    std::vector<int> rotations;
    Mousescroll::hook_wheel(&form, [&](int, int rotation, int, int) {
        rotations.push_back(rotation);
        return true;
    });
    // Every event gets a larger timestamp, so that each one counts as a separate motion.
    quint64 stamp = 1000;
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        e.setTimestamp(++stamp);
        QApplication::sendEvent(child, &e);
    };
    wheel(120);
    wheel(-120);
    wheel(240);
    // A 240 delta reaches the procedure as two 120 notches. The two 60s add up to one notch, which
    // gives five calls in all.
    wheel(60);
    wheel(60);
    EXPECT_EQ(rotations, std::vector<int>({120, -120, 120, 120, 120}));
    QWidget other;
    other.show();
    QWheelEvent elsewhere(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
    elsewhere.setTimestamp(++stamp);
    // The wheel of a window that was not hooked never reaches the procedure.
    QApplication::sendEvent(&other, &elsewhere);
    EXPECT_EQ(rotations.size(), 5u) << "only the hooked window's wheel";
    // `unhook_wheel()` returns 1 here, with the one hook set. After it, a wheel over the form
    // reaches nothing.
    EXPECT_EQ(Mousescroll::unhook_wheel(), 1);
    wheel(120);
    EXPECT_EQ(rotations.size(), 5u);
}

// The window procedure itself: a wheel message of the hooked window becomes a
// notch with the keys; any other message, and any message once unhooked,
// only passes on.
TEST(MouseWheelHook, WindowProcedurePassesEveryMessageOn) {
    QWidget form;
    std::vector<std::pair<int, int>> calls;
    Mousescroll::hook_wheel(&form, [&](int keys, int rotation, int, int) {
        calls.emplace_back(keys, rotation);
        return false; // acted on nothing: the wheel goes on
    });
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ShiftModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(42);
    // The procedure returns what the callback returned. False means the event goes on.
    EXPECT_FALSE(Mousescroll::wheel_proc(&form, &wheel));
    QEvent other(QEvent::MouseMove);
    EXPECT_FALSE(Mousescroll::wheel_proc(&form, &other));
    EXPECT_FALSE(Mousescroll::wheel_proc(&form, nullptr));
    // Shift alone arrives as keys value 4. The mouse-move and the null event add no call.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{4, -120}}));
    EXPECT_EQ(Mousescroll::unhook_wheel(), 1);
    // A new timestamp is needed so the event is not taken as the same motion. Once unhooked, even
    // a fresh wheel only passes on.
    wheel.setTimestamp(43);
    EXPECT_FALSE(Mousescroll::wheel_proc(&form, &wheel));
    EXPECT_EQ(calls.size(), 1u);
}

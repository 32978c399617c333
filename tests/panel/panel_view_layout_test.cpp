// The control panel as a user sees it: in the "Normal" view the Tetra column
// lies beyond the window's edge, never over the knob, the buttons or the log;
// "Tetra Mode" shows it beside them. Every frequency digit, the thousands
// digit too, has its tuning arrows; the mouse wheel that tunes does not also
// turn the combo under the cursor.

#include "live_link_fixture.h"
#include "panel_fixture.h"
#include "support/event_wait.h"

#include "platform/twips.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "receiver/frm_extender.h"
#include "support/layout_check.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QWheelEvent>

#include <functional>

namespace {

// A widget's rectangle in the panel window's coordinates.
QRect in_window(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// A whole wheel notch (+120 away from the user) over a widget, as the user
// makes it; `stamp` tells one motion from the next.
void wheel_over(QWidget* w, int delta, quint64 stamp) {
    const QPointF at = QPointF(w->rect().center());
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    e.setTimestamp(stamp);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(PanelTest, TetraColumnNeverLiesOverTheControls) {
    open_panel();
    auto* tetra = panel->findChild<QFrame*>(QStringLiteral("tetra_area"));
    ASSERT_NE(tetra, nullptr);
    const QWidget* controls[] = {
        panel->Image2,                                        // the knob
        panel->findChild<QFrame*>(QStringLiteral("buttons")), // Mode, AGC, SQ, Slot ...
        panel->families[int(PanelButtons::md_click)][16],
        panel->families[int(PanelButtons::dsl_click)][3],
        panel->List1, // the log of sent commands
        panel->lbl_stat,
        panel->Combo4,
    };
    struct View {
        const char* name;
        QAction* action;
        int width_twips;
        bool tetra_seen;
    };
    const View views[] = {{"Normal", panel->mnu_normal, 13950, false},
                          {"Tetra Mode", panel->mnu_tetra_mode, 16530, true},
                          {"Normal again", panel->mnu_normal, 13950, false}};
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        v.action->trigger();
        ASSERT_TRUE(testing_support::wait_for(
            [&] { return panel->width() == platform::twips_to_px(v.width_twips); }, 5000));
        QApplication::processEvents();
        const QRect seen = in_window(panel->centralWidget(), panel);
        const QRect column = in_window(tetra, panel);
        for (const QWidget* c : controls) {
            ASSERT_NE(c, nullptr);
            const QRect r = in_window(c, panel);
            EXPECT_FALSE(r.intersects(column)) << c->objectName().toStdString();
            EXPECT_TRUE(seen.contains(r)) << c->objectName().toStdString() << " is cut off";
        }
        EXPECT_EQ(seen.intersects(column), v.tetra_seen);
        if (v.tetra_seen) {
            EXPECT_TRUE(seen.contains(column));
        }
    }
}

TEST_F(LiveLinkTest, ThousandsDigitHasArrowsThatTuneByAThousandMegahertz) {
    start_link();
    ASSERT_TRUE(testing_support::wait_for([this] { return panel->Label6[0]->isVisible(); }, 20000));
    for (int i = 0; i <= 8; ++i) {
        ASSERT_NE(panel->Label6[i], nullptr) << i;
        ASSERT_NE(panel->Label7[i], nullptr) << i;
        EXPECT_TRUE(panel->Label6[i]->isVisible()) << i;
        EXPECT_TRUE(panel->Label7[i]->isVisible()) << i;
    }
    // Over and under lblf(9), the thousands of MHz.
    const QRect digit = in_window(panel->lblf[9], panel);
    const QRect up = in_window(panel->Label6[8], panel);
    const QRect down = in_window(panel->Label7[8], panel);
    EXPECT_EQ(up.center().x(), digit.center().x());
    EXPECT_EQ(down.center().x(), digit.center().x());
    EXPECT_LE(up.bottom(), digit.top());
    EXPECT_GE(down.top(), digit.bottom());

    QTest::mouseClick(panel->Label6[8], Qt::LeftButton);
    EXPECT_TRUE(wait_for_command(QStringLiteral("RF1145.500000")));
    ASSERT_TRUE(wait_for_queries(33));
    QTest::mouseClick(panel->Label7[8], Qt::LeftButton);
    EXPECT_TRUE(wait_for_command(QStringLiteral("RF0145.500000")));
}

TEST_F(LiveLinkTest, WheelThatTunesLeavesTheComboUnderTheCursorAlone) {
    start_link();
    ASSERT_TRUE(wait_for_queries(33));
    ASSERT_TRUE(panel->Check1->isChecked()); // "MouseTune"
    // Each notch tunes down by the 10 kHz step from what the receiver shows.
    struct Case {
        QComboBox* combo;
        const char* name;
        const char* sent;
    };
    const Case cases[] = {{panel->Combo4, "Combo4", "RF0145.490000"},
                          {panel->Combo5, "Combo5", "RF0145.480000"},
                          {panel->Combo9, "Combo9", "RF0145.470000"}};
    quint64 stamp = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = c.combo->currentIndex();
        const int before = static_cast<int>(commands_with_crlf().size());
        wheel_over(c.combo, -120, ++stamp);
        ASSERT_TRUE(testing_support::wait_for(
            [&] { return static_cast<int>(commands_with_crlf().size()) > before; }, 10000));
        QTest::qWait(platform::scaled_ms(150));
        EXPECT_EQ(commands_with_crlf().mid(before), QStringList{QLatin1String(c.sent)});
        EXPECT_EQ(c.combo->currentIndex(), index);
        ASSERT_TRUE(wait_for_queries(33));
    }
    // With MouseTune off the wheel is the combo's again.
    QTest::mouseClick(panel->Check1, Qt::LeftButton, {}, QPoint(8, panel->Check1->height() / 2));
    ASSERT_FALSE(panel->Check1->isChecked());
    const int index = panel->Combo4->currentIndex();
    wheel_over(panel->Combo4, -120, ++stamp);
    EXPECT_EQ(panel->Combo4->currentIndex(), index + 1);
    ASSERT_TRUE(wait_for_queries(33));
    for (const QString& sent : commands_with_crlf())
        EXPECT_NE(sent, QStringLiteral("RF0145.460000"));
}

// The panel and its logger as a user sees them: nothing cut off by its
// frame, no control over another, no caption wider than its control.
TEST_F(PanelTest, PanelAndLoggerShowEveryControlWhole) {
    open_panel();
    QApplication::processEvents();
    panel->grab().save(QDir::temp().filePath(QStringLiteral("velk-101-panel-normal.png")));
    // The normal view shows the main area; the Tetra column lies beyond it.
    auto* face = panel->findChild<QWidget*>(QStringLiteral("panel_face"));
    ASSERT_NE(face, nullptr);
    auto* main_area = face->findChild<QWidget*>(QStringLiteral("main_area"));
    ASSERT_NE(main_area, nullptr);
    EXPECT_EQ(testing_support::layout_fault_text(main_area), "");
    panel->mnu_tetra_mode->trigger();
    QApplication::processEvents();
    panel->grab().save(QDir::temp().filePath(QStringLiteral("velk-101-panel-tetra.png")));
    EXPECT_EQ(testing_support::layout_fault_text(panel), "");

    panel->mnu_log->trigger();
    frm_vfo_log* log = nullptr;
    ASSERT_TRUE(testing_support::wait_for(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if ((log = qobject_cast<frm_vfo_log*>(w)) && w->isVisible()) return true;
            return false;
        },
        5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    log->grab().save(QDir::temp().filePath(QStringLiteral("velk-101-logger.png")));
    EXPECT_EQ(testing_support::layout_fault_text(log), "");
}

// The direct-command window as the panel's labels open it, one frame at a
// time: nothing cut off, no control over another, no caption wider than its
// control.
TEST_F(PanelTest, DirectCommandWindowShowsEveryControlWhole) {
    open_panel();
    frm_ardv1_directcommand* direct = frm_ardv1_directcommand::instance();
    const struct {
        const char* picture;
        int frame;
        std::function<void()> open;
    } ways[] = {
        {"direct-ctc", 1,
         [this] {
             QTest::mousePress(panel->lbl_ctc[0], Qt::LeftButton);
             QTest::mouseRelease(panel->lbl_ctc[0], Qt::LeftButton);
             QTest::mouseDClick(panel->lbl_ctc[0], Qt::LeftButton);
         }},
        {"direct-step", 4, [this] { QTest::mouseClick(panel->Label3[3], Qt::LeftButton); }},
        {"direct-vsq", 3, [this] { QTest::mouseClick(panel->lbl_vq, Qt::RightButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.picture);
        way.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(direct));
        ASSERT_TRUE(direct->Frame1[way.frame]->isVisibleTo(direct));
        QApplication::processEvents();
        direct->grab().save(
            QDir::temp().filePath(QStringLiteral("velk-101-") + way.picture + ".png"));
        EXPECT_EQ(testing_support::layout_fault_text(direct), "");
        direct->hide();
    }
}

// The search-range extender as the panel's View menu opens it.
TEST_F(PanelTest, ExtenderShowsEveryControlWhole) {
    open_panel();
    panel->mnu_extender->trigger();
    QPointer<frm_extender> ext = frm_extender::loaded();
    ASSERT_TRUE(ext);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ext.data()));
    QApplication::processEvents();
    ext->grab().save(QDir::temp().filePath(QStringLiteral("velk-101-extender.png")));
    EXPECT_EQ(testing_support::layout_fault_text(ext.data()), "");
    ext->close();
    EXPECT_TRUE(testing_support::wait_for([&] { return ext.isNull(); }, 5000));
}

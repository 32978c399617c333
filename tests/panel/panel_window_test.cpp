/*
 * These tests drive the control panel `frm_vfo_dv1` with its port closed. They cover first-start
 * defaults, the Normal and Tetra views, settings kept in the "vc", "decavfo" and "tetravfo"
 * sections, a saved place that is off the screen, controls that send nothing, and the
 * double-clicks that open the direct-command window's frames. The panel reads its settings when it
 * opens and writes them when it closes. Tests therefore save values before `open_panel()` and read
 * them back after `close_panel()`. An optional test saves screenshots after feeding the display
 * decoded replies.
 */
#include "panel_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "panel/level_meters.h"
#include "panel/reply_decoder.h"
#include "platform/twips.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "support/recorded_messages.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>

using basRegistry::get_setting;
using basRegistry::save_setting;
using platform::twips_to_px;

TEST_F(PanelTest, FirstStartTakesTheDefaults) {
    open_panel();
    // `g_vc_panel_open` is 1 while the panel is open and drops back to 0 when it closes.
    EXPECT_EQ(g_vc_panel_open, 1);
    EXPECT_EQ(panel->pos(), QPoint(twips_to_px(100), twips_to_px(100)));
    EXPECT_EQ(panel->width(), twips_to_px(13950));
    EXPECT_TRUE(panel->mnu_normal->isChecked());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(panel->Text7[i]->text(), "0100.0000");
        EXPECT_EQ(panel->Combo7[i]->currentText(), "AUTO/FM");
        EXPECT_EQ(panel->Combo8[i]->currentText(), "1.00");
        EXPECT_EQ(panel->HScroll3[i]->value(), 0);
    }
    EXPECT_EQ(panel->Text10->text(), "400.00000");
    EXPECT_EQ(panel->Text11->text(), "400.00000");
    EXPECT_EQ(panel->Text14->text(), "400.00000");
    EXPECT_EQ(panel->Text15->text(), "Location");
    EXPECT_EQ(panel->Combo3->currentText(), "usb/com2");
    EXPECT_EQ(panel->Command1->Caption(), "Start");
    EXPECT_TRUE(panel->Command1->isEnabled());
    EXPECT_EQ(panel->List3->count(), 18);
    EXPECT_EQ(panel->band_freqs[9], "145.0000");
    EXPECT_EQ(panel->tune_step, 1000);
    EXPECT_FALSE(panel->Picture9[8]->isVisible());
    EXPECT_FALSE(panel->Label6[0]->isVisible());
    EXPECT_NEAR(panel->smeter->needle_degrees(), 30.0, 0.01);
    // The sweep log's name carries `sweep_log_date`, and the file is created only by a sweep.
    EXPECT_FALSE(
        QFile::exists(g_data_folder + "/tetra_sweep_log_" + panel->sweep_log_date + ".csv"))
        << "no sweep, no sweep log";
    close_panel();
    EXPECT_EQ(g_vc_panel_open, 0);
}

TEST_F(PanelTest, TetraModeOpensWideAndTheViewMenuSwitches) {
    // Saved before opening, so the panel opens in Tetra mode at 16530 twips wide.
    save_setting("vfo_tetra_ena", "1", "tetravfo");
    open_panel();
    EXPECT_EQ(panel->width(), twips_to_px(16530));
    EXPECT_TRUE(panel->mnu_tetra_mode->isChecked());
    EXPECT_FALSE(panel->mnu_normal->isChecked());
    panel->mnu_normal->trigger();
    EXPECT_EQ(panel->width(), twips_to_px(13950));
    close_panel();
    // The default "0x" tells a missing key apart from a stored "0".
    EXPECT_EQ(get_setting("vfo_tetra_ena", "0x", "tetravfo"), "0");
}

TEST_F(PanelTest, SettingsOfTheThreeSectionsRoundTrip) {
    open_panel();
    panel->move(twips_to_px(1500), twips_to_px(1200));
    panel->Text7[3]->setText("0145.5000");
    panel->Combo7[3]->setCurrentText("AM");
    // `Combo7_Click` is called by hand, as a user's pick would call it.
    panel->Combo7_Click(3);
    panel->Combo8[3]->setCurrentText("12.50");
    panel->Combo10[3]->setCurrentText("8 kHz");
    panel->HScroll3[3]->setValue(42);
    panel->Text10->setText("390.0000");
    panel->Text15->setText("Harbour");
    panel->Combo3->setCurrentIndex(6);
    panel->mnu_tetra_mode->trigger();
    close_panel();
    EXPECT_EQ(get_setting("vccom", "", "vc"), "6");
    EXPECT_EQ(get_setting("vc_state", "", "vc"), "0");
    // The place is kept in twips: a panel moved to `twips_to_px(1500)` saves 1500.
    EXPECT_EQ(get_setting("vc_left", "", "vc"), "1500");
    EXPECT_EQ(get_setting("mode3", "", "decavfo"), "AM");
    EXPECT_EQ(get_setting("if3", "", "decavfo"), "8 kHz");

    open_panel();
    EXPECT_EQ(panel->pos(), QPoint(twips_to_px(1500), twips_to_px(1200)));
    EXPECT_EQ(panel->Text7[3]->text(), "0145.5000");
    EXPECT_EQ(panel->Combo7[3]->currentText(), "AM");
    EXPECT_EQ(panel->Combo8[3]->currentText(), "12.50");
    EXPECT_EQ(panel->Combo10[3]->currentText(), "8 kHz");
    EXPECT_EQ(panel->HScroll3[3]->value(), 42);
    EXPECT_EQ(panel->Text10->text(), "390.0000");
    EXPECT_EQ(panel->Text15->text(), "Harbour");
    EXPECT_EQ(panel->Combo3->currentIndex(), 6);
    EXPECT_TRUE(panel->mnu_tetra_mode->isChecked());
}

TEST_F(PanelTest, PositionOffTheScreenIsIgnoredAndMinimisedKeepsThePlace) {
    save_setting("vc_left", "-5", "vc");
    // A left edge of -5 and a far-off top put the saved place off the screen, so the panel opens
    // at (0, 0).
    save_setting("vc_top", "99999999", "vc");
    open_panel();
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    panel->showMinimized();
    (void)testing_support::wait_for([this] { return panel->isMinimized(); }, 2000);
    // These checks run only if the platform really minimised the panel. A minimised close saves
    // state "1" and keeps the stored left edge "-5", not the minimised window's place.
    if (panel->isMinimized()) {
        close_panel();
        EXPECT_EQ(get_setting("vc_state", "", "vc"), "1");
        EXPECT_EQ(get_setting("vc_left", "", "vc"), "-5");
    }
}

TEST_F(PanelTest, WithThePortClosedEveryControlSendsNothingAndNothingBreaks) {
    open_panel();
    testing_support::RecordedMessages messages;
    // Every button of every family gets a click. Scan buttons are called only when enabled.
    for (int f = 0; f < kPanelButtonFamilies; ++f)
        for (const auto& [i, b] : panel->families[f])
            QTest::mouseClick(b, Qt::LeftButton);
    for (const auto& [i, b] : panel->scan_click)
        if (b->isEnabled()) panel->scan_click_Click(i);
    for (int i = 0; i < 9; ++i) {
        panel->Label6_Click(i);
        panel->Label7_Click(i);
    }
    panel->HScroll1->setValue(30);
    panel->MouseWheel(0, 120, 0, 0);
    panel->band_click_Click(0);
    // `List1` logs sent commands, and it stays empty because nothing goes out.
    EXPECT_EQ(panel->List1->count(), 0) << "nothing is logged as sent while the port is closed";
    // The md buttons mark at once all the same.
    EXPECT_EQ(panel->display.marked(PanelButtons::md_click), 16);
}

TEST_F(PanelTest, DoubleClicksOpenTheDirectCommandFrames) {
    open_panel();
    // The lambda sends a press and a release before the double-click, the order in which a real
    // double-click begins.
    auto dbl = [](QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
    };
    frm_ardv1_directcommand* direct = frm_ardv1_directcommand::instance();
    dbl(panel->lbl_ctc[0]);
    EXPECT_TRUE(direct->isVisible());
    EXPECT_TRUE(direct->Frame1[1]->isVisibleTo(direct));
    dbl(panel->lbl_ctc[1]);
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(direct->Frame1[i]->isVisibleTo(direct)) << "the DCS label shows no frame";
    QTest::mouseClick(panel->Label3[3], Qt::LeftButton);
    EXPECT_TRUE(direct->Frame1[4]->isVisibleTo(direct));
    QTest::mouseClick(panel->lbl_vq, Qt::RightButton);
    EXPECT_TRUE(direct->Frame1[3]->isVisibleTo(direct));
    QTest::keyClick(direct, Qt::Key_A);
    // The title shows the pressed key's code, and `Qt::Key_A` is 65.
    EXPECT_EQ(direct->windowTitle(), "65");
    QTest::mouseClick(direct->Command1[3], Qt::LeftButton);
    EXPECT_FALSE(direct->isVisible());
    // Switching panels by double-clicks.
    dbl(panel->Picture9[1]);
    EXPECT_TRUE(panel->Picture9[8]->isVisible());
    dbl(panel->Label5[25]);
    EXPECT_TRUE(panel->Picture9[1]->isVisible());
}

TEST_F(PanelTest, Screenshot) {
    const QByteArray dir = qgetenv("VELK_SCREENSHOT_DIR");
    // Runs only when `VELK_SCREENSHOT_DIR` names a folder to write into.
    if (dir.isEmpty()) GTEST_SKIP() << "VELK_SCREENSHOT_DIR not set";
    open_panel();
    PanelDisplay& d = panel->display;
    // The replies are decoded straight into the display state, then refreshed, so the meters and
    // labels show values without a receiver.
    panel_decoder::decode_reply(d, 1, "RX VFA RF0145.50000 ST012.50 LM042 MD0F0 TTRepeater\r\n");
    panel_decoder::decode_reply(d, 0, "AG35\r\n");
    panel_decoder::decode_reply(d, 7, "LQ20\r\n");
    panel_decoder::refresh_display(d);
    panel->set_qvol();
    panel->set_svol();
    panel->set_smeter();
    panel->setameter(d.meter_value);
    panel->show_display();
    // The short wait lets the widgets repaint before the grab.
    QTest::qWait(100);
    panel->grab().save(QString::fromLocal8Bit(dir) + "/panel-normal.png");
    panel->view_tetra_mode();
    QTest::qWait(100);
    panel->grab().save(QString::fromLocal8Bit(dir) + "/panel-tetra.png");
}

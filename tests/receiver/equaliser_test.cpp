/*
 * Checks the equaliser. The first tests cover the eq_presets helpers that map slider positions to
 * code characters, pick a preset's code out of a receiver reply, and write and read preset files.
 * The rest drive the frm_audio window against a simulated receiver through TableWindowTest, which
 * supplies open_window, click, sent, wait_idle and rx. The window has five presets of nine band
 * sliders each, so Slider1[9 * p + b] is band b of preset p. The parametrised suites use ReplyCase
 * and ReplyCaseClock to make replies late, lost or absent.
 */
#include "receiver/eq_presets.h"
#include "receiver/frm_audio.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/text_file.h"
#include "table_reply_cases.h"
#include "table_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using testing_support::ScriptedDialogs;

TEST(EqPresets, CodesBothWays) {
    // Position p is written codes[p] and has level 7 - p: position 0 is '7', 7 is '0', 8 is 'F'
    // (level -1) and 14 is '9' (level -7). '8' and lower-case 'f' are not in the table and read as
    // position 0.
    const char codes[] = "76543210FEDCBA9";
    for (int p = 0; p <= 14; ++p) {
        EXPECT_EQ(eq_presets::eq_char_of_position(p), QLatin1Char(codes[p])) << p;
        EXPECT_EQ(eq_presets::eq_position_of_char(QLatin1Char(codes[p])), p) << p;
        EXPECT_EQ(eq_presets::eq_level_of_position(p), 7 - p);
    }
    EXPECT_EQ(eq_presets::eq_position_of_char('8'), 0);
    EXPECT_EQ(eq_presets::eq_position_of_char('f'), 0);
}

TEST(EqPresets, RepliesAndFiles) {
    // A reply gives a code only when it starts "EP" with the asked preset's number and carries all
    // nine characters; a short code or another preset's line gives none.
    EXPECT_EQ(eq_presets::reply_code("EP3 00F0000A9\r\n", 3).value_or("none"), "00F0000A9");
    EXPECT_FALSE(eq_presets::reply_code("EP3 00F\r\n", 3));
    // A code cut inside is none, even when the next preset's line follows.
    EXPECT_FALSE(eq_presets::reply_code("EP3 00F\r\nEP4 000000000\r\n", 3));
    EXPECT_FALSE(eq_presets::reply_code("EP2 000000000", 3));
    // file_lines writes a header line, then one "p,code" line per preset, so lines[5] holds preset
    // 4.
    std::array<QString, 5> codes;
    codes.fill("000000000");
    codes[4] = "7F9000000";
    const QStringList lines = eq_presets::file_lines(codes);
    EXPECT_EQ(lines[0], "[TARVIK EQ FILE]");
    EXPECT_EQ(lines[5], "4,7F9000000");
    // Preset 1's line has only eight code characters. The read gives none for that preset and
    // still returns the others.
    QStringList damaged = lines;
    damaged[2] = "1,00000000"; // 10 characters
    const auto back = eq_presets::read_file_lines(damaged);
    EXPECT_EQ(back[4].value_or("none"), "7F9000000");
    EXPECT_FALSE(back[1]);
}

class EqualiserTest : public TableWindowTest<frm_audio> {};

TEST_F(EqualiserTest, SliderMovesChangeTheCodeAndLiveSendsThem) {
    open_window();
    // Index 9 * 1 + 2 is band 2 of preset 1. Value 0 is the top position, level 7, so preset 1's
    // code becomes "007000000". Label4 at the slider's own index shows "7". With the port closed
    // nothing is sent.
    QSlider* band2 = window->Slider1[9 * 1 + 2];
    window->Option1_Click(1);
    band2->setValue(0); // to the top, the port closed
    EXPECT_EQ(window->Label5[1]->text(), "007000000");
    EXPECT_EQ(window->Label4[11]->text(), "7");
    EXPECT_TRUE(sent().isEmpty());

    // Ticking Live opens the port and sends "VR"; the test waits for it before moving the slider.
    // One key step takes band 2 to level 6, which goes out as "EP1 006000000" followed by "EQ1",
    // and the wire shows the CR LF line end.
    click(window->Check2); // Live
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().contains("VR"); }, 5000));
    band2->setFocus();
    QTest::keyClick(band2, Qt::Key_Down); // one step down: level 6
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() >= 3; }, 5000));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"VR", "EP1 006000000", "EQ1"}));
    EXPECT_EQ(rx->wire_log()[1], "EP1 006000000\r\n");
    EXPECT_EQ(window->windowTitle(), "EP1 006000000");
    // Unticking Live sends "EX" and closes the port, and the simulated receiver keeps the code it
    // was sent.
    click(window->Check2);
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() == 4; }, 5000));
    EXPECT_EQ(sent().last(), "EX");
    EXPECT_FALSE(window->SComm1->is_open());
    EXPECT_EQ(rx->eq_preset(1), "006000000");
}

TEST_F(EqualiserTest, ReadAppliesWithoutSendingBackAndSendWrites) {
    // Read sends EP0 to EP4 and then EX. Preset 3's seeded code sets sliders 27 + b: 'F' on band 2
    // is position 8, 'A' on band 7 is 13 and '9' on band 8 is 14. Nothing is sent back while the
    // read applies the codes.
    rx->seed_eq_preset(3, "00F0000A9");
    open_window();
    click(window->Command2[0]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"EP0", "EP1", "EP2", "EP3", "EP4", "EX"}));
    EXPECT_EQ(window->Slider1[27 + 2]->value(), 8);
    EXPECT_EQ(window->Slider1[27 + 7]->value(), 13);
    EXPECT_EQ(window->Slider1[27 + 8]->value(), 14);
    EXPECT_EQ(window->Label5[3]->text(), "00F0000A9");

    rx->clear_log();
    // Send writes every preset as "EPp code", then EX.
    click(window->Command2[6]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"EP0 000000000", "EP1 000000000", "EP2 000000000",
                                   "EP3 00F0000A9", "EP4 000000000", "EX"}));
    rx->clear_log();
    click(window->Command2[10]); // "E2"
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"EQ2", "EX"}));
    EXPECT_EQ(rx->eq_selected(), 2);
}

TEST_F(EqualiserTest, AllDefaultAndSlidersKeptInTheSettings) {
    // Slider 44 is preset 4's band 8; a saved position 0 is level 7, so the code opens as
    // "000000007".
    basRegistry::save_setting("slider44", "0", "audio_eq");
    open_window();
    EXPECT_EQ(window->Label5[4]->text(), "000000007");
    {
        // The first reset is answered No and changes nothing. After preset 3 is selected, the Yes
        // answer resets every code to zeros and selects preset 0 again.
        ScriptedDialogs dialogs;
        dialogs.expect_message("reset all settings", platform::kAnswerNo)
            .expect_message("reset all settings", platform::kAnswerYes);
        click(window->Command3[1]);
        EXPECT_EQ(window->Label5[4]->text(), "000000007");
        window->Option1_Click(3);
        click(window->Command3[1]);
    }
    EXPECT_EQ(window->Label5[4]->text(), "000000000");
    EXPECT_TRUE(window->Option1[0]->isChecked());
    // Closing saves each slider's position under "sliderN": slider 5 at 2, and slider 44 at 7, the
    // level-0 position left by the reset. The port was never opened, so no "EX" goes out.
    window->Slider1[5]->setValue(2);
    close_window(); // the close box: no "EX"
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(basRegistry::get_setting("slider5", "", "audio_eq"), "2");
    EXPECT_EQ(basRegistry::get_setting("slider44", "", "audio_eq"), "7");
}

TEST_F(EqualiserTest, FileRoundTripOfAllSliders) {
    frm_editor main_window;
    // The window is given a main form for the test, and the previous one is put back at the end.
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    open_window();
    // i % 15 puts positions 0 to 14 on the 45 sliders, so the saved file holds every code
    // character. The sliders are set to 7 between save and open, so the final check shows the file
    // restored them.
    for (int i = 0; i < 45; ++i)
        window->Slider1[i]->setValue(i % 15);
    const QString path = home() + "/presets.eqf";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(path);
        click(window->Command2[3]);
    }
    for (int i = 0; i < 45; ++i)
        window->Slider1[i]->setValue(7);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path);
        click(window->Command2[2]);
    }
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(window->Slider1[i]->value(), i % 15) << i;
    close_window();
    g_main_form = before;
}

// Each preset's code stands under its own button ("EQ 0" over preset 0's).
TEST_F(EqualiserTest, EachCodeStandsUnderItsButton) {
    open_window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int p = 0; p < 5; ++p) {
        // The button and the label are mapped into window coordinates so they compare in one
        // frame: the code's left edge must lie within the button's span and its top below the
        // button's bottom.
        const QRect button(window->Option1[p]->mapTo(window, QPoint(0, 0)),
                           window->Option1[p]->size());
        const int code_left = window->Label5[p]->mapTo(window, QPoint(0, 0)).x();
        EXPECT_TRUE(button.left() <= code_left && code_left <= button.right())
            << "EQ " << p << ": button " << button.left() << ".." << button.right() << ", code at "
            << code_left;
        EXPECT_GT(window->Label5[p]->mapTo(window, QPoint(0, 0)).y(), button.bottom());
    }
}

// A preset file's line is a code only when its nine characters are code
// characters: anything else is never sent, and the user is told which lines
// were passed over.
TEST_F(EqualiserTest, FileLineThatIsNoCodeIsSkippedAndNeverSent) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    const QString path = home() + "/odd.eqf";
    ASSERT_TRUE(platform::write_lines(path, {"[TARVIK EQ FILE]", "0,0 EX 1234", "1,00000000",
                                             "2,0000000F9", "3,7777777g7", "4,123456789"}));
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path).expect_message(
            "hold no preset code (a number, a comma and nine of the characters 0-7, 9 and "
            "A-F):\nline 2 \"0,0 EX 1234\" (EQ 0)\nline 3 \"1,00000000\" (EQ 1)\nline 5 "
            "\"3,7777777g7\" (EQ 3)\nline 6 \"4,123456789\" (EQ 4)\nThose presets were left as "
            "they were.");
        click(window->Command2[2]);
    }
    // Refused presets keep their earlier all-zero codes, so the later send changes only EP2.
    EXPECT_EQ(window->Label5[0]->text(), "000000000");
    EXPECT_EQ(window->Label5[2]->text(), "0000000F9");
    click(window->Command2[6]);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"EP0 000000000", "EP1 000000000", "EP2 0000000F9",
                                   "EP3 000000000", "EP4 000000000", "EX"}));
    close_window();
    g_main_form = before;
}

// "Live" on a port that will not open: the box names the port, and the box
// does not stay ticked over a link that is not there.
TEST_F(EqualiserTest, LiveOnAPortThatWillNotOpenStaysOff) {
    open_window();
    // Index 60 chooses the port the message names as usb/com61. After the failed open the box is
    // unticked, and a slider move sends nothing.
    window->Combo4->setCurrentIndex(60);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The receiver's port usb/com61 could not be opened");
        click(window->Check2);
    }
    EXPECT_FALSE(window->Check2->isChecked());
    window->Slider1[3]->setValue(0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(window->SComm1->is_open());
}

// ---- late and lost replies, a receiver gone during a send ------------------

namespace {
// Preset p's code in the receiver, different for every preset.
QString seeded_eq_code(int p) {
    // mid(p) drops the first p characters and left(p) appends p zeros, so the code stays nine
    // characters: p = 2 gives "9A0123E00". Preset 2's band 0 is then '9', position 14.
    return QString("7F9A0123E").mid(p) + QString("0000").left(p);
}

struct EqReadCase {
    ReplyCase reply;
    // Index of the preset whose reply was lost, so the window keeps its initial code and sliders.
    int unread; // the preset the read could not get; -1 for none
};
void PrintTo(const EqReadCase& c, std::ostream* os) {
    *os << c.reply.name;
}

// The late case reads everything and shows no box. The lost case names EQ 2 in its box and leaves
// preset 2 unread.
const EqReadCase kEqReadCases[] = {
    {{"PresetRepliesThreeSecondsLate", {late("EP2", 3000)}, true}, -1},
    {{"PresetReplyLost",
      {lost("EP2")},
      false,
      0,
      "These presets were not read from the receiver on usb/com2 (no reply that could be read "
      "came):\nEQ 2 (\"EP2\")\n"},
     2},
};
} // namespace

class EqualiserReadTiming : public EqualiserTest,
                            public ::testing::WithParamInterface<EqReadCase> {};

// Every preset the read gets is shown, however late it came; one it could
// not get is named, keeps its sliders, and the read does not beep as done.
TEST_P(EqualiserReadTiming, ShowsEachPresetOrNamesIt) {
    const EqReadCase& c = GetParam();
    // The clock stays in place for the whole test so the case's timing holds. The faults are added
    // after seeding and before the window opens.
    const ReplyCaseClock clock(c.reply);
    for (int p = 0; p < 5; ++p)
        rx->seed_eq_preset(p, seeded_eq_code(p));
    for (const auto& fault : c.reply.faults)
        rx->add_fault(fault);
    open_window();
    {
        ScriptedDialogs dialogs;
        // A case with no box text expects no message.
        if (*c.reply.box) dialogs.expect_message(c.reply.box);
        click(window->Command2[0]);
        ASSERT_TRUE(wait_idle());
    }
    // A lost reply does not shorten the read: all five requests and EX still go out.
    EXPECT_EQ(sent(), (QStringList{"EP0", "EP1", "EP2", "EP3", "EP4", "EX"}));
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(window->Label5[p]->text(), p == c.unread ? "000000000" : rx->eq_preset(p)) << p;
    // Slider1[18] is preset 2's band 0. It shows the seeded '9' as position 14, or stays at 7
    // (level 0) when preset 2 was not read.
    EXPECT_EQ(window->Slider1[9 * 2]->value(), c.unread == 2 ? 7 : 14); // "9": level -7
    EXPECT_EQ(window->windowTitle(),
              c.unread < 0 ? QString("DV3 EQ Setup:")
                           : "DV3 EQ Setup: not read: EQ " + QString::number(c.unread));
    // The done beep sounds once, and only when every preset was read.
    EXPECT_EQ(platform::beep_count(), c.unread < 0 ? 1 : 0);
    EXPECT_FALSE(window->SComm1->is_open());
}

INSTANTIATE_TEST_SUITE_P(Replies, EqualiserReadTiming, ::testing::ValuesIn(kEqReadCases),
                         reply_case_name<EqReadCase>);

namespace {
struct EqSendCase {
    ReplyCase reply;
    QStringList wire;
    // Count of presets, from preset 0 on, whose code the receiver holds after the send.
    int presets_stored; // how many presets the receiver took
};
void PrintTo(const EqSendCase& c, std::ostream* os) {
    *os << c.reply.name;
}

const EqSendCase kEqSendCases[] = {
    // The answer to preset 0 comes after the window's pause and preset 1's
    // never comes: the late answer is not taken for preset 1's.
    {{"LateAnswerIsNotTakenForTheNextPreset",
      {late("EP0", 1500), lost("EP1")},
      false,
      2500,
      "No reply from the receiver on usb/com2 to \"EP1 070000000\""},
     {"EP0 070000000", "EP1 070000000"},
     2},
    {{"ReceiverGoneBeforeTheSend",
      {gone_from("EP0")},
      false,
      0,
      "No reply from the receiver on usb/com2 to \"EP0 070000000\""},
     {"EP0 070000000"},
     0},
    {{"ReceiverGoneDuringTheSend",
      {gone_from("EP3")},
      false,
      0,
      "No reply from the receiver on usb/com2 to \"EP3 070000000\""},
     {"EP0 070000000", "EP1 070000000", "EP2 070000000", "EP3 070000000"},
     3},
};
} // namespace

class EqualiserSendTiming : public EqualiserTest,
                            public ::testing::WithParamInterface<EqSendCase> {};

// A send that is not answered ends there, says so and never beeps as done;
// the receiver holds what it took and nothing more.
TEST_P(EqualiserSendTiming, EndsAtThePresetNotAnsweredAndSaysSo) {
    const EqSendCase& c = GetParam();
    const ReplyCaseClock clock(c.reply);
    open_window();
    for (int p = 0; p < 5; ++p)
        window->Slider1[9 * p + 1]->setValue(0); // band 1 to the top: "070000000"
    for (const auto& fault : c.reply.faults)
        rx->add_fault(fault);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.reply.box);
        click(window->Command2[6]);
        ASSERT_TRUE(wait_idle());
    }
    // The wire ends at the unanswered line. Presets from there on keep the receiver's zeros, the
    // title reports the missing reply, and the port is closed.
    EXPECT_EQ(sent(), c.wire);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(rx->eq_preset(p), p < c.presets_stored ? "070000000" : "000000000") << p;
    EXPECT_EQ(platform::beep_count(), 0);
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
    EXPECT_FALSE(window->SComm1->is_open());
}

INSTANTIATE_TEST_SUITE_P(Answers, EqualiserSendTiming, ::testing::ValuesIn(kEqSendCases),
                         reply_case_name<EqSendCase>);

// Values that no read got stay named for as long as a window shows them:
// after the window is closed and opened again, after the user changes them,
// and while "Live" echoes what it sends; a list record or a preset cut
// inside is never taken for a value; an offset the receiver holds none of
// shows none and is never written. Each case runs through the window's own
// buttons at the program's own timing (every reply comes, whole or cut, so
// no wait runs out), answers the write's question No (nothing on the wire,
// the receiver unchanged) and then Yes, and checks the wire and what the
// receiver holds afterwards.

#include "receiver/frm_audio.h"
#include "receiver/frm_gssi_editor.h"
#include "receiver/frm_offset.h"
#include "receiver/gssi_list.h"
#include "receiver/offset_table.h"

#include "core/bas_registry.h"
#include "platform/flex_grid.h"
#include "support/model101.h"
#include "table_window_fixture.h"
#include "table_window_presses.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

using table_presses::button_press;
using table_presses::ReceiverTable;
using table_presses::WindowPress;
using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {

using WindowCheck = std::function<void(TableWindow*)>;

// The receiver's presets: each code ends in its preset's number.
void seed_presets(SimulatedReceiver& rx) {
    for (int p = 0; p < 5; ++p)
        rx.seed_eq_preset(p, "00F0000A" + QString::number(p));
}
// The receiver's presets, but preset 4's reply is cut inside its code.
void seed_presets_with_cut_eq4(SimulatedReceiver& rx) {
    seed_presets(rx);
    rx.seed_eq_preset(4, "00F");
}
// What the window showed before: EQ 4's first band at the top (stored from
// an earlier run), the rest flat.
void store_earlier_eq4() {
    basRegistry::save_setting("slider36", "0", "audio_eq");
}

QString offset_value(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0')) + "00.50000";
}
void seed_offsets(SimulatedReceiver& rx) {
    for (int n = 1; n <= offset_table::kOffsets; ++n)
        rx.seed_offset(n, offset_value(n));
}
// Every offset the window stored from earlier: 7.7.
void store_earlier_offsets() {
    for (int n = 1; n <= offset_table::kOffsets; ++n)
        basRegistry::save_setting(offset_table::setting_name(n), "7.7", "offset");
}
// The receiver's offsets: `unreadable` answer junk, `unset` hold none.
std::function<void(SimulatedReceiver&)> offsets_with(QList<int> unreadable, QList<int> unset) {
    return [unreadable, unset](SimulatedReceiver& rx) {
        seed_offsets(rx);
        for (const int n : unset)
            rx.seed_offset(n, "");
        for (const int n : unreadable)
            rx.add_fault({SimulatedReceiver::FaultKind::Garbage, offset_table::key(n), 1});
    };
}
// The send's lines for offsets 1..19 as the receiver gave them, but for
// `own` (sent with the value given) and `left_out` (not sent).
QStringList offset_writes(const QMap<int, QString>& own, QList<int> left_out = {}) {
    QStringList lines;
    for (int n = 1; n <= offset_table::kOffsets; ++n) {
        if (left_out.contains(n)) continue;
        lines << offset_table::key(n) + " RF" + own.value(n, offset_value(n));
    }
    return lines << "EX";
}
QStringList offsets_held(const QMap<int, QString>& own) {
    QStringList values;
    for (int n = 1; n <= offset_table::kOffsets; ++n)
        values << own.value(n, offset_value(n));
    return values;
}

// The receiver answers the list's read with `reply` (lines joined by CR
// LF), whatever it holds.
std::function<void(SimulatedReceiver&)> tetra_reply(bool favourites, QStringList held,
                                                    QString reply) {
    return [favourites, held, reply](SimulatedReceiver& rx) {
        for (int n = 0; n < held.size(); ++n) {
            if (favourites)
                rx.seed_favourite(n, {held[n], "1", "Name " + QString::number(n)});
            else
                rx.seed_gssi(n, {held[n], "1", ""});
        }
        rx.set_command(favourites ? "TK FAA" : "TK GSA", [reply](const QString&) { return reply; });
    };
}

// Types `text` over what box `n` of the offset window holds, as the user
// does: to its end, back over it, then the new text.
WindowPress type_offset(int n, const QString& text) {
    return [n, text](TableWindow* w) {
        QLineEdit* box = static_cast<frm_offset*>(w)->Text1[n];
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_End);
        while (!box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    };
}

// Ticks "Live", moves EQ 0's first band one step with the keyboard, and
// unticks it: the title names the presets not read all along, the echo
// beside it while Live lasts.
void move_a_band_live(TableWindow* w) {
    auto* eq = static_cast<frm_audio*>(w);
    QTest::mouseClick(eq->Check2, Qt::LeftButton);
    ASSERT_TRUE(eq->SComm1->is_open());
    eq->Slider1[0]->setFocus();
    QTest::keyClick(eq->Slider1[0], Qt::Key_Up);
    EXPECT_TRUE(testing_support::wait_for([eq] { return !eq->SComm1->busy(); }, 5000));
    EXPECT_EQ(eq->windowTitle(), "DV3 EQ Setup: not read: EQ 4; sent EP0 10F0000A0");
    QTest::mouseClick(eq->Check2, Qt::LeftButton);
    EXPECT_TRUE(testing_support::wait_for([eq] { return !eq->SComm1->is_open(); }, 5000));
}

WindowCheck grid_row_empty(int row) {
    return [row](TableWindow* w) {
        const FlexGrid* grid = static_cast<frm_gssi_editor*>(w)->grid1;
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(grid->TextMatrix(row, col), "") << "row " << row << " column " << col;
    };
}
WindowCheck offset_box_shows(int n, const QString& text) {
    return [n, text](TableWindow* w) {
        EXPECT_EQ(static_cast<frm_offset*>(w)->Text1[n]->text(), text) << "Offset " << n;
    };
}

struct KeptCase {
    const char* name;
    std::function<TableWindow*()> make;
    std::function<void()> stored; // what the window stored in an earlier run
    std::function<void(SimulatedReceiver&)> seed;
    WindowPress read;
    QString read_box; // a part of the box the read ends with ("" for none)
    // After the read: closes the window with its own Close button and
    // opens it again (or null), then does `between` (or nothing).
    std::function<QWidget*(TableWindow*)> close_button;
    WindowPress between;
    QString title;     // the title then
    WindowCheck shows; // what the window shows then (or null)
    WindowPress write;
    // The write's question ("" for none: it just sends); No sends nothing.
    QString question;
    QStringList wire; // what the write sends
    ReceiverTable table;
    QStringList table_after;
    QString title_after;
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

QWidget* eq_close(TableWindow* w) {
    return static_cast<frm_audio*>(w)->Command2[4];
}
QWidget* offset_close(TableWindow* w) {
    return static_cast<frm_offset*>(w)->Command2;
}

const QStringList kEqAfterSend = {"00F0000A0", "00F0000A1", "00F0000A2", "00F0000A3", "700000000"};
const QString kGssiQuestion = "upload the GSSI LIST and overwrite existing GSSI data?";

const KeptCase kKeptCases[] = {
    {"EqualiserClosedAndOpenedAgain",
     [] { return new frm_audio; },
     store_earlier_eq4,
     seed_presets_with_cut_eq4,
     button_press(&frm_audio::Command2, 0),
     "These presets were not read from the receiver on usb/com2 (no reply that could be read "
     "came):\nEQ 4 (\"EP4\")",
     eq_close,
     nullptr,
     "DV3 EQ Setup: not read: EQ 4",
     nullptr,
     button_press(&frm_audio::Command2, 6),
     "These presets were not read from the receiver: EQ 4.\nThe window shows earlier values for "
     "them",
     {"EP0 00F0000A0", "EP1 00F0000A1", "EP2 00F0000A2", "EP3 00F0000A3", "EP4 700000000", "EX"},
     table_presses::rx_eq_table,
     kEqAfterSend,
     "DV3 EQ Setup:"},
    {"EqualiserLiveKeepsTheWarningInView",
     [] { return new frm_audio; },
     store_earlier_eq4,
     seed_presets_with_cut_eq4,
     button_press(&frm_audio::Command2, 0),
     "EQ 4 (\"EP4\")",
     nullptr,
     move_a_band_live,
     "DV3 EQ Setup: not read: EQ 4",
     nullptr,
     button_press(&frm_audio::Command2, 6),
     "These presets were not read from the receiver: EQ 4.\nThe window shows earlier values for "
     "them",
     {"EP0 10F0000A0", "EP1 00F0000A1", "EP2 00F0000A2", "EP3 00F0000A3", "EP4 700000000", "EX"},
     table_presses::rx_eq_table,
     {"10F0000A0", "00F0000A1", "00F0000A2", "00F0000A3", "700000000"},
     "DV3 EQ Setup:"},
    {"OffsetsClosedAndOpenedAgain", [] { return new frm_offset; }, store_earlier_offsets,
     offsets_with({5}, {}), button_press(&frm_offset::Command3, 0), "Offset 5 (\"OL05\")",
     offset_close, nullptr, "Edit Offset Frequencies: not read: Offset 5",
     offset_box_shows(5, "7.7"), button_press(&frm_offset::Command3, 1),
     "These offsets were not read from the receiver: Offset 5.\nThe window shows earlier values "
     "for them",
     offset_writes({{5, "0007.70000"}}), table_presses::rx_offsets,
     offsets_held({{5, "0007.70000"}}), "Edit Offset Frequencies:"},
    // The receiver holds no offset 5 or 19: their boxes show none, and the
    // send leaves them out, so the receiver still holds none, and says so.
    {"OffsetsTheReceiverDoesNotHold", [] { return new frm_offset; }, store_earlier_offsets,
     offsets_with({}, {5, 19}), button_press(&frm_offset::Command3, 0), "", offset_close, nullptr,
     "Edit Offset Frequencies:",
     [](TableWindow* w) {
         offset_box_shows(5, "")(w);
         offset_box_shows(19, "")(w);
         offset_box_shows(6, "0600.5000")(w);
     },
     button_press(&frm_offset::Command3, 1), "", offset_writes({}, {5, 19}),
     table_presses::rx_offsets, offsets_held({{5, ""}, {19, ""}}),
     "Edit Offset Frequencies: Offsets 5, 19 are empty and were not sent."},
    // Offsets 5 and 7 were not read; the user then types a new offset 5.
    {"OffsetEditedAfterARead", [] { return new frm_offset; }, store_earlier_offsets,
     offsets_with({5, 7}, {}), button_press(&frm_offset::Command3, 0),
     "Offset 5 (\"OL05\")\nOffset 7 (\"OL07\")", nullptr, type_offset(5, "12.5"),
     "Edit Offset Frequencies: not read: Offset 5, Offset 7", offset_box_shows(7, "7.7"),
     button_press(&frm_offset::Command3, 1),
     "These offsets were not read from the receiver: Offset 5, Offset 7.\nThe window shows "
     "earlier values for Offset 7, which may not be what the receiver holds.\nChanged in the "
     "window since: Offset 5; what the receiver holds for it is still unknown.\nSend them to "
     "the receiver as shown?",
     offset_writes({{5, "0012.50000"}, {7, "0007.70000"}}), table_presses::rx_offsets,
     offsets_held({{5, "0012.50000"}, {7, "0007.70000"}}), "Edit Offset Frequencies:"},
    // Entry 2's record is cut inside its identity but ends with its line
    // end, and the list ends: entry 2 is not read, and the send (which
    // clears the receiver's list first) says so.
    {"GssiRecordCutInside",
     [] { return new frm_gssi_editor; },
     nullptr,
     tetra_reply(false, {"1000", "1001", "300002"},
                 "TK GSA000 ID0000001000 LI1\r\nTK GSA001 ID0000001001 LI1\r\nTK GSA002 "
                 "ID000030\r\nOK"),
     button_press(&frm_gssi_editor::rebent, 0),
     "",
     nullptr,
     nullptr,
     "GSSI list not read whole: entry 2 was not read.",
     grid_row_empty(3),
     button_press(&frm_gssi_editor::rebent, 1),
     "The GSSI list in the grid is not the receiver's whole list: entry 2 was not read. A send "
     "first clears",
     {"TK GSQ%", gssi_list::gssi_line("1000", "1"), gssi_list::gssi_line("1001", "1"), "EX"},
     table_presses::rx_tetra_ids(false, 3),
     {"0000001000", "0000001001", ""},
     "AOR GSSI Fav editor"},
    // The favourites list stops after entry 1, cut inside its identity.
    {"FavouriteRecordCutInside",
     [] { return new frm_gssi_editor; },
     nullptr,
     tetra_reply(true, {"42", "7"}, "TK FAA000 ID0000000042 LI1 TTPolice\r\nTK FAA001 ID7"),
     button_press(&frm_gssi_editor::rebent, 4),
     "",
     nullptr,
     nullptr,
     "FAV list not read whole: entry 1 was not read, and the list stopped after entry 1 without "
     "its end.",
     grid_row_empty(2),
     button_press(&frm_gssi_editor::rebent, 7),
     "The FAV list in the grid is not the receiver's whole list: entry 1 was not read, and the "
     "list stopped after entry 1 without its end. A send first clears",
     {"TK FAQ%", gssi_list::favourite_line("42", "1", "Police"), "EX"},
     table_presses::rx_tetra_ids(true, 2),
     {"0000000042", ""},
     "AOR GSSI Fav editor"},
};

class TableKeptUnread : public TableWindowTest<TableWindow>,
                        public ::testing::WithParamInterface<KeptCase> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        model101.set_up();
        pace_for(false);
    }
    void open(const KeptCase& c) {
        window = c.make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        ASSERT_TRUE(
            testing_support::wait_for([this] { return window->Combo4->count() == 99; }, 10000));
    }
    testing_support::Model101 model101;
};

} // namespace

TEST_P(TableKeptUnread, ShownValuesNoReadGotStayNamedAndAreNeverSentUnasked) {
    const KeptCase& c = GetParam();
    if (c.stored) c.stored();
    c.seed(*rx);
    ASSERT_NO_FATAL_FAILURE(open(c));
    {
        ScriptedDialogs dialogs;
        if (!c.read_box.isEmpty()) dialogs.expect_message(c.read_box);
        c.read(window);
    }
    if (c.close_button) {
        QTest::mouseClick(c.close_button(window), Qt::LeftButton);
        ASSERT_TRUE(testing_support::wait_for([this] { return window.isNull(); }, 10000));
        ASSERT_NO_FATAL_FAILURE(open(c));
    }
    if (c.between) c.between(window);
    EXPECT_EQ(window->windowTitle(), c.title);
    if (c.shows) c.shows(window);

    const QStringList before = c.table(*rx);
    rx->clear_log();
    if (!c.question.isEmpty()) {
        const QString title = window->windowTitle();
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(c.question, platform::kAnswerNo);
            c.write(window);
        }
        EXPECT_TRUE(sent().isEmpty()) << sent().join(" | ").toStdString();
        EXPECT_EQ(c.table(*rx), before) << "No sends nothing";
        EXPECT_EQ(window->windowTitle(), title);
    }
    {
        ScriptedDialogs dialogs; // a question not expected fails the case
        if (!c.question.isEmpty()) dialogs.expect_message(c.question, platform::kAnswerYes);
        c.write(window);
    }
    EXPECT_EQ(sent(), c.wire);
    EXPECT_EQ(c.table(*rx), c.table_after);
    EXPECT_EQ(window->windowTitle(), c.title_after);
    EXPECT_FALSE(window->SComm1->is_open());
    close_window();
}

INSTANTIATE_TEST_SUITE_P(Windows, TableKeptUnread, ::testing::ValuesIn(kKeptCases),
                         [](const ::testing::TestParamInfo<KeptCase>& info) {
                             return std::string(info.param.name);
                         });

// The GSSI editor against a receiver whose replies come late, slowly, in
// part or not at all, at the program's own timing: a list is read whole or
// named as not whole (and then never passes for the receiver's list in a
// send), and a send to a receiver that stops answering says what its list
// may now hold.

#include "receiver/frm_gssi_editor.h"
#include "receiver/gssi_list.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "support/model101.h"
#include "table_window_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <optional>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {

using GssiFault = SimulatedReceiver::Fault;
using GssiFaultKind = SimulatedReceiver::FaultKind;

constexpr const char* kGssiCaption = "AOR GSSI Fav editor";

// A fault that hands the reply out slowly: its start `start_ms` late, then
// a line every `gap_ms`; `lines` of them (-1: all), `lost` left out.
GssiFault slow_reply(const char* command, int start_ms, int gap_ms, int lines = -1, int lost = -1) {
    GssiFault f{GssiFaultKind::Paced, QString::fromLatin1(command), 1, start_ms};
    f.line_gap_ms = gap_ms;
    f.lines = lines;
    f.lost_line = lost;
    return f;
}

struct ListReadCase {
    const char* name;
    bool favourites;
    int entries; // the receiver's list: entries 0..entries-1 in use
    GssiFault fault;
    const char* title; // the window's title after the read
    // Entries the read cannot have shown (lost, or after a cut).
    std::vector<int> unread;
};

void PrintTo(const ListReadCase& c, std::ostream* os) {
    *os << c.name;
}

class GssiEditorTimingTest : public TableWindowTest<frm_gssi_editor> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        model101.set_up();
        rx->set_lf_wait_ms(0);
    }
    QString cell(int r, int c) { return window->grid1->TextMatrix(r, c); }
    void run(int button) {
        click(window->rebent[button]);
        ASSERT_TRUE(wait_idle());
    }
    // The receiver's list of `count` entries: identity 1000 + n, monitor
    // alternating, names "Unit n".
    void seed(bool favourites, int count) {
        for (int n = 0; n < count; ++n) {
            const SimulatedReceiver::TetraEntry e{QString::number(1000 + n), n % 2 ? "0" : "1",
                                                  favourites ? "Unit " + QString::number(n) : ""};
            if (favourites)
                rx->seed_favourite(n, e);
            else
                rx->seed_gssi(n, e);
        }
    }
    std::vector<SimulatedReceiver::TetraEntry> memory(bool favourites) const {
        return favourites ? rx->favourite_list() : rx->gssi_list();
    }
    // Each row of the grid against the receiver's entry of that number:
    // the same, or empty where the entry was not read.
    void expect_grid_shows_receiver(bool favourites, const std::vector<int>& unread) {
        const auto list = memory(favourites);
        for (int n = 0; n < static_cast<int>(list.size()); ++n) {
            SCOPED_TRACE("entry " + std::to_string(n));
            const bool shown =
                std::find(unread.begin(), unread.end(), n) == unread.end() && !list[n].id.isEmpty();
            EXPECT_EQ(cell(n + 1, 1),
                      shown ? list[n].id.rightJustified(10, QLatin1Char('0')) : QString());
            EXPECT_EQ(cell(n + 1, 2), shown ? list[n].monitor : QString());
            if (favourites) {
                EXPECT_EQ(cell(n + 1, 3), shown ? list[n].name : QString());
            }
        }
    }
    testing_support::Model101 model101;
};

class GssiListReadTiming : public GssiEditorTimingTest,
                           public ::testing::WithParamInterface<ListReadCase> {};

} // namespace

// Each case reads the list at the program's own pace; a read that is not
// whole is named in the title, and the send of that list asks with the
// warning in front: answered No, nothing goes out and the receiver's list
// stays whole.
TEST_P(GssiListReadTiming, ShowsTheReceiversListOrNamesWhatItLacks) {
    const ListReadCase& c = GetParam();
    pace_for(false);
    seed(c.favourites, c.entries);
    const auto before = memory(c.favourites);
    open_window();
    window->grid1->setTextMatrix(150, 1, "77"); // replaced by any read that brought records
    rx->add_fault(c.fault);
    run(c.favourites ? 4 : 0);
    EXPECT_EQ(sent(), (QStringList{c.favourites ? "TK FAA" : "TK GSA", "EX"}));
    EXPECT_EQ(window->windowTitle(), c.title);
    expect_grid_shows_receiver(c.favourites, c.unread);
    EXPECT_EQ(cell(150, 1), "");
    if (c.unread.empty()) return;

    rx->clear_log();
    {
        ScriptedDialogs dialogs;
        const QString list = c.favourites ? "FAV" : "GSSI";
        const QString title = QString::fromLatin1(c.title);
        dialogs.expect_message("The " + list +
                                   " list in the grid is not the receiver's whole "
                                   "list: " +
                                   title.mid(title.indexOf(": ") + 2).chopped(1) +
                                   ". A send first clears the receiver's list, so what was not "
                                   "read will be deleted from the receiver.\nPlease confirm you "
                                   "want to upload the " +
                                   list + " LIST",
                               platform::kAnswerNo);
        run(c.favourites ? 7 : 1);
    }
    EXPECT_TRUE(sent().isEmpty()) << sent().join(" | ").toStdString();
    EXPECT_EQ(memory(c.favourites).size(), before.size());
    for (std::size_t n = 0; n < before.size(); ++n)
        EXPECT_EQ(memory(c.favourites)[n].id, before[n].id) << n;
    EXPECT_EQ(window->windowTitle(), c.title) << "the grid still holds the same read";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GssiListReadTiming,
    ::testing::Values(
        // The list starts 3 s late, then an entry every 100 ms.
        ListReadCase{"SlowGssiList", false, 40, slow_reply("TK GSA", 3000, 100), kGssiCaption, {}},
        ListReadCase{"SlowFavourites", true, 30, slow_reply("TK FAA", 3000, 100), kGssiCaption, {}},
        // The whole list 12 s late.
        ListReadCase{"GssiList12sLate",
                     false,
                     12,
                     {GssiFaultKind::Delay, "TK GSA", 1, 12000},
                     kGssiCaption,
                     {}},
        // The list stops after 20 of its 40 entries and its end never comes.
        ListReadCase{
            "GssiListCutShort",
            false,
            40,
            slow_reply("TK GSA", 3000, 100, 20),
            "GSSI list not read whole: the list stopped after entry 19 without its end.",
            {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        // One entry's line is lost on the way.
        ListReadCase{"FavouriteLost",
                     true,
                     10,
                     slow_reply("TK FAA", 0, 20, -1, 4),
                     "FAV list not read whole: entry 4 was not read.",
                     {4}}),
    [](const ::testing::TestParamInfo<ListReadCase>& info) { return info.param.name; });

// A receiver that ends its lists with the list's head and "---" ("TK GSA
// ---"): a whole list of 40 entries is read as whole, with no warning, and
// a later send asks only its own question.
TEST_F(GssiEditorTimingTest, ListEndedByItsHeadIsReadWhole) {
    pace_for(false);
    rx->set_lists_end_with_head(true);
    seed(false, 40);
    seed(true, 40);
    open_window();
    for (const bool favourites : {false, true}) {
        SCOPED_TRACE(favourites ? "favourites" : "GSSI");
        rx->clear_log();
        run(favourites ? 4 : 0); // a box would fail the test
        EXPECT_EQ(sent(), (QStringList{favourites ? "TK FAA" : "TK GSA", "EX"}));
        EXPECT_EQ(window->windowTitle(), kGssiCaption);
        expect_grid_shows_receiver(favourites, {});
        rx->clear_log();
        {
            const QString question =
                favourites ? "Please confirm you want to upload the FAV LIST and overwrite "
                             "existing FAV Bookmark data?"
                           : "Please confirm you want to upload the GSSI LIST and overwrite "
                             "existing GSSI data?";
            ScriptedDialogs dialogs;
            dialogs.expect_message(question, platform::kAnswerNo);
            run(favourites ? 7 : 1);
            ASSERT_EQ(dialogs.asked().size(), 1u);
            EXPECT_EQ(dialogs.asked().front().prompt, question) << "no warning in front";
        }
        EXPECT_TRUE(sent().isEmpty());
    }
}

namespace {

struct ListSendCase {
    const char* name;
    bool favourites;
    GssiFault fault;
    bool scaled;         // the case waits out a time limit (see pace_for)
    int sent_lines;      // lines that go out before the send ends ("EX" apart)
    bool ends_well;      // the send ends with its "EX" and no box
    const char* message; // the box ("" for none)
    QStringList held;    // the identities of the receiver's entries 0..4 afterwards
};

void PrintTo(const ListSendCase& c, std::ostream* os) {
    *os << c.name;
}

// The receiver's first five identities: the three sent, the first two (the
// second was carried out, its answer lost or the receiver gone after it),
// or the five it held before (it carried nothing out).
const QStringList kSentThree = {"0000000001", "0000000002", "0000000003", "", ""};
const QStringList kSentTwo = {"0000000001", "0000000002", "", "", ""};
const QStringList kHeldBefore = {"1000", "1001", "1002", "1003", "1004"};

class GssiListSendTiming : public GssiEditorTimingTest,
                           public ::testing::WithParamInterface<ListSendCase> {};

} // namespace

// The grid's three entries sent as either list while one answer is late,
// lost, or the receiver goes: what went on the wire, what the receiver's
// list holds, and what the window says.
TEST_P(GssiListSendTiming, SaysWhenTheReceiverDidNotAnswer) {
    const ListSendCase& c = GetParam();
    pace_for(c.scaled);
    seed(c.favourites, 5); // what the receiver held before
    open_window();
    const QString names[3] = {"one", "two", "three"};
    for (int r = 1; r <= 3; ++r) {
        window->grid1->setTextMatrix(r, 1, QString::number(r));
        window->grid1->setTextMatrix(r, 2, "1");
        window->grid1->setTextMatrix(r, 3, names[r - 1]);
    }
    QStringList all = {c.favourites ? "TK FAQ%" : "TK GSQ%"};
    for (int r = 1; r <= 3; ++r)
        all << (c.favourites ? gssi_list::favourite_line(QString::number(r), "1", names[r - 1])
                             : gssi_list::gssi_line(QString::number(r), "1"));
    all << "EX";
    rx->add_fault(c.fault);
    platform::reset_sound_counters();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.favourites ? "upload the FAV LIST" : "upload the GSSI LIST",
                               platform::kAnswerYes);
        if (*c.message) dialogs.expect_message(QString::fromLatin1(c.message));
        run(c.favourites ? 7 : 1);
        EXPECT_TRUE(testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 30000));
    }
    EXPECT_EQ(sent(), all.mid(0, c.sent_lines + (c.ends_well ? 1 : 0)));
    EXPECT_FALSE(window->SComm1->is_open());
    QStringList held;
    for (int n = 0; n < 5; ++n)
        held << memory(c.favourites)[n].id;
    EXPECT_EQ(held, c.held);
    if (c.ends_well) {
        EXPECT_EQ(window->windowTitle(), kGssiCaption);
        EXPECT_EQ(platform::beep_count(), 1);
    } else {
        EXPECT_NE(window->windowTitle(), kGssiCaption);
        EXPECT_EQ(platform::beep_count(), 0) << "no good send's beep";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GssiListSendTiming,
    ::testing::Values(
        ListSendCase{"GssiClearAnswered3sLate",
                     false,
                     {GssiFaultKind::Delay, "TK GSQ%", 1, 3000},
                     false,
                     4,
                     true,
                     "",
                     kSentThree},
        ListSendCase{"FavouriteAnswered6sLate",
                     true,
                     {GssiFaultKind::Delay, "TK FAX001 ID0000000002", 1, 6000},
                     false,
                     4,
                     true,
                     "",
                     kSentThree},
        ListSendCase{"GssiAnswerLost",
                     false,
                     {GssiFaultKind::Silence, "TK GSX001 ID0000000002", 1},
                     true,
                     3,
                     false,
                     "The GSSI list was not sent whole: the receiver cleared its list and "
                     "confirmed 1 of the 3 entries, so its list may now lack the others. Send "
                     "the list again.\nNo reply from the receiver on usb/com2 to \"TK GSX001 "
                     "ID0000000002 LT1\".",
                     kSentTwo},
        ListSendCase{"FavouriteReceiverGone",
                     true,
                     {GssiFaultKind::Vanish, "TK FAX001 ID0000000002", 1},
                     true,
                     3,
                     false,
                     "The FAV list was not sent whole: the receiver cleared its list and "
                     "confirmed 1 of the 3 entries, so its list may now lack the others. Send "
                     "the list again.\nThe receiver's port usb/com2 went away after \"TK FAX001 "
                     "ID0000000002 LT1 TTtwo\".",
                     kSentTwo},
        ListSendCase{"GssiReceiverSilent",
                     false,
                     {GssiFaultKind::Mute, "TK GSQ%", 1},
                     true,
                     1,
                     false,
                     "The GSSI list was not sent: the receiver did not confirm that it cleared "
                     "its list, so its list may be as it was, or empty. Send the list again.\nNo "
                     "reply from the receiver on usb/com2 to \"TK GSQ%\".",
                     kHeldBefore}),
    [](const ::testing::TestParamInfo<ListSendCase>& info) { return info.param.name; });

// The title says what the editor holds now: the words of a refused send
// give way to the next command that worked, whichever it is.
TEST_F(GssiEditorTimingTest, TitleShowsWhatTheEditorHoldsNow) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    const QString path = home() + "/kept.gsi";
    ASSERT_TRUE(platform::write_lines(path, {"[GSSI],index,id,monitor,tag", "GSSI,0,12,1,a"}));
    open_window();
    const QString refused = "Nothing was sent: some entries cannot go to the receiver.";
    const struct {
        const char* what;
        std::function<void(ScriptedDialogs&)> next; // the command after the refused send
    } cases[] = {
        {"a send that went out",
         [&](ScriptedDialogs& dialogs) {
             window->grid1->setTextMatrix(1, 2, "0");
             dialogs.expect_message("upload the GSSI LIST", platform::kAnswerYes);
             run(1);
         }},
        {"Save File As",
         [&](ScriptedDialogs& dialogs) {
             window->grid1->setTextMatrix(1, 2, "1");
             dialogs.expect_save_file(home() + "/saved.gsi");
             run(3);
         }},
        {"Open File",
         [&](ScriptedDialogs& dialogs) {
             dialogs.expect_open_file(path);
             run(2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->grid1->setTextMatrix(1, 1, "42");
        window->grid1->setTextMatrix(1, 2, "5");
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message("The FAV list was not sent");
            run(7);
        }
        EXPECT_EQ(window->windowTitle(), refused);
        {
            ScriptedDialogs dialogs;
            c.next(dialogs);
        }
        EXPECT_EQ(window->windowTitle(), kGssiCaption);
    }
    EXPECT_EQ(cell(1, 1), "12") << "the file was opened";
    EXPECT_EQ(rx->gssi_list()[0].id, "0000000042");
    close_window();
    g_main_form = before;
}

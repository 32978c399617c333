// F6 with "Quick Load: Freq/Mode/Step/Tag" ticked over a document whose
// channels hold settings a Quick Load does not send: the transfer window asks
// before anything goes out, and each answer gets what it says.

#include "receiver/transfer_fixture.h"

#include "core/bas_registry.h"
#include "receiver/dv1_codec_state.h"

#include <QRegularExpression>

#include <map>
#include <optional>

namespace {

// A channel of the receiver before the read: its fields and its settings
// (those not named are the receiver's own for a cleared channel).
struct QuickLoadSeed {
    int bank;
    int channel;
    const char* fields;
    std::map<QString, QString> settings;
};

// Banks 0 and 1 hold four channels with settings beyond a Quick Load and two
// without (an IF bandwidth is sent by a Quick Load too); bank 2 holds one
// more, but is not written.
const std::vector<QuickLoadSeed>& quick_load_image() {
    static const std::vector<QuickLoadSeed> image = {
        {0, 0, "RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTCtcss", {{"CI", "1"}, {"CN", "12"}}},
        {0, 1, "RF0146.00000 MP0 MD0F0 ST012.50 SH000.00 TTPlain", {}},
        {0,
         2,
         "RF0440.10000 MP0 MD070 ST012.50 SH000.00 TTDmr",
         {{"OT", "3"}, {"CC", "12"}, {"CM", "1"}}},
        {0, 3, "RF0118.10000 MP0 MD0F1 ST008.33 SH000.00 TTWide", {{"IF", "2"}}},
        {1, 0, "RF0118.70000 MP0 MD0F1 ST008.33 SH000.00 TTTower", {{"RG", "012"}, {"OF", "+05"}}},
        {1, 1, "RF0851.01250 MP0 MD050 ST012.50 SH000.00 TTP25", {{"PC", "293"}, {"PM", "1"}}},
        {2, 0, "RF0162.55000 MP0 MD0F0 ST012.50 SH000.00 TTNotSent", {{"DI", "1"}, {"DS", "023"}}},
    };
    return image;
}

const QString kQuickLoadQuestion = QStringLiteral("that Quick Load does not send");

// Per channel ("MXbbcc"), its channel line and the commands sent after it up
// to the next channel line or bank command. A channel written again after a
// reply came late counts with its last try.
std::map<QString, QStringList> quick_load_channel_runs(const QStringList& commands) {
    std::map<QString, QStringList> runs;
    static const QRegularExpression other(QStringLiteral("^(MB|MW|VA|VFA|AG|EX)"));
    QStringList* run = nullptr;
    for (const QString& c : commands) {
        if (c.startsWith(QStringLiteral("MX"))) {
            run = &runs[c.left(6)];
            *run = QStringList{c};
        } else if (other.match(c).hasMatch()) {
            run = nullptr;
        } else if (run) {
            *run << c;
        }
    }
    return runs;
}

} // namespace

class TransferQuickLoadTest : public TransferTest {
protected:
    // The defaults of the two write options, kept through the read.
    static Choice defaults(std::vector<int> banks) {
        Choice choice;
        choice.ticked = std::move(banks);
        choice.delete_bank = true;
        choice.quick_load = true;
        return choice;
    }

    // Seeds the receiver, reads banks 0 to 2 (F5) and edits two cells.
    void read_and_edit(const std::vector<QuickLoadSeed>& image) {
        for (const QuickLoadSeed& s : image)
            rx.seed_channel(s.bank, s.channel, QString::fromLatin1(s.fields), s.settings);
        read(defaults({0, 1, 2}));
        ASSERT_EQ(bank(0)->TextMatrix(2, 2), QStringLiteral("Plain"));
        bank(0)->setTextMatrix(2, 2, QStringLiteral("Edited"));
        bank(1)->setTextMatrix(1, 1, QStringLiteral("118.725"));
        rx.clear_log();
    }

    // F6 on the banks 0 and 1, the option boxes as the window opens with them;
    // `answer` (when given) answers the question, which must come with
    // nothing sent yet.
    void write_defaults(std::optional<int> answer, bool delete_bank = true) {
        const auto open = [&](QWidget* w) {
            auto* win = qobject_cast<frm_com_aor*>(w);
            EXPECT_TRUE(win && win->Check7->isChecked() && win->Check8->isChecked())
                << "the stored defaults";
            Choice choice = defaults({0, 1});
            choice.delete_bank = delete_bank;
            if (answer != platform::kAnswerCancel) return drive(w, choice);
            drive(w, choice, [&](frm_com_aor*) { return dialogs.remaining() == 0; });
            // Nothing went out; the window stays for another choice.
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(win && win->Command3->isEnabled());
            w->close();
            return 0;
        };
        dialogs.expect_modal(QStringLiteral("Upload To Scanner"), open);
        if (answer)
            dialogs.expect(testing_support::ScriptedDialogs::Kind::Message, kQuickLoadQuestion, {},
                           [this, code = *answer](QWidget*) {
                               sent_before_question = rx.commands();
                               return code;
                           });
        press(Qt::Key_F6);
        dialogs.verify();
    }

    // The last question asked.
    const platform::DialogQuestion& question() const { return dialogs.asked().back(); }

    QStringList sent_before_question{QStringLiteral("not asked")};
};

// Yes, the default answer: every setting goes out this time, so the receiver
// holds what the document holds; the stored tick stays.
TEST_F(TransferQuickLoadTest, AsksFirstAndYesWritesEverySetting) {
    read_and_edit(quick_load_image());
    write_defaults(platform::kAnswerYes);
    EXPECT_TRUE(sent_before_question.isEmpty()) << sent_before_question.join('|').toStdString();
    const platform::DialogQuestion& asked = question();
    ASSERT_TRUE(asked.prompt.contains(kQuickLoadQuestion)) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.startsWith(QStringLiteral("4 channels")))
        << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains(QStringLiteral("loses"))) << asked.prompt.toStdString();
    EXPECT_EQ(asked.style & 0xF, platform::kMsgYesNoCancel);
    EXPECT_FALSE(asked.style & (platform::kMsgDefaultButton2 | platform::kMsgDefaultButton3))
        << "Yes is the default";

    // Every channel of the two banks as the document holds it.
    for (int b = 0; b <= 1; ++b)
        for (int c = 0; c < 50; ++c) {
            const QString line = g_upload_lines[static_cast<size_t>(b * 50 + c)];
            EXPECT_EQ(rx.channel(b, c).fields,
                      line.contains(QStringLiteral(" RF0000.0000")) ? QString() : line.mid(7))
                << b << " " << c;
        }
    EXPECT_TRUE(rx.channel(0, 1).fields.endsWith(QStringLiteral(" TTEdited")));
    EXPECT_TRUE(rx.channel(1, 0).fields.startsWith(QStringLiteral("RF0118.72500 ")));
    for (const QuickLoadSeed& s : quick_load_image())
        for (const auto& [code, value] : s.settings)
            EXPECT_EQ(rx.channel(s.bank, s.channel).settings[code], value)
                << s.bank << " " << s.channel << " " << code.toStdString();
    const auto runs = quick_load_channel_runs(rx.commands());
    EXPECT_EQ(runs.size(), 6u);
    for (const auto& [key, run] : runs)
        EXPECT_EQ(run.size(), 21) << run.join('|').toStdString();

    EXPECT_EQ(basRegistry::get_setting(QStringLiteral("quickload"), QStringLiteral("1x"),
                                       QStringLiteral("com"))
                  .left(1),
              QStringLiteral("1"));
}

// No: the Quick Load as ticked; each channel gets its line, its recall and
// its IF bandwidth, and the deleted banks' settings are gone.
TEST_F(TransferQuickLoadTest, NoQuickLoadsAnyway) {
    read_and_edit(quick_load_image());
    write_defaults(platform::kAnswerNo);
    EXPECT_TRUE(sent_before_question.isEmpty());
    const auto runs = quick_load_channel_runs(rx.commands());
    ASSERT_EQ(runs.size(), 6u);
    for (const auto& [key, run] : runs) {
        ASSERT_EQ(run.size(), 3) << run.join('|').toStdString();
        EXPECT_EQ(run[1], QStringLiteral("MR") + key.mid(2));
    }
    EXPECT_EQ(runs.at("MX0000")[2], QStringLiteral("IF1"));
    // Deleted with their banks: only the IF bandwidth was sent again.
    for (const QuickLoadSeed& s : quick_load_image()) {
        if (s.bank > 1) continue;
        for (const auto& setting : s.settings) {
            if (setting.first == QLatin1String("IF")) continue;
            EXPECT_EQ(rx.channel(s.bank, s.channel).settings.count(setting.first), 0u)
                << s.bank << " " << s.channel << " " << setting.first.toStdString();
        }
    }
    EXPECT_TRUE(rx.channel(0, 1).fields.endsWith(QStringLiteral(" TTEdited")));
    // Bank 2 was not written.
    EXPECT_EQ(rx.channel(2, 0).settings.at("DS"), QStringLiteral("023"));
}

// Cancel sends nothing at all, not even the start of a transfer. The
// question says the receiver loses the settings it holds when its banks are
// deleted first; without a bank delete, that it will not get them and may
// lose what it holds, since a receiver may store a channel line as a whole
// channel.
TEST_F(TransferQuickLoadTest, CancelSendsNothing) {
    read_and_edit(quick_load_image());
    for (bool delete_bank : {true, false}) {
        write_defaults(platform::kAnswerCancel, delete_bank);
        EXPECT_TRUE(rx.commands().isEmpty()) << rx.commands().join('|').toStdString();
        const QString prompt = question().prompt;
        const QString loss =
            delete_bank ? QStringLiteral("Their banks are deleted before the upload, so the "
                                         "receiver loses the settings it held for these channels")
                        : QStringLiteral("The receiver will not get them, and it may lose the "
                                         "settings it holds for these channels");
        EXPECT_TRUE(prompt.contains(loss)) << prompt.toStdString();
        EXPECT_EQ(prompt.contains(QStringLiteral("will not get them")), !delete_bank)
            << prompt.toStdString();
    }
    EXPECT_EQ(rx.channel(0, 0).settings.at("CN"), QStringLiteral("12"));
}

// A document whose channels hold nothing a Quick Load leaves out (what a
// cleared channel holds, an IF bandwidth) is written without a question.
TEST_F(TransferQuickLoadTest, NothingMoreAsksNothing) {
    std::vector<QuickLoadSeed> plain;
    for (const QuickLoadSeed& s : quick_load_image())
        if (s.settings.empty() || s.settings.count("IF")) plain.push_back(s);
    ASSERT_EQ(plain.size(), 2u);
    read_and_edit(plain);
    write_defaults(std::nullopt);
    const auto runs = quick_load_channel_runs(rx.commands());
    ASSERT_EQ(runs.size(), 3u); // the edited frequency gives bank 1 a channel
    for (const auto& [key, run] : runs)
        EXPECT_EQ(run.size(), 3) << run.join('|').toStdString();
    EXPECT_EQ(rx.channel(0, 3).settings.at("IF"), QStringLiteral("2"));
}

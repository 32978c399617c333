// The read's paced steps as the receiver sees them: a step that a reply
// starts never sends its command sooner than the step's time after that
// reply, however the program spent the time in between.

#include "receiver/transfer_fixture.h"

#include "platform/timer.h"

#include <chrono>

using testing_support::SimulatedReceiver;

namespace {

// The step (ms, unscaled) that a reply starts before `c` goes out; 0 for a
// command that is not paced from the previous reply.
int transfer_pacing_step_ms(const SimulatedReceiver::LoggedCommand& c) {
    static const QStringList queries = {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN",
                                        "OF", "AT", "PP", "LQ", "NQ", "SQ", "VQ", "CC",
                                        "PC", "NC", "OT", "AC", "RG", "NM", "TS"};
    // The search read's requests go out with CR alone, 25 ms after the reply
    // to the one before ("SR" follows the last reply at once).
    if (c.line_end == QLatin1String("\r"))
        return c.text.startsWith(QLatin1String("SS")) || c.text == QLatin1String("IF") ||
                       c.text == QLatin1String("AT")
                   ? 25
                   : 0;
    if (c.text.startsWith(QLatin1String("MA")) || queries.contains(c.text)) return 20;
    return 0;
}

} // namespace

TEST_F(TransferTest, EveryPacedStepWaitsItsTimeAfterTheReply) {
    rx.seed_channel(0, 0, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTOne"),
                    {{"CI", "1"}, {"CN", "5"}});
    rx.seed_channel(0, 7, QStringLiteral("RF0446.00625 MP0 MD0F0 ST006.25 SH000.00 TTTwo"));
    Choice choice;
    choice.search = true;
    read(choice);
    const std::vector<SimulatedReceiver::LoggedCommand> log = rx.log();
    int paced = 0;
    for (size_t i = 1; i < log.size(); ++i) {
        const int step_ms = transfer_pacing_step_ms(log[i]);
        if (step_ms == 0) continue;
        ++paced;
        const SimulatedReceiver::LoggedCommand& asked = log[i - 1];
        ASSERT_NE(asked.replied, std::chrono::steady_clock::time_point{})
            << asked.text.toStdString() << " had no reply before " << log[i].text.toStdString();
        const auto gap =
            std::chrono::duration_cast<std::chrono::microseconds>(log[i].received - asked.replied);
        const auto step = std::chrono::microseconds(
            static_cast<long long>(step_ms * 1000.0 * platform::clock_factor()));
        EXPECT_GE(gap.count(), step.count()) << log[i].text.toStdString() << " after "
                                             << asked.text.toStdString() << " (#" << i << ")";
    }
    // 50 "MA", two channels' 24 queries, 40 search banks of three steps (and
    // a search bank's steps again if a loaded machine kept a reply past its
    // retry).
    EXPECT_GE(paced, 50 + 2 * 24 + 40 * 3);
}

namespace {

// An element whose command is followed by a pause: its next start comes no
// sooner than the pause after its last one, as the receiver sees it.
struct ElementPauseCase {
    const char* name;
    bool write;      // F6, else F5
    bool search;     // the search banks, else bank 0
    bool quick_load; // "Quick Load: Freq/Mode/Step/Tag"
    const char* element;
    int pause_ms;
};

const ElementPauseCase kElementPauseCases[] = {
    {"read: search bank selection", false, true, false, "SS", 1000},
    {"write: search bank selection", true, true, false, "SS", 1000},
    {"write: channel recall", true, false, false, "MR", 500},
    {"write: channel recall, Quick Load", true, false, true, "MR", 500},
};

} // namespace

TEST_F(TransferTest, AnElementsPauseHoldsBackItsNextStart) {
    // The real pauses, over a small document: three channels, three search
    // ranges; the transfer is stopped once the element started three times.
    platform::set_clock_factor(1.0);
    for (int row = 1; row <= 3; ++row)
        rx.seed_search_bank(row - 1,
                            QStringLiteral("SL0118.00000 SU0137.00000 MD001 ST025.000 TTAir"));
    for (const ElementPauseCase& c : kElementPauseCases) {
        SCOPED_TRACE(c.name);
        // A read begins with a new document: the document is set up anew.
        for (int row = 1; row <= 3; ++row) {
            bank(0)->setTextMatrix(row, 1, QString::number(145 + row));
            form->limgrid[0]->setTextMatrix(row, 1, QString::number(118 + row));
            form->limgrid[0]->setTextMatrix(row, 2, QString::number(137 + row));
            form->limgrid[0]->setTextMatrix(row, 5, QStringLiteral("AM"));
        }
        g_bank_names[0].clear();
        rx.clear_log();
        const QString element = QString::fromLatin1(c.element);
        const auto starts = [&] {
            std::vector<std::chrono::steady_clock::time_point> at;
            for (const SimulatedReceiver::LoggedCommand& l : rx.log())
                if (l.text.startsWith(element)) at.push_back(l.received);
            return at;
        };
        Choice choice;
        choice.banks = !c.search;
        choice.search = c.search;
        choice.quick_load = c.quick_load;
        dialogs.expect_modal(
            c.write ? QStringLiteral("Upload To Scanner") : QStringLiteral("Download from Scanner"),
            [&](QWidget* w) {
                drive(w, choice, [&](frm_com_aor*) { return starts().size() >= 3; });
                QTest::mouseClick(window->command2, Qt::LeftButton);
                EXPECT_TRUE(testing_support::wait_for(
                    [&] { return window->Command3->isEnabled() && !window->running(); }, 30000));
                window->close();
                return 0;
            });
        // Stopped, a write says what the receiver now holds.
        if (c.write) dialogs.expect_message(QStringLiteral("The write was stopped. "));
        press(c.write ? Qt::Key_F6 : Qt::Key_F5);
        dialogs.verify();
        const std::vector<std::chrono::steady_clock::time_point> at = starts();
        ASSERT_GE(at.size(), 3u);
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(
                std::chrono::duration_cast<std::chrono::microseconds>(at[i] - at[i - 1]).count(),
                c.pause_ms * 1000LL)
                << element.toStdString() << " #" << i << " (microseconds after the one before)";
    }
}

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

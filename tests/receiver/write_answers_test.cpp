// The write's ledger of answers: each answer goes to the command it
// answers, and a late one never confirms a later command.

#include "receiver/write_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using receiver_write::AnswerLedger;
using receiver_write::Step;

namespace {

using LedgerClock = AnswerLedger::Clock;

// One event of a case: a command sent ("owe KEY"), an answer that came
// ("answer TEXT"), a retry's wake answered by the lines that came in its
// pause ("wake N": N lines), or the late answers' time over ("expire").
struct LedgerEvent {
    enum Kind { Owe, Answer, Wake, Expire } kind;
    std::string text;
    int lines = 0;
};

struct LedgerCase {
    const char* name;
    std::vector<LedgerEvent> events;
    // The commands (by the name they were owed under) confirmed at the
    // end, and those not; the answers held at the end.
    std::vector<std::string> confirmed;
    std::vector<std::string> unconfirmed;
    int held = 0;
    // The commands whose answer came late (the others' came in time).
    std::vector<std::string> late;
};

LedgerEvent ledger_owe(const char* key) {
    return {LedgerEvent::Owe, key};
}
LedgerEvent ledger_answer(const char* text = "OK") {
    return {LedgerEvent::Answer, text};
}
LedgerEvent ledger_wake(int lines) {
    return {LedgerEvent::Wake, "wake", lines};
}
LedgerEvent ledger_expire() {
    return {LedgerEvent::Expire, ""};
}

const std::vector<LedgerCase>& ledger_cases() {
    static const std::vector<LedgerCase> cases = {
        {"each answer confirms its own command",
         {ledger_owe("line"), ledger_answer(), ledger_owe("recall"), ledger_answer("*")},
         {"line", "recall"},
         {},
         0,
         {}},
        {"an answer with nothing owed confirms nothing",
         {ledger_answer(), ledger_owe("line")},
         {},
         {"line"},
         0,
         {}},
        {"a late answer goes to the earlier command, not to the one after it",
         {ledger_owe("clear"), ledger_owe("next line"), ledger_answer()},
         {"clear"},
         {"next line"},
         0,
         {"clear"}},
        {"line noise pays its command but confirms nothing",
         {ledger_owe("line"), ledger_answer("\x01#"), ledger_owe("recall"), ledger_answer("*")},
         {"recall"},
         {"line"},
         0,
         {}},
        {"the wake's answer gives up the command before it",
         {ledger_owe("line"), ledger_owe("wake"), ledger_wake(1)},
         {},
         {"line"},
         0,
         {}},
        {"two answers in the wake's pause: the first is the earlier command's",
         {ledger_owe("line"), ledger_owe("wake"), ledger_wake(2)},
         {"line"},
         {},
         0,
         {"line"}},
        {"a late answer of a line sent again confirms that line; the next answer waits",
         {ledger_owe("line"), ledger_owe("wake"), ledger_wake(1), ledger_owe("line"),
          ledger_answer(), ledger_owe("recall"), ledger_answer("*")},
         {"line"},
         {"recall"},
         1,
         {}},
        {"the extra answer that follows lets the waiting one confirm its command",
         {ledger_owe("line"), ledger_owe("wake"), ledger_wake(1), ledger_owe("line"),
          ledger_answer(), ledger_owe("recall"), ledger_answer("*"), ledger_answer()},
         {"line", "recall"},
         {},
         0,
         {"line"}},
        {"the waiting answer is its command's once the late answers' time is over",
         {ledger_owe("line"), ledger_owe("wake"), ledger_wake(1), ledger_owe("line"),
          ledger_answer(), ledger_owe("recall"), ledger_answer("*"), ledger_expire()},
         {"line", "recall"},
         {},
         0,
         {}},
        {"a command given up and not sent again: the next command's answer waits for it",
         {ledger_owe("recall"), ledger_owe("wake"), ledger_wake(1), ledger_owe("line"),
          ledger_answer()},
         {},
         {"recall", "line"},
         1,
         {}},
        // A receiver that answers one command at a time: the wake's answer
        // waits behind the late one, so nothing came in the wake's pause;
        // the late answer, the wake's and the line's then come in turn.
        {"an answer held back behind a late one: each goes to its command in turn",
         {ledger_owe("recall"), ledger_owe("wake"), ledger_wake(0), ledger_owe("line"),
          ledger_answer("*"), ledger_answer(), ledger_answer()},
         {"recall", "line"},
         {},
         0,
         {"recall"}},
        {"a late answer of a command given up is that command's lateness, not the next one's",
         {ledger_owe("recall"), ledger_owe("wake"), ledger_wake(1), ledger_owe("line"),
          ledger_answer(), ledger_answer("*")},
         {"line"},
         {"recall"},
         0,
         {"recall"}},
    };
    return cases;
}

class LedgerCaseTest : public testing::TestWithParam<size_t> {};

} // namespace

TEST_P(LedgerCaseTest, ConfirmsOnlyWhatItsOwnAnswerConfirms) {
    const LedgerCase& c = ledger_cases()[GetParam()];
    SCOPED_TRACE(c.name);
    AnswerLedger ledger;
    // The steps of the record, each sent command's own (the last one sent
    // under a name keeps it).
    std::vector<std::unique_ptr<Step>> steps;
    std::map<std::string, Step*> by_name;
    int wake_serial = 0;
    const auto now = LedgerClock::now();
    const auto late_until = now + std::chrono::seconds(10);
    for (const LedgerEvent& e : c.events) {
        switch (e.kind) {
        case LedgerEvent::Owe: {
            if (e.text == "wake") {
                wake_serial = ledger.owe(QStringLiteral("wake"), nullptr);
                break;
            }
            Step*& step = by_name[e.text];
            if (!step) {
                steps.push_back(std::make_unique<Step>(Step::Sent));
                step = steps.back().get();
            }
            ledger.owe(QString::fromStdString(e.text), step);
            break;
        }
        case LedgerEvent::Answer:
            ledger.answer(QString::fromStdString(e.text), now);
            break;
        case LedgerEvent::Wake:
            ledger.wake_answered(
                wake_serial, std::vector<QString>(static_cast<size_t>(e.lines), "OK"), late_until);
            break;
        case LedgerEvent::Expire:
            ledger.expire(late_until);
            break;
        }
    }
    for (const std::string& name : c.confirmed)
        EXPECT_EQ(*by_name.at(name), Step::Answered) << name;
    for (const std::string& name : c.unconfirmed)
        EXPECT_NE(*by_name.at(name), Step::Answered) << name;
    EXPECT_EQ(ledger.held(), c.held);
    for (const auto& [name, step] : by_name)
        EXPECT_EQ(ledger.answered_late(QString::fromStdString(name)),
                  std::find(c.late.begin(), c.late.end(), name) != c.late.end())
            << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LedgerCaseTest, testing::Range<size_t>(0, ledger_cases().size()));

// A channel given up after its recall was answered late had a slow
// receiver; the channel after it, and one whose number only begins the
// same, did not.
TEST(AnswerLedgerTest, TellsTheUnitWhoseStepWasAnsweredLate) {
    AnswerLedger ledger;
    Step recall = Step::Sent;
    Step line = Step::Sent;
    const auto now = LedgerClock::now();
    ledger.owe(QStringLiteral("c1:31"), &recall);
    const int wake = ledger.owe(QStringLiteral("wake"), nullptr);
    ledger.wake_answered(wake, {}, now);
    ledger.owe(QStringLiteral("c1:30"), &line);
    for (const char* answer : {"*", "OK", "OK"})
        ledger.answer(QString::fromLatin1(answer), now);
    EXPECT_EQ(recall, Step::Answered);
    EXPECT_EQ(line, Step::Answered);
    EXPECT_TRUE(ledger.answered_late_in(QStringLiteral("c1:")));
    EXPECT_FALSE(ledger.answered_late_in(QStringLiteral("c2:")));
    EXPECT_FALSE(ledger.answered_late_in(QStringLiteral("c10:")));
}

// Whether answers came to the asks again: a late answer of the first try,
// then silence, pays nothing sent from the retry on; an answer of the
// retry's line end does.
TEST(AnswerLedgerTest, TellsWhetherTheAsksAgainWereAnswered) {
    AnswerLedger ledger;
    Step line = Step::Sent;
    const auto now = LedgerClock::now();
    ledger.owe(QStringLiteral("c1:30"), &line);
    const int first_retry = ledger.next_serial();
    const int wake = ledger.owe(QStringLiteral("wake"), nullptr);
    EXPECT_EQ(wake, first_retry);
    ledger.wake_answered(wake, {}, now);
    ledger.owe(QStringLiteral("c1:30"), &line);
    ledger.answer(QStringLiteral("OK"), now);
    EXPECT_TRUE(ledger.answered_late_in(QStringLiteral("c1:")));
    EXPECT_FALSE(ledger.answered_from(first_retry));
    ledger.answer(QStringLiteral("OK"), now);
    EXPECT_TRUE(ledger.answered_from(first_retry));
    EXPECT_FALSE(ledger.answered_from(ledger.next_serial()));
}

#pragma once
// A case of a receiver-table window meeting a receiver that answers late,
// loses a reply, or goes away in the middle of a command.
//
// A late reply is tried at the program's own timing (clock factor 1): its
// lateness only means something against the window's real pauses between
// commands and its real wait for a reply. A lost reply or a receiver gone is
// tried on the fast clock with the time limits lowered, since the wait is
// meant to run out there and its length proves nothing.

#include "platform/timer.h"
#include "support/simulated_receiver.h"
#include "support/time_limits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

struct ReplyCase {
    const char* name; // the test's name: letters, digits and '_'
    std::vector<testing_support::SimulatedReceiver::Fault> faults;
    bool own_timing = false;
    // On the fast clock, the time limits' floor (0: they shrink with it).
    int limit_floor_ms = 0;
    // A part of the box the window shows ("" for none).
    const char* box = "";
};

// Sets the case's clock for the life of the guard (the fixture's TearDown
// puts the factor back).
class ReplyCaseClock {
public:
    explicit ReplyCaseClock(const ReplyCase& c) {
        if (c.own_timing) {
            platform::set_clock_factor(1.0);
        } else {
            platform::set_clock_factor(0.05);
            limits_.emplace(c.limit_floor_ms);
        }
    }

private:
    std::optional<testing_support::ShortTimeLimits> limits_;
};

// A late reply: the receiver answers `command` (and, being busy meanwhile,
// every command after it) `ms` late.
inline testing_support::SimulatedReceiver::Fault late(const QString& command, int ms) {
    return {testing_support::SimulatedReceiver::FaultKind::Delay, command, 1, ms};
}
// A lost reply: the receiver carries `command` out but its reply never comes.
inline testing_support::SimulatedReceiver::Fault lost(const QString& command) {
    return {testing_support::SimulatedReceiver::FaultKind::Silence, command, 1, 0};
}
// The receiver goes quiet from `command` on: nothing more is carried out or
// answered.
inline testing_support::SimulatedReceiver::Fault gone_from(const QString& command) {
    return {testing_support::SimulatedReceiver::FaultKind::Mute, command, 1, 0};
}

template <typename Case> std::string reply_case_name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.reply.name;
}

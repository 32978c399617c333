#pragma once
// The program's time limits under test (platform::limit_ms): the test main
// keeps them at least kTestLimitFloorMs long (never longer than the program
// makes them), so that a simulated receiver or a fake server that answers
// late on a loaded machine is still waited for. A test that means a limit to
// run out makes it happen on purpose (the fake stays silent) and lowers the
// floor for itself with ShortTimeLimits, so that it stays quick.

#include "platform/timer.h"

namespace testing_support {

constexpr int kTestLimitFloorMs = 10000;

// Lowers the time-limit floor (to 0 by default: the limits shrink with the
// clock factor like the pauses) for the guard's life.
class ShortTimeLimits {
public:
    explicit ShortTimeLimits(int floor_ms = 0) : before_(platform::limit_floor_ms()) {
        platform::set_limit_floor_ms(floor_ms);
    }
    ~ShortTimeLimits() { platform::set_limit_floor_ms(before_); }
    ShortTimeLimits(const ShortTimeLimits&) = delete;
    ShortTimeLimits& operator=(const ShortTimeLimits&) = delete;

private:
    int before_;
};

} // namespace testing_support

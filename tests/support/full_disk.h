#pragma once
// A full disk as far as the code under test can tell: while it lives, the
// process may write no more than a few hundred bytes into any file (writes
// beyond fail with EFBIG instead of raising SIGXFSZ).

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 512) {
        ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = saved_;
        tight.rlim_cur = bytes;
        ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // False when the limit could not be set (the test cannot go on).
    bool active() const { return ok_; }

private:
    struct rlimit saved_ {};
    void (*previous_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace testing_support

#pragma once
// A disk with little room, for tests that run as root (where a mode stops no
// write): while a ScopedFileSizeLimit lives, no file of this process grows
// beyond the limit (a write past it fails, as on a full disk).

#include <csignal>
#include <sys/resource.h>

namespace kesto::test {

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(long long bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        Apply(bytes);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    // The same limit set in a process about to start another program (a
    // QProcess's child modifier): the program started inherits it.
    static void Apply(long long bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace kesto::test

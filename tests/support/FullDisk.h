#pragma once
// A disk that fills, without mounting one: while a FilesRefusedBeyond lives,
// the process may make no file longer than `room` bytes (the system refuses
// the write as it refuses one on a full disk), whoever writes it, root too.

#include <sys/resource.h>

#include <csignal>

namespace kesto::test {

class FilesRefusedBeyond {
public:
    explicit FilesRefusedBeyond(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The refused write then fails with an error instead of ending the program.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FilesRefusedBeyond() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FilesRefusedBeyond(const FilesRefusedBeyond&) = delete;
    FilesRefusedBeyond& operator=(const FilesRefusedBeyond&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
};

}  // namespace kesto::test

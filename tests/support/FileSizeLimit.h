#pragma once
// A disk with little room and a full device, for tests that run as root
// (where a mode stops no write): while a ScopedFileSizeLimit lives, no file of
// this process grows beyond the limit (a write past it fails, as on a full
// disk).

#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

// A full device of the test's own at `path` (the device /dev/full is, made
// anew): every write to it fails as on a full disk. A link to /dev/full itself
// would do as much, but a writer that wrongly renamed a file over the link's
// target would replace the system's device. False where devices cannot be
// made.
inline bool MakeFullDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

}  // namespace kesto::test

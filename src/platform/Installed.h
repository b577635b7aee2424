#pragma once
// The one object of a kind that the program, a tool or a test installs for its
// run (the application state, the user dialogs, the settings store, the
// printer). The installer owns it; using it before one is installed is a
// programming error, which ends the program with the object's name in every
// build type.

#include <cstdio>
#include <cstdlib>

namespace kesto {

template <class T>
class Installed {
public:
    // `name` says what is installed, for the message when it is missing.
    explicit constexpr Installed(const char* name) : name_(name) {}

    T& Get() const {
        if (!current_) {
            std::fprintf(stderr, "Kesto: the %s is used before one was installed\n", name_);
            std::fflush(stderr);
            std::abort();
        }
        return *current_;
    }
    bool Has() const { return current_ != nullptr; }
    // Installs `p` (not owned) and returns the previous one.
    T* Set(T* p) {
        T* prev = current_;
        current_ = p;
        return prev;
    }

private:
    const char* name_;
    T* current_ = nullptr;
};

}  // namespace kesto

#pragma once
// The one object of a kind that the program, a tool or a test installs for its
// run (the application state, the user dialogs, the settings store, the
// printer). The installer owns it; using it before one is installed is a
// programming error.

#include <cassert>

namespace kesto {

template <class T>
class Installed {
public:
    T& Get() const {
        assert(current_ && "used before one was installed");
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
    T* current_ = nullptr;
};

}  // namespace kesto

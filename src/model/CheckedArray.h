#pragma once
// An array with a fixed capacity whose memory grows with what is written into
// it. The position model keeps the capacities of the stored formats (8000
// segments, 150,000 material lines, ...) as hard limits, but a window of four
// segments must not carry megabytes of empty records.
//
// Writing through operator[] (non-const) makes room up to that index; an index
// outside 0..Capacity-1 throws std::out_of_range, so nothing is ever written
// past a limit. Reading through the const operator[] or Get() never grows and
// gives a default record for an index that was never written (or lies outside
// the capacity), so a damaged count or a stray corner id cannot read wild memory.

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace kesto {

template <class T, int Cap>
class CheckedArray {
public:
    static constexpr int Capacity = Cap;

    T& operator[](int i) {
        if (i < 0 || i >= Cap) throw std::out_of_range("record index outside the capacity");
        if (i >= int(items_.size())) items_.resize(size_t(i) + 1);
        return items_[size_t(i)];
    }
    const T& operator[](int i) const { return Get(i); }
    const T& Get(int i) const {
        if (i < 0 || i >= int(items_.size())) return Empty();
        return items_[size_t(i)];
    }
    // Records that hold storage (written at least once since the last Release).
    int Allocated() const { return int(items_.size()); }
    // Keeps the first n records and frees the rest.
    void Shrink(int n) {
        if (n < 0) n = 0;
        if (n < int(items_.size())) {
            items_.resize(size_t(n));
            items_.shrink_to_fit();
        }
    }
    void Release() {
        items_.clear();
        items_.shrink_to_fit();
    }
    size_t HeapBytes() const { return items_.capacity() * sizeof(T); }
    bool operator==(const CheckedArray&) const = default;

    static const T& Empty() {
        static const T empty{};
        return empty;
    }

private:
    std::vector<T> items_;
};

}  // namespace kesto

// A 64-bit fingerprint of the bytes that decide a frame's pixels, fed field by field: two frames
// with the same fingerprint are taken to look the same, so the second can be shown from a copy
// of the first. Any single changed word always changes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class FrameSignature {
public:
    void Add(const void* data, std::size_t size);
    // A value of plain numbers with no padding between them (padding bytes hold anything).
    // Floats count by their bytes: -0 against 0 at worst counts two alike frames as different.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { Add(&value, sizeof value); }
    // The count, then every value (as above).
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const std::vector<T>& values) {
        Add(values.size());
        Add(values.data(), values.size() * sizeof(T));
    }
    void Add(const std::string& text) {
        Add(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t value() const;

private:
    std::uint64_t _hash = 0x243f6a8885a308d3ULL;
};

}  // namespace engine

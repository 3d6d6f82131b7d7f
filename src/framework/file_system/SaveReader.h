// Hands the save codec a file's bytes front to back. Past the end every byte reads as zero, so
// a file from an older, shorter layout still loads; the reader remembers that it ran short,
// and that the codec found a value no file of the layout can hold (the file is damaged).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SaveReader {
public:
    // The bytes must outlive the reader.
    explicit SaveReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    // The next count bytes (count >= 0); those past the end are zero.
    std::vector<std::uint8_t> Take(std::int32_t count);
    // True once a Take asked for more than was left.
    bool ranShort() const { return _short; }
    // True when bytes are left that no Take asked for.
    bool hasLeftover() const { return _at < _bytes.size(); }

    // Marks the file as damaged; the first reason given is the one kept.
    void MarkDamaged(std::string reason);
    bool damaged() const { return !_damage.empty(); }
    // Why the file is damaged (empty while it is not).
    const std::string& damage() const { return _damage; }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
    bool _short = false;
    std::string _damage;
};

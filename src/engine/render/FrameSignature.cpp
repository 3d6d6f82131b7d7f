#include "engine/render/FrameSignature.h"

#include <cstring>

namespace engine {
namespace {

// One bijective step per word: a changed word changes the state, and every later step keeps
// states apart.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
    return hash ^ (hash >> 32);
}

}  // namespace

void FrameSignature::Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        _hash = Mix(_hash, word);
    }
    if (at < size) {
        // The tail, with its length so that trailing zero bytes still count.
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, size - at);
        _hash = Mix(Mix(_hash, word), size - at);
    }
}

std::uint64_t FrameSignature::value() const {
    std::uint64_t h = _hash;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

}  // namespace engine

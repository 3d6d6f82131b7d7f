/*
 * Builds, reads and writes the text form of a save set's list: a heading line, a generation line,
 * then a line for each file with its name, decimal size and hexadecimal checksum. Format writes
 * the form that Parse reads, and Parse gives nothing at all if one part does not fit.
 */
#include "framework/file_system/SaveManifest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "framework/helpers/StringHelper.h"

namespace {

const char* const kHeading = "ruvalife-saves 1";

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, base);
    // The number must fill the whole text: "12x" stops at the x and is refused, as is a number too
    // large for T.
    return error == std::errc() && at == end;
}

}  // namespace

SaveManifest SaveManifest::Of(long generation, const std::map<std::string, Bytes>& files) {
    SaveManifest manifest;
    manifest.generation = generation;
    for (const auto& [name, bytes] : files) {
        manifest.files[name] = Entry{bytes.size(), Checksum(bytes)};
    }
    return manifest;
}

std::optional<SaveManifest> SaveManifest::Parse(const Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    // Without a line break find gives npos, and min turns that into the text's length, so the
    // substr calls stay valid.
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    if (std::string_view(text).substr(0, lineEnd) != kHeading) {
        return std::nullopt;
    }
    const auto words = StringHelper::Words(std::string_view(text).substr(lineEnd));
    SaveManifest manifest;
    // The size test guards the first two words. After them each file takes three, so a list of one
    // file has 5 words and 5 % 3 is 2; with 6 words a line is incomplete.
    if (words.size() < 2 || words[0] != "generation" ||
        !ParseNumber(words[1], manifest.generation) || manifest.generation < 0 ||
        words.size() % 3 != 2) {
        return std::nullopt;
    }
    for (std::size_t i = 2; i < words.size(); i += 3) {
        const std::string name(words[i]);
        Entry entry;
        if (!IsPlainName(name) || !ParseNumber(words[i + 1], entry.size) ||
            !ParseNumber(words[i + 2], entry.checksum, 16)) {
            return std::nullopt;
        }
        manifest.files[name] = entry;
    }
    return manifest;
}

SaveManifest::Bytes SaveManifest::Format() const {
    std::string text = std::string(kHeading) + "\ngeneration " + std::to_string(generation) + "\n";
    for (const auto& [name, entry] : files) {
        // A 64-bit number has at most 16 hexadecimal digits, so to_chars always has room.
        std::array<char, 16> hex{};
        const auto end = std::to_chars(hex.begin(), hex.end(), entry.checksum, 16).ptr;
        text +=
            name + " " + std::to_string(entry.size) + " " + std::string(hex.begin(), end) + "\n";
    }
    return Bytes(text.begin(), text.end());
}

bool SaveManifest::Matches(const std::string& name, const Bytes& bytes) const {
    const auto it = files.find(name);
    return it != files.end() && it->second == Entry{bytes.size(), Checksum(bytes)};
}

bool SaveManifest::IsPlainName(const std::string& name) {
    // Both kinds of slash are refused on every platform, since a set may be moved between devices.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

std::uint64_t SaveManifest::Checksum(const Bytes& bytes) {
    // FNV-1a: stable across builds and platforms, and plenty to tell a damaged file.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) {
        // The product wraps at 64 bits by design. Manifests and bundles both store this value, so
        // a change here would make all existing ones fail their check.
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

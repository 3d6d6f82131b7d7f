#include "framework/file_system/SaveManifest.h"

#include <charconv>
#include <sstream>

namespace {

const char* const kHeading = "ruvalife-saves 1";

template <typename T>
bool ParseNumber(const std::string& text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, base);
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
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(in, line) || line != kHeading) {
        return std::nullopt;
    }
    SaveManifest manifest;
    std::string word, number;
    if (!(in >> word >> number) || word != "generation" ||
        !ParseNumber(number, manifest.generation) || manifest.generation < 0) {
        return std::nullopt;
    }
    std::string name, size, checksum;
    while (in >> name) {
        Entry entry;
        if (!(in >> size >> checksum) || !IsPlainName(name) || !ParseNumber(size, entry.size) ||
            !ParseNumber(checksum, entry.checksum, 16)) {
            return std::nullopt;
        }
        manifest.files[name] = entry;
    }
    return manifest;
}

SaveManifest::Bytes SaveManifest::Format() const {
    std::ostringstream out;
    out << kHeading << "\ngeneration " << generation << "\n";
    for (const auto& [name, entry] : files) {
        out << name << " " << entry.size << " " << std::hex << entry.checksum << std::dec << "\n";
    }
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

bool SaveManifest::Matches(const std::string& name, const Bytes& bytes) const {
    const auto it = files.find(name);
    return it != files.end() && it->second == Entry{bytes.size(), Checksum(bytes)};
}

bool SaveManifest::IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

std::uint64_t SaveManifest::Checksum(const Bytes& bytes) {
    // FNV-1a: stable across builds and platforms, and plenty to tell a damaged file.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

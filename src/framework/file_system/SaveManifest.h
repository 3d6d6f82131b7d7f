// The list that makes a folder of save files one set: its generation (one more at every
// commit) and each file's size and checksum. It is written after the files it names, so a
// set whose files do not all match it was cut short or damaged and is not taken whole.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SaveManifest {
public:
    using Bytes = std::vector<std::uint8_t>;
    struct Entry {
        std::size_t size = 0;
        std::uint64_t checksum = 0;
        bool operator==(const Entry&) const = default;
    };

    long generation = 0;
    std::map<std::string, Entry> files;

    // The manifest of these files at this generation.
    static SaveManifest Of(long generation, const std::map<std::string, Bytes>& files);
    // Nothing when the bytes are no manifest (wrong heading, a bad line, a name that is not a
    // plain file name).
    static std::optional<SaveManifest> Parse(const Bytes& bytes);
    Bytes Format() const;
    // True when the file is listed with exactly these bytes.
    bool Matches(const std::string& name, const Bytes& bytes) const;
    static std::uint64_t Checksum(const Bytes& bytes);
    // A name a set may hold: a plain file name of the data folder, never a path.
    static bool IsPlainName(const std::string& name);
};

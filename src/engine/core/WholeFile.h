// Reads and writes a file in one piece through C stdio, so that nothing in the game needs the
// stream classes (and the browser build does not carry their locale machinery).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WholeFile {
public:
    // The file's bytes, or nothing when it cannot be opened or a read fails (a folder, no
    // permission).
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file);
    // The same bytes as a string, for text files.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // Creates or truncates the file and writes the bytes; false when any step fails.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace engine

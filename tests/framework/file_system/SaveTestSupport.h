// Test helpers for save files: a fresh data folder installed as the codec's folder, a log
// capture, and hex text for byte fixtures ("0D 00 ..", where ".." is a byte not compared).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "framework/file_system/FileManager.h"

using Bytes = std::vector<std::uint8_t>;

class TempDataFolder {
public:
    // The codec is handed the address of a member, so this object must stay alive and in place for
    // as long as the codec uses the folder. Only one can be installed at a time.
    TempDataFolder() : _folder(MakeRoot()) { FileManager::SetFolder(&_folder); }
    ~TempDataFolder() {
        // The codec lets go of the folder before the directory is removed and the member
        // destroyed, so it is not left with a pointer to a dead object.
        FileManager::SetFolder(nullptr);
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_folder.root(), ec);
    }
    // A copy would share the same root, and whichever object died first would delete the other's
    // files and uninstall the folder.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::filesystem::path PathOf(const std::string& name) const { return _folder.PathOf(name); }
    engine::DataFolder& folder() { return _folder; }

    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened reads as empty, the same as a file of no bytes.
    Bytes Read(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    // The process id separates test processes running at once and the counter separates folders
    // within one process, so two folders in the same test never meet.
    static std::filesystem::path MakeRoot() {
        static int counter = 0;
        // Null when no test is running, for example for an object made at static initialization.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "none";
        // Parameterized tests have slashes in their names, which would otherwise turn into nested
        // directories.
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() /
               ("ruva-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                name);
    }

    engine::DataFolder _folder;
};

// While one is alive, log lines come here and are not passed to the previous sink. The sink holds
// this object's address, hence no copies, and nested captures must end in reverse order so that
// each restores the right one.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::Log::SetSink([this](engine::Log::Level level, const std::string& text) {
            _lines.emplace_back(level, text);
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(engine::Log::Level level, const std::string& part) const {
        return std::any_of(_lines.begin(), _lines.end(), [&](const auto& line) {
            return line.first == level && line.second.find(part) != std::string::npos;
        });
    }
    void Clear() { _lines.clear(); }

private:
    engine::Log::Sink _previous;
    std::vector<std::pair<engine::Log::Level, std::string>> _lines;
};

// Bytes of a hex fixture; "..", a byte not compared, reads as 00.
inline Bytes HexBytes(const std::string& hex) {
    Bytes bytes;
    std::istringstream in(hex);
    for (std::string token; in >> token;) {
        // Tokens are base 16, so "0D" gives 13. Only the low eight bits are kept, and a token that
        // does not start as a number makes stoul throw.
        bytes.push_back(token == ".." ? 0
                                      : static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
    }
    return bytes;
}

// Which bytes of a hex fixture are compared (false for "..").
inline std::vector<bool> HexMask(const std::string& hex) {
    std::vector<bool> mask;
    std::istringstream in(hex);
    for (std::string token; in >> token;) {
        // Split on whitespace exactly as in HexBytes, so index i means the same byte in both
        // results.
        mask.push_back(token != "..");
    }
    return mask;
}

// The text is joined with nothing between, so a repeated hex byte needs its own space: "00 " three
// times gives three tokens. Zero or negative times gives an empty string.
inline std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Empty when actual matches the fixture, else the first differing offset and both bytes.
inline std::string CompareToHex(const Bytes& actual, const std::string& hex) {
    const Bytes expected = HexBytes(hex);
    const std::vector<bool> mask = HexMask(hex);
    // Sizes are compared first, so one index is valid for all three arrays below. A ".." still
    // counts towards the size.
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.size()) + ", expected " +
               std::to_string(expected.size());
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Values are reported in decimal: a fixture byte of 0D shows up as 13.
        if (mask[i] && actual[i] != expected[i]) {
            return "byte " + std::to_string(i) + " is " + std::to_string(actual[i]) +
                   ", expected " + std::to_string(expected[i]);
        }
    }
    return {};
}

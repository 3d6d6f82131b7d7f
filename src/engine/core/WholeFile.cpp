/*
 * Reads and writes whole files through C stdio. Both readers share ReadAs, which opens the file in
 * binary mode and lets ReadAll fill either a byte vector or a string.
 */
#include "engine/core/WholeFile.h"

#include <cstdio>
#include <memory>

namespace engine {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

// Appends the whole stream to out; false on a read error.
template <typename Buffer>
bool ReadAll(std::FILE* file, Buffer& out) {
    char chunk[16 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        out.insert(out.end(), chunk, chunk + got);
    }
    // A zero count from fread means either end of file or an error, and only ferror tells them
    // apart.
    return std::ferror(file) == 0;
}

template <typename Buffer>
std::optional<Buffer> ReadAs(const std::filesystem::path& path) {
    // The handle closes the file on every return path; unique_ptr skips the deleter for null.
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    Buffer out;
    if (file == nullptr || !ReadAll(file.get(), out)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> WholeFile::Read(const std::filesystem::path& file) {
    return ReadAs<std::vector<std::uint8_t>>(file);
}

std::optional<std::string> WholeFile::ReadText(const std::filesystem::path& file) {
    return ReadAs<std::string>(file);
}

bool WholeFile::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Closing comes first so the file is closed even after a short write, and a failed final flush
    // also returns false.
    return std::fclose(out) == 0 && written;
}

}  // namespace engine

/*
 * Joins a set of named files into one run of bytes and takes it apart again. The heading, version
 * and file count come first, then each file's name and content behind their lengths, and last a
 * checksum over all that precedes it. Unpack tests the checksum before it reads the rest, and
 * gives files only when every check holds.
 */
#include "framework/file_system/SaveBundle.h"

#include <algorithm>
#include <string_view>

#include "framework/file_system/SaveManifest.h"

namespace {

constexpr std::string_view kMagic = "RUVASAVE";
constexpr std::uint32_t kVersion = 1;
// Far more than a save set holds; a larger count marks a damaged file.
constexpr std::uint32_t kMaxFiles = 64;
constexpr std::uint32_t kMaxFileBytes = 1u << 20;

// Writes the lowest byte first on every machine, as Reader::Number expects: 300 in 2 bytes is 44,
// then 1.
void PutNumber(SaveBundle::Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Reads the bundle front to back; every read past the end fails the whole reading.
class Reader {
public:
    // The end may lie before the end of the bytes, which keeps the checksum out of the body's
    // reading. The bytes are held by reference and must outlive the reader.
    explicit Reader(const SaveBundle::Bytes& bytes, std::size_t end) : _bytes(bytes), _end(end) {}
    bool Number(std::uint64_t& value, int bytes) {
        // Checked before the first byte is read, so a failed call leaves the position and the
        // value as they were.
        if (_at + static_cast<std::size_t>(bytes) > _end) {
            return false;
        }
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint64_t>(_bytes[_at++]) << (8 * i);
        }
        return true;
    }
    bool Take(std::size_t count, SaveBundle::Bytes& out) {
        if (_at + count > _end) {
            return false;
        }
        out.assign(_bytes.begin() + static_cast<long>(_at),
                   _bytes.begin() + static_cast<long>(_at + count));
        _at += count;
        return true;
    }
    bool AtEnd() const { return _at == _end; }

private:
    const SaveBundle::Bytes& _bytes;
    std::size_t _end;
    std::size_t _at = 0;
};

}  // namespace

SaveBundle::Bytes SaveBundle::Pack(const Files& files) {
    Bytes out(kMagic.begin(), kMagic.end());
    PutNumber(out, kVersion, 4);
    PutNumber(out, files.size(), 4);
    for (const auto& [name, bytes] : files) {
        PutNumber(out, name.size(), 2);
        out.insert(out.end(), name.begin(), name.end());
        PutNumber(out, bytes.size(), 4);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // The checksum is worked out before PutNumber appends anything, so it covers everything but
    // itself.
    PutNumber(out, SaveManifest::Checksum(out), 8);
    return out;
}

std::optional<SaveBundle::Files> SaveBundle::Unpack(const Bytes& bytes) {
    // The smallest bundle holds no files: 8 bytes of heading, 4 of version, 4 of count and 8 of
    // checksum, 24 in all. This also keeps the comparison and the subtraction below within bounds.
    if (bytes.size() < kMagic.size() + 16 ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    const std::size_t body = bytes.size() - 8;
    Reader tail(bytes, bytes.size());
    Bytes skipped;
    std::uint64_t checksum = 0;
    if (!tail.Take(body, skipped) || !tail.Number(checksum, 8) ||
        checksum != SaveManifest::Checksum(skipped)) {
        return std::nullopt;
    }
    Reader in(bytes, body);
    std::uint64_t version = 0, count = 0;
    Bytes magic;
    if (!in.Take(kMagic.size(), magic) || !in.Number(version, 4) || version != kVersion ||
        !in.Number(count, 4) || count > kMaxFiles) {
        return std::nullopt;
    }
    Files files;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t nameSize = 0, size = 0;
        Bytes name, file;
        // The order of these tests is the order of the layout. The size limit stands before Take,
        // so an oversized file is refused before its bytes are copied.
        if (!in.Number(nameSize, 2) || !in.Take(nameSize, name) || !in.Number(size, 4) ||
            size > kMaxFileBytes || !in.Take(size, file)) {
            return std::nullopt;
        }
        std::string fileName(name.begin(), name.end());
        // A name with a path in it could lead out of the folder, and a repeated name would
        // silently replace the earlier file.
        if (!SaveManifest::IsPlainName(fileName) || files.count(fileName) > 0) {
            return std::nullopt;
        }
        files[fileName] = std::move(file);
    }
    // Bytes between the last file and the checksum mean that the count does not fit the content.
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return files;
}

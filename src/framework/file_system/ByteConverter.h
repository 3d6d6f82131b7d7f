// Byte conversions of the save-file codec: every value little-endian whatever the host, texts
// as UTF-16LE code units (2 bytes each, no terminator).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/file_system/FileManagerData.h"

class ByteConverter {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteView = std::span<const std::uint8_t>;

    // The value's bytes by its DataType, without the byte count of a text. A text (or a value
    // of an unknown code) is converted to its text first. Throws std::invalid_argument when a
    // number or flag type holds no value or a value of another kind.
    static Bytes GetBytes(const FileManagerData& fileData);
    // Sets fileData.DataValue from byteValue as DataType says; an unknown code changes nothing.
    // False (fileData unchanged) when byteValue is too short for a number or flag.
    static bool GetData(FileManagerData& fileData, ByteView byteValue);
    // The fixed size of the type in the file: 0 for a text (its count travels in the file) and
    // for an unknown code.
    static int GetSize(const FileManagerData& fileData);

    static Bytes GetBytes(const std::string& str);
    // A text without its count; a trailing odd byte is ignored, broken surrogates become U+FFFD.
    static std::string GetString(ByteView bytes);

    static Bytes GetBytes(std::int16_t value);
    static Bytes GetBytes(std::int32_t value);
    static Bytes GetBytes(std::int64_t value);
    static Bytes GetBytes(float value);
    static Bytes GetBytes(bool value);
    // A C string would silently pick the bool overload; pass a std::string.
    static Bytes GetBytes(const char* str) = delete;

    // The readers decode from the first bytes; nothing when there are too few. They never
    // throw, so bytes from a damaged file cannot end a game built without exceptions.
    static std::optional<std::int16_t> GetInt16(ByteView bytes);
    static std::optional<std::int32_t> GetInt32(ByteView bytes);
    static std::optional<std::int64_t> GetInt64(ByteView bytes);
    static std::optional<float> GetSingle(ByteView bytes);
    static std::optional<bool> GetBoolean(ByteView bytes);
};

// Byte conversions of the save-file codec: every value little-endian whatever the host, texts
// as UTF-16LE code units (2 bytes each, no terminator).
#pragma once

#include <cstdint>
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
    static void GetData(FileManagerData& fileData, ByteView byteValue);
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

    // The readers decode from the first bytes; they throw std::out_of_range when too few.
    static std::int16_t GetInt16(ByteView bytes);
    static std::int32_t GetInt32(ByteView bytes);
    static std::int64_t GetInt64(ByteView bytes);
    static float GetSingle(ByteView bytes);
    static bool GetBoolean(ByteView bytes);
};

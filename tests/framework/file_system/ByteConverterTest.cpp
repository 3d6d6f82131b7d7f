/*
 * Pins the byte layout that ByteConverter gives each value type, and what it does with values and
 * bytes that do not fit. The encoding table is run in both directions, value to hex and bytes back
 * to value, so one row guards writing and reading alike. The later tests cover the edges: a value
 * of the wrong type throws on writing, whereas too few bytes on reading are reported through the
 * result and leave the old value in place.
 */
#include "framework/file_system/ByteConverter.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "framework/file_system/SaveTestSupport.h"

namespace {

struct EncodingCase {
    const char* name;
    FileManagerData value;
    const char* hex;
};

// Numbers are stored lowest byte first and text as UTF-16 in the same order, without a length. In
// the last row the four UTF-8 bytes are U+1F600, beyond 16 bits, so it is split into D83D and DE00
// and stored as 3D D8 00 DE.
const EncodingCase kEncodings[] = {
    {"int32 13", FileManagerData::OfInt32(13), "0D 00 00 00"},
    {"int32 -2", FileManagerData::OfInt32(-2), "FE FF FF FF"},
    {"int32 min", FileManagerData::OfInt32(std::numeric_limits<std::int32_t>::min()),
     "00 00 00 80"},
    {"int64 order", FileManagerData::OfInt64(0x0102030405060708LL), "08 07 06 05 04 03 02 01"},
    {"int64 -1", FileManagerData::OfInt64(-1), "FF FF FF FF FF FF FF FF"},
    {"single 1", FileManagerData::OfSingle(1.0f), "00 00 80 3F"},
    {"single -2.5", FileManagerData::OfSingle(-2.5f), "00 00 20 C0"},
    {"true", FileManagerData::OfBoolean(true), "01"},
    {"false", FileManagerData::OfBoolean(false), "00"},
    {"int16 -1", FileManagerData::OfInt16(-1), "FF FF"},
    {"int16 order", FileManagerData::OfInt16(0x1234), "34 12"},
    {"text abc", FileManagerData::OfString("abc"), "61 00 62 00 63 00"},
    {"empty text", FileManagerData::OfString(""), ""},
    {"cyrillic", FileManagerData::OfString("чё"), "47 04 51 04"},
    {"surrogate pair", FileManagerData::OfString("\xF0\x9F\x98\x80"), "3D D8 00 DE"},
};

TEST(ByteConverterTest, EncodesEachTypeLittleEndianAndDecodesItBack) {
    for (const EncodingCase& c : kEncodings) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = ByteConverter::GetBytes(c.value);
        EXPECT_EQ(CompareToHex(bytes, c.hex), "");

        // Only the type is handed over, so the value compared below must have come from the bytes.
        FileManagerData decoded(c.value.DataType);
        ByteConverter::GetData(decoded, bytes);
        EXPECT_EQ(decoded.DataValue, c.value.DataValue);
    }
}

TEST(ByteConverterTest, FixedSizesByType) {
    // Text has no fixed size and reports 0, as does a code outside the enum.
    const std::pair<FileManagerTypes, int> sizes[] = {
        {FileManagerTypes::Int32, 4},           {FileManagerTypes::Int64, 8},
        {FileManagerTypes::Single, 4},          {FileManagerTypes::String, 0},
        {FileManagerTypes::Boolean, 1},         {FileManagerTypes::Int16, 2},
        {static_cast<FileManagerTypes>(42), 0},
    };
    for (const auto& [type, size] : sizes) {
        EXPECT_EQ(ByteConverter::GetSize(FileManagerData(type)), size) << static_cast<int>(type);
    }
}

TEST(ByteConverterTest, AnyNonZeroByteReadsAsTrue) {
    // 0x02 and 0x80 have the lowest bit clear, so a reader that tested just that bit would fail
    // here.
    for (const std::uint8_t byte : {0x01, 0x02, 0x80, 0xFF}) {
        EXPECT_EQ(ByteConverter::GetBoolean(Bytes{byte}), true);
    }
    EXPECT_EQ(ByteConverter::GetBoolean(Bytes{0x00}), false);
}

TEST(ByteConverterTest, NumberTypesRefuseAMissingOrMismatchedValue) {
    // The first entry has no value at all; the others hold a value of another type than their code
    // says. None is converted, not even the text "1" to a number.
    const FileManagerData bad[] = {
        FileManagerData(FileManagerTypes::Int32),
        FileManagerData(FileManagerTypes::Int16, std::int32_t{3}),
        FileManagerData(FileManagerTypes::Boolean, 1.0f),
        FileManagerData(FileManagerTypes::Single, std::string("1")),
    };
    for (const FileManagerData& data : bad) {
        EXPECT_THROW(ByteConverter::GetBytes(data), std::invalid_argument)
            << static_cast<int>(data.DataType);
    }
}

TEST(ByteConverterTest, TextTypeWritesOtherValuesAsTheirText) {
    // The number becomes the text "42", whose characters 0x34 and 0x32 take two bytes each.
    EXPECT_EQ(ByteConverter::GetBytes(FileManagerData(FileManagerTypes::String, std::int32_t{42})),
              HexBytes("34 00 32 00"));
    EXPECT_TRUE(ByteConverter::GetBytes(FileManagerData()).empty());
}

TEST(ByteConverterTest, UnknownCodeLeavesTheValueUnchanged) {
    // Code 9 names no type, so the four valid bytes must not be read as a number over the 5.
    FileManagerData data(static_cast<FileManagerTypes>(9), std::int32_t{5});
    ByteConverter::GetData(data, HexBytes("01 02 03 04"));
    EXPECT_EQ(data.As<std::int32_t>(), 5);
}

TEST(ByteConverterTest, ReadersRefuseTooFewBytes) {
    const Bytes three = HexBytes("01 02 03");
    EXPECT_EQ(ByteConverter::GetInt32(three), std::nullopt);
    EXPECT_EQ(ByteConverter::GetSingle(three), std::nullopt);
    EXPECT_EQ(ByteConverter::GetInt64(three), std::nullopt);
    EXPECT_EQ(ByteConverter::GetInt16(Bytes{1}), std::nullopt);
    EXPECT_EQ(ByteConverter::GetBoolean(Bytes{}), std::nullopt);
    // Surplus bytes are no error: the first two are used, 01 02 giving 0x0201, and the third is
    // ignored.
    EXPECT_EQ(ByteConverter::GetInt16(three), 0x0201);

    // A value too short for its type is refused whole, the old value kept.
    FileManagerData number = FileManagerData::OfInt32(5);
    EXPECT_FALSE(ByteConverter::GetData(number, three));
    EXPECT_EQ(number.As<std::int32_t>(), 5);
    FileManagerData flag = FileManagerData::OfBoolean(true);
    EXPECT_FALSE(ByteConverter::GetData(flag, Bytes{}));
    EXPECT_TRUE(flag.As<bool>());
}

TEST(ByteConverterTest, BrokenTextBecomesReplacementCharacters) {
    // A lone high surrogate, a lone low surrogate, then an odd trailing byte.
    EXPECT_EQ(ByteConverter::GetString(HexBytes("3D D8 41 00 00 DE 42")), "\uFFFDA\uFFFD");
    // Malformed UTF-8 (a stray continuation byte, a cut sequence) encodes as U+FFFD.
    EXPECT_EQ(ByteConverter::GetBytes(std::string("\x80"
                                                  "a\xD0")),
              HexBytes("FD FF 61 00 FD FF"));
}

}  // namespace

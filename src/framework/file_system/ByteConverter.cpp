/*
 * Turns a typed value into bytes and back, with its type code choosing the layout both ways.
 * Numbers become little-endian bytes of fixed width; text is UTF-8 in memory and UTF-16, low byte
 * first, in the bytes. Too few bytes for a number give an empty result, which the typed entry
 * point reports as false, while malformed text is replaced and decoding goes on. Neither the type
 * nor the length is written, so the caller has to know both.
 */
#include "framework/file_system/ByteConverter.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/NumberText.h"

namespace {

using Bytes = ByteConverter::Bytes;
using ByteView = ByteConverter::ByteView;

// Takes the place of undecodable text in both directions, so one bad sequence does not lose the
// rest.
constexpr char32_t kReplacement = 0xFFFD;

// Shifting fixes the byte order whatever the machine's own is: 0x0102 gives 02 01. U should be
// unsigned.
template <typename U>
Bytes ToLittleEndian(U value) {
    Bytes out(sizeof(U));
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return out;
}

// Reads from the front and ignores bytes beyond the width of U; a shorter view gives no value.
template <typename U>
std::optional<U> FromLittleEndian(ByteView bytes) {
    if (bytes.size() < sizeof(U)) {
        return std::nullopt;
    }
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // The inner cast widens the byte first, as a 64-bit value needs shifts up to 56, too far
        // for an int. The outer one narrows 16-bit results, which are promoted to int.
        value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    }
    return value;
}

// The same bits as the signed type of that width.
template <typename S, typename U>
std::optional<S> AsSigned(const std::optional<U>& bits) {
    if (!bits) {
        return std::nullopt;
    }
    return static_cast<S>(*bits);
}

// One code point from UTF-8 at pos (pos moves past it); malformed input gives U+FFFD.
char32_t NextCodePoint(const std::string& text, std::size_t& pos) {
    // Needs pos < text.size(). Moving on at once means that even a bad byte is consumed, so the
    // caller's loop ends. The unsigned cast keeps bytes from 0x80 up from turning negative where
    // char is signed.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    // Lead byte forms: the bits that identify one, how many continuation bytes follow, and
    // the smallest code point that needs that many (a longer form than needed is malformed).
    struct Form {
        unsigned char mask, pattern;
        int extra;
        char32_t smallest;
    };
    // 0xC3 & 0xE0 is 0xC0, so 0xC3 starts a two-byte form. A stray continuation byte such as 0x80
    // matches no row.
    constexpr Form kForms[] = {
        {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
    const Form* form = std::find_if(std::begin(kForms), std::end(kForms),
                                    [&](const Form& f) { return (lead & f.mask) == f.pattern; });
    if (form == std::end(kForms)) {
        return kReplacement;
    }
    const int extra = form->extra;
    char32_t point = lead & static_cast<unsigned char>(~form->mask);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so it is read as a new start: E2 41 gives U+FFFD and
        // then "A".
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // C0 80 decodes to 0, below the 0x80 its form requires, and is therefore replaced. Surrogates
    // are refused because they are halves of UTF-16 pairs, not characters.
    return (point < form->smallest || point > 0x10FFFF || surrogate) ? kReplacement : point;
}

// Appends one UTF-16 unit, low byte first. The unit must be below 0x10000, since higher bits would
// be cut off.
void AppendUnit(Bytes& out, char32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// The inverse of NextCodePoint: the lead byte marks the length and each later byte carries six
// bits. It does not check the point, so callers must pass no surrogate and nothing above 0x10FFFF.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::string ToText(const FileManagerData::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Bool has a branch of its own because std::to_string would turn true into "1".
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, float>) {
                return engine::NumberText::General(held);
            } else {
                return std::to_string(held);
            }
        },
        value);
}

// The held type must match exactly; nothing is converted. A 64-bit integer under the Int32 code
// throws even when its number would fit.
template <typename T>
T Require(const FileManagerData& fileData) {
    if (const T* held = std::get_if<T>(&fileData.DataValue)) {
        return *held;
    }
    throw std::invalid_argument("save value of type " +
                                std::to_string(static_cast<int>(fileData.DataType)) +
                                " holds no value of that kind");
}

// Puts a decoded value into fileData; false (fileData unchanged) when there was none.
template <typename T>
bool Store(FileManagerData& fileData, const std::optional<T>& value) {
    if (!value) {
        return false;
    }
    fileData.DataValue = *value;
    return true;
}

}  // namespace

Bytes ByteConverter::GetBytes(const FileManagerData& fileData) {
    // The type named in each Require also picks the GetBytes overload, and with it the width
    // written. Text accepts whatever is held, by way of ToText.
    switch (fileData.DataType) {
        case FileManagerTypes::Int32:
            return GetBytes(Require<std::int32_t>(fileData));
        case FileManagerTypes::Int64:
            return GetBytes(Require<std::int64_t>(fileData));
        case FileManagerTypes::Single:
            return GetBytes(Require<float>(fileData));
        case FileManagerTypes::Boolean:
            return GetBytes(Require<bool>(fileData));
        case FileManagerTypes::Int16:
            return GetBytes(Require<std::int16_t>(fileData));
        case FileManagerTypes::String:
        default:
            return GetBytes(ToText(fileData.DataValue));
    }
}

bool ByteConverter::GetData(FileManagerData& fileData, ByteView byteValue) {
    switch (fileData.DataType) {
        case FileManagerTypes::Int32:
            return Store(fileData, GetInt32(byteValue));
        case FileManagerTypes::Int64:
            return Store(fileData, GetInt64(byteValue));
        case FileManagerTypes::Single:
            return Store(fileData, GetSingle(byteValue));
        case FileManagerTypes::String:
            // Text of any length decodes, an empty view included, so this case cannot fail.
            fileData.DataValue = GetString(byteValue);
            return true;
        case FileManagerTypes::Boolean:
            return Store(fileData, GetBoolean(byteValue));
        case FileManagerTypes::Int16:
            return Store(fileData, GetInt16(byteValue));
    }
    return true;
}

// The fixed widths must agree with what GetBytes writes. For text, 0 means that the type alone
// does not tell the length, not that the text is empty.
int ByteConverter::GetSize(const FileManagerData& fileData) {
    switch (fileData.DataType) {
        case FileManagerTypes::Int32:
        case FileManagerTypes::Single:
            return 4;
        case FileManagerTypes::Int64:
            return 8;
        case FileManagerTypes::Boolean:
            return 1;
        case FileManagerTypes::Int16:
            return 2;
        case FileManagerTypes::String:
            return 0;
    }
    return 0;
}

Bytes ByteConverter::GetBytes(const std::string& str) {
    Bytes out;
    // Enough for any input: a UTF-8 byte yields at most one two-byte unit, and a four-byte form
    // yields two units.
    out.reserve(str.size() * 2);
    for (std::size_t pos = 0; pos < str.size();) {
        const char32_t point = NextCodePoint(str, pos);
        if (point < 0x10000) {
            AppendUnit(out, point);
        } else {
            // Points above 0xFFFF are split into two ten-bit halves: U+1F600 leaves 0xF600, which
            // gives D83D and DE00.
            AppendUnit(out, 0xD800 + ((point - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string ByteConverter::GetString(ByteView bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Rounds down, so an odd byte at the end is ignored.
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // Only a high half directly followed by a low one forms a pair. The bound is tested first,
        // so unitAt never reads past the last unit.
        if (high && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            // The low half has been used up with the high one; without this step it would appear
            // again as U+FFFD.
            ++i;
        } else {
            // A lone half is replaced, and the unit after it is still read on its own.
            AppendUtf8(out, (high || low) ? kReplacement : unit);
        }
    }
    return out;
}

Bytes ByteConverter::GetBytes(std::int16_t value) {
    return ToLittleEndian(static_cast<std::uint16_t>(value));
}

Bytes ByteConverter::GetBytes(std::int32_t value) {
    return ToLittleEndian(static_cast<std::uint32_t>(value));
}

Bytes ByteConverter::GetBytes(std::int64_t value) {
    return ToLittleEndian(static_cast<std::uint64_t>(value));
}

// memcpy rather than std::bit_cast: the browser build's C++ library does not have it yet.
Bytes ByteConverter::GetBytes(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Going through the integer gives floats the same byte order: 1.0 is 0x3F800000 and is written
    // as 00 00 80 3F.
    return ToLittleEndian(bits);
}

Bytes ByteConverter::GetBytes(bool value) {
    return Bytes{static_cast<std::uint8_t>(value ? 1 : 0)};
}

std::optional<std::int16_t> ByteConverter::GetInt16(ByteView bytes) {
    // Reading unsigned first keeps the sign bit out of the shifts: FE FF gives 0xFFFE, which
    // becomes -2.
    return AsSigned<std::int16_t>(FromLittleEndian<std::uint16_t>(bytes));
}

std::optional<std::int32_t> ByteConverter::GetInt32(ByteView bytes) {
    return AsSigned<std::int32_t>(FromLittleEndian<std::uint32_t>(bytes));
}

std::optional<std::int64_t> ByteConverter::GetInt64(ByteView bytes) {
    return AsSigned<std::int64_t>(FromLittleEndian<std::uint64_t>(bytes));
}

std::optional<float> ByteConverter::GetSingle(ByteView bytes) {
    const std::optional<std::uint32_t> bits = FromLittleEndian<std::uint32_t>(bytes);
    if (!bits) {
        return std::nullopt;
    }
    float value = 0.0f;
    // Copies the bit pattern; a cast would convert the integer's numeric value instead.
    std::memcpy(&value, &*bits, sizeof value);
    return value;
}

std::optional<bool> ByteConverter::GetBoolean(ByteView bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // Any nonzero first byte counts as true, though GetBytes writes only 0 or 1; later bytes are
    // ignored.
    return bytes[0] != 0;
}

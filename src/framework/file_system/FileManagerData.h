// One typed value of a save record. A record lists its values in file order; the types of
// that list are the template by which a file is read back.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "framework/file_system/FileManagerTypes.h"

class FileManagerData {
public:
    // Empty, or a value of the kind that DataType names. Texts are kept as UTF-8.
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, float, std::string, bool,
                               std::int16_t>;

    FileManagerData() = default;
    explicit FileManagerData(FileManagerTypes dataType) : DataType(dataType) {}
    FileManagerData(FileManagerTypes dataType, Value dataValue);

    // A value together with its matching type.
    static FileManagerData OfInt32(std::int32_t value);
    static FileManagerData OfInt64(std::int64_t value);
    static FileManagerData OfSingle(float value);
    static FileManagerData OfString(std::string value);
    static FileManagerData OfBoolean(bool value);
    static FileManagerData OfInt16(std::int16_t value);

    // The value as kind T; throws std::bad_variant_access when it holds another kind.
    template <typename T>
    const T& As() const {
        return std::get<T>(DataValue);
    }

    FileManagerTypes DataType = FileManagerTypes::String;
    Value DataValue;
};

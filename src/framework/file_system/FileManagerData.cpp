#include "framework/file_system/FileManagerData.h"

namespace {

// Builds the value in place: g++ 12 with the sanitizers warns falsely about the text
// alternative when a value is moved into place.
template <typename T, typename V>
FileManagerData Make(FileManagerTypes type, V&& value) {
    FileManagerData data(type);
    data.DataValue.emplace<T>(std::forward<V>(value));
    return data;
}

}  // namespace

// Out of line for the same reason.
FileManagerData::FileManagerData(FileManagerTypes dataType, Value dataValue)
    : DataType(dataType), DataValue(std::move(dataValue)) {}

FileManagerData FileManagerData::OfInt32(std::int32_t value) {
    return Make<std::int32_t>(FileManagerTypes::Int32, value);
}

FileManagerData FileManagerData::OfInt64(std::int64_t value) {
    return Make<std::int64_t>(FileManagerTypes::Int64, value);
}

FileManagerData FileManagerData::OfSingle(float value) {
    return Make<float>(FileManagerTypes::Single, value);
}

FileManagerData FileManagerData::OfString(std::string value) {
    return Make<std::string>(FileManagerTypes::String, std::move(value));
}

FileManagerData FileManagerData::OfBoolean(bool value) {
    return Make<bool>(FileManagerTypes::Boolean, value);
}

FileManagerData FileManagerData::OfInt16(std::int16_t value) {
    return Make<std::int16_t>(FileManagerTypes::Int16, value);
}

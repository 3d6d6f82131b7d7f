// The kinds of value a save file can hold; each has a fixed encoding in the file. The code
// itself is never written: the record's own value list tells the reader what comes next.
#pragma once

#include <cstdint>

enum class FileManagerTypes : std::int32_t {
    Int32 = 0,
    Int64 = 1,
    Single = 2,
    String = 3,
    Boolean = 4,
    Int16 = 5,
};

// Fuzzes the level file reader: any text must give a checked level or a message saying why
// it was refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "level/data/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelLoadResult result =
        LevelData::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!result && result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}

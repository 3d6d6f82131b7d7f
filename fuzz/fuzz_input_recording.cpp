// Fuzzes the replay file reader: any text must give a recording or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/headless/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto recording = engine::InputRecording::Parse(
        std::string(reinterpret_cast<const char*>(data), size), error);
    if (!recording && error.empty()) {
        __builtin_trap();  // a refusal must say why
    }
    return 0;
}

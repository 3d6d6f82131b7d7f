// The player's input, frame by frame, with the seed and frame time of the run it came from:
// written by --record, read by --replay, so a run can be played again exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InputFrame.h"

namespace engine {

struct InputRecording {
    std::uint32_t seed = 1;
    double frameTime = 1.0 / 60.0;
    std::vector<InputFrame> frames;

    bool Save(const std::filesystem::path& file) const;
    // Nothing, with `error` saying why, when the file is missing or malformed.
    static std::optional<InputRecording> Load(const std::filesystem::path& file,
                                              std::string& error);
    static std::optional<InputRecording> Parse(const std::string& text, std::string& error);
};

}  // namespace engine

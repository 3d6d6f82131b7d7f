// The usage-analytics sink: custom events with a name and a dictionary, appended as JSON
// lines to a file in the data folder (named in the engine state). It never blocks the game
// and never throws.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Analytics {
public:
    using Values = std::map<std::string, nlohmann::json>;

    // Where events go; an empty path drops them (the default).
    static void SetFile(std::filesystem::path file);
    static void CustomEvent(const std::string& name, const Values& values) noexcept;
};

}  // namespace engine

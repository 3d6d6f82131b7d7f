// The usage-analytics sink: custom events with a name and a dictionary, appended as JSON
// lines to a file in the data folder. It never blocks the game and never throws.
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

private:
    static inline std::filesystem::path _file;
    static inline bool _failureLogged = false;
};

}  // namespace engine

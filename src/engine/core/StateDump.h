// A JSON snapshot of the running game for tests and bug reports: the scene tree with each
// component's own state, plus the sections the game adds of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

class StateDump {
public:
    using Section = std::function<nlohmann::json()>;

    static void AddSection(const std::string& name, Section section);
    static void ClearSections();
    static nlohmann::json Capture(const Scene* scene);
    // Writes the snapshot; false (and a log line) when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const Scene* scene);

private:
    static std::map<std::string, Section>& Sections();
};

}  // namespace engine

// The check a scene builder runs once its scene is built: every component listing required
// references (IRequiredRefs) must have all of them set. Code using such a reference may then
// rely on it without testing for null.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
class Scene;
}  // namespace engine

class RequiredRefs {
public:
    // Notes `field` as missing when `ref` is null.
    RequiredRefs& Need(const void* ref, const char* field);

    // One line per unset reference in the scene, inactive objects included:
    // "LevelContoller on 'LevelController': CameraLogic is not set".
    static std::vector<std::string> MissingIn(const engine::Scene& scene);
    // Logs each of MissingIn as an error; true when nothing is missing.
    static bool Report(const engine::Scene& scene);

private:
    // Adds a line for each unset reference `component` lists, if it lists any.
    static void AddMissingOf(const engine::Component& component, std::vector<std::string>& lines);

    std::vector<const char*> _missing;
};

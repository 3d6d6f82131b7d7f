// The game's models by name, made by our code from simple shapes: the town's ground, gates
// and things, and its people. Ground tiles are one unit square with their top at y = 0;
// everything else stands on y = 0 and faces +z, but for gates and rubble, which span a road
// along z. People and gates also come in parts, so that poses can move their limbs and leaves.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class AssetRegistry;
}

namespace art {

class MeshLibrary {
public:
    // The parts of a figure ("hero" + "#legL" ...): together they make the whole figure.
    static constexpr const char* kBody = "#body";
    static constexpr const char* kLegs[2] = {"#legL", "#legR"};
    static constexpr const char* kArms[2] = {"#armL", "#armR"};
    // The figures' own size against the first blocky figure of about 1.1 units.
    static constexpr float kFigureSize = 1.4f;
    // Where a figure's legs and arms turn (left side; the right mirrors it in x).
    static constexpr glm::vec3 kHip{-0.126f, 0.56f, 0.0f};
    static constexpr glm::vec3 kShoulder{-0.364f, 1.09f, 0.0f};
    // The parts of a gate: its posts and lintel, its leaf, and a lamp on top that is red
    // while it is shut and green while it is open. The leaf turns about its hinge.
    static constexpr const char* kGateFrame = "#frame";
    static constexpr const char* kGateLeaf = "#leaf";
    static constexpr const char* kLampShut = "#lampShut";
    static constexpr const char* kLampOpen = "#lampOpen";
    static constexpr glm::vec3 kGateHinge{0.0f, 0.0f, 1.7f};

    // Adds every model to `assets` under its name ("road", "cityhall", "hero", ...).
    static void AddTo(engine::AssetRegistry& assets);
    // Whether a model is a figure drawn in parts, or a gate drawn in parts.
    // The figures made of parts, and the meshes of one of them: the whole, then its parts.
    static std::vector<std::string> Figures();
    static std::vector<std::string> PartsOf(const std::string& figure);
    static bool IsFigure(const std::string& mesh);
    static bool IsGate(const std::string& mesh) { return mesh == "door"; }
};

}  // namespace art

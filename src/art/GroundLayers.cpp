/*
 * Finds a mesh's height offset by exact name in a fixed table.
 */
#include "art/GroundLayers.h"

#include <map>

float GroundLayers::Lift(const std::string& mesh) {
    // Values must stay distinct: water at -0.04 clears pavement at -0.06 by 0.02.
    static const std::map<std::string, float> lifts = {
        {"grass", -0.08f}, {"pavement", -0.06f}, {"water", -0.04f}, {"kerb", -0.02f}};
    const auto it = lifts.find(mesh);
    return it != lifts.end() ? it->second : 0.0f;
}

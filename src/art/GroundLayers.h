// The order of the town's flat ground, shared by the game and the maze builder: how far each
// kind (by mesh) sits below the roads, so pieces that overlap never share a depth and flicker.
#pragma once

#include <string>

class GroundLayers {
public:
    // The lawn lowest, then pavements, water and the kerbs; 0 for anything else.
    static float Lift(const std::string& mesh);
};

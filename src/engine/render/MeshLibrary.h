// The game's models by name, made by our code from simple shapes. Ground tiles are one unit
// square with their top at y = 0; everything else stands on y = 0 and faces +z.
#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

class MeshLibrary {
public:
    // The model of that name, or null.
    static const MeshData* Find(const std::string& name);
    // The model of that name; an unknown name gets the plain cube.
    static const MeshData& Get(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine

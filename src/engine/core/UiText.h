// A text label in the interface: a string in the game's font, its size in working units,
// colour and alignment.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, LowerCenter, MiddleRight };

class UiText : public Component {
public:
    std::string text;  // UTF-8
    float fontSize = 32.0f;
    glm::vec4 color{1.0f};
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
};

}  // namespace engine

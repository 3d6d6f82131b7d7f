// Marks a set of buttons that the keys walk: the topmost active group's reachable buttons take
// the key focus (arrows or Tab move it, Return presses). A screen without one leaves its
// arrow keys to the game.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class UiKeyGroup : public Component {};

}  // namespace engine

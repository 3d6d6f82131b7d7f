/*
 * Keeps the label scale in the current engine state; Set(0.8) stores 1, Set(1.5) stores 1.5.
 */
#include "engine/core/TextScale.h"

#include <algorithm>

#include "engine/core/EngineState.h"

namespace engine {

float TextScale::Get() {
    return EngineState::Current().gui.textScale;
}

void TextScale::Set(float scale) {
    EngineState::Current().gui.textScale = std::max(scale, 1.0f);
}

}  // namespace engine

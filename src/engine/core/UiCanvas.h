// The root of a screen-space interface tree. Canvases draw and take taps in sort order,
// the highest on top.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class UiCanvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine

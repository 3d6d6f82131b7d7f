// The world map's strip of level points: twenty points joined by dots, and the marker on the
// level the player stands at.
// The marker is a required reference (ListRequiredRefs).
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class UiRect;
}

class LevelPointsPanelUI : public engine::Component, public IRequiredRefs {
public:
    engine::UiRect* CurrentPoint = nullptr;
    // PointLevel[i] is the point of level i; DotLevel[i] lies between points i and i + 1.
    std::array<engine::UiRect*, 20> PointLevel{};
    std::array<engine::UiRect*, 19> DotLevel{};

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Centres the marker on the first level's point.
    void Init();
};

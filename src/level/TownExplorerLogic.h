// Marks on the town map each street the led hero runs along, as he runs it (not while a
// jump pad carries him over the roofs), and keeps the map a few seconds later and when the
// level closes, so a crash loses little and a restart keeps what was explored.
#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "level/TownStreets.h"

class ILevelActions;

class TownExplorerLogic : public engine::Component {
public:
    // Seconds between writes of the map while new streets are run.
    static constexpr float kKeepInterval = 3.0f;

    // Required.
    ILevelActions* Level = nullptr;
    TownStreets Streets;

    bool IsExplored(std::size_t piece) const;

    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _untilKeep = 0.0f;
};

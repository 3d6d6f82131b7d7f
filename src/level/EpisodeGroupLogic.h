// A per-episode group of level objects (an episode's enemies, Harbos and his guard): showing
// or hiding the group's object shows or hides every member with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class EpisodeGroupLogic : public engine::Component {
public:
    std::vector<engine::GameObject*> Members;

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown);
};

// The banner that tells the player what went wrong with the saves (the disk is full, the
// game is open elsewhere, an older save was loaded). It shows each untold notice for a
// while; a tap puts it away sooner.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class UiFactory;

class SaveNoticeUI : public engine::Component {
public:
    static constexpr float kShowSeconds = 8.0f;
    engine::GameObject* Note = nullptr;
    engine::UiText* Label = nullptr;

    // Builds the hidden banner in `parent` at `pos`, 660 units wide.
    static SaveNoticeUI& Build(UiFactory& ui, engine::GameObject& parent, glm::vec2 pos);

    bool IsShowing() const { return _left > 0.0f; }
    void Dismiss();
    void Start() override;
    void Update() override;

private:
    float _left = 0.0f;
};

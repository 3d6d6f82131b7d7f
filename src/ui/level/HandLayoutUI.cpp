#include "ui/level/HandLayoutUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/UiRect.h"
#include "state/ComfortSettings.h"

void HandLayoutUI::Start() {
    Apply();
}

void HandLayoutUI::Apply() {
    const bool left = ComfortSettings::LeftHanded();
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::UiRect>();
        // Pinned to a side: its anchor holds it to the left or the right edge.
        if (rect != nullptr && rect->anchor.x != 0.5f) {
            rect->mirrored = left;
        }
    }
}

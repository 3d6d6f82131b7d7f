/*
 * Sets a button's spoken name, reusing a component already there so that a second call replaces
 * the name.
 */
#include "ui/widgets/SpokenNameUI.h"

#include "engine/core/GameObject.h"

void SpokenNameUI::Give(engine::GameObject& button, const Caption& name) {
    SpokenNameUI* spoken = button.GetComponent<SpokenNameUI>();
    if (spoken == nullptr) {
        spoken = &button.AddComponent<SpokenNameUI>();
    }
    spoken->Name = name;
}

// The name a screen reader gives a button whose picture says nothing in words (a check box):
// put on the button's object or its root, it wins over what the button shows.
#pragma once

#include "engine/core/Component.h"
#include "ui/widgets/Caption.h"

namespace engine {
class GameObject;
}

class SpokenNameUI : public engine::Component {
public:
    Caption Name;

    // Gives `button` (a button's object or its root) the spoken name `name`.
    static void Give(engine::GameObject& button, const Caption& name);
};

// A sign's board; it hides itself when its hide animation sends the event "SignBlockHide",
// and clears that animation's "Hide" so the board shows whole when it is shown again.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SignBlockLogic : public engine::Component {
public:
    void SignBlockHide();

    void OnAnimationEvent(const std::string& eventName) override;
};

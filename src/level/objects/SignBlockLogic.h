// A sign over a task point; it hides itself when its hide animation sends the event
// "SignBlockHide".
#pragma once

#include <string>

#include "engine/core/Component.h"

class SignBlockLogic : public engine::Component {
public:
    void SignBlockHide();

    void OnAnimationEvent(const std::string& eventName) override;
};

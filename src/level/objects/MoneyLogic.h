// A coin in the street: a bit of sparkle that floats away and is gone a second later; it
// gives no money.
#pragma once

#include "level/objects/PickupBaseLogic.h"

class MoneyLogic : public PickupBaseLogic {
public:
    // Seconds after the pick-up until the coin's object is removed.
    static constexpr float RemoveSeconds = 1.0f;

protected:
    void Collected() override;
};

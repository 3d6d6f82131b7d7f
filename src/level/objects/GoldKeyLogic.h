// A gold key: three of them open the level exit.
#pragma once

#include "level/objects/PickupBaseLogic.h"

class GoldKeyLogic : public PickupBaseLogic {
protected:
    void Collected() override;
};

// A time bonus: adds 5, 15 or 30 seconds to the level's countdown.
#pragma once

#include "level/PrizeTimes.h"
#include "level/objects/PickupBaseLogic.h"

class PrizeTimeLogic : public PickupBaseLogic {
public:
    PrizeTimes AddTime = PrizeTimes::Second5;

protected:
    void Collected() override;
};

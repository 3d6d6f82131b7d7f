/*
 * Passes a vibration request to the motor kept in the current engine state, clamped first: 900
 * becomes 500, 0 becomes 1.
 */
#include "engine/core/Haptics.h"

#include <algorithm>

#include "engine/core/EngineState.h"

namespace engine {

void Haptics::SetMotor(Motor motor) {
    EngineState::Current().haptics.motor = std::move(motor);
}

void Haptics::Pulse(int milliseconds) {
    const Motor& motor = EngineState::Current().haptics.motor;
    if (motor) {
        motor(std::clamp(milliseconds, 1, kMaxPulseMs));
    }
}

}  // namespace engine

// The device's vibration, asked for by intent: one short pulse of a given length. The
// platform plugs in the motor (the browser's vibration where it offers one); without a motor,
// as on the desktop, a pulse does nothing.
#pragma once

#include <functional>

namespace engine {

class Haptics {
public:
    using Motor = std::function<void(int milliseconds)>;
    // The longest pulse passed on: a vibration is a cue, never a buzz that goes on.
    static constexpr int kMaxPulseMs = 500;

    static void SetMotor(Motor motor);
    // Lengths outside 1 to kMaxPulseMs are brought into it.
    static void Pulse(int milliseconds);
};

}  // namespace engine

// The vibration intent: the motor the platform plugs in gets each pulse, kept to a short cue
// whatever length was asked, and a fresh run starts with no motor (the desktop has none).
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventLog.h"
#include "engine/core/Haptics.h"

namespace {

TEST(Haptics, PulsesReachTheMotorKeptToAShortCue) {
    enginetest::World world;
    std::vector<int> felt;
    engine::Haptics::SetMotor([&felt](int ms) { felt.push_back(ms); });
    for (const int asked : {40, -5, 0, 100000, engine::Haptics::kMaxPulseMs}) {
        engine::Haptics::Pulse(asked);
    }
    EXPECT_EQ(felt, (std::vector<int>{40, 1, 1, engine::Haptics::kMaxPulseMs,
                                      engine::Haptics::kMaxPulseMs}));
}

TEST(Haptics, AFreshRunHasNoMotor) {
    std::vector<int> felt;
    {
        enginetest::World first;
        engine::Haptics::SetMotor([&felt](int ms) { felt.push_back(ms); });
    }
    enginetest::World second;
    engine::Haptics::Pulse(40);
    EXPECT_TRUE(felt.empty());
}

}  // namespace

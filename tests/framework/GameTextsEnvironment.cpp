// Every test process reads the game's texts from the source tree's content before its first
// test, as the program does at start.
#include <gtest/gtest.h>

#include <string>

#include "framework/GameTexts.h"

namespace {

class GameTextsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameTexts::Load(std::string(RUVA_CONTENT) + "/texts", error)) << error;
    }
};

[[maybe_unused]] ::testing::Environment* const kTexts =
    ::testing::AddGlobalTestEnvironment(new GameTextsEnvironment);

}  // namespace

/*
 * Gives tests a running game without any call of their own: a listener added to googletest during
 * static initialization makes a FreshGame as a test starts and drops it as the test ends. The
 * texts are loaded once, on first use, and shared by those games.
 */
#include "state/FreshGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace gametest {
namespace {

// Gives each test its own game run, made before the test's fixture and gone after it.
class FreshGameListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { _game = std::make_unique<FreshGame>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { _game.reset(); }

private:
    std::unique_ptr<FreshGame> _game;
};

// Only the side effect matters. The listener list takes ownership of the pointer.
[[maybe_unused]] const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameListener);
    return true;
}();

struct LoadedTexts {
    LoadedTexts() {
        // A failed load throws, so no test runs on missing texts.
        std::string error;
        if (!texts.Load(std::string(RUVA_CONTENT) + "/texts", error)) {
            throw std::runtime_error(error);
        }
    }
    GameTexts texts;
};

}  // namespace

const GameTexts& Texts() {
    static const LoadedTexts loaded;
    return loaded.texts;
}

FreshGame::FreshGame() {
    GameTexts::Use(&Texts());
}

}  // namespace gametest

// Test support: a fresh game run for every test, as the program makes one beside its Engine:
// its GameState, with the game's texts in use. A test that plays a restart of the program
// makes a FreshGame of its own, which is the running game until it goes.
#pragma once

#include "framework/GameTexts.h"
#include "state/GameState.h"

namespace gametest {

// The game's texts, read once per test process from the source tree's content.
const GameTexts& Texts();

class FreshGame {
public:
    FreshGame();

private:
    GameState _state;
};

}  // namespace gametest

// The languages every text of the game exists in; stored by number in the preferences.
#pragma once

#include <cstdint>

enum class GameLanguages : std::int32_t { Russian = 1, English = 2 };

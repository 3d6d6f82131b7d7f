// What the signs at world 1's crossings say: the text key of each sign point's board by the
// number the level file gives it, pointing the way to the places the quest log names.
#pragma once

#include <string>

class World1Signs {
public:
    // The key of sign `sign`'s text; empty for a number no sign of the town has.
    static std::string TextKey(int sign);
};

// What the walkthrough's heroes run into on their way besides the story: the level kinds
// that are met only by passing them (a swamp golem woken, a jump-pad button pressed, a sign
// read), by the name the level format gives the kind.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

class AutoplayMeetings {
public:
    // The kinds a hero is meeting in the level scene now, or has met there: a golem walking,
    // a jump-pad button a hero pressed, a sign showing its board.
    static std::vector<std::string> In(const engine::Scene& scene);
};

// The maze builder's live checks of a level: what the loader would refuse, and the design
// faults that load but do not play (no hero, an exit too few keys open, exits into nowhere, an
// unlinked button or pad, checkpoints too close, an entry inside a house, a door a hero can be
// trapped at), each naming the entry and where it is, so the builder can jump to it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

class MazeChecks {
public:
    struct Finding {
        // The entry's place in the level (counted from 0) and how the designer knows it:
        // its id, else its kind and number.
        std::size_t index = 0;
        std::string entry;
        glm::vec2 at{0.0f};
        std::string problem;
    };

    // The exit opens once the hero has this many keys.
    static constexpr int kKeysToOpen = 3;
    // Checkpoints closer than this put a hero inside two at once.
    static constexpr float kCheckpointSpacing = 4.0f;

    // Everything wrong with the level `root` (a whole level file) saved as `fileName`.
    static std::vector<Finding> Run(const nlohmann::ordered_json& root,
                                    const std::string& fileName);
    // "Coin_3 at [4, 6]: ..." for the status line.
    static std::string Describe(const Finding& finding);
};

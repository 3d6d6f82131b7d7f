// What runs between checkpoints (heroes and running enemies): a checkpoint hands over its
// exits, then asks for the decision at its centre.
#pragma once

#include <glm/vec3.hpp>

class IEntityRunning {
public:
    virtual ~IEntityRunning() = default;

    // Adopts the exits of the checkpoint being touched.
    virtual void SetMightMoveDir(bool up, bool right, bool down, bool left) = 0;
    // Takes the decision of a checkpoint whose centre is `pos`.
    virtual void CheckpointRun(glm::vec3 pos) = 0;
};

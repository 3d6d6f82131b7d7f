// One line of a dialog: who says it, its place in the dialog, and where the speaker's
// bubble goes when it is a hero (the zero vector: placed from the task point).
#pragma once

#include <string>
#include <utility>

#include <glm/vec3.hpp>

class TaskDialogMessage {
public:
    TaskDialogMessage(int dialogStep, int percIndexForTalk, std::string message)
        : DialogStep(dialogStep), PercIndexForTalk(percIndexForTalk), Message(std::move(message)) {}

    // 0 for the first line of a dialog, then 1, 2, ...
    int DialogStep;
    // -1 hero 1, -2 hero 2, positive: a townsperson of the world.
    int PercIndexForTalk;
    std::string Message;
    glm::vec3 BubbleHeroes{0.0f};
    bool BubbleLookToRight = false;
};

// The kinds of task a task point can hold: an action, a conversation, or a helper that starts
// by itself.
#pragma once

#include <cstdint>

enum class TaskTypes : std::int32_t {
    Action = 1,
    Dialog = 2,
    Helper = 3,
};

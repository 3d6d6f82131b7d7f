// A sound by name. The backend finds (or synthesises) the samples for the name; the game
// only passes clips around.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds, when known
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef MakeClip(std::string name, float length = 0.0f) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

}  // namespace engine

// The round face of a speaker or friend, by its exact sprite name. The heroes and the
// townspeople wear the colours of their 3D models (palette looks, a townsperson's own tint on
// the shirt); the friends on the map get looks picked by our own hash of their names, so each
// is the same on every platform.
#pragma once

#include <string>
#include <vector>

#include "art/Palette.h"
#include "engine/assets/Image.h"

namespace art {

class Portrait {
public:
    // The friends shown on the world map, "portrait:friend1" on.
    static constexpr int kFriends = 5;

    // Every face there is: "portrait:rich", "portrait:jack", "portrait:none" (a townsperson
    // nobody knows), "portrait:perc1".."portrait:perc19" and the friends.
    static std::vector<std::string> Names();
    // The face of that name; an empty image for a name not among them.
    static engine::Image Draw(const std::string& name);
    // A face in `look` on `back`; the heroes' change button draws the two heroes with it.
    static engine::Image Face(const palette::Look& look, const glm::vec4& back);
};

}  // namespace art

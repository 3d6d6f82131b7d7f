// The round face of a speaker or friend, by sprite name. The heroes and the townspeople wear
// the colours of their 3D models (palette looks, a townsperson's own tint on the shirt); any
// other name picks a face by our own hash, so it is the same on every platform.
#pragma once

#include <string>

#include "art/Palette.h"
#include "engine/assets/Image.h"

namespace art {

class Portrait {
public:
    // The look `name` stands for ("portrait:rich", "portrait:jack", "portrait:perc5", ...).
    static palette::Look LookOf(const std::string& name);
    static engine::Image Draw(const std::string& name);
    // A face in `look` on `back`; the heroes' change button draws the two heroes with it.
    static engine::Image Face(const palette::Look& look, const glm::vec4& back);
};

}  // namespace art

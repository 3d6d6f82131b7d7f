// Story episode 1: one page with two captions.
#pragma once

#include "scenes/StoryCaptionedEpisode.h"

class StoryEpisode1 : public StoryCaptionedEpisode {
protected:
    Captions GetCaptions() const override;
};

// Story episode 2: one page with two captions.
#pragma once

#include "scenes/StoryCaptionedEpisode.h"

class StoryEpisode2 : public StoryCaptionedEpisode {
protected:
    Captions GetCaptions() const override;
};

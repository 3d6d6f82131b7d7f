// Story episode 4: one page with two captions.
#pragma once

#include "scenes/StoryCaptionedEpisode.h"

class StoryEpisode4 : public StoryCaptionedEpisode {
protected:
    Captions GetCaptions() const override;
};

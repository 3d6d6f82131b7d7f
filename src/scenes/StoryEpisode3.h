// Story episode 3: one page with two captions.
#pragma once

#include "scenes/StoryCaptionedEpisode.h"

class StoryEpisode3 : public StoryCaptionedEpisode {
protected:
    Captions GetCaptions() const override;
};

// Story episode 7: one page with two captions.
#pragma once

#include "scenes/StoryCaptionedEpisode.h"

class StoryEpisode7 : public StoryCaptionedEpisode {
protected:
    Captions GetCaptions() const override;
};

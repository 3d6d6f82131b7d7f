// Story episode 5: a picture page without captions.
#pragma once

#include "scenes/StoryEpisode.h"

class StoryEpisode5 : public StoryEpisode {};

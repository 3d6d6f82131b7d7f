// Story episode 6: a picture page without captions.
#pragma once

#include "scenes/StoryEpisode.h"

class StoryEpisode6 : public StoryEpisode {};

/*
 * Supplies the captions by position; swapping two strings would still compile but show the wrong
 * language or place.
 */
#include "scenes/StoryEpisode2.h"

StoryCaptionedEpisode::Captions StoryEpisode2::GetCaptions() const {
    return {"Jack broke the law by entering the farm. Harbos, the ruler, arrested him.",
            "Иван нарушил закон, проникнув на ферму. Правитель Харбос сажает его под арест.",
            "Now Rich has to find a way to set Jack free.",
            "Теперь, Ричу необходимо как-то освободить Ивана."};
}

/*
 * Gives both captions in English and Russian; the base class's InitStory picks one of each pair
 * when the episode opens.
 */
#include "scenes/StoryEpisode4.h"

StoryCaptionedEpisode::Captions StoryEpisode4::GetCaptions() const {
    return {
        "Once again, Harbos learns about the affairs of Rich. Someone betrayed him, and Rich was "
        "banished from the city.",
        "В очередной раз Харбос узнает о делах Рича. Кто-то его предал, и Рича изгнали из города.",
        "Rich has to find a way out somehow, and a weak spot in the Fogners’ defence.",
        "Ричу необходимо как-то выбраться, и найти слабое место у фогнеров."};
}

/*
 * Gives only the texts: the base class displays them, and the inherited PressNext ends the episode
 * at the first press.
 */
#include "scenes/StoryEpisode7.h"

StoryCaptionedEpisode::Captions StoryEpisode7::GetCaptions() const {
    return {
        "Working together, they caught Harbos and put him in prison. The Force Squad was "
        "disbanded.",
        "Совместными усилиями удалось схватить Харбоса и посадить его. Отряд Силы расформирован.",
        "It seems everything is ready for the farm to pay again!",
        "Кажется, все готово для получения прибыли с фермы."};
}

#include "scenes/StoryEpisode7.h"

StoryCaptionedEpisode::Captions StoryEpisode7::GetCaptions() const {
    return {
        "With common efforts, Harbos was imprisoned and the Force Squad disbanded.",
        "Совместными усилиями удалось схватить Харбоса и посадить его. Отряд Силы расформирован.",
        "It seems everything is ready to get the profit again!",
        "Кажется, все готово для получения прибыли с фермы."};
}

#include "scenes/StoryEpisode1.h"

StoryCaptionedEpisode::Captions StoryEpisode1::GetCaptions() const {
    return {
        "Richard is unemployed. He’s a happy owner of a farm that generates profit. Rich lives an "
        "irresponsible life, and he doesn’t care!",
        "Рич - безработный. Получил в наследство ферму. На прибыль с фермы ведет безответственную "
        "жизнь.",
        "However, that was only until the courier brings him the bad news. The farm is in "
        "trouble!\nRich goes to the farm..",
        "Но однажды, курьер приехал без денег, и сообщил, что на ферме проблемы.\nРич отправляется "
        "на ферму.."};
}

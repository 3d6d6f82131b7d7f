/*
 * Supplies the two captions as four strings matched by position to the fields of Captions: the
 * first text in English and Russian, then the second text in the same order.
 */
#include "scenes/StoryEpisode1.h"

StoryCaptionedEpisode::Captions StoryEpisode1::GetCaptions() const {
    return {
        "Richard has no job. He inherited a farm, and he lives a carefree life on its profits.",
        "Рич - безработный. Получил в наследство ферму. На прибыль с фермы ведет безответственную "
        "жизнь.",
        "But one day the courier came without the money and said the farm was in trouble.\nRich "
        "sets off for the farm...",
        "Но однажды, курьер приехал без денег, и сообщил, что на ферме проблемы.\nРич отправляется "
        "на ферму.."};
}

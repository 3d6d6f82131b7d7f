/*
 * Supplies two captions in both languages. Neighbouring literals join into one string, so the
 * commas, not the line ends, separate the four fields, and a continued piece needs its space
 * before the closing quote.
 */
#include "scenes/StoryEpisode3.h"

StoryCaptionedEpisode::Captions StoryEpisode3::GetCaptions() const {
    return {
        "Harbos found out about Jack’s escape. Now the bank may pay nobody, and every business is "
        "under threat. Harbos has also sent Force Squad patrols through the town.",
        "Харбос узнал о побеге Ивана. Теперь все выплаты банком запрещены, и любой бизнес под "
        "угрозой. Также, Харбос отправил патрули по городу из Отряда Силы.",
        "All the workers are at a loss. Something has to be done about the Fogners who seized "
        "power.",
        "Все рабочие недоумевают. Необходимо что-то делать с этими фогнерами, захватившими "
        "власть."};
}

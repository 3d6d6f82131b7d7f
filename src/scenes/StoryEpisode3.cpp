#include "scenes/StoryEpisode3.h"

StoryCaptionedEpisode::Captions StoryEpisode3::GetCaptions() const {
    return {
        "Harbos managed to know about Jack’s escape, and from now all bank payments are "
        "prohibited, and every business in under threat. Also, Harbos organized the Force Squad "
        "patrols through the city.",
        "Харбос узнал о побеге Ивана. Теперь все выплаты банком запрещены, и любой бизнес под "
        "угрозой. Также, Харбос отправил патрули по городу из Отряда Силы.",
        "All the workers are puzzled. It’s necessary to do something with Fogners who seized "
        "power.",
        "Все рабочие недоумевают. Необходимо что-то делать с этими фогнерами, захватившими "
        "власть."};
}

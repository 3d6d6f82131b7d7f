/*
 * Keeps the wording in English and Russian pairs, English first, and lets RuvaLife::GetString pick
 * one at each call. Numbered causes and hints come from two tables through one shared lookup,
 * while titles and control descriptions are written in place. Strings are returned by value, so
 * text already on screen doesn't follow a later change of language until it is asked for again.
 */
#include "ui/level/LevelUiTexts.h"

#include <array>
#include <utility>

#include "state/RuvaLife.h"

namespace {

using Pair = std::pair<const char*, const char*>;

// The order is the numbering: a cause is its place here counted from 1, so inserting or moving an
// entry changes what existing numbers say.
const std::array<Pair, 3> kLoseCauses{{
    {"out of time", "закончилось время"},
    {"caught", "пойман"},
    {"in a trap", "в ловушке"},
}};

// Also numbered by place, one entry for each tutorial step. The lookup takes its upper limit from
// the array size, so a seventh hint needs only a longer array.
const std::array<Pair, 6> kTutorialHints{{
    {"Guide your hero: swipe across the screen in the direction you want him to run.",
     "управляй зефиркой. проведи пальцем по дисплею - указывая направление, куда ему бежать"},
    {"You can choose the hero's next direction before he gets to the turn.",
     "можно заранее указать направление бега зефирки"},
    {"Things around you can be used: step on the button to open the door on the left.",
     "взаимодействуй с предметами. наступи на кнопку, чтобы открыть дверь слева"},
    {"You're on the right track. Pass every trial and rescue your new friends.",
     "ты на верном пути. пройди все испытания и выручи своих новых друзей"},
    {"Collect all three golden keys to open the exit.",
     "необходимо собрать все три золотых ключа, чтобы открылся выход"},
    {"Without lifting your finger, you can give several directions in a row: very handy on "
     "sharp turns.",
     "можно не отрывая пальца последовательно задавать команды - очень полезно на резких "
     "поворотах"},
}};

// Entry n (from 1) of a table, or "-" outside it.
template <std::size_t N>
std::string Numbered(const std::array<Pair, N>& table, int n) {
    // The size is cast to int so that both sides of the comparison are signed.
    if (n < 1 || n > static_cast<int>(N)) {
        return "-";
    }
    // Safe to cast only after the range test: for n = 0, n - 1 would turn into a huge index.
    const Pair& entry = table[static_cast<std::size_t>(n - 1)];
    return RuvaLife::GetString(entry.first, entry.second);
}

}  // namespace

// Cause 2, for example, reads index 1 and gives "caught", while 0 and 4 both give "-".
std::string LevelUiTexts::LoseCause(int cause) {
    return Numbered(kLoseCauses, cause);
}

std::string LevelUiTexts::TutorialHint(int step) {
    return Numbered(kTutorialHints, step);
}

// The line breaks are part of the text: the heading takes the first line and the description
// follows.
std::string LevelUiTexts::ControlsDynamic() {
    return RuvaLife::GetString(
        "Dynamic control.\nThe character runs without stopping.\nSwipe ahead of time to choose "
        "where he should run, and he will turn there at the first chance.",
        "Динамичное управление.\nПерсонаж бежит не останавлияваясь.\nЗаранее укажите свайпом "
        "направление бега, и при первой возможности он туда свернет.");
}

std::string LevelUiTexts::ControlsStopper() {
    return RuvaLife::GetString(
        "Manual control.\nThe character stops at every crossing. Swipe to choose a direction, "
        "and he will run that way.",
        "Ручное управление.\nПерсонаж останавливается на каждом перекрестке.Укажите свайпом "
        "направление бега, и он туда побежит.");
}

std::string LevelUiTexts::PauseTitle() {
    return RuvaLife::GetString("PAUSE", "ПАУЗА");
}
std::string LevelUiTexts::ControlsTitle() {
    return RuvaLife::GetString("Controls", "Управление");
}
std::string LevelUiTexts::LoseTitle() {
    return RuvaLife::GetString("Lose", "Поражение");
}
std::string LevelUiTexts::WinTitle() {
    return RuvaLife::GetString("Completed!", "Уровень пройден!");
}
std::string LevelUiTexts::InventoryTitle() {
    return RuvaLife::GetString("INVENTORY", "ИНВЕНТАРЬ");
}
std::string LevelUiTexts::QuestsTitle() {
    return RuvaLife::GetString("QUESTS", "ЗАДАЧИ");
}

// Captions keep both languages instead of choosing one, because a picture button needs a picture
// for each: LevelUiFactory::Notice passes each half to ImageButtonUI::TextSprite. The wording is
// thus the key to the picture, so take care when rewording.
const Caption LevelUiTexts::kNext{"Next", "Далее"};
const Caption LevelUiTexts::kContinue{"Continue", "Продолжить"};
const Caption LevelUiTexts::kRestart{"Restart", "Заново"};
const Caption LevelUiTexts::kExit{"Exit", "Выход"};
const Caption LevelUiTexts::kGotIt{"Got it", "Понятно"};
const Caption LevelUiTexts::kDone{"Done", "Готово"};
const Caption LevelUiTexts::kHurryUp{"Hurry up!", "Скорее!"};
const Caption LevelUiTexts::kExitOpen{"The exit is open!", "Выход открыт!"};
const Caption LevelUiTexts::kQuestCompleted{"Quest completed!", "Задача выполнена!"};

#include "ui/level/LevelUiTexts.h"

#include <array>
#include <utility>

#include "state/RuvaLife.h"

namespace {

using Pair = std::pair<const char*, const char*>;

const std::array<Pair, 3> kLoseCauses{{
    {"out of time", "закончилось время"},
    {"caught", "пойман"},
    {"in a trap", "в ловушке"},
}};

const std::array<Pair, 6> kTutorialHints{{
    {"manage zephyr. swipe your finger across the display - indicating the direction in which "
     "it run",
     "управляй зефиркой. проведи пальцем по дисплею - указывая направление, куда ему бежать"},
    {"you can pre-specify the running direction of the zephyr",
     "можно заранее указать направление бега зефирки"},
    {"interaction with objects. step on the button to open the door to the left",
     "взаимодействуй с предметами. наступи на кнопку, чтобы открыть дверь слева"},
    {"you are on the right way. pass all the tests and you will rescue new friends",
     "ты на верном пути. пройди все испытания и выручи своих новых друзей"},
    {"you must collect all three golden keys that opens exit",
     "необходимо собрать все три золотых ключа, чтобы открылся выход"},
    {"without lifting a finger, you set commands in series - very useful on sharp turns",
     "можно не отрывая пальца последовательно задавать команды - очень полезно на резких "
     "поворотах"},
}};

// Entry n (from 1) of a table, or "-" outside it.
template <std::size_t N>
std::string Numbered(const std::array<Pair, N>& table, int n) {
    if (n < 1 || n > static_cast<int>(N)) {
        return "-";
    }
    const Pair& entry = table[static_cast<std::size_t>(n - 1)];
    return RuvaLife::GetString(entry.first, entry.second);
}

}  // namespace

std::string LevelUiTexts::LoseCause(int cause) {
    return Numbered(kLoseCauses, cause);
}

std::string LevelUiTexts::TutorialHint(int step) {
    return Numbered(kTutorialHints, step);
}

std::string LevelUiTexts::ControlsDynamic() {
    return RuvaLife::GetString(
        "Dynamic control.\nThe character runs without stopping.\nFirst of all, specify the "
        "direction of the run with the swipe, and at the first opportunity he will turn.",
        "Динамичное управление.\nПерсонаж бежит не останавлияваясь.\nЗаранее укажите свайпом "
        "направление бега, и при первой возможности он туда свернет.");
}

std::string LevelUiTexts::ControlsStopper() {
    return RuvaLife::GetString(
        "Manual control.\nThe character stops at each intersection. Specify the direction of the "
        "run, and he will run there.",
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

const Caption LevelUiTexts::kNext{"Next", "Далее"};
const Caption LevelUiTexts::kContinue{"Continue", "Продолжить"};
const Caption LevelUiTexts::kRestart{"Restart", "Заново"};
const Caption LevelUiTexts::kExit{"Exit", "Выход"};
const Caption LevelUiTexts::kGotIt{"Got it", "Понятно"};
const Caption LevelUiTexts::kDone{"Done", "Готово"};
const Caption LevelUiTexts::kHurryUp{"Hurry up!", "Скорее!"};
const Caption LevelUiTexts::kExitOpen{"The exit is open!", "Выход открыт!"};
const Caption LevelUiTexts::kQuestCompleted{"Quest completed!", "Задача выполнена!"};

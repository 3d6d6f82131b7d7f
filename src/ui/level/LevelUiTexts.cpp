/*
 * Turns a cause number, a tutorial step or a named caption into display text through
 * RuvaLife::Text. The file-local tables hold lookup keys, not finished text, and numbered requests
 * share one bounds-checked helper. Where the wording depends on the input device, the keyboard is
 * queried on every call, so nothing is cached between calls.
 */
#include "ui/level/LevelUiTexts.h"

#include <array>

#include "engine/core/Input.h"
#include "state/RuvaLife.h"

namespace {

// Position is meaning here: entry 0 answers cause 1, so reordering the rows changes which text a
// cause gets.
const std::array<const char*, 3> kLoseCauses{{
    "levelui.lose_cause_time",
    "levelui.lose_cause_caught",
    "levelui.lose_cause_trap",
}};

const std::array<const char*, 6> kTutorialHints{{
    "tutorial.hint1",
    "tutorial.hint2",
    "tutorial.hint3",
    "tutorial.hint4",
    "tutorial.hint5",
    "tutorial.hint6",
}};

// The same hints naming the keys, for a player with a keyboard.
const std::array<const char*, 6> kKeyTutorialHints{{
    "tutorial.keys_hint1",
    "tutorial.keys_hint2",
    "tutorial.keys_hint3",
    "tutorial.keys_hint4",
    "tutorial.keys_hint5",
    "tutorial.keys_hint6",
}};

// Entry n (from 1) of a table, or "-" outside it.
template <std::size_t N>
std::string Numbered(const std::array<const char*, N>& keys, int n) {
    // Tested while n is still signed: a 0 let through would become index -1, which wraps to a huge
    // std::size_t. With six entries, 6 reads index 5 and 7 gives the dash, which needs no lookup.
    if (n < 1 || n > static_cast<int>(N)) {
        return "-";
    }
    return RuvaLife::Text(keys[static_cast<std::size_t>(n - 1)]);
}

}  // namespace

std::string LevelUiTexts::LoseCause(int cause) {
    return Numbered(kLoseCauses, cause);
}

std::string LevelUiTexts::TutorialHint(int step) {
    // Both tables must keep the same length, because the conditional operator needs one common
    // array type.
    return Numbered(engine::Input::HasKeyboard() ? kKeyTutorialHints : kTutorialHints, step);
}

std::string LevelUiTexts::ControlsDynamic() {
    return RuvaLife::Text(engine::Input::HasKeyboard() ? "levelui.controls_dynamic_keys"
                                                       : "levelui.controls_dynamic");
}

std::string LevelUiTexts::ControlsStopper() {
    return RuvaLife::Text(engine::Input::HasKeyboard() ? "levelui.controls_stopper_keys"
                                                       : "levelui.controls_stopper");
}

std::string LevelUiTexts::KeyList() {
    return engine::Input::HasKeyboard() ? RuvaLife::Text("levelui.key_list") : std::string();
}

std::string LevelUiTexts::PauseTitle() {
    return RuvaLife::Text("levelui.pause");
}
std::string LevelUiTexts::ControlsTitle() {
    return RuvaLife::Text("levelui.controls");
}
std::string LevelUiTexts::LoseTitle() {
    return RuvaLife::Text("levelui.lose");
}
std::string LevelUiTexts::WinTitle() {
    return RuvaLife::Text("levelui.completed");
}
std::string LevelUiTexts::InventoryTitle() {
    return RuvaLife::Text("levelui.inventory");
}
std::string LevelUiTexts::QuestsTitle() {
    return RuvaLife::Text("levelui.quests");
}

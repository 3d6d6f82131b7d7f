/*
 * Turns a level cue into a caption and keeps it up for kShowSeconds. OnCue sets the cue, the time
 * and the text; Update then moves the note and counts down until it hides. The last cue is
 * remembered so that its text can be written again in another language.
 */
#include "ui/level/SoundCaptionsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiRect.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"
#include "ui/widgets/UiLabels.h"

std::string SoundCaptionsUI::KeyOf(LevelCue cue) {
    switch (cue) {
        case LevelCue::ClockTick:
            return "cues.clock_tick";
        case LevelCue::HurryUp:
            return "cues.hurry_up";
        case LevelCue::Money:
            return "cues.money";
        case LevelCue::KeyFound:
            return "cues.key_found";
        case LevelCue::ItemFound:
            return "cues.item_found";
        case LevelCue::TimeBonus:
            return "cues.time_bonus";
        case LevelCue::StoneRolling:
            return "cues.stone_rolling";
        case LevelCue::EnemyDefeated:
            return "cues.enemy_defeated";
        case LevelCue::Hit:
            return "cues.hit";
        case LevelCue::TimeUp:
            return "cues.time_up";
        case LevelCue::QuestCompleted:
            return "cues.quest_completed";
        case LevelCue::ActionFailed:
            return "cues.action_failed";
    }
    // Reached only by a value outside the cases above; it keeps the function returning a usable
    // key.
    return "cues.hit";
}

void SoundCaptionsUI::Start() {
    // The note's height in the scene is its resting place, read here before Place() first
    // overwrites it.
    _lowY = Note->GetComponent<engine::UiRect>()->position.y;
    Note->SetActive(false);
}

void SoundCaptionsUI::Update() {
    if (_left <= 0.0f) {
        return;
    }
    // Placed again each frame, since a talk may open or close while the caption is up.
    Place();
    // Unscaled time lets the caption run out even while the game's time scale is zero.
    _left -= engine::Time::unscaledDeltaTime();
    if (_left <= 0.0f) {
        Note->SetActive(false);
    }
}

void SoundCaptionsUI::OnCue(LevelCue cue) {
    if (!ComfortSettings::SoundCaptions()) {
        return;
    }
    _shown = cue;
    _left = kShowSeconds;
    SetLabel(Label, RuvaLife::Text(KeyOf(cue)));
    Place();
    Note->SetActive(true);
}

void SoundCaptionsUI::Place() {
    Note->GetComponent<engine::UiRect>()->position.y =
        Dialog->activeInHierarchy() ? AboveDialogY : _lowY;
}

void SoundCaptionsUI::OnLanguageChanged() {
    if (_shown) {
        SetLabel(Label, RuvaLife::Text(KeyOf(*_shown)));
    }
}

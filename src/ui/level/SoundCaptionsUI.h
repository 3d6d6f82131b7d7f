// The captions of the sounds that carry meaning: while the setting is on, each cue the level
// marks with a sound shows a short line beside a note sign, low over the play area (clear of
// the hero in the middle and of the buttons along the bottom; above the speech while a talk
// shows), for a moment; a newer cue takes the place of the one shown.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "level/ILevelListener.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class SoundCaptionsUI : public engine::Component, public ILevelListener {
public:
    static constexpr float kShowSeconds = 2.0f;
    // The caption to show and hide, and its label; both required.
    engine::GameObject* Note = nullptr;
    engine::UiText* Label = nullptr;
    // The talk's window, and the height the caption keeps above its speech; both required.
    engine::GameObject* Dialog = nullptr;
    float AboveDialogY = 0.0f;

    // The text key of a cue's caption.
    static std::string KeyOf(LevelCue cue);
    // The cue whose caption shows now, if any.
    std::optional<LevelCue> Shown() const { return _left > 0.0f ? _shown : std::nullopt; }

    void Start() override;
    void Update() override;
    void OnCue(LevelCue cue) override;
    void OnLanguageChanged() override;

private:
    void Place();

    std::optional<LevelCue> _shown;
    float _lowY = 0.0f;
    float _left = 0.0f;
};

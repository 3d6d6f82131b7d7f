// The animator state machines of the level's interface: the HUD's short reactions to its
// triggers and the dialog boards' appear / float-away, whose timed events drive the boards.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AnimatorController;
}

struct LevelUiAnimations {
    // Timed events of the boards, handled by ActionTaskDialogMsgBoardUI.
    static inline const std::string kAnimStart = "AnimStart";
    static inline const std::string kAnimEnd = "AnimEnd";
    static inline const std::string kDialogHide = "DialogHide";
    static inline const std::string kDialogEnd = "OnDialogEnd";

    static constexpr float kReactSeconds = 0.35f;
    static constexpr float kBoardShowSeconds = 0.3f;
    static constexpr float kBoardFloatSeconds = 0.45f;

    // "Idle" plus one state per trigger (named after it) that plays once and returns to "Idle".
    static std::shared_ptr<const engine::AnimatorController> Reactions(
        const std::string& name, const std::vector<std::string>& triggers);
    // A board: "Idle"; "Show" (appear), "Hide" (float away, then DialogHide) and "HideEnd"
    // (the last float away, then OnDialogEnd). Each raises the dialog's counter at its start
    // and lowers it at its end.
    static std::shared_ptr<const engine::AnimatorController> Board();
    // The arrow: one state per direction that holds, so the arrow keeps pointing.
    static std::shared_ptr<const engine::AnimatorController> Arrow();
};

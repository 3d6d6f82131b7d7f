// A question before a step that cannot be undone ("Progress since the last save will be
// lost"): the step runs only on Confirm; Cancel, or the back key, closes the question and
// leaves everything as it was.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/Caption.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine
class ImageButtonUI;
class UiFactory;

class PanelConfirmUI : public ModalPanelUI {
public:
    engine::UiText* MessageText = nullptr;
    ImageButtonUI* ConfirmBtn = nullptr;
    ImageButtonUI* CancelBtn = nullptr;

    // Builds the hidden question with its backdrop on `canvas`.
    static PanelConfirmUI& Build(UiFactory& ui, engine::GameObject& canvas,
                                 const std::string& name);

    // Shows `message` with `confirm` on the button that goes ahead; `onConfirm` runs once if
    // the player taps it.
    void Ask(const std::string& message, const Caption& confirm, std::function<void()> onConfirm);
    void OnConfirm();
    void OnCancel();

private:
    std::function<void()> _onConfirm;
};

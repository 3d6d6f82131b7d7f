// The common part of the win and lose panels: their buttons stay away for the first second
// after the panel is shown, so a tap meant for the level cannot leave it, and then fade in
// to full opacity over half a second.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class UiImage;
}
class ImageButtonUI;
class ILevelActions;

class EndPanelUI : public ModalPanelUI {
public:
    static constexpr float _timeToShowButtonsTotal = 1.0f;

    // Shows the panel with its backdrop and starts the buttons' reveal.
    void Show();
    float ButtonAlpha() const { return _btnAlphaCurrent; }

    void Start() override;
    void Update() override;

protected:
    // The buttons to reveal, read when the panel first starts.
    virtual std::vector<ImageButtonUI*> RevealedButtons() const = 0;

    ILevelActions* _controller = nullptr;

private:
    struct Picture {
        engine::UiImage* image;
        glm::vec4 color;
        glm::vec4 zeroColor;
    };
    void SetButtonsShown(bool shown);
    void ApplyAlpha(float alpha, bool zero);

    std::vector<Picture> _pictures;
    bool _toShow = false;
    float _timeToShowButtons = 0.0f;
    bool _toShowAlpha = false;
    float _btnAlphaCurrent = 0.0f;
};

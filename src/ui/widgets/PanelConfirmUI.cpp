/*
 * Builds a two-button question and holds the action that waits for its answer. Ask stores the
 * action and shows the panel; OnConfirm takes the action out and runs it, while OnCancel drops it.
 */
#include "ui/widgets/PanelConfirmUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/UiFactory.h"
#include "ui/widgets/UiLabels.h"

PanelConfirmUI& PanelConfirmUI::Build(UiFactory& ui, engine::GameObject& canvas,
                                      const std::string& name) {
    SubstrateUI& backdrop = ui.Backdrop(canvas, name + "Backdrop");
    engine::GameObject& root = ui.Panel(canvas, name, {74.0f, 420.0f}, {620.0f, 440.0f});
    auto& panel = root.AddComponent<PanelConfirmUI>();
    panel.Substrate = &backdrop;
    PanelConfirmUI* p = &panel;
    panel.MessageText = &ui.Text(root, "MessageText", {40.0f, 30.0f}, {540.0f, 220.0f},
                                 UiStyle::BodySize, UiStyle::Ink);
    // The two buttons share the 620 wide panel evenly: 40 margin, 255 button, 30 gap, 255 button,
    // 40 margin.
    panel.CancelBtn =
        &ui.Button(root, "CancelBtn", {40.0f, 290.0f}, {255.0f, 110.0f}, UiStyle::Accent,
                   Caption::Of("confirm.cancel"), [p] { p->OnCancel(); });
    panel.ConfirmBtn =
        &ui.Button(root, "ConfirmBtn", {325.0f, 290.0f}, {255.0f, 110.0f}, UiStyle::Danger,
                   Caption::Of("confirm.go_on"), [p] { p->OnConfirm(); });
    root.SetActive(false);
    return panel;
}

void PanelConfirmUI::Ask(const std::string& message, const Caption& confirm,
                         std::function<void()> onConfirm) {
    // Replaces an action still waiting from an earlier question.
    _onConfirm = std::move(onConfirm);
    SetLabel(MessageText, message);
    ConfirmBtn->SpriteEn = ImageButtonUI::TextSprite(confirm.en);
    ConfirmBtn->SpriteRu = ImageButtonUI::TextSprite(confirm.ru);
    ConfirmBtn->UpdateLanguage();
    CancelBtn->UpdateLanguage();
    Show();
}

void PanelConfirmUI::OnConfirm() {
    // A second tap after the panel has closed finds it hidden and runs nothing.
    if (!IsShowed) {
        return;
    }
    // The action is moved out and the panel hidden before it runs, so it may call Ask again: the
    // new question then really shows, and its own action is not wiped.
    std::function<void()> action = std::move(_onConfirm);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    _onConfirm = nullptr;
    Hide();
    if (action) {
        action();
    }
}

void PanelConfirmUI::OnCancel() {
    _onConfirm = nullptr;
    Hide();
}

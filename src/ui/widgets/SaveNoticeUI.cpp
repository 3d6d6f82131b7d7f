/*
 * Polls SaveNotices each frame and turns an untold notice into a banner that is shown, spoken
 * through AccessibleUi and put away after kShowSeconds or on a tap. The remaining time in `_left`
 * is also what IsShowing goes by, so Dismiss clears it together with hiding the note.
 */
#include "ui/widgets/SaveNoticeUI.h"

#include "engine/core/AccessibleUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiText.h"
#include "state/SaveNotices.h"
#include "ui/widgets/UiFactory.h"

SaveNoticeUI& SaveNoticeUI::Build(UiFactory& ui, engine::GameObject& parent, glm::vec2 pos) {
    engine::GameObject& note = ui.Node(parent, "SaveNotice", pos, {660.0f, 140.0f});
    engine::UiImage& plaque = ui.Image(note, "Plaque", {0.0f, 0.0f}, {660.0f, 140.0f},
                                       UiStyle::Rounded, UiStyle::Plaque, true);
    // On the parent, which stays active while the banner is hidden.
    auto& notice = parent.AddComponent<SaveNoticeUI>();
    SaveNoticeUI* n = &notice;
    // The whole plaque is the button, so a tap anywhere on the banner dismisses it.
    plaque.gameObject().AddComponent<engine::UiButton>().onClick = [n] { n->Dismiss(); };
    notice.Note = &note;
    notice.Label =
        &ui.Text(note, "Label", {20.0f, 0.0f}, {620.0f, 140.0f}, UiStyle::HintSize, UiStyle::Light);
    return notice;
}

void SaveNoticeUI::Dismiss() {
    _left = 0.0f;
    Note->SetActive(false);
}

// Build leaves the note active, so it is put away here.
void SaveNoticeUI::Start() {
    Dismiss();
}

void SaveNoticeUI::Update() {
    // A notice that comes while another is shown takes its place and gets the full 8 seconds.
    if (const std::optional<SaveNotices::Trouble> trouble = SaveNotices::TakeUntold()) {
        Label->text = SaveNotices::Text(*trouble);
        Note->SetActive(true);
        engine::AccessibleUi::Say(Label->text);
        _left = kShowSeconds;
        return;
    }
    if (_left > 0.0f) {
        _left -= engine::Time::deltaTime();
        // The last step usually goes below zero, say 0.01 - 0.016; Dismiss sets it back to exactly
        // 0.
        if (_left <= 0.0f) {
            Dismiss();
        }
    }
}

/*
 * Mirrors the shown buttons into a list that a page can read, and carries the page's focus and
 * presses back to them. Requests only queue up until the next Update, which applies them first and
 * then rebuilds the list. All of it lives in the current EngineState, and the version tells a
 * reader when to look again.
 */
#include "engine/core/AccessibleUi.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/UiButton.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/core/UiRect.h"

namespace engine {
namespace {

AccessibleUiState& State() {
    return EngineState::Current().gui.accessible;
}

// The shown button of `id`, or null when the list no longer holds it.
UiButton* ShownButton(const std::vector<UiButton*>& shown, int id) {
    const auto found = std::find_if(shown.begin(), shown.end(),
                                    [id](UiButton* b) { return b->gameObject().id() == id; });
    return found == shown.end() ? nullptr : *found;
}

// The button's object must have a UiRect, and naming.label must be set, which On() checks;
// naming.on may be missing.
AccessibleButton Describe(const UiButton& button, const AccessibleUi::Naming& naming) {
    const glm::vec4 rect =
        button.gameObject().GetComponent<UiRect>()->WorldRect() * ScreenLayout::scale();
    return {button.gameObject().id(), naming.label(button), rect,
            naming.on ? naming.on(button) : std::nullopt};
}

// The page's focus and presses since the last frame, on the buttons shown; the page's focus
// wins over the keys' of this frame.
void ApplyPage(const std::vector<UiButton*>& shown) {
    AccessibleUiState& s = State();
    if (const std::optional<int> focus = std::exchange(s.pageFocus, std::nullopt)) {
        UiKeyFocus::Focus(ShownButton(shown, *focus));
    }
    // The queue is emptied before any click runs, so a press added by a click waits for the next
    // Update. Ids no longer shown are skipped.
    for (const int id : std::exchange(s.presses, {})) {
        if (UiButton* button = ShownButton(shown, id)) {
            UiKeyFocus::Focus(button);
            button->Click();
        }
    }
}

}  // namespace

void AccessibleUi::SetNaming(Naming naming) {
    AccessibleUiState& s = State();
    s = {};
    s.naming = std::move(naming);
}

bool AccessibleUi::On() {
    const Naming& naming = State().naming;
    return naming.label && naming.language;
}

void AccessibleUi::Update(const std::vector<UiButton*>& shown) {
    if (!On()) {
        return;
    }
    ApplyPage(shown);
    AccessibleUiState& s = State();
    std::vector<AccessibleButton> buttons;
    // Stays 0 when the focused button is not among those shown.
    int focusedId = 0;
    const UiButton* focused = EngineState::Current().gui.focused;
    for (const UiButton* button : shown) {
        buttons.push_back(Describe(*button, s.naming));
        focusedId = button == focused ? buttons.back().id : focusedId;
    }
    std::string language = s.naming.language();
    // An unchanged frame keeps the version, so a reader can compare numbers instead of lists.
    if (buttons != s.buttons || language != s.language || focusedId != s.focusedId) {
        s.buttons = std::move(buttons);
        s.language = std::move(language);
        s.focusedId = focusedId;
        ++s.version;
    }
}

const std::vector<AccessibleButton>& AccessibleUi::Buttons() {
    return State().buttons;
}

const std::string& AccessibleUi::Language() {
    return State().language;
}

int AccessibleUi::FocusedId() {
    return State().focusedId;
}

std::uint64_t AccessibleUi::Version() {
    return State().version;
}

void AccessibleUi::Press(int id) {
    State().presses.push_back(id);
}

// Only the last request before an Update counts: Focus(3) then Focus(5) leaves 5.
void AccessibleUi::Focus(int id) {
    State().pageFocus = id;
}

// Naming, language and unread messages stay; the version rises even if the list was already empty.
void AccessibleUi::Forget() {
    AccessibleUiState& s = State();
    s.buttons.clear();
    s.focusedId = 0;
    s.presses.clear();
    s.pageFocus.reset();
    ++s.version;
}

void AccessibleUi::Say(const std::string& text) {
    if (On() && !text.empty()) {
        State().said.push_back(text);
    }
}

// Empties the queue as it hands it over, so each message is delivered once, in the order said.
std::vector<std::string> AccessibleUi::TakeSaid() {
    return std::exchange(State().said, {});
}

}  // namespace engine

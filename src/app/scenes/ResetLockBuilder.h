// Builds the reset lock both the menu's options and the map's new-game panel carry: the line
// that explains it, three switches that must all be on, and Reset, which stays locked until
// they are. The panel gives the fields and the switches' actions; the layout says where.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "ui/widgets/SpokenNameUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"
#include "ui/widgets/UiFactory.h"

class ResetLockBuilder {
public:
    struct Layout {
        glm::vec2 textAt;
        glm::vec2 textSize;
        float fontSize;
        // The first switch's corner; the others and Reset follow it in one row.
        glm::vec2 rowAt;
        float resetWidth;
        // The texts of Reset, open and locked.
        const char* resetKey;
        const char* lockedKey;
    };

    template <class Panel>
    static void Build(UiFactory& ui, engine::GameObject& root, Panel& panel, const Layout& at) {
        panel.DescResetText =
            &ui.Text(root, "DescResetText", at.textAt, at.textSize, at.fontSize, UiStyle::Ink);
        Panel* p = &panel;
        panel.Check1Btn =
            &ui.Check(root, "Check1Btn", Switch(at, 0), kSwitch, [p] { p->SetCheck1On(); });
        panel.Check2Btn =
            &ui.Check(root, "Check2Btn", Switch(at, 1), kSwitch, [p] { p->SetCheck2On(); });
        panel.Check3Btn =
            &ui.Check(root, "Check3Btn", Switch(at, 2), kSwitch, [p] { p->SetCheck3On(); });
        int number = 1;
        for (ToggleImageButtonUI* check : {panel.Check1Btn, panel.Check2Btn, panel.Check3Btn}) {
            SpokenNameUI::Give(
                check->gameObject(),
                Caption::Of("spoken.reset_switch", {{"number", std::to_string(number++)}}));
        }
        panel.ResetBtn = &ui.Toggle(root, "ResetBtn", at.rowAt + glm::vec2(kResetX, 0.0f),
                                    {at.resetWidth, kSwitch}, Caption::Of(at.resetKey),
                                    Caption::Of(at.lockedKey), [p] { p->ResetGame(); });
    }

private:
    static constexpr float kSwitch = 96.0f;
    static constexpr float kSwitchStep = 114.0f;
    static constexpr float kResetX = 346.0f;

    static glm::vec2 Switch(const Layout& at, int index) {
        return at.rowAt + glm::vec2(kSwitchStep * static_cast<float>(index), 0.0f);
    }
};

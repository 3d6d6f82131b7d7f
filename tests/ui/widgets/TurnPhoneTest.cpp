// Which screens ask to be turned upright: phones held sideways, not upright phones, tablets
// on their side or desktop windows.
#include <gtest/gtest.h>

#include "ui/widgets/TurnPhoneUI.h"

namespace {

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float dpi;
    bool mustTurn;
};

TEST(TurnPhoneUI, OnlyAPhoneHeldSidewaysMustTurn) {
    const ScreenCase cases[] = {
        {"phone on its side", 1688, 780, 320.0f, true},
        {"small phone on its side", 1600, 720, 320.0f, true},
        {"upright phone", 780, 1688, 320.0f, false},
        {"tablet on its side", 2048, 1536, 320.0f, false},
        {"desktop window of unknown density", 1688, 780, 0.0f, false},
        {"square window", 800, 800, 0.0f, false},
    };
    for (const ScreenCase& c : cases) {
        EXPECT_EQ(TurnPhoneUI::MustTurn(c.width, c.height, c.dpi), c.mustTurn) << c.name;
    }
}

}  // namespace

// The guidance along the whole walkthrough: at every step the bot plays, the HUD's pointer
// leads to that step's task point and the quest log, opened, names that step in the row of
// an open quest.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayStory.h"
#include "engine/EventLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UiText.h"
#include "framework/file_system/FileManager.h"
#include "level/data/LevelData.h"
#include "state/RuvaLife.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"
#include "ui/level/ActionBigQuestRowUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/TaskPointerUI.h"

namespace {

// Frames a step has been played before the pointer must show it (it looks every 0.25 s).
constexpr int kSettleFrames = 30;

// One record per walkthrough step, filled while the bot plays and judged only after it has
// finished, so a fault in one step does not stop the later ones from being looked at.
struct StepSeen {
    int frames = 0;
    int pointerChecks = 0;
    // The first wrong target seen, or empty while none has been seen.
    std::string pointerFault;
    // Starts false, so a step the bot never reached fails the final check with its blank record.
    bool hintShown = false;
    std::string hintFault;
};

// The hint the opened quest log shows in the row of `quest`, or empty without that row.
std::string ShownHint(engine::Scene& scene, std::int16_t quest) {
    // The search takes in inactive rows too, so a matching row counts only when it is active in
    // the hierarchy; a row inside a closed log gives no hint.
    for (ActionBigQuestRowUI* row : scene.FindObjectsOfType<ActionBigQuestRowUI>(true)) {
        if (row->GetQuestNum() == quest && row->HintTxt != nullptr &&
            row->gameObject().activeInHierarchy()) {
            return row->HintTxt->text;
        }
    }
    return {};
}

// Compares the task point the pointer holds with the one the script's flow gives for this step, by
// identity. Only the first mismatch is kept, and a later frame that agrees does not clear it.
void CheckPointer(engine::Scene& scene, const AutoplayStep& step, StepSeen& seen) {
    const auto* pointer = scene.FindObjectOfType<TaskPointerUI>(true);
    const auto* script = scene.FindObjectOfType<TaskController>();
    const TaskDotLogic* want = script->Flow().GetTaskDot(1, step.task);
    ++seen.pointerChecks;
    if (pointer->Target() != want && seen.pointerFault.empty()) {
        seen.pointerFault = pointer->Target() == nullptr
                                ? std::string("no target")
                                : "task " + std::to_string(pointer->Target()->TaskIndexNum);
    }
}

// Asks the script for its next story step first, then opens the log, reads the row and closes the
// log again within the same call, so the bot goes on with the HUD as it was.
void CheckHint(engine::Scene& scene, const AutoplayStep& step, StepSeen& seen) {
    auto* hud = scene.FindObjectOfType<PanelActionUI>();
    const auto* script = scene.FindObjectOfType<TaskController>();
    const std::optional<StoryStep> guide = script->NextStoryStep();
    // Task and hero must both agree. A fault that names the step's own task therefore means that
    // the hero differs.
    if (!guide || guide->task != step.task || guide->hero != step.hero) {
        seen.hintFault = guide ? "the guide names task " + std::to_string(guide->task)
                               : "the guide names no step";
        return;
    }
    hud->ShowBigQuestDialog();
    const std::string shown = ShownHint(scene, guide->quest);
    hud->HideBigQuestDialog();
    // A negative quest number has no row to compare, so such a step passes once the guide agrees
    // on task and hero.
    if (guide->quest >= 0 && shown != RuvaLife::Text(guide->hint)) {
        seen.hintFault = "quest " + std::to_string(guide->quest) + " shows \"" + shown + "\"";
        return;
    }
    seen.hintShown = true;
}

}  // namespace

TEST(StoryGuideWalk, ThePointerAndTheQuestLogNameEveryStepOfTheWalkthrough) {
    enginetest::World world;
    FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
    auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(town) << town.error;
    GameScenes::Register(*town.data);
    engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
    engine::SceneManager::ApplyPending();

    const auto& steps = AutoplayStory::Steps();
    std::map<std::size_t, StepSeen> seen;
    AutoplayBot bot(engine::Engine::Current()->loop(), 1.0 / 60.0);
    bot.WatchSteps([&](std::size_t index, engine::Scene& scene) {
        StepSeen& step = seen[index];
        // The count goes up after the comparison, so the hint is checked on the first call for a
        // step only, and the pointer from call 31 on. At 60 frames a second the 30 frames before
        // that last half a second, two of the pointer's looks.
        if (step.frames++ == 0) {
            CheckHint(scene, steps[index], step);
        }
        if (step.frames > kSettleFrames) {
            CheckPointer(scene, steps[index], step);
        }
    });
    const AutoplayReport report = bot.Run(AutoplayBot::kDefaultFrames);
    EXPECT_TRUE(report.theEnd);

    // Goes over the story's own steps, not over the records, so a step without a record is judged
    // as well.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepSeen& step = seen[i];
        const std::string where =
            "step " + std::to_string(i) + " (task " + std::to_string(steps[i].task) + ")";
        EXPECT_TRUE(step.hintShown) << where << ": " << step.hintFault;
        EXPECT_TRUE(step.pointerFault.empty())
            << where << ": the pointer leads to " << step.pointerFault;
    }
    FileManager::SetFolder(nullptr);
}

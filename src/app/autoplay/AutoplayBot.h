// The walkthrough bot: plays the story of world 1 from the saved progress with a player's
// input only (taps on the shown buttons, arrow keys), reading the scene and the records to
// decide what to do next, one input frame per frame, and reports how far it got.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayMaze.h"
#include "app/autoplay/AutoplayReport.h"
#include "engine/core/InputFrame.h"
#include "state/HeroTypes.h"
#include "state/RuvaLife.h"

namespace engine {
class GameLoop;
class Scene;
class UiButton;
struct InputRecording;
}  // namespace engine
class HeroMan;
class LevelContoller;
class TaskController;
struct AutoplayStep;

class AutoplayBot {
public:
    static constexpr long kDefaultFrames = 200000;

    // `control` is the control type the bot chooses in the menu's options and plays with:
    // under Manual the hero stops at every crossing; under Dynamic each turn is swiped while
    // he runs towards its crossing.
    AutoplayBot(engine::GameLoop& loop, double frameTime,
                RuvaLife::ControlTypes control = RuvaLife::ControlTypes::Stopper);

    // Plays until THE END, a dead end or `frames` frames; every input played goes into
    // `record` when given, and `watch` is called after each frame with its number.
    AutoplayReport Run(long frames, engine::InputRecording* record = nullptr,
                       const std::function<void(long)>& watch = {});

    // Called on every frame the bot plays a story step in the level, with the step's number
    // in AutoplayStory::Steps() and the level's scene, for checks that follow the story.
    using StepWatch = std::function<void(std::size_t step, engine::Scene& scene)>;
    void WatchSteps(StepWatch watch) { _watch = std::move(watch); }

private:
    using Bytes = std::vector<std::uint8_t>;
    struct Attempt {
        int task = 0;
        int hero = 1;
        int episode = 1;
        int step = -1;
        long frame = 0;
        std::string records;
    };

    engine::InputFrame Decide();
    // Adds to the report the kinds the heroes are meeting in this frame's level scene.
    void NoteMeetings();
    void OnSceneChanged(engine::Scene& scene);
    engine::InputFrame Menu(engine::Scene& scene);
    engine::InputFrame Story(engine::Scene& scene);
    engine::InputFrame Level(engine::Scene& scene);
    // Answers a modal panel (loss, win, hint, pause); true when one is up.
    bool LevelPanels(engine::Scene& scene, LevelContoller& level);
    engine::InputFrame PlayStep(engine::Scene& scene, LevelContoller& level,
                                TaskController& script);
    engine::InputFrame SwitchHero(engine::Scene& scene, LevelContoller& level, HeroTypes hero);
    engine::InputFrame FetchItem(engine::Scene& scene, LevelContoller& level, int item);
    engine::InputFrame DoTask(engine::Scene& scene, LevelContoller& level, TaskController& script,
                              int task);
    // Under Dynamic control, swipes the turn at the crossing the running hero makes for next.
    engine::InputFrame SteerRunning(const HeroMan& hero);
    // Runs the hero one leg nearer `goal`, or waits while he runs.
    engine::InputFrame Walk(engine::Scene& scene, LevelContoller& level,
                            const AutoplayMaze::Goal& goal, const std::string& what);
    // Taps the button when it can be tapped; true when the tap is queued.
    bool TapButton(engine::Scene& scene, const std::string& name, const std::string& under = {});
    engine::InputFrame Next();

    // How a started task ended: judged by the records, by leaving for the story, or lost.
    enum class Outcome { Compare, LeftForStory, Lost };
    void OpenAttempt(int task, LevelContoller& level);
    void CloseAttempt(Outcome outcome);
    void NoteSaves();
    void Stuck(const std::string& reason);
    const AutoplayStep* CurrentStep() const;
    static std::string RecordState();
    static Bytes SavedBytes();

    engine::GameLoop& _loop;
    double _frameTime;
    AutoplayReport _report;
    std::deque<engine::InputFrame> _queue;
    engine::Scene* _scene = nullptr;
    bool _sceneChanging = false;
    // What this frame's decision looks at, gathered once per frame: the shown buttons, and
    // the level's controller, found once per scene.
    std::vector<engine::UiButton*> _shown;
    LevelContoller* _level = nullptr;
    long _frame = 0;
    int _wait = 0;
    bool _done = false;

    std::size_t _step = 0;
    std::size_t _savedStep = 0;
    // Right after a start from saved progress, steps the records show as done are passed by.
    bool _resuming = true;
    bool _restartPending = false;
    int _refusals = 0;
    bool _stepOff = false;
    std::optional<Attempt> _attempt;
    Bytes _saved;
    long _lastProgress = 0;

    StepWatch _watch;
    RuvaLife::ControlTypes _control;
    // Under Dynamic control: the crossings of the way being run, from where it began, how
    // many of them the hero has passed, and whether the turn after the last one was swiped.
    std::vector<glm::vec2> _way;
    std::size_t _wayPassed = 0;
    bool _turnSwiped = false;

    std::vector<glm::vec2> _lossPlaces;
    // The goal being walked to, and how long it has taken.
    std::string _goal;
    int _legs = 0;
    int _blockedFrames = 0;
    int _atGoalFrames = 0;
    int _dialogFrames = 0;
};

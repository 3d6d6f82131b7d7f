/*
 * Plays the story from the walkthrough's step list by feeding the game loop one input frame at a
 * time. Each frame Decide looks at the scene and either sends the next queued input, waits, or
 * picks a new tap or arrow, which it queues whole. In the level PlayStep works out what the
 * current step still lacks: the right hero, an item or the task itself. An attempt is opened when
 * a task starts and judged when it ends, by comparing the progress records, and only then does the
 * step move on. Every dead end goes through Stuck, which ends the run with a reason.
 */
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "app/autoplay/AutoplayMeetings.h"
#include "app/autoplay/AutoplayStory.h"
#include "app/autoplay/AutoplayTapper.h"
#include "engine/core/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UiButton.h"
#include "engine/headless/InputRecording.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroChangerLogic.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/objects/ItemLogic.h"
#include "state/RuvaLife.h"
#include "state/TaskModel.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"

namespace {

constexpr int kWorld = 1;
// Above the highest task index of the table; the quest log's size.
constexpr int kMaxTaskIndex = 100;
constexpr std::int16_t kBigQuestCount = RuvaBigQuests::kQuestCount;
// Frames left alone after a tap, so the interface can answer before the next look.
constexpr int kSettleFrames = 4;
// Patience, in frames, before the bot calls a situation hopeless.
constexpr int kNoWayFrames = 120;
// These two work together in Walk: after 60 frames at a goal that offers nothing the hero steps
// off and returns, and past 300 the bot gives up.
constexpr int kStepOffFrames = 60;
constexpr int kAtGoalFrames = 300;
constexpr int kDialogKeyFrames = 120;
constexpr int kMaxLegs = 600;
constexpr int kMaxRefusals = 3;
// Ten minutes of game time at 60 frames a second.
constexpr long kNoProgressFrames = 36000;
constexpr std::size_t kLossPlacesKept = 8;
// The kinds AutoplayMeetings tells of; once all are met the bot stops looking.
constexpr std::size_t kMeetingKinds = 3;

// Takes the first open exit in the order Walk fills them: up, right, down, left. With right and
// left open the answer is right; with none it is Idle, on which Walk sends nothing.
HeroMoveDirection FirstOpen(const AutoplayMaze::Exits& exits) {
    for (std::size_t e = 0; e < exits.size(); ++e) {
        if (exits[e]) {
            return AutoplayMaze::DirectionOf(e);
        }
    }
    return HeroMoveDirection::Idle;
}

int HeroNumber(HeroTypes hero) {
    return hero == HeroTypes::Hero2 ? 2 : 1;
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

AutoplayBot::AutoplayBot(engine::GameLoop& loop, double frameTime, RuvaLife::ControlTypes control)
    : _loop(loop), _frameTime(frameTime), _control(control) {}

// Stops at the frame budget, when the bot is done or stuck, or when the game asks to quit. Nothing
// is reset here: the frame count, the done mark and the report go on from their former values, so
// each run needs a bot of its own.
AutoplayReport AutoplayBot::Run(long frames, engine::InputRecording* record,
                                const std::function<void(long)>& watch) {
    const auto started = std::chrono::steady_clock::now();
    _report.frameBudget = frames;
    _report.stepsTotal = static_cast<int>(AutoplayStory::Steps().size());
    // The starting point for NoteSaves: later contents of the save files are compared with these.
    _saved = SavedBytes();
    _step = _savedStep = AutoplayStory::FirstStepOf(RuvaLife::UserState().EpisodeNum);
    for (; _frame < frames && !_done && !engine::Application::quitRequested(); ++_frame) {
        // A net under the narrower checks: it catches loops in which the bot keeps acting but no
        // step is done.
        if (_frame - _lastProgress > kNoProgressFrames) {
            Stuck("no story step done in " + std::to_string(kNoProgressFrames) +
                  " frames; last goal: " + (_goal.empty() ? "none" : _goal));
            break;
        }
        const engine::InputFrame input = Decide();
        _loop.Frame(_frameTime, input);
        NoteMeetings();
        // Idle frames are recorded as well, so that a replay gives each input on the same frame as
        // here.
        if (record != nullptr) {
            record->frames.push_back(input);
        }
        if (watch) {
            watch(_frame);
        }
    }
    _report.frames = _frame;
    _report.gameTime = static_cast<double>(_frame) * _frameTime;
    _report.wallTime =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    _report.finalEpisode = RuvaLife::UserState().EpisodeNum;
    _report.finalStory = RuvaLife::UserState().StoryNum;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    _report.finalScene = scene != nullptr ? scene->buildIndex() : -1;
    // The index of the next step, so the steps before the starting episode and those skipped while
    // resuming count as done too.
    _report.stepsDone = static_cast<int>(_step);
    return _report;
}

// Lists each kind once, in the order first met. When all the kinds are known it returns early and
// saves searching the scene on every frame.
void AutoplayBot::NoteMeetings() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene == nullptr || scene->buildIndex() != RuvaLife::kLevelScene ||
        _report.met.size() == kMeetingKinds) {
        return;
    }
    for (std::string& kind : AutoplayMeetings::In(*scene)) {
        if (std::find(_report.met.begin(), _report.met.end(), kind) == _report.met.end()) {
            _report.met.push_back(std::move(kind));
        }
    }
}

// The order of the checks matters: a loading screen comes before everything, then a new scene,
// then inputs still queued, then the pause after a tap. Only when none of these applies does the
// bot look at the screen and decide anew.
engine::InputFrame AutoplayBot::Decide() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // A scene change runs from the request to the new scene's start; a scene may come back at
    // the same address, so the change is told by the game's loading state.
    if (RuvaLife::GameLife().IsLoadingScreen()) {
        _sceneChanging = true;
        // What is still queued was aimed at the old scene's buttons and must not reach the new
        // one.
        _queue.clear();
        return {};
    }
    if (scene != _scene || _sceneChanging) {
        _queue.clear();
        _scene = scene;
        _sceneChanging = false;
        if (scene != nullptr) {
            OnSceneChanged(*scene);
        }
        _wait = kSettleFrames;
    }
    // A tap or key press is several frames long and goes out whole before the next decision.
    if (!_queue.empty() || scene == nullptr) {
        return Next();
    }
    if (_wait > 0) {
        --_wait;
        return {};
    }
    // Taken once per decision; the handlers below search this list and not the scene.
    _shown = AutoplayTapper::Shown(*scene);
    switch (scene->buildIndex()) {
        case RuvaLife::kMenuScene:
            return Menu(*scene);
        case RuvaLife::kStoryScene:
            return Story(*scene);
        case RuvaLife::kLevelScene:
            return Level(*scene);
        default:
            Stuck("scene " + std::to_string(scene->buildIndex()) + " is not part of the story");
            return {};
    }
}

engine::InputFrame AutoplayBot::Next() {
    if (_queue.empty()) {
        return {};
    }
    engine::InputFrame input = _queue.front();
    _queue.pop_front();
    return input;
}

// An open attempt is closed first, since that can advance the step, and NoteSaves must see the
// step after that. The roll back after a defeat comes last for the same reason.
void AutoplayBot::OnSceneChanged(engine::Scene& scene) {
    const int index = scene.buildIndex();
    if (_attempt) {
        // A task that leads on to a story scene gives no chance to compare the records in the
        // level, so leaving for the story counts as success. Leaving for any other scene counts as
        // lost.
        CloseAttempt(index == RuvaLife::kStoryScene ? Outcome::LeftForStory : Outcome::Lost);
    }
    NoteSaves();
    _goal.clear();
    _shown.clear();
    _level = nullptr;
    const UserStateData& user = RuvaLife::UserState();
    if (index == RuvaLife::kStoryScene &&
        (_report.stories.empty() || _report.stories.back() != user.StoryNum)) {
        // A new story page is progress although no step was done; the same number again is neither
        // listed nor counted.
        _report.stories.push_back(user.StoryNum);
        _lastProgress = _frame;
    }
    if (index != RuvaLife::kLevelScene) {
        return;
    }
    if (_restartPending) {
        _restartPending = false;
        ++_report.restarts;
        // The restarted level has only what was saved, so the walkthrough goes back as well: with
        // the last save made at step 12 and the defeat at step 14, it goes on from 12.
        _step = _savedStep;
    }
    if (_report.episodes.empty() || _report.episodes.back() != user.EpisodeNum) {
        _report.episodes.push_back(user.EpisodeNum);
    }
}

// Only fills the queue; the caller sends the first frame with Next. When the button is not shown
// or cannot be tapped yet, it returns false and queues nothing, so the caller can simply try again
// on a later frame.
bool AutoplayBot::TapButton(engine::Scene& scene, const std::string& name,
                            const std::string& under) {
    engine::UiButton* button = AutoplayTapper::Find(_shown, name, under);
    if (button == nullptr || !AutoplayTapper::Tappable(scene, *button)) {
        return false;
    }
    for (const engine::InputFrame& frame :
         AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*button))) {
        _queue.push_back(frame);
    }
    _queue.insert(_queue.end(), kSettleFrames, engine::InputFrame{});
    return true;
}

// Goes one tap at a time and looks again after each: set the control type, close the options, then
// play. An empty frame means nothing could be tapped and the bot waits.
engine::InputFrame AutoplayBot::Menu(engine::Scene& scene) {
    if (RuvaLife::UserState().IsGameCompleted()) {
        _report.theEnd = true;
        _done = true;
        return {};
    }
    // The bot's control type is chosen with the options, as a player would.
    if (RuvaLife::ControlType() != _control) {
        const char* choice =
            _control == RuvaLife::ControlTypes::Stopper ? "ControlStopperBtn" : "ControlDynamicBtn";
        // The options are opened only while the choice is not on the screen. If it is shown but
        // not yet tappable, the bot waits and does not press the options button again.
        if (TapButton(scene, choice) ||
            (AutoplayTapper::Find(_shown, choice) == nullptr && TapButton(scene, "OptionBtn"))) {
            return Next();
        }
        return {};
    }
    if (TapButton(scene, "CloseBtn", "PanelOptions") || TapButton(scene, "PlayBtn")) {
        return Next();
    }
    return {};
}

engine::InputFrame AutoplayBot::Story(engine::Scene& scene) {
    return TapButton(scene, "NextBtn") ? Next() : engine::InputFrame{};
}

// Works from the outside in: panels over the level, then pauses, then a dialog, then the judging
// of an attempt, and only with all of that out of the way the next move of the story.
engine::InputFrame AutoplayBot::Level(engine::Scene& scene) {
    if (_level == nullptr) {
        _level = scene.FindObjectOfType<LevelContoller>();
    }
    LevelContoller* level = _level;
    if (level == nullptr || !level->Inited()) {
        return {};
    }
    // True as long as a panel is up, even if its button could not be tapped; Next then returns an
    // empty frame.
    if (LevelPanels(scene, *level)) {
        return Next();
    }
    auto* script = dynamic_cast<TaskController*>(level->GetTaskController());
    if (level->IsGameOnPause() || (script != nullptr && script->Flow().InDarkWait())) {
        return {};
    }
    if (AutoplayTapper::Find(_shown, "NextBtn", "Dialog") != nullptr) {
        // A dialog can also start without the bot pressing a start button; it gets its attempt
        // here, with task 0 when the script has no current task.
        if (!_attempt) {
            const TaskModel* task = script != nullptr ? script->Flow().CurrentTask() : nullptr;
            OpenAttempt(task != nullptr ? task->TaskIndex : 0, *level);
        }
        if (TapButton(scene, "NextBtn", "Dialog")) {
            _dialogFrames = 0;
            return Next();
        }
        // A window over the dialog: the space key closes the message as well.
        if (++_dialogFrames > kDialogKeyFrames) {
            _dialogFrames = 0;
            for (const engine::InputFrame& f : AutoplayTapper::Key(engine::KeyCode::Space)) {
                _queue.push_back(f);
            }
            return Next();
        }
        return {};
    }
    // The dialog is gone, but the attempt stays open until the hero may move again, so that
    // changes made in between still count for it.
    if (_attempt) {
        if (!level->HeroCanMove()) {
            return {};
        }
        CloseAttempt(Outcome::Compare);
    }
    if (level->IsGameEnd() || _done) {
        return {};
    }
    if (script == nullptr) {
        Stuck("the level has no quest script");
        return {};
    }
    return PlayStep(scene, *level, *script);
}

// Tells whether a panel is in the way and presses its button if it can. The defeat panel comes
// first because it also has to prepare the restart.
bool AutoplayBot::LevelPanels(engine::Scene& scene, LevelContoller& level) {
    if (AutoplayTapper::Find(_shown, "RestartBtn", "Lose") != nullptr) {
        if (TapButton(scene, "RestartBtn", "Lose")) {
            // Counted on the tap and not on sight, otherwise a panel that takes a while to become
            // tappable would add a loss on every frame.
            ++_report.losses;
            _restartPending = true;
            // The next ways keep clear of where the hero was lost, while there are others.
            if (level.Hero() != nullptr) {
                _lossPlaces.push_back(AutoplayMaze::GroundOf(*level.Hero()));
            }
            if (_lossPlaces.size() > kLossPlacesKept) {
                // Drops the oldest, so the routes avoid only the last eight places.
                _lossPlaces.erase(_lossPlaces.begin());
            }
        }
        return true;
    }
    const std::pair<const char*, const char*> panels[] = {{"NextBtn", "Win"},
                                                          {"NextBtn", "Tutorial"},
                                                          {"PlayBtn", "Pause"},
                                                          {"CloseBtn", "Controls"}};
    for (const auto& [button, panel] : panels) {
        if (AutoplayTapper::Find(_shown, button, panel) != nullptr) {
            TapButton(scene, button, panel);
            return true;
        }
    }
    return false;
}

const AutoplayStep* AutoplayBot::CurrentStep() const {
    const auto& steps = AutoplayStory::Steps();
    return _step < steps.size() ? &steps[_step] : nullptr;
}

// Settles one need per call, in a fixed order: the right episode, an active task, the right hero,
// the item, the task. The hero has to come before the item, because an item lands with whoever
// picks it up.
engine::InputFrame AutoplayBot::PlayStep(engine::Scene& scene, LevelContoller& level,
                                         TaskController& script) {
    const AutoplayStep* step = CurrentStep();
    const UserStateData& user = RuvaLife::UserState();
    if (step == nullptr) {
        Stuck("every story step is done, yet the game is not completed");
        return {};
    }
    if (step->episode != user.EpisodeNum) {
        // The records are in another episode than the walkthrough: pick it up there.
        _step = AutoplayStory::FirstStepOf(user.EpisodeNum);
        // Until a step succeeds, a task that is inactive or refuses is taken as done before the
        // save was made, and skipped.
        _resuming = true;
        return {};
    }
    const TaskModel* task = RuvaLife::Tasks().GetTaskModel(kWorld, step->task);
    if (task == nullptr || !task->IsActive) {
        if (_resuming) {
            // One step is skipped per frame, until a task of this episode is active or the list
            // moves to another one.
            ++_step;
            return {};
        }
        Stuck("task " + std::to_string(step->task) + " is not active");
        return {};
    }
    if (_watch) {
        _watch(_step, scene);
    }
    // An item the other hero already carries is brought by him instead.
    HeroTypes hero = step->hero;
    const HeroTypes other = hero == HeroTypes::Hero1 ? HeroTypes::Hero2 : HeroTypes::Hero1;
    // If the step names hero 1 with item 7 and hero 2 already has it, hero 2 does the step and the
    // fetching below is skipped.
    if (step->pickup != 0 && !user.HasHeroInventory(kWorld, hero, step->pickup) &&
        user.HasHeroInventory(kWorld, other, step->pickup)) {
        hero = other;
    }
    if (level.GetCurrentHeroType() != hero) {
        return SwitchHero(scene, level, hero);
    }
    if (step->pickup != 0 && !user.HasHeroInventory(kWorld, hero, step->pickup)) {
        return FetchItem(scene, level, step->pickup);
    }
    return DoTask(scene, level, script, step->task);
}

// The change button is tapped when it is there to tap; otherwise the hero is led to the first
// active changer, and a later call finds the button.
engine::InputFrame AutoplayBot::SwitchHero(engine::Scene& scene, LevelContoller& level,
                                           HeroTypes hero) {
    if (TapButton(scene, "HeroChangeBtn")) {
        return Next();
    }
    for (HeroChangerLogic* changer : scene.FindObjectsOfType<HeroChangerLogic>()) {
        if (changer->Active) {
            return Walk(scene, level, {AutoplayMaze::GroundOf(*changer), true}, "the hero changer");
        }
    }
    Stuck("the step needs hero " + std::to_string(HeroNumber(hero)) +
          ", but no hero changer is active");
    return {};
}

engine::InputFrame AutoplayBot::FetchItem(engine::Scene& scene, LevelContoller& level, int item) {
    for (ItemLogic* logic : scene.FindObjectsOfType<ItemLogic>()) {
        if (logic->ItemIndex == item && !logic->IsCollected()) {
            return Walk(scene, level, {AutoplayMaze::GroundOf(*logic), true},
                        "item " + std::to_string(item));
        }
    }
    Stuck("item " + std::to_string(item) + " is not in the streets");
    return {};
}

engine::InputFrame AutoplayBot::DoTask(engine::Scene& scene, LevelContoller& level,
                                       TaskController& script, int task) {
    const LevelTaskFlow& flow = script.Flow();
    // The panel has to be for this very task, as the hero may be standing at another task's point
    // on his way.
    if (level.TaskPanelShowed() && flow.CurrentTask() != nullptr &&
        flow.CurrentTask()->TaskIndex == task) {
        if (TapButton(scene, "StartDialogBtn", "TaskPanel") ||
            TapButton(scene, "StartActionBtn", "TaskPanel")) {
            // The records are noted before the tap is sent to the game, so they show the state the
            // task started from.
            OpenAttempt(task, level);
            return Next();
        }
    }
    TaskDotLogic* dot = flow.GetTaskDot(kWorld, task);
    if (dot == nullptr) {
        Stuck("the level has no task point for task " + std::to_string(task));
        return {};
    }
    return Walk(scene, level, {AutoplayMaze::GroundOf(*dot), dot->CanReactionInHeroMove},
                "task " + std::to_string(task));
}

// Leads the hero one leg at a time: it plans a route from where he stands, queues the arrow for
// its first direction and plans afresh once he stands again. A route is not kept as binding, so
// changes in the maze are taken into account at the next stop.
engine::InputFrame AutoplayBot::Walk(engine::Scene& scene, LevelContoller& level,
                                     const AutoplayMaze::Goal& goal, const std::string& what) {
    // The description is what tells goals apart: a new text starts the counts again, the same text
    // lets them run on over many calls.
    if (what != _goal) {
        _goal = what;
        _legs = _blockedFrames = _atGoalFrames = 0;
    }
    HeroMan* hero = level.Hero();
    if (hero == nullptr) {
        Stuck("the level has no hero to lead");
        return {};
    }
    if (!level.HeroCanMove() || hero->InJump()) {
        return {};
    }
    // He is running. With the stopper control he halts by himself; with the dynamic one the next
    // turn has to be given on the way.
    if (hero->LastMoveDir() != HeroMoveDirection::Idle) {
        return _control == RuvaLife::ControlTypes::Dynamic ? SteerRunning(*hero)
                                                           : engine::InputFrame{};
    }
    const glm::vec2 at = AutoplayMaze::GroundOf(*hero);
    const AutoplayMaze maze = AutoplayMaze::Read(scene);
    // The order up, right, down, left has to match AutoplayMaze::DirectionOf, which FirstOpen uses
    // to turn an index back into a direction.
    const AutoplayMaze::Exits exits{
        hero->CanMove(HeroMoveDirection::Up), hero->CanMove(HeroMoveDirection::Right),
        hero->CanMove(HeroMoveDirection::Down), hero->CanMove(HeroMoveDirection::Left)};
    const std::string where =
        maze.Describe(at) + " (hero " + std::to_string(HeroNumber(hero->HeroNum)) + ")";
    HeroMoveDirection run = HeroMoveDirection::Idle;
    if (_stepOff) {
        // Off the point and back on, so a refused task point offers its task again.
        run = FirstOpen(exits);
        _stepOff = false;
    } else {
        const AutoplayMaze::Route route = maze.Find(at, maze.NodeAt(at), exits, goal, _lossPlaces);
        if (!route.found) {
            // The way may open again, so the bot gives up only after more than 120 looks in a row
            // without a route; one that is found sets the count back.
            if (++_blockedFrames > kNoWayFrames) {
                Stuck("no way to " + what + " from " + where);
            }
            return {};
        }
        _blockedFrames = 0;
        // Idle as the first direction means that he is already at the goal.
        if (route.first == HeroMoveDirection::Idle) {
            ++_atGoalFrames;
            if (_atGoalFrames == kStepOffFrames) {
                // A point offers itself only to a hero who arrives; step off and come back.
                _stepOff = true;
            } else if (_atGoalFrames > kAtGoalFrames) {
                Stuck(what + " reached at " + where + ", but it offers nothing");
            }
            return {};
        }
        run = route.first;
        // The way starts with where he stands, followed by the crossings, so _way[_wayPassed] is
        // the last point passed and the one after it the next to reach.
        _way = {at};
        for (int node : route.nodes) {
            _way.push_back(maze.nodes()[node].at);
        }
        _wayPassed = 0;
        _turnSwiped = false;
    }
    // A short stop is forgotten, but from 60 on the count is kept through the step off. Back at
    // the point it goes on with 61, so he steps off once for that goal and is declared stuck at
    // 301, not sent round for ever.
    if (_atGoalFrames < kStepOffFrames) {
        _atGoalFrames = 0;
    }
    if (++_legs > kMaxLegs) {
        Stuck("ran " + std::to_string(kMaxLegs) + " legs towards " + what +
              " without getting there; last at " + where);
        return {};
    }
    if (run == HeroMoveDirection::Idle) {
        return {};
    }
    for (const engine::InputFrame& f : AutoplayTapper::Arrow(run)) {
        _queue.push_back(f);
    }
    return Next();
}

// Gives the turn for the next crossing while he is still on his way to it, one swipe for each
// stretch. With the way A, B, C and A passed, it looks at the leg from B to C.
engine::InputFrame AutoplayBot::SteerRunning(const HeroMan& hero) {
    const glm::vec2 now = AutoplayMaze::GroundOf(hero);
    if (_wayPassed + 1 < _way.size() && glm::distance(now, _way[_wayPassed + 1]) < 0.6f) {
        ++_wayPassed;
        _turnSwiped = false;
    }
    // Nothing to do when this stretch has been dealt with or the next point is the last: with
    // three points and B passed, 1 + 2 reaches the size.
    if (_turnSwiped || _wayPassed + 2 >= _way.size()) {
        return {};
    }
    // The way turns at the next crossing: the swipe waits there until he reaches it.
    const glm::vec2 leg = _way[_wayPassed + 2] - _way[_wayPassed + 1];
    // The longer axis of the leg decides. From (4, 2) to (1, 2) the leg is (-3, 0), which is Up; a
    // leg of (0, 5) is Right.
    const HeroMoveDirection turn =
        std::abs(leg.x) > std::abs(leg.y)
            ? (leg.x < 0.0f ? HeroMoveDirection::Up : HeroMoveDirection::Down)
            : (leg.y > 0.0f ? HeroMoveDirection::Right : HeroMoveDirection::Left);
    // Set before the check for going straight on, so such a crossing is also looked at only once.
    _turnSwiped = true;
    if (turn == hero.LastMoveDir()) {
        return {};
    }
    for (const engine::InputFrame& f : AutoplayTapper::Arrow(turn)) {
        _queue.push_back(f);
    }
    return Next();
}

// Notes who starts which task and the state of the records, for CloseAttempt to judge by.
void AutoplayBot::OpenAttempt(int task, LevelContoller& level) {
    const AutoplayStep* step = CurrentStep();
    Attempt attempt;
    attempt.task = task;
    attempt.hero = HeroNumber(level.GetCurrentHeroType());
    attempt.episode = RuvaLife::UserState().EpisodeNum;
    // Only an attempt at the current step's task may move the walkthrough. Any other gets -1 and
    // is merely listed in the report.
    attempt.step = step != nullptr && step->task == task ? static_cast<int>(_step) : -1;
    attempt.frame = _frame;
    attempt.records = RecordState();
    _attempt = std::move(attempt);
}

// Every attempt goes into the report, but only one that belongs to the current step and was not
// lost changes the step or the refusals. Must be called with an attempt open.
void AutoplayBot::CloseAttempt(Outcome outcome) {
    const Attempt attempt = std::move(*_attempt);
    _attempt.reset();
    _goal.clear();
    // A comparison counts as success when anything in the records changed, not when one particular
    // thing did.
    const bool success = outcome == Outcome::LeftForStory ||
                         (outcome == Outcome::Compare && RecordState() != attempt.records);
    _report.tasks.push_back({attempt.task, attempt.hero, attempt.episode, attempt.step, success,
                             attempt.frame, static_cast<double>(attempt.frame) * _frameTime});
    if (attempt.step >= 0 && static_cast<std::size_t>(attempt.step) == _step &&
        outcome != Outcome::Lost) {
        if (success) {
            ++_step;
            _resuming = false;
            _refusals = 0;
            _lastProgress = _frame;
        } else if (_resuming) {
            // A refusal while resuming is read as a task done before the save, so the step is
            // skipped. The hero still steps off, since he is standing on that point.
            ++_step;
            _stepOff = true;
        } else if (++_refusals >= kMaxRefusals) {
            // The first two refusals send him off the point and back for another try; the third
            // ends the run.
            Stuck("task " + std::to_string(attempt.task) + " refused hero " +
                  std::to_string(attempt.hero) + " " + std::to_string(kMaxRefusals) + " times");
        } else {
            _stepOff = true;
        }
    }
    // Comes after the step has moved, so that a save made by this task is tied to the step that
    // follows it.
    NoteSaves();
}

// Ties the step to the save files whenever their contents change; this is the step a restart goes
// back to.
void AutoplayBot::NoteSaves() {
    Bytes saved = SavedBytes();
    if (saved != _saved) {
        _saved = std::move(saved);
        _savedStep = _step;
    }
}

// Ends the run, but keeps the first reason: a later call only sets the done mark again. The step's
// task and hero are added while there is a current step.
void AutoplayBot::Stuck(const std::string& reason) {
    _done = true;
    if (_report.stuck) {
        return;
    }
    AutoplayStuck stuck;
    stuck.reason = reason;
    stuck.step = static_cast<int>(_step);
    if (const AutoplayStep* step = CurrentStep()) {
        stuck.task = step->task;
        stuck.hero = HeroNumber(step->hero);
    }
    stuck.frame = _frame;
    _report.stuck = stuck;
}

// The text is only compared with another one made here, so its layout may change freely as long as
// differing progress gives differing text.
std::string AutoplayBot::RecordState() {
    // The progress the story is made of, value by value: the save layouts also hold filler
    // values, which must not count as a change.
    std::ostringstream out;
    const UserStateData& user = RuvaLife::UserState();
    out << user.StoryNum << ' ' << user.EpisodeNum << ' ' << user.InStory << ' ' << user.TotalMoney
        << ' ' << user.HeroHasChanges << '|';
    for (HeroTypes hero : {HeroTypes::Hero1, HeroTypes::Hero2}) {
        for (const auto& slot : *user.GetInventory(kWorld, hero)) {
            out << slot.WorldNum << ':' << slot.ItemIndex << ' ';
        }
    }
    for (int item = 0; item < UserStateData::kWorld1ItemCount; ++item) {
        out << user.HasItemInTrash(kWorld, item);
    }
    out << '|';
    for (int index = 0; index <= kMaxTaskIndex; ++index) {
        // Not every index up to 100 needs to have a task; the gaps are passed over. Printing the
        // index with each task keeps two of them from being confused.
        if (const TaskModel* task = RuvaLife::Tasks().GetTaskModel(kWorld, index)) {
            out << index << ':' << task->QuestNum << ',' << static_cast<int>(task->TaskType) << ','
                << task->IsActive << ',' << task->IsHightLight << ' ';
        }
    }
    out << '|';
    for (std::int16_t quest = 0; quest < kBigQuestCount; ++quest) {
        out << RuvaLife::UserQuests().IsShowed(quest) << RuvaLife::UserQuests().IsCompleted(quest);
    }
    return out.str();
}

// Joins the three save files in a fixed order, a missing one adding nothing. Without a data folder
// the result stays empty, so no save is ever noticed and a restart goes back to the step the run
// began with.
AutoplayBot::Bytes AutoplayBot::SavedBytes() {
    Bytes out;
    const engine::DataFolder* folder = FileManager::Folder();
    if (folder == nullptr) {
        return out;
    }
    for (const std::string& file :
         {RuvaLife::kUserStateFile, RuvaLife::kTasksFile, RuvaLife::kUserQuestsFile}) {
        if (auto bytes = folder->Read(file)) {
            Append(out, *bytes);
        }
    }
    return out;
}

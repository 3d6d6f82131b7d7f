/*
 * Drives one round of a level from placing the heroes to the win or the loss. Awake hooks up the
 * back key, Start places the heroes, lays the loaded user state over them and starts the task
 * engine, and Update then runs clock, camera and input. Two flags gate the play: _onPause holds
 * the round, _gameIsEnd closes it. Results go out through _events: Publish announces, while Offer
 * asks whether a listener takes the request and leaves the default action to the controller if
 * none does. Hero positions for a later load go into RuvaLife::UserState.
 */
#include "level/LevelContoller.h"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Physics.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/core/UiSystem.h"
#include "framework/helpers/DisplayHelper.h"
#include "framework/helpers/GestHelpers.h"
#include "framework/scene/RequiredRefs.h"
#include "level/HeroChangerLogic.h"
#include "level/HeroMan.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelPrefabs.h"
#include "level/LossCulprit.h"
#include "level/objects/ExitLogic.h"
#include "level/objects/InventoryItemLogic.h"
#include "state/ComfortSettings.h"
#include "state/RuvaLife.h"

namespace {

// Layer pairs that never touch; 9 is the heroes' layer.
const std::vector<std::pair<int, std::vector<int>>> kIgnoredLayers{
    {8, {10, 11, 12, 14, 15, 16, 17, 18}},     {9, {14}},
    {10, {8, 11, 12, 13, 14, 15, 16, 17, 18}}, {11, {8, 10, 12, 14, 16, 17, 18}},
    {12, {8, 10, 11, 13, 14, 15, 16, 17, 18}}, {13, {10, 12, 14, 15, 16, 17, 18}},
    {14, {8, 9, 10, 11, 12, 13, 16, 17, 18}},  {15, {8, 10, 12, 13, 16, 17, 18}},
    {16, {8, 10, 11, 12, 13, 14, 15, 17, 18}}, {17, {8, 10, 11, 12, 13, 14, 15, 16, 18}},
    {18, {8, 10, 11, 12, 13, 14, 15, 16, 17}},
};

// Tied to the row of 9 in kIgnoredLayers: the heroes ignore layer 14 and nothing else there. A new
// number here needs the table changed with it.
constexpr int kHeroLayer = 9;
// A gained item lies on its side, reaching this far below its middle: lifted by it, it rests
// on the ground where the hero stands instead of sinking into it.
constexpr float kGainedItemLift = 0.2f;

using Ev = ILevelListener;

// Without a default label, a compiler that checks switches can point out a MoveDirection added
// later; until it gets a case, such a value comes out as Idle.
HeroMoveDirection HeroDirectionOf(MoveDirection swiped) {
    switch (swiped) {
        case MoveDirection::Up:
            return HeroMoveDirection::Up;
        case MoveDirection::Right:
            return HeroMoveDirection::Right;
        case MoveDirection::Down:
            return HeroMoveDirection::Down;
        case MoveDirection::Left:
            return HeroMoveDirection::Left;
        case MoveDirection::Idle:
            break;
    }
    return HeroMoveDirection::Idle;
}

}  // namespace

// CameraLogic, HeroChangerContainer and the three decoration groups are used further down without
// a null test, so they have to stay on this list. ExitLogic and MusicStingSource are tested where
// they are used and are left out.
void LevelContoller::ListRequiredRefs(RequiredRefs& refs) const {
    refs.Need(TasksContainer, "TasksContainer")
        .Need(SignContainer, "SignContainer")
        .Need(HeroChangerContainer, "HeroChangerContainer")
        .Need(CameraLogic, "CameraLogic")
        .Need(SpriteRounds, "SpriteRounds")
        .Need(TreeObjs, "TreeObjs")
        .Need(BuildsObjs, "BuildsObjs");
}

void LevelContoller::Awake() {
    gameObject().SetTag(kTag);
    // Tests on every platform ask where the controlled hero is drawn: his object's name.
    engine::StateDump::AddSection("screenProbe", [] {
        // The lambda captures nothing and looks the level up on each call, so it holds no pointer
        // to a controller that is gone. With no scene, level or hero it answers JSON null.
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        const LevelContoller* level =
            scene != nullptr ? scene->FindObjectOfType<LevelContoller>() : nullptr;
        return level != nullptr && level->Hero() != nullptr
                   ? nlohmann::json(level->Hero()->gameObject().name())
                   : nlohmann::json();
    });
    RuvaLife::Init();
    // The handler captures this, so it may be called only while this controller exists.
    RuvaLife::ScreenInit([this] { BackPressed(); });
    // Goes out before Start has placed anyone: a listener that asks for Hero() here gets null.
    _events.Publish(&Ev::OnLevelOpening);
}

// The order matters: the heroes stand at the script's start places first, then LoadGame fills the
// user state, the task engine is set up, and saved hero changes are laid over the start places.
// The camera comes after that, so it opens on the hero who is really in control.
void LevelContoller::Start() {
    _audio = gameObject().GetComponent<engine::AudioSource>();
    ApplyLayerTable();

    const TaskHeroDatasChanges start = TaskController->GetHeroStartedChanges();
    PlaceStartHero(_hero1, HeroTypes::Hero1, start.Hero1Changes);
    PlaceStartHero(_hero2, HeroTypes::Hero2, start.Hero2Changes);
    HeroesSetCurrent(start.CurrentHeroPlay);

    RuvaLife::LoadGame();
    HeroChangerInits();
    TaskController->Init(*this);
    TaskController->InitSmartObjects();
    TaskController->InitItemObjects(TaskController->worldNum());
    TasksInits();
    SignInits();

    // Read after LoadGame, so these are the loaded values. A slot is null when the start data gave
    // that hero no position, and his saved change is then skipped.
    const UserStateData& user = RuvaLife::UserState();
    if (user.HeroHasChanges) {
        if (_hero1 != nullptr) {
            _hero1->HeroTaskChangePos(user.HeroDatasChanges.Hero1Changes);
        }
        if (_hero2 != nullptr) {
            _hero2->HeroTaskChangePos(user.HeroDatasChanges.Hero2Changes);
        }
        HeroesSetCurrent(user.HeroDatasChanges.CurrentHeroPlay);
    }

    CameraLogic->Init();
    CameraLogic->UpdateCameraPos(_hero, false);
    // Listeners get the ILevelActions they will call back on before the clock and money values
    // that follow.
    _events.Publish(&Ev::OnLevelStarted, static_cast<ILevelActions&>(*this));
    _events.Publish(&Ev::OnTimeLeft, _timeOnGoing, _totalTime);
    MoneyUpdate();
    DisplayHelper::UpdateScreenSacle();
    RuvaLife::OnScreenLoaded();
    _events.Publish(&Ev::OnLevelShown);
    // The script has put the town as a restart would put it again.
    RuvaLife::NoteRestartPoint();
    // Set last, so an application pause arriving before the level is fully set up does not raise
    // the pause panel.
    _inited = true;
}

// Fills the slot only when the start data holds a position. A slot left null means the level plays
// without that hero, which HeroesSetCurrent and HeroChangeDo test for.
void LevelContoller::PlaceStartHero(HeroMan*& slot, HeroTypes type,
                                    const TaskDialogHeroChanges& changes) {
    if (!changes.HasChangePosition) {
        return;
    }
    slot = GenerateHero(type, changes.Position.x, changes.Position.y);
    if (slot == nullptr) {
        return;
    }
    slot->Init(this);
    slot->HeroNum = type;
    slot->SetMightMoveDir(changes.CanMoveUp, changes.CanMoveRight, changes.CanMoveDown,
                          changes.CanMoveLeft);
    slot->FixPosition();
    slot->gameObject().SetLayer(kHeroLayer);
}

// Pairs are listed from both sides (8 names 10, and 10 names 8), so the result does not hang on
// the order of the two arguments. Keep both rows in step when changing a pair.
void LevelContoller::ApplyLayerTable() {
    for (const auto& [layer, ignored] : kIgnoredLayers) {
        for (int other : ignored) {
            engine::Physics::IgnoreLayerCollision(layer, other);
        }
    }
}

void LevelContoller::Update() {
    // Runs on every frame, also during a pause and after the round has ended.
    RuvaLife::Tick();
    if (!_gameIsEnd) {
        // Read while a window holds the round too: a window's own key closes it, the other
        // key switches to the other window.
        RunWindowKeys();
    }
    if (_onPause || _gameIsEnd) {
        return;
    }
    // True means the clock has just ended the round: camera and input are skipped for this frame.
    if (RunTimer()) {
        return;
    }
    CameraLogic->UpdateCameraPos(_hero, false);
    // The shortcut is tested before _heroCanMove, so Space still works while the hero is held in
    // place. A frame that used Space reads no direction.
    if (RunShortcuts() || !_heroCanMove) {
        return;
    }
    ReadDirectionInput();
}

// Counts down and returns true only when time has run out and the loss has been handled. The value
// is held at zero, so the interface is not sent a negative time.
bool LevelContoller::RunTimer() {
    if (!_timeOnGoing) {
        return false;
    }
    _totalTime -= engine::Time::deltaTime();
    if (_totalTime > 0.0f) {
        _events.Publish(&Ev::OnTimeLeft, true, _totalTime);
        return false;
    }
    _totalTime = 0.0f;
    _events.Publish(&Ev::OnTimeLeft, true, 0.0f);
    // A hero in the air may land first: the clock stays at zero and the test repeats next frame. A
    // bonus taken in that jump keeps the round alive, for example 0 + 15 leaves almost 15 seconds
    // after the next countdown step.
    if (_hero != nullptr && _hero->InJump()) {
        return false;
    }
    OnTimeEnd();
    return true;
}

void LevelContoller::RunWindowKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Q) || Input::GetKeyDown(KeyCode::T)) {
        _events.Publish(&Ev::OnWindowWanted, Ev::Window::QuestLog);
    } else if (Input::GetKeyDown(KeyCode::I)) {
        _events.Publish(&Ev::OnWindowWanted, Ev::Window::Inventory);
    } else if (Input::GetKeyDown(KeyCode::M)) {
        _events.Publish(&Ev::OnWindowWanted, Ev::Window::TownMap);
    }
}

bool LevelContoller::RunShortcuts() {
    using engine::Input;
    using engine::KeyCode;
    if (!Input::GetKeyDown(KeyCode::Space)) {
        return false;
    }
    // A listener that wants to go on takes the key first; the task action runs only if none did.
    if (!_events.Offer(&Ev::OnGoOnWanted)) {
        TaskActonDo();
    }
    return true;
}

void LevelContoller::ReadDirectionInput() {
    ReadArrowKeys();
    ReadSwipe();
}

// At most one arrow counts per frame, in the order up, down, left, right. A swipe read in the same
// frame is still handled after it.
void LevelContoller::ReadArrowKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        GiveDirection(HeroMoveDirection::Up, MoveDirection::Up);
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        GiveDirection(HeroMoveDirection::Down, MoveDirection::Down);
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        GiveDirection(HeroMoveDirection::Left, MoveDirection::Left);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        GiveDirection(HeroMoveDirection::Right, MoveDirection::Right);
    }
}

void LevelContoller::ReadSwipe() {
    const float tolerance = ComfortSettings::SwipeLength(GestHelpers::SwipeTolerance());
    const std::optional<SwipeLeg> leg = _swipes.Read(tolerance);
    if (!leg) {
        return;
    }
    const HeroMoveDirection dir = HeroDirectionOf(leg->MoveDirection);
    // The later swipes of one drag are turns to take after it, in order.
    if (_hero != nullptr && leg->Index > 0) {
        _hero->NextMoveThen(dir);
        _events.Publish(&Ev::OnHeroSteered, leg->MoveDirection);
        return;
    }
    GiveDirection(dir, leg->MoveDirection);
}

// The same turn in two enums: dir for the hero, arrow for the interface, which is told even when
// there is no hero.
void LevelContoller::GiveDirection(HeroMoveDirection dir, MoveDirection arrow) {
    if (_hero != nullptr) {
        _hero->NextMove(dir);
    }
    _events.Publish(&Ev::OnHeroSteered, arrow);
}

// Replaces the remaining time and does not add to it: starting 60 with 20 left gives 60.
void LevelContoller::StartTimer(float time) {
    _timeOnGoing = true;
    _totalTime = time;
    _events.Publish(&Ev::OnTimeLeft, true, time);
}

// Zero here is not a loss, because RunTimer returns on the cleared flag before it looks at the
// time.
void LevelContoller::StopTimer() {
    _timeOnGoing = false;
    _totalTime = 0.0f;
    _events.Publish(&Ev::OnTimeLeft, false, 0.0f);
}

void LevelContoller::OnGoldKeyCollected() {
    SoundGoldKey();
    ++_goldKeyCollected;
    // The third key opens the exit: counts 1 and 2 are published with false, 3 with true.
    const bool allFound = _goldKeyCollected > 2;
    if (allFound && ExitLogic != nullptr) {
        ExitLogic->Activate();
    }
    _events.Publish(&Ev::OnGoldKeyFound, _goldKeyCollected, allFound);
}

// Adds to the time whether or not the clock is running. The event names the bonus; the new total
// reaches the interface with the next OnTimeLeft.
void LevelContoller::OnPrizeTimeCollected(PrizeTimes addTime) {
    SoundPrizeTime();
    switch (addTime) {
        case PrizeTimes::Second30:
            _totalTime += 30.0f;
            break;
        case PrizeTimes::Second15:
            _totalTime += 15.0f;
            break;
        default:
            _totalTime += 5.0f;
            break;
    }
    _events.Publish(&Ev::OnTimeAdded, addTime);
}

void LevelContoller::OnItemCollected(int itemIndex, glm::vec3 pos) {
    const int world = TaskController->worldNum();
    // The item is stored for the current world and for the hero in control at this moment, so a
    // later hero change does not move it.
    RuvaLife::UserState().InventoryAdd(world, _currentHeroPlay, itemIndex);
    SoundItemCollected();
    GenerateItem(pos, TaskController->GetInventoryItemPic(itemIndex));
}

void LevelContoller::OnHeroInExit() {
    // A level already lost stays lost: the exit must not save or show the win over it.
    if (_isHeroOnExit || _gameIsEnd) {
        return;
    }
    // Also serves as the "won" value in Describe, and keeps repeated contact with the exit from
    // saving again.
    _isHeroOnExit = true;
    if (_hero != nullptr) {
        _hero->WinAnimation();
    }
    RuvaLife::SaveGame();
    ShowWinPanel();
}

void LevelContoller::ShowWinPanel() {
    _gameIsEnd = true;
    MusicPause();
    SoundWin();
    _events.Publish(&Ev::OnRoundWon);
}

// A hit after the round has ended is ignored, so it cannot turn a win into a loss. The animation
// is the same one that OnTimeEnd uses.
void LevelContoller::OnHeroDie(int loseAnimNum) {
    if (_gameIsEnd) {
        return;
    }
    if (_hero != nullptr) {
        _hero->LoseTimeAnimation();
    }
    ShowLosePanel(false, loseAnimNum);
}

void LevelContoller::OnTimeEnd() {
    if (_gameIsEnd) {
        return;
    }
    if (_hero != nullptr) {
        _hero->LoseTimeAnimation();
    }
    ShowLosePanel(true, -1);
}

// Shared end of both kinds of loss. For a time loss dieNum is ignored and kLoseTime is reported
// instead, which is why OnTimeEnd can pass -1.
void LevelContoller::ShowLosePanel(bool isTimeEnd, int dieNum) {
    if (_isShowedLosePanel) {
        return;
    }
    _isShowedLosePanel = true;
    _loseCause = isTimeEnd ? kLoseTime : dieNum;
    MusicPause();
    _gameIsEnd = true;
    // Only a hit looks for a culprit, and the search also moves the camera. That view holds
    // because Update returns on _gameIsEnd before it would centre the hero again.
    const std::string culprit =
        !isTimeEnd && _hero != nullptr ? ShowCulprit(_hero->transform().position()) : "";
    Cue(isTimeEnd ? LevelCue::TimeUp : LevelCue::Hit, AudioGameLose);
    _events.Publish(&Ev::OnRoundLost, isTimeEnd ? kLoseTime : dieNum, culprit);
}

std::string LevelContoller::ShowCulprit(glm::vec3 heroAt) {
    const auto culprit = LossCulprit::Find(gameObject().scene(), heroAt);
    if (!culprit) {
        return {};
    }
    CameraLogic->LookBetween(heroAt, culprit->at);
    return RuvaLife::Text(culprit->text);
}

// The round is held only if a listener took the step; otherwise nothing would be there to release
// the pause.
void LevelContoller::ShowTutorialPanel(int step) {
    // A level without a tutorial panel ignores its tutorial points.
    if (_events.Offer(&Ev::OnTutorialWanted, step)) {
        _onPause = true;
    }
}

// _onPause starts out true, so the level stands still after Start until the pause is lifted, here
// or by one of the other calls that clear it. The music starts from here, not from Start.
void LevelContoller::LevelGo() {
    _onPause = false;
    _isShowedLosePanel = false;
    MusicPlay();
}

// An open window closes as the pause comes up, and gives the round back (JustPauseOff):
// the pause is held after it.
void LevelContoller::ShowPausePanel() {
    _events.Publish(&Ev::OnPauseChanged, true);
    _onPause = true;
    MusicPause();
}

void LevelContoller::HidePausePanel() {
    _events.Publish(&Ev::OnPauseChanged, false);
    _onPause = false;
    MusicUnPause();
}

void LevelContoller::HideTutorialPanel() {
    _events.Publish(&Ev::OnTutorialClosed);
    _onPause = false;
}

void LevelContoller::ShowControlTypePanel() {
    _events.Publish(&Ev::OnControlsChanged, true);
    _onPause = true;
}

void LevelContoller::HideControlTypePanel() {
    _events.Publish(&Ev::OnControlsChanged, false);
    _onPause = false;
}

// The argument is ignored, so leaving and coming back are treated alike. A round already held or
// ended is left as it is.
void LevelContoller::OnApplicationPause(bool /*paused*/) {
    if (_inited && !_onPause && !_gameIsEnd) {
        ShowPausePanel();
    }
}

// The open panels take the key first (the intro, a tutorial hint, a window, the pause).
void LevelContoller::BackPressed() {
    if (_events.Offer(&Ev::OnBackWanted)) {
        return;
    }
    if (_gameIsEnd) {
        GoToMap();
    } else {
        ShowPausePanel();
    }
}

void LevelContoller::RestartLevel(bool /*withLiveDie*/) {
    // The flag is not cleared again in this class, so a second press while the level is being left
    // does not start a second load.
    if (_inRestartDo) {
        return;
    }
    _inRestartDo = true;
    _events.Publish(&Ev::OnLevelLeaving);
    RuvaLife::GoToLevel();
}

void LevelContoller::GoToMap() {
    _events.Publish(&Ev::OnLevelLeaving);
    RuvaLife::GoToMenu();
}

// The three money events carry the kind of change and no amount.
void LevelContoller::MoneySpend() {
    _events.Publish(&Ev::OnMoneyChanged, Ev::Money::Spent);
}

void LevelContoller::OnMoneyCollected() {
    // Incremented before it is sent, so the first coin is reported as 1.
    _events.Publish(&Ev::OnCoinCollected, ++_coinsCollected);
}

void LevelContoller::MoneyEarned() {
    _events.Publish(&Ev::OnMoneyChanged, Ev::Money::Earned);
}

void LevelContoller::MoneyUpdate() {
    _events.Publish(&Ev::OnMoneyChanged, Ev::Money::Shown);
}

// The second coordinate is depth, not height: x 3 and y 5 place the hero at (3, 0, 5). Returns
// null if the prefab cannot be created or has no HeroMan, so callers must test the result.
HeroMan* LevelContoller::GenerateHero(HeroTypes heroType, float x, float y) {
    const char* path =
        heroType == HeroTypes::Hero1 ? LevelPrefabs::kHeroRich : LevelPrefabs::kHeroJack;
    engine::GameObject* obj =
        scene().Instantiate(path, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (obj == nullptr) {
        return nullptr;
    }
    obj->transform().SetPosition({x, 0.0f, y});
    obj->transform().SetLocalScale(glm::vec3(1.0f));
    return obj->GetComponent<HeroMan>();
}

void LevelContoller::GenerateItem(glm::vec3 pos, const std::string& picSprite) {
    engine::GameObject* obj = scene().Instantiate(LevelPrefabs::kInventItem, glm::vec3(0.0f),
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (obj == nullptr) {
        return;
    }
    // A position of exactly zero stands for "where the hero is", so an item cannot be shown at the
    // origin while there is a hero.
    if (pos == glm::vec3(0.0f) && _hero != nullptr) {
        pos = _hero->transform().position();
    }
    obj->transform().SetPosition(pos + glm::vec3(0.0f, kGainedItemLift, 0.0f));
    obj->transform().SetLocalScale(glm::vec3(1.0f));
    obj->transform().SetRotation(engine::Rotation::Euler(90.0f, 0.0f, -90.0f));
    if (auto* item = obj->GetComponent<InventoryItemLogic>()) {
        // Init gets the position without the lift; only the transform set above carries it.
        item->Init(pos, picSprite);
    }
}

void LevelContoller::GenerateEffectWizard1(glm::vec3 pos) {
    // The height of pos is ignored: a pos of (1, 0, 2) puts the effect at (2.94, 2.268, 2).
    engine::GameObject* obj =
        scene().Instantiate(LevelPrefabs::kWizardMagic, {pos.x + 1.94f, 2.268f, pos.z},
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (obj == nullptr) {
        return;
    }
    obj->transform().SetLocalScale(glm::vec3(1.0f));
    scene().Destroy(*obj, 5.0f);
}

void LevelContoller::OnScreenSizeChange() {
    DisplayHelper::UpdateScreenSacle();
}

// The flags of the three display toggles start as true, so the first call hides the group.
void LevelContoller::DebugToggleTrees() {
    _dbgTreesOn = !_dbgTreesOn;
    TreeObjs->SetActive(_dbgTreesOn);
}

void LevelContoller::DebugToggleRoads() {
    _dbgRoadsOn = !_dbgRoadsOn;
    SpriteRounds->SetActive(_dbgRoadsOn);
}

void LevelContoller::DebugToggleBuilds() {
    _dbgBuldsOn = !_dbgBuldsOn;
    BuildsObjs->SetActive(_dbgBuldsOn);
}

void LevelContoller::DebugTextDo(const std::string& msg) {
    _events.Publish(&Ev::OnDebugText, msg);
}

// Sends the whole text gathered so far: after "a" and then "b" the interface receives "ab".
void LevelContoller::DebugTextAddDo(const std::string& msg) {
    _debugMsgBuilder += msg;
    DebugTextDo(_debugMsgBuilder);
}

void LevelContoller::MusicPlay() {
    if (!RuvaLife::MusicEnabled() || MusicStingSource == nullptr) {
        return;
    }
    MusicStingSource->clip = MusicSting;
    // Both values become float before the division, so a setting at half of kMaxVolume gives 0.5.
    MusicStingSource->volume = static_cast<float>(ComfortSettings::MusicVolume()) /
                               static_cast<float>(ComfortSettings::kMaxVolume);
    MusicStingSource->Play();
}

void LevelContoller::MusicPause() {
    if (RuvaLife::MusicEnabled() && MusicStingSource != nullptr) {
        MusicStingSource->Pause();
    }
}

void LevelContoller::MusicUnPause() {
    if (RuvaLife::MusicEnabled() && MusicStingSource != nullptr) {
        MusicStingSource->UnPause();
    }
}

void LevelContoller::SoundDo(const engine::AudioClipRef& clip) {
    if (_audio != nullptr && clip != nullptr) {
        _audio->PlayOneShot(clip);
    }
}

// The event goes out even when SoundDo stays silent for lack of a source or a clip.
void LevelContoller::Cue(LevelCue cue, const engine::AudioClipRef& clip) {
    SoundDo(clip);
    _events.Publish(&Ev::OnCue, cue);
}

// Resets the interface's arrow alone; the hero is given no move.
void LevelContoller::SetActionArrowIdle() {
    _events.Publish(&Ev::OnHeroSteered, MoveDirection::Idle);
}

void LevelContoller::TasksInits() {
    TaskController->TasksInits();
}

void LevelContoller::SignInits() {
    TaskController->SignInits();
}

void LevelContoller::TaskSteppedIn(int taskIndexNum, TaskDotLogic* taskDot) {
    TaskController->TaskSteppedIn(taskIndexNum, taskDot);
}

void LevelContoller::TaskActionHide() {
    _taskPanelShowed = false;
    TaskController->TaskActionHide();
}

void LevelContoller::TaskActonDo() {
    TaskController->TaskActonDo();
}

// Writes into the user state in memory and does not save the game itself. Just the record of the
// given hero changes, and HeroHasChanges makes Start apply the records after a load.
void LevelContoller::HeroesTaskChangePosForSave(const TaskDialogHeroChanges& heroChanges,
                                                HeroTypes heroType) {
    if (!heroChanges.HasChangePosition) {
        return;
    }
    UserStateData& user = RuvaLife::UserState();
    user.HeroHasChanges = true;
    TaskDialogHeroChanges& saved = heroType == HeroTypes::Hero1
                                       ? user.HeroDatasChanges.Hero1Changes
                                       : user.HeroDatasChanges.Hero2Changes;
    saved.HasChangePosition = true;
    saved.Position = heroChanges.Position;
    saved.CanMoveUp = heroChanges.CanMoveUp;
    saved.CanMoveRight = heroChanges.CanMoveRight;
    saved.CanMoveDown = heroChanges.CanMoveDown;
    saved.CanMoveLeft = heroChanges.CanMoveLeft;
}

void LevelContoller::HeroChangerInits() {
    for (engine::Transform* child : HeroChangerContainer->transform().children()) {
        if (auto* changer = child->gameObject().GetComponent<HeroChangerLogic>()) {
            changer->Init(this);
        }
    }
}

// The hero who loses control goes back to standing before the new one turns and waves. Choosing
// the hero already in control runs both steps on him.
void LevelContoller::HeroesSetCurrent(HeroTypes heroIndex) {
    HeroMan* next = heroIndex == HeroTypes::Hero1   ? _hero1
                    : heroIndex == HeroTypes::Hero2 ? _hero2
                                                    : _hero;
    // A record naming a hero this level does not have leaves the control where it is.
    if (next == nullptr) {
        return;
    }
    _currentHeroPlay = heroIndex;
    if (_hero != nullptr) {
        _hero->AnimationStanding();
    }
    _hero = next;
    _hero->JustRotateDown();
    _hero->AnimationWaving();
}

void LevelContoller::ChangeCurrentHeroWithAnim(HeroTypes heroIndex) {
    HeroesSetCurrent(heroIndex);
    CameraLogic->UpdateCameraPos(_hero, false);
}

void LevelContoller::HeroChangeShow() {
    _events.Publish(&Ev::OnHeroChangeOffered, true, _currentHeroPlay);
}

void LevelContoller::HeroChangeHide() {
    _heroChangerPanelShowed = false;
    _events.Publish(&Ev::OnHeroChangeOffered, false, _currentHeroPlay);
}

void LevelContoller::HeroChangeHideIfShowed() {
    if (_heroChangerPanelShowed) {
        HeroChangeHide();
    }
}

void LevelContoller::OnHeroChangerStepped(const TaskDialogHeroChanges& heroChanges,
                                          HeroTypes heroNum) {
    // A changer answers only to the hero it is meant for; the other one can walk over it without
    // an offer.
    if (heroNum != _currentHeroPlay) {
        return;
    }
    _heroChangerPanelShowed = true;
    // Kept as a copy until the player accepts, when HeroChangeDo records it.
    _heroWantToChangingData = heroChanges;
    HeroChangeShow();
}

void LevelContoller::HeroChangeDo() {
    HeroChangeHide();
    const HeroTypes other =
        _currentHeroPlay == HeroTypes::Hero1 ? HeroTypes::Hero2 : HeroTypes::Hero1;
    // Without the other hero there is nobody to hand over to; nothing is recorded.
    if ((other == HeroTypes::Hero1 ? _hero1 : _hero2) == nullptr) {
        return;
    }
    // Must run before the switch, while _currentHeroPlay still names the hero being left. When
    // Hero1 hands over, the changer's position goes into Hero1Changes and Hero2 takes control.
    HeroesTaskChangePosForSave(_heroWantToChangingData, _currentHeroPlay);
    _currentHeroPlay = other;
    ChangeCurrentHeroWithAnim(other);
    RuvaLife::UserState().HeroDatasChanges.CurrentHeroPlay = _currentHeroPlay;
}

// Marks the state as changed only when the recorded hero differs, so that Start gives control to
// the right one after a load.
void LevelContoller::HeroChangeCurrentIfAnotherForSave() {
    UserStateData& user = RuvaLife::UserState();
    if (user.HeroDatasChanges.CurrentHeroPlay != _currentHeroPlay) {
        user.HeroDatasChanges.CurrentHeroPlay = _currentHeroPlay;
        user.HeroHasChanges = true;
    }
}

void LevelContoller::Describe(nlohmann::json& out) const {
    out["onPause"] = _onPause;
    out["gameIsEnd"] = _gameIsEnd;
    // "won" and "lost" tell the two endings apart, since gameIsEnd is set by both.
    out["won"] = _isHeroOnExit;
    out["lost"] = _isShowedLosePanel;
    out["loseCause"] = _loseCause;
    out["goldKeys"] = _goldKeyCollected;
    out["totalTime"] = _totalTime;
    out["timeOnGoing"] = _timeOnGoing;
    // Written as the enum's number, so reordering HeroTypes changes what readers of the dump see.
    out["currentHero"] = static_cast<int>(_currentHeroPlay);
    out["heroCanMove"] = _heroCanMove;
}

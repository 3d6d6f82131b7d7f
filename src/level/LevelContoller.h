// The controller of the level scene: places the heroes, runs the round (pause, input,
// countdown, keys, win and loss), plays the level's sounds and music, and is the hub
// through which level objects and the task engine reach each other. It tells the interface
// what happened through Events(); the interface asks it things through ILevelActions.
// Level objects find it through the scene tag "LevelController".
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/helpers/MoveDirection.h"
#include "framework/helpers/SwipeReading.h"
#include "framework/scene/IRequiredRefs.h"
#include "level/HeroMoveDirection.h"
#include "level/ILevelActions.h"
#include "level/ILevelTasks.h"
#include "level/LevelCue.h"
#include "level/LevelEvents.h"
#include "level/PrizeTimes.h"
#include "state/HeroTypes.h"
#include "state/TaskBigQuestController.h"
#include "state/TaskDialogHeroChanges.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class ExitLogic;
class HeroMan;
class LevelCameraLogic;
class TaskDotLogic;

class LevelContoller : public engine::Component, public ILevelActions, public IRequiredRefs {
public:
    static constexpr const char* kTag = "LevelController";
    // Loss causes handed to the lose panel.
    static constexpr int kLoseTime = 1;
    static constexpr int kLoseCaught = 2;
    static constexpr int kLoseTrap = 3;

    // Set in the scene. TaskController is never null: without a script it stays this
    // controller's own do-nothing task engine. The containers, the camera rig and the decoration
    // groups are required (ListRequiredRefs); ExitLogic and MusicStingSource may be absent.
    ILevelTasks* TaskController = &_noTasks;
    engine::GameObject* TasksContainer = nullptr;
    engine::GameObject* HeroChangerContainer = nullptr;
    engine::GameObject* SignContainer = nullptr;
    LevelCameraLogic* CameraLogic = nullptr;
    class ExitLogic* ExitLogic = nullptr;
    engine::GameObject* SpriteRounds = nullptr;
    engine::GameObject* TreeObjs = nullptr;
    engine::GameObject* BuildsObjs = nullptr;

    engine::AudioClipRef AudioClick, AudioDialogDo, AudioActionSucc, AudioActionFail,
        AudioQuestCompleted, AudioGameWin, AudioGameLose, AudioKeyCollected, AudioTimeCollected,
        AudioRollStartCollected, AudioBugBowed, AudioJumpYo, AudioButtonTap, AudioMoneySpend,
        AudioHurryUp, AudioTimeTick, AudioHeroMove, AudioBlow1;
    engine::AudioClipRef MusicSting;
    engine::AudioSource* MusicStingSource = nullptr;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    // Scene life cycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Describe(nlohmann::json& out) const override;

    // Reported by level objects.
    void OnMoneyCollected();
    void OnGoldKeyCollected();
    void OnPrizeTimeCollected(PrizeTimes addTime);
    void OnItemCollected(int itemIndex, glm::vec3 pos);
    void OnHeroInExit();
    void OnHeroDie(int loseAnimNum);
    void ShowTutorialPanel(int step);
    bool IsGameNotUpdating() const override { return _gameIsEnd || _onPause; }
    bool IsGameOnPause() const override { return _onPause; }
    bool IsGameEnd() const { return _gameIsEnd; }

    // Called by the panels and the HUD (ILevelActions).
    LevelEvents& Events() override { return _events; }
    void LevelGo() override;
    void ShowPausePanel() override;
    void HidePausePanel() override;
    void HideTutorialPanel() override;
    void ShowControlTypePanel() override;
    void HideControlTypePanel() override;
    void JustPauseOn() override { _onPause = true; }
    void JustPauseOff() override { _onPause = false; }
    void RestartLevel(bool withLiveDie) override;
    void GoToMap() override;
    void NextToWin() override { GoToMap(); }
    void MoneySpend();
    void MoneyEarned();
    void MoneyUpdate();
    void StartTimer(float time);
    void StopTimer();
    bool TimerIsGoing() const { return _timeOnGoing; }
    void BackPressed();

    // Created objects.
    HeroMan* GenerateHero(HeroTypes heroType, float x, float y);
    void GenerateItem(glm::vec3 pos, const std::string& picSprite);
    void GenerateRemoveItem(glm::vec3 /*pos*/, const std::string& /*picSprite*/) {}
    void GenerateEffectWizard1(glm::vec3 pos);
    void OnScreenSizeChange();

    // Display toggles and diagnostics.
    void DebugToggleTrees();
    void DebugToggleRoads();
    void DebugToggleBuilds();
    void DebugTextDo(const std::string& msg);
    void DebugTextAddDo(const std::string& msg);

    // Never null: the do-nothing task engine when the level has no script.
    ILevelTasks* GetTaskController() const override { return TaskController; }
    const TaskBigQuestController& GetTaskBigQuestController() const override {
        return _bigQuestController;
    }

    // Two heroes and hero changers.
    void HeroChangerInits();
    void HeroesSetCurrent(HeroTypes heroIndex);
    void ChangeCurrentHeroWithAnim(HeroTypes heroIndex);
    HeroTypes GetCurrentHeroType() const override { return _currentHeroPlay; }
    void HeroChangeShow();
    void HeroChangeHide();
    void HeroChangeHideIfShowed();
    void OnHeroChangerStepped(const TaskDialogHeroChanges& heroChanges, HeroTypes heroNum);
    void HeroChangeDo() override;
    void HeroChangeCurrentIfAnotherForSave();
    bool HeroChangerPanelShowed() const { return _heroChangerPanelShowed; }
    HeroMan* Hero() const override { return _hero; }
    HeroMan* Hero1() const { return _hero1; }
    HeroMan* Hero2() const { return _hero2; }

    // Task flow, carried out by the task engine.
    void TasksInits();
    void SignInits();
    void TaskSteppedIn(int taskIndexNum, TaskDotLogic* taskDot);
    void TaskActionHide();
    void TaskActonDo() override;
    void HeroesTaskChangePosForSave(const TaskDialogHeroChanges& heroChanges, HeroTypes heroType);
    bool TaskPanelShowed() const { return _taskPanelShowed; }
    void SetTaskPanelShowed(bool showed) { _taskPanelShowed = showed; }
    bool HeroCanMove() const { return _heroCanMove; }
    void SetHeroCanMove(bool canMove) { _heroCanMove = canMove; }

    // The hero leans the camera and the HUD arrow through these.
    void SetActionArrowIdle();

    // Sounds, each a one-shot on the controller's own source; those that carry meaning are cues.
    void SoundClick() { SoundDo(AudioClick); }
    void SoundActionDialog() { SoundDo(AudioDialogDo); }
    void SoundHeroDoActionTask() { SoundDo(AudioActionSucc); }
    void SoundHeroDoActionBadTask() { Cue(LevelCue::ActionFailed, AudioActionFail); }
    void SoundQuestCompleted() { Cue(LevelCue::QuestCompleted, AudioQuestCompleted); }
    void SoundWin() { SoundDo(AudioGameWin); }
    void SoundGoldKey() { Cue(LevelCue::KeyFound, AudioKeyCollected); }
    void SoundItemCollected() { Cue(LevelCue::ItemFound, AudioKeyCollected); }
    void SoundPrizeTime() { Cue(LevelCue::TimeBonus, AudioTimeCollected); }
    void SoundRollStart() { Cue(LevelCue::StoneRolling, AudioRollStartCollected); }
    void SoundBugBowed() { Cue(LevelCue::EnemyDefeated, AudioBugBowed); }
    void SoundHeroJump() { SoundDo(AudioJumpYo); }
    void SoundButtonJumpClick() { SoundDo(AudioButtonTap); }
    void SoundGroundButtonClick1() { SoundDo(AudioButtonTap); }
    void SoundMoneySpend() override { Cue(LevelCue::Money, AudioMoneySpend); }
    void SoundHurryUp() override { Cue(LevelCue::HurryUp, AudioHurryUp); }
    void SoundTimeTick() override { Cue(LevelCue::ClockTick, AudioTimeTick); }
    void SoundHeroMoveDo() { SoundDo(AudioHeroMove); }
    void SoundDo(const engine::AudioClipRef& clip);
    // Plays a sound that carries meaning and tells the interface of it (OnCue).
    void Cue(LevelCue cue, const engine::AudioClipRef& clip);
    void SoundExitActivated() {}
    void SoundTrapHlop() {}
    void SoundDoorOpen1() {}
    void SoundDoorClose1() {}
    void SoundDoor2Open1() {}
    void SoundDoor2Close1() {}
    void SoundDoor3Open1() {}

    void MusicPlay();
    void MusicPause();
    void MusicUnPause();

    int GoldKeyCollected() const override { return _goldKeyCollected; }
    float TotalTime() const { return _totalTime; }
    bool Inited() const { return _inited; }

private:
    void PlaceStartHero(HeroMan*& slot, HeroTypes type, const TaskDialogHeroChanges& changes);
    bool RunTimer();
    void RunWindowKeys();
    bool RunShortcuts();
    void ReadDirectionInput();
    void ReadArrowKeys();
    void ReadSwipe();
    void GiveDirection(HeroMoveDirection dir, MoveDirection arrow);
    void OnTimeEnd();
    void ShowWinPanel();
    void ShowLosePanel(bool isTimeEnd, int dieNum);
    // Brings what caught the hero into the camera's sight; returns its name for the lose
    // panel, or an empty one when nothing is near.
    std::string ShowCulprit(glm::vec3 heroAt);
    static void ApplyLayerTable();

    LevelEvents _events;
    engine::AudioSource* _audio = nullptr;
    HeroMan* _hero1 = nullptr;
    HeroMan* _hero2 = nullptr;
    HeroMan* _hero = nullptr;
    HeroTypes _currentHeroPlay = HeroTypes::Hero1;
    bool _onPause = true;
    bool _gameIsEnd = false;
    bool _heroCanMove = true;
    bool _timeOnGoing = false;
    float _totalTime = 999.0f;
    int _goldKeyCollected = 0;
    // Coins picked up in this round; shown by the HUD, never saved.
    int _coinsCollected = 0;
    TaskBigQuestController _bigQuestController;
    bool _inited = false;
    bool _inRestartDo = false;
    bool _isShowedLosePanel = false;
    int _loseCause = 0;  // what lost the round (kLoseTime, ...), for the state dump
    bool _isHeroOnExit = false;
    bool _taskPanelShowed = false;
    bool _heroChangerPanelShowed = false;
    TaskDialogHeroChanges _heroWantToChangingData;
    SwipeReading _swipes;
    bool _dbgTreesOn = true;
    bool _dbgRoadsOn = true;
    bool _dbgBuldsOn = true;
    std::string _debugMsgBuilder;
    // The task engine with no tasks, for levels without a script.
    ILevelTasks _noTasks;
};

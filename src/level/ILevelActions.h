// What the level's interface may ask of the level and read from it: the round's flow (go,
// pause, the panels' closing, restart, leave), the task and hero-change buttons, the HUD's
// sounds, and the few facts the panels show. The level controller provides it.
#pragma once

#include "state/HeroTypes.h"

class HeroMan;
class ILevelTasks;
class LevelEvents;
class TaskBigQuestController;

class ILevelActions {
public:
    virtual ~ILevelActions() = default;

    // Where the interface subscribes to what the level tells it.
    virtual LevelEvents& Events() = 0;

    virtual void LevelGo() = 0;
    virtual void ShowPausePanel() = 0;
    virtual void HidePausePanel() = 0;
    virtual void HideTutorialPanel() = 0;
    virtual void ShowControlTypePanel() = 0;
    virtual void HideControlTypePanel() = 0;
    // A HUD window holds the round while it is open.
    virtual void JustPauseOn() = 0;
    virtual void JustPauseOff() = 0;
    virtual void RestartLevel(bool withLiveDie) = 0;
    virtual void GoToMap() = 0;
    virtual void NextToWin() = 0;
    virtual void HeroChangeDo() = 0;
    virtual void TaskActonDo() = 0;

    virtual void SoundHurryUp() = 0;
    virtual void SoundTimeTick() = 0;
    virtual void SoundMoneySpend() = 0;

    virtual bool IsGameOnPause() const = 0;
    virtual bool IsGameNotUpdating() const = 0;
    virtual HeroTypes GetCurrentHeroType() const = 0;
    virtual int GoldKeyCollected() const = 0;
    virtual HeroMan* Hero() const = 0;
    // Never null: a do-nothing task engine when the level has no script.
    virtual ILevelTasks* GetTaskController() const = 0;
    virtual const TaskBigQuestController& GetTaskBigQuestController() const = 0;
};

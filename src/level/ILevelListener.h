// What the level tells its interface: each call says what happened in the round or what the
// player wants of it, and each panel overrides only what concerns it (the rest do nothing).
// The "Wanted" calls are offered to the listeners in turn until one takes them (returns true).
#pragma once

#include <string>

#include "framework/helpers/MoveDirection.h"
#include "level/LevelCue.h"
#include "level/PrizeTimes.h"
#include "state/HeroTypes.h"

class ILevelActions;

class ILevelListener {
public:
    // How the money changed: shown as it is, or spent or earned just now.
    enum class Money { Shown, Spent, Earned };
    // The HUD windows a shortcut opens.
    enum class Window { Inventory, QuestLog, TownMap };

    virtual ~ILevelListener() = default;

    // The scene wakes (the loading picture at once), has started and shows, or is left.
    virtual void OnLevelOpening() {}
    // Start: every panel takes the level it may ask things of, in the language of the run.
    virtual void OnLevelStarted(ILevelActions& /*level*/) {}
    virtual void OnLevelShown() {}
    virtual void OnLevelLeaving() {}

    // The countdown's seconds left, and whether it runs (its clock shows only then).
    virtual void OnTimeLeft(bool /*going*/, float /*seconds*/) {}
    virtual void OnTimeAdded(PrizeTimes /*added*/) {}
    virtual void OnMoneyChanged(Money /*how*/) {}
    // A coin was picked up: `thisRound` coins so far in this round (coins are no money).
    virtual void OnCoinCollected(int /*thisRound*/) {}
    // A gold key was found; allFound from the third on (the exit opens).
    virtual void OnGoldKeyFound(int /*collected*/, bool /*allFound*/) {}
    // The player steered the hero (Idle: the hero stopped).
    virtual void OnHeroSteered(MoveDirection /*dir*/) {}
    // The controlled hero stands on a hero changer (offered) or left it.
    virtual void OnHeroChangeOffered(bool /*offered*/, HeroTypes /*current*/) {}

    // A sound that carries meaning was played (or would have been, with the sound off).
    virtual void OnCue(LevelCue /*cue*/) {}

    virtual void OnRoundWon() {}
    // cause: LevelContoller's loss causes; culprit names what caught the hero, or is empty.
    virtual void OnRoundLost(int /*cause*/, const std::string& /*culprit*/) {}
    // The pause, the control-type panel or a tutorial hint came up or went.
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnControlsChanged(bool /*shown*/) {}
    virtual bool OnTutorialWanted(int /*step*/) { return false; }
    virtual void OnTutorialClosed() {}

    // A shortcut asks for a HUD window.
    virtual void OnWindowWanted(Window /*window*/) {}
    // Space: go on with what the HUD offers (hero change, the next dialog line).
    virtual bool OnGoOnWanted() { return false; }
    // The back key: the first open panel in back-key order closes.
    virtual bool OnBackWanted() { return false; }

    virtual void OnDebugText(const std::string& /*text*/) {}
    // The player chose another language: each panel writes its words anew.
    virtual void OnLanguageChanged() {}
};

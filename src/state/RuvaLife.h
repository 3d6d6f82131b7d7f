// The game's facade over the running game's state (GameState): progress records, save files,
// player settings and the scene changes. Every scene controller calls Init, ScreenInit,
// OnScreenLoaded and Tick.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "framework/GameLanguages.h"
#include "framework/GameLife.h"
#include "framework/GameTexts.h"
#include "framework/file_system/SaveSet.h"
#include "state/RuvaBigQuests.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/SaveNotices.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"

class RuvaLife {
public:
    using GameLanguages = ::GameLanguages;
    enum class ControlTypes : std::int32_t { Dynamic = 1, Stopper = 2 };

    // Scene indices of the game.
    static constexpr int kMenuScene = 0;
    static constexpr int kStoryScene = 1;
    static constexpr int kLevelScene = 2;

    // Save files in the persistent data folder.
    static inline const std::string kGlobalFile = "gld.kfd";
    static inline const std::string kUserStateFile = "sl.kfd";
    static inline const std::string kTasksFile = "tsk.kfd";
    static inline const std::string kUserQuestsFile = "beq.kfd";

    // Once per game run: state, saves, settings.
    static void Init();
    // Reads the newest whole save set (or, while the disk is behind, the set this run last
    // saved); a missing or older global file is written anew.
    static void LoadGame();
    static void SaveGame();
    // True when the global file was written by a newer build: this build cannot know that
    // build's progress layout, so it writes no save file and the newer progress stays whole.
    static bool SavesHeld();
    // Why this run does not write its saves at all (a newer version's files, another copy of
    // the game holding them), or nothing.
    static std::optional<SaveNotices::Trouble> WhyNotSaving();
    // The save set as this run last saved it (or holds it while the disk is behind).
    static SaveSet::Files SavedSet();
    // Takes a checked set from outside in place of the current one (kept as the backup) and
    // loads it; progress files it lacks are a new game's.
    static void ReplaceSaves(const SaveSet::Files& files);
    static void SaveGlobalOnly();
    static void SaveUserStateOnly();
    static void SaveUserQuestsOnly();
    // One file holds the whole task table, so worldNum chooses nothing.
    static void SaveTaskWorldOnly(int worldNum, bool notSaveIfNotRealeased = false);
    // Progress back to defaults and written out; settings are kept.
    static void ResetGame();
    static void ResetGameDataToDefault();
    // What is in memory now is what a reload (and a level's own start-up) would give again:
    // the reference against which unsaved progress is judged.
    static void NoteRestartPoint();

    // The text under `key` in the current language, its placeholders filled from `params`.
    static std::string Text(const std::string& key, const GameTexts::Params& params = {});
    static void PlayStory(int storyNum);

    static void InitLanguage();
    static void SetLanguage(GameLanguages language);
    static void InitSound();
    static void SetSound(bool enabled);
    // Master volume follows SoundEnabled and the sound volume, so sound off silences music
    // too.
    static void SetAudioSound();
    static void SetMusic(bool enabled);
    static void InitControls();
    static void SetControls(ControlTypes controlType);

    static bool GetIsRate();
    static void SetGameAsRate();
    // True once the world number has grown since the previous map visit of this process.
    static bool RateLastLevelNumOnMap();
    static void RateShowed();

    static void ScreenInit(::GameLife::BackPressAction onBackPress);
    static void OnScreenLoaded();
    static void Tick();
    static void DrawLoadingScreen();

    static void GoToMenu();
    static void GoToStory();
    static void GoToLevel();

    // The running game's records and settings (see GameState).
    static RuvaLifeGlobalData& GlobalData();
    static ::GameLife& GameLife();
    static UserStateData& UserState();
    static TaskData& Tasks();
    static RuvaBigQuests& UserQuests();
    static GameLanguages& Language();
    static bool& SoundEnabled();
    static bool& MusicEnabled();
    static ControlTypes& ControlType();
    // The four files as one set, committed together.
    static SaveSet& Saves();
    // A set of the four files with nothing read or written yet.
    static SaveSet MakeSaveSet();

private:
    using Named = std::pair<const std::string&, FileManagedClass*>;
    static SaveSet::Files OpenSaves();
    static void Decode(const SaveSet::Files& files, const std::string& name,
                       FileManagedClass& record);
    // One commit of the records' files; when it cannot be written the progress is held in
    // memory for this run and the player is told why.
    static void Commit(std::initializer_list<Named> records);
    static SaveNotices::Trouble FailureTrouble(const engine::DataFolder& folder);
    static void LogNotSaving(SaveNotices::Trouble why);
    static void NoteSaved(const std::string& name, bool written);
};

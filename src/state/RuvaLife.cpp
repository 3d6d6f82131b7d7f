/*
 * Hands out references into GameState and moves the progress records between memory and the save
 * files. Loading runs from OpenSaves, which picks the set of files, through Decode, which fills
 * one record from its bytes, to NoteRestartPoint. The save methods meet in Commit, which encodes
 * the records, writes or holds them, and then tells SaveNotices and ProgressGuard how it went.
 * Language, sound, music and controls go through PlayerPrefs instead, so they do not depend on the
 * save files.
 */
#include "state/RuvaLife.h"

#include <string>
#include <utility>

#include "engine/core/Analytics.h"
#include "engine/core/Application.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "framework/file_system/FileManager.h"
#include "state/ComfortSettings.h"
#include "state/GameState.h"
#include "state/ProgressGuard.h"
#include "state/SaveNotices.h"
#include "state/StoryGallery.h"
#include "state/TownMapRecord.h"

namespace {

const char* const kLanguageKey = "Lng";
const char* const kSoundKey = "Snd";
const char* const kMusicKey = "Msc";
const char* const kControlsKey = "Ctrlt";
const char* const kRateKey = "RateUs";

// The save files live in the running engine's data folder.
void UseEngineDataFolder() {
    // With no running engine the folder set earlier, if any, stays in use.
    if (engine::Engine* current = engine::Engine::Current()) {
        FileManager::SetFolder(&current->dataFolder());
    }
}

SavesState& Saved() {
    return GameState::Current().saves;
}

// Chooses the first language only; a stored choice wins over it in InitLanguage.
bool IsRussianSpeaking(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Russian ||
           language == engine::SystemLanguage::Ukrainian ||
           language == engine::SystemLanguage::Belarusian;
}

}  // namespace

SaveSet RuvaLife::MakeSaveSet() {
    return SaveSet({kGlobalFile, kUserStateFile, kTasksFile, kUserQuestsFile}, kGlobalFile);
}

RuvaLifeGlobalData& RuvaLife::GlobalData() {
    return GameState::Current().progress.global;
}

::GameLife& RuvaLife::GameLife() {
    return GameState::Current().shell.life;
}

UserStateData& RuvaLife::UserState() {
    return GameState::Current().progress.user;
}

TaskData& RuvaLife::Tasks() {
    return GameState::Current().progress.tasks;
}

RuvaBigQuests& RuvaLife::UserQuests() {
    return GameState::Current().progress.quests;
}

GameLanguages& RuvaLife::Language() {
    return GameState::Current().settings.language;
}

bool& RuvaLife::SoundEnabled() {
    return GameState::Current().settings.sound;
}

bool& RuvaLife::MusicEnabled() {
    return GameState::Current().settings.music;
}

RuvaLife::ControlTypes& RuvaLife::ControlType() {
    return GameState::Current().settings.control;
}

SaveSet& RuvaLife::Saves() {
    return Saved().set;
}

void RuvaLife::Init() {
    // Stands before the early return so that each call points FileManager at the current engine's
    // folder, even when the state is already set up.
    UseEngineDataFolder();
    if (GameState::Current().shell.inited) {
        return;
    }
    GlobalData() = RuvaLifeGlobalData();
    GameLife().Init("Images/LoadingScreen");
    ResetGameDataToDefault();
    LoadGame();
    // Asked after LoadGame because the answer depends on the version read from the global file.
    // The player thus hears of it at the start, not at the first save.
    if (const std::optional<SaveNotices::Trouble> why = WhyNotSaving()) {
        SaveNotices::Raise(*why);
    }
    InitLanguage();
    InitSound();
    InitControls();
    GameState::Current().shell.inited = true;
}

namespace {

engine::DataFolder* SaveFolder() {
    return FileManager::Folder();
}

}  // namespace

void RuvaLife::LoadGame() {
    const SaveSet::Files files = OpenSaves();
    GlobalData() = RuvaLifeGlobalData();
    Decode(files, kGlobalFile, GlobalData());
    // Called for its side effect: it remembers a newer version as soon as the global record is
    // read, before anything below could write.
    SavesHeld();
    // Clears what was in memory, so a record whose file is missing ends up as a new game's and not
    // as a leftover of the previous state.
    ResetGameDataToDefault();
    Decode(files, kUserStateFile, UserState());
    Decode(files, kTasksFile, Tasks());
    Decode(files, kUserQuestsFile, UserQuests());
    // With no global file the loaded version is 0, and 0 < 13 writes one. A loaded 13 or 14 does
    // not pass, so a newer build's file is not rewritten here.
    if (GlobalData().FileVersionLoaded < GlobalData().FileVersion) {
        // No global file, or one of an older layout: it is written afresh. The progress
        // files beside it were read all the same, so nothing saved later writes defaults
        // over progress that was never read.
        SaveGlobalOnly();
    }
    // Comes last, when the three progress records hold their final values; prints taken earlier
    // would make the loaded progress look unsaved.
    NoteRestartPoint();
}

SaveSet::Files RuvaLife::OpenSaves() {
    engine::DataFolder* folder = SaveFolder();
    // An empty set is a valid answer: Decode finds no file for any record and the defaults stay.
    if (folder == nullptr) {
        return {};
    }
    if (Saves().pending()) {
        // The disk is behind what this run saved: the held set is the one to go on from,
        // and a good moment to try writing it again.
        if (!WhyNotSaving() && Saves().Commit(*folder, {})) {
            SaveNotices::Resolved();
        }
        // Returned whether or not the retry worked, since the held set is what this run saved
        // last.
        return Saves().held();
    }
    const SaveSet::Opened opened = Saves().Open(*folder);
    if (opened.from == SaveSet::From::Backup) {
        SaveNotices::Raise(SaveNotices::Trouble::Restored);
    } else if (!opened.damaged.empty() &&
               (opened.damaged.size() > 1 || opened.damaged.front() != kGlobalFile)) {
        // Reached when the tasks file is damaged, or the global and tasks files together, but not
        // for the global file alone: that one holds no progress.
        SaveNotices::Raise(SaveNotices::Trouble::Damaged);
    }
    return opened.files;
}

void RuvaLife::Decode(const SaveSet::Files& files, const std::string& name,
                      FileManagedClass& record) {
    const auto it = files.find(name);
    // A missing file is normal in a new game, so it is only logged and the record keeps the values
    // it came with.
    if (it == files.end()) {
        engine::Log::Info("no save file " + name);
        return;
    }
    // The decoding is tried for each file found. The name test only keeps a failed global file
    // from being copied aside and told to the player.
    if (!FileManager::Decode(name, it->second, {&record}) && name != kGlobalFile) {
        // The record keeps its defaults; the file it could not read is kept aside.
        if (engine::DataFolder* folder = SaveFolder()) {
            Saves().KeepDamaged(*folder, name, it->second);
        }
        SaveNotices::Raise(SaveNotices::Trouble::Damaged);
    }
}

void RuvaLife::NoteRestartPoint() {
    ProgressGuard::Loaded(ProgressGuard::Record::UserState);
    ProgressGuard::Loaded(ProgressGuard::Record::Tasks);
    ProgressGuard::Loaded(ProgressGuard::Record::Quests);
}

void RuvaLife::SaveGame() {
    // Cleared before Commit encodes the record, so the file carries the cleared flag too.
    GlobalData().IsNewGame = false;
    Commit({{kGlobalFile, &GlobalData()},
            {kUserStateFile, &UserState()},
            {kUserQuestsFile, &UserQuests()},
            {kTasksFile, &Tasks()}});
}

// Both a question and a latch: after a file of version 14 is met by a build of version 13 it
// answers true until the run ends, even if the global record is replaced.
bool RuvaLife::SavesHeld() {
    // Once met, for the whole run: the held set carries this build's global record.
    Saved().newer = Saved().newer || GlobalData().FileVersionLoaded > GlobalData().FileVersion;
    return Saved().newer;
}

void RuvaLife::SaveGlobalOnly() {
    Commit({{kGlobalFile, &GlobalData()}});
}

void RuvaLife::SaveUserStateOnly() {
    Commit({{kUserStateFile, &UserState()}});
}

void RuvaLife::SaveUserQuestsOnly() {
    Commit({{kUserQuestsFile, &UserQuests()}});
}

void RuvaLife::SaveTaskWorldOnly(int /*worldNum*/, bool notSaveIfNotRealeased) {
    // With the flag set nothing is written, and the guard's print of the tasks stays as it was.
    if (!notSaveIfNotRealeased) {
        Commit({{kTasksFile, &Tasks()}});
    }
}

std::optional<SaveNotices::Trouble> RuvaLife::WhyNotSaving() {
    engine::DataFolder* folder = SaveFolder();
    // Tested before the version, so another copy holding the files is the reason given when both
    // apply. An empty answer means only that a write may be tried; it can still fail.
    if (folder != nullptr && (folder->HeldElsewhere() || Saves().overtaken())) {
        return SaveNotices::Trouble::Elsewhere;
    }
    if (SavesHeld()) {
        return SaveNotices::Trouble::Newer;
    }
    return std::nullopt;
}

void RuvaLife::Commit(std::initializer_list<Named> records) {
    engine::DataFolder* folder = SaveFolder();
    if (folder == nullptr) {
        engine::Log::Error("saving: no data folder set");
        // Returns before NoteSaved, so the prints do not move and the changes still count as
        // unsaved.
        return;
    }
    SaveSet::Files changed;
    for (const auto& [name, record] : records) {
        // Encoded before the reason is known, because the bytes are needed both for holding and
        // for writing.
        changed[name] = FileManager::Encode({record});
    }
    std::optional<SaveNotices::Trouble> why = WhyNotSaving();
    if (why) {
        // Held files come back through SavedSet, so an export made in this state includes them.
        Saves().Hold(changed);
    }
    // A known reason skips the write altogether, so the files on disk are not touched.
    const bool written = !why && Saves().Commit(*folder, changed);
    if (!why && !written) {
        // Asked again after the failed write, so that being overtaken by another copy is told as
        // that and not as a disk failure.
        why = Saves().overtaken() ? SaveNotices::Trouble::Elsewhere : FailureTrouble(*folder);
    }
    if (why) {
        LogNotSaving(*why);
        SaveNotices::Raise(*why);
    } else {
        SaveNotices::Resolved();
    }
    for (const auto& [name, record] : records) {
        // Runs after a failure too: the record is then noted as held, which moves its print
        // without adding a milestone.
        NoteSaved(name, written);
    }
}

SaveNotices::Trouble RuvaLife::FailureTrouble(const engine::DataFolder& folder) {
    switch (folder.lastFailure()) {
        case engine::DataFolder::Failure::Full:
            return SaveNotices::Trouble::Full;
        case engine::DataFolder::Failure::ReadOnly:
            return SaveNotices::Trouble::ReadOnly;
        default:
            return SaveNotices::Trouble::Failed;
    }
}

// Only the newer-version case is logged, and once per run, as each save attempt comes through here
// again.
void RuvaLife::LogNotSaving(SaveNotices::Trouble why) {
    if (why == SaveNotices::Trouble::Newer && !Saved().heldLogged) {
        engine::Log::Warning("the save files are of a newer version (" +
                             std::to_string(GlobalData().FileVersionLoaded) +
                             "); this build plays without saving so they stay whole");
        Saved().heldLogged = true;
    }
}

void RuvaLife::NoteSaved(const std::string& name, bool written) {
    const auto record = name == kUserStateFile ? ProgressGuard::Record::UserState
                        : name == kTasksFile   ? ProgressGuard::Record::Tasks
                                               : ProgressGuard::Record::Quests;
    // Must come before the record is used: the choice above gives Quests for any name it does not
    // know, the global file's included.
    if (name == kGlobalFile) {
        return;
    }
    written ? ProgressGuard::Saved(record) : ProgressGuard::Held(record);
}

SaveSet::Files RuvaLife::SavedSet() {
    return Saves().held();
}

// Expects files already checked by the caller, with saving allowed; neither is tested here.
void RuvaLife::ReplaceSaves(const SaveSet::Files& files) {
    RuvaLifeGlobalData global;
    UserStateData user = UserStateData::DefaultUser();
    TaskData tasks;
    RuvaBigQuests quests;
    SaveSet::Files all = {{kGlobalFile, FileManager::Encode({&global})},
                          {kUserStateFile, FileManager::Encode({&user})},
                          {kTasksFile, FileManager::Encode({&tasks})},
                          {kUserQuestsFile, FileManager::Encode({&quests})}};
    for (const auto& [name, bytes] : files) {
        // Laid over a new game's files, so the result has all four. If only the user state is
        // given, tasks and quests become new ones and do not stay behind from the replaced game.
        all[name] = bytes;
    }
    engine::DataFolder* folder = SaveFolder();
    if (folder != nullptr && !Saves().Commit(*folder, all)) {
        SaveNotices::Raise(FailureTrouble(*folder));
    }
    // Reads the records back through the normal path, which also moves the restart point to the
    // loaded progress.
    LoadGame();
}

void RuvaLife::ResetGame() {
    ResetGameDataToDefault();
    // Without this the old progress would come back at the next load, as the reset above works in
    // memory only.
    SaveGame();
    TownMapRecord::Forget();
}

// Assigns into the existing records, so references obtained earlier from UserState, Tasks or
// UserQuests stay valid and see the defaults.
void RuvaLife::ResetGameDataToDefault() {
    UserState() = UserStateData::DefaultUser();
    Tasks() = TaskData();
    UserQuests() = RuvaBigQuests();
}

std::string RuvaLife::Text(const std::string& key, const GameTexts::Params& params) {
    return GameTexts::Get(Language(), key, params);
}

void RuvaLife::PlayStory(int storyNum) {
    UserState().PlayStory(storyNum);
}

void RuvaLife::InitLanguage() {
    // A code this build does not know (a newer build's, a hand-edited file) counts as none.
    const int stored = engine::PlayerPrefs::GetInt(kLanguageKey, -1);
    if (stored == static_cast<int>(GameLanguages::Russian) ||
        stored == static_cast<int>(GameLanguages::English)) {
        Language() = static_cast<GameLanguages>(stored);
        return;
    }
    // The guess is not stored, so it follows the system language on each run until SetLanguage is
    // called.
    Language() = IsRussianSpeaking(engine::Application::systemLanguage()) ? GameLanguages::Russian
                                                                          : GameLanguages::English;
}

void RuvaLife::SetLanguage(GameLanguages language) {
    Language() = language;
    engine::PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(language));
}

void RuvaLife::InitSound() {
    // A missing key counts as on; a stored value other than 1 counts as off.
    SoundEnabled() = engine::PlayerPrefs::GetInt(kSoundKey, 1) == 1;
    // Must follow the line above, as it reads SoundEnabled.
    SetAudioSound();
    MusicEnabled() = engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1;
}

void RuvaLife::SetSound(bool enabled) {
    SoundEnabled() = enabled;
    engine::PlayerPrefs::SetInt(kSoundKey, enabled ? 1 : 0);
    SetAudioSound();
}

void RuvaLife::SetAudioSound() {
    const float volume = static_cast<float>(ComfortSettings::SoundVolume()) /
                         static_cast<float>(ComfortSettings::kMaxVolume);
    // Half of kMaxVolume gives 0.5, while sound off gives 0 whatever volume is set, leaving that
    // volume setting itself unchanged.
    engine::AudioListener::SetVolume(SoundEnabled() ? volume : 0.0f);
}

// Unlike SetSound this leaves the master volume alone, so other sounds go on.
void RuvaLife::SetMusic(bool enabled) {
    MusicEnabled() = enabled;
    engine::PlayerPrefs::SetInt(kMusicKey, enabled ? 1 : 0);
}

void RuvaLife::InitControls() {
    ControlType() = static_cast<ControlTypes>(engine::PlayerPrefs::GetInt(kControlsKey, 1));
}

void RuvaLife::SetControls(ControlTypes controlType) {
    ControlType() = controlType;
    engine::PlayerPrefs::SetInt(kControlsKey, static_cast<int>(controlType));
}

bool RuvaLife::GetIsRate() {
    // A missing key reads as -1, so the answer is false until SetGameAsRate has stored 1.
    return engine::PlayerPrefs::GetInt(kRateKey, -1) > 0;
}

void RuvaLife::SetGameAsRate() {
    engine::PlayerPrefs::SetInt(kRateKey, 1);
}

bool RuvaLife::RateLastLevelNumOnMap() {
    if (GameState::Current().rating.showed) {
        return false;
    }
    // Kept before the stored number is overwritten. Going from world 2 to 3 gives 2 < 3, true;
    // asking again gives 3 < 3, false, so each rise is reported once.
    const int previous = GameState::Current().rating.lastLevelOnMap;
    GameState::Current().rating.lastLevelOnMap = UserState().WorldNum;
    return previous < UserState().WorldNum;
}

void RuvaLife::RateShowed() {
    GameState::Current().rating.showed = true;
}

void RuvaLife::ScreenInit(::GameLife::BackPressAction onBackPress) {
    GameLife().ScreenInit(std::move(onBackPress));
}

void RuvaLife::OnScreenLoaded() {
    GameLife().OnScreenLoaded();
}

void RuvaLife::Tick() {
    GameLife().Tick(engine::Time::deltaTime());
}

void RuvaLife::DrawLoadingScreen() {
    GameLife().DrawLoadingScreen();
}

void RuvaLife::GoToMenu() {
    GameLife().GoToScreen(kMenuScene);
}

void RuvaLife::GoToStory() {
    // A completed game goes on to the story scene even when InStory is false, as there is no
    // further level to start.
    if (!UserState().InStory && !UserState().IsGameCompleted()) {
        GoToLevel();
        return;
    }
    // Cleared before the save, so after a restart the next call leads to the level, unless the
    // game is completed or InStory was set again.
    UserState().InStory = false;
    SaveUserStateOnly();
    GameLife().GoToScreen(kStoryScene);
}

void RuvaLife::GoToLevel() {
    // WorldNum counts from 0 and the event from 1, so the first world is reported as 1.
    engine::Analytics::CustomEvent("Start world", {{"world", UserState().WorldNum + 1}});
    GameLife().GoToScreen(kLevelScene);
}

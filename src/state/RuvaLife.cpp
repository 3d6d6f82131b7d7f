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
#include "state/ProgressGuard.h"
#include "state/StoryGallery.h"

namespace {

const char* const kLanguageKey = "Lng";
const char* const kSoundKey = "Snd";
const char* const kMusicKey = "Msc";
const char* const kControlsKey = "Ctrlt";
const char* const kRateKey = "RateUs";

// The save files live in the running engine's data folder.
void UseEngineDataFolder() {
    if (engine::Engine* current = engine::Engine::Current()) {
        FileManager::SetFolder(&current->dataFolder());
    }
}

bool IsRussianSpeaking(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Russian ||
           language == engine::SystemLanguage::Ukrainian ||
           language == engine::SystemLanguage::Belarusian;
}

}  // namespace

void RuvaLife::Init() {
    UseEngineDataFolder();
    if (_inited) {
        return;
    }
    GlobalData = RuvaLifeGlobalData();
    GameLife.Init("Images/LoadingScreen");
    ResetGameDataToDefault();
    LoadGame();
    InitLanguage();
    InitSound();
    InitControls();
    _inited = true;
}

void RuvaLife::LoadGame() {
    FileManager::Load(kGlobalFile, {&GlobalData});
    if (GlobalData.FileVersionLoaded < GlobalData.FileVersion) {
        // No global file yet, or one of an older layout: start it afresh and keep the
        // progress in memory; the next load reads the progress files.
        FileManager::Delete(kGlobalFile);
        SaveGlobalOnly();
        NoteRestartPoint();
        return;
    }
    ResetGameDataToDefault();
    FileManager::Load(kUserStateFile, {&UserState});
    FileManager::Load(kTasksFile, {&Tasks});
    FileManager::Load(kUserQuestsFile, {&UserQuests});
    NoteRestartPoint();
}

void RuvaLife::NoteRestartPoint() {
    ProgressGuard::Loaded(ProgressGuard::Record::UserState);
    ProgressGuard::Loaded(ProgressGuard::Record::Tasks);
    ProgressGuard::Loaded(ProgressGuard::Record::Quests);
}

void RuvaLife::SaveGame() {
    GlobalData.IsNewGame = false;
    SaveGlobalOnly();
    SaveUserStateOnly();
    SaveUserQuestsOnly();
    SaveTaskWorldOnly(UserState.WorldNum, false);
}

bool RuvaLife::SavesHeld() {
    return GlobalData.FileVersionLoaded > GlobalData.FileVersion;
}

void RuvaLife::SaveGlobalOnly() {
    SaveUnlessHeld(kGlobalFile, GlobalData);
}

void RuvaLife::SaveUserStateOnly() {
    if (SaveUnlessHeld(kUserStateFile, UserState)) {
        ProgressGuard::Saved(ProgressGuard::Record::UserState);
    }
}

void RuvaLife::SaveUserQuestsOnly() {
    if (SaveUnlessHeld(kUserQuestsFile, UserQuests)) {
        ProgressGuard::Saved(ProgressGuard::Record::Quests);
    }
}

void RuvaLife::SaveTaskWorldOnly(int /*worldNum*/, bool notSaveIfNotRealeased) {
    if (notSaveIfNotRealeased) {
        return;
    }
    if (SaveUnlessHeld(kTasksFile, Tasks)) {
        ProgressGuard::Saved(ProgressGuard::Record::Tasks);
    }
}

bool RuvaLife::SaveUnlessHeld(const std::string& fileName, FileManagedClass& record) {
    if (!SavesHeld()) {
        return FileManager::Save(fileName, {&record});
    }
    if (!_heldLogged) {
        engine::Log::Warning("the save files are of a newer version (" +
                             std::to_string(GlobalData.FileVersionLoaded) +
                             "); this build plays without saving so they stay whole");
        _heldLogged = true;
    }
    return false;
}

void RuvaLife::ResetGame() {
    ResetGameDataToDefault();
    SaveGame();
}

void RuvaLife::ResetGameDataToDefault() {
    UserState = UserStateData::DefaultUser();
    Tasks = TaskData();
    UserQuests = RuvaBigQuests();
}

std::string RuvaLife::Text(const std::string& key, const GameTexts::Params& params) {
    return GameTexts::Get(Language, key, params);
}

void RuvaLife::PlayStory(int storyNum) {
    UserState.PlayStory(storyNum);
}

void RuvaLife::InitLanguage() {
    const int stored = engine::PlayerPrefs::GetInt(kLanguageKey, -1);
    if (stored > 0) {
        Language = static_cast<GameLanguages>(stored);
        return;
    }
    Language = IsRussianSpeaking(engine::Application::systemLanguage()) ? GameLanguages::Russian
                                                                        : GameLanguages::English;
}

void RuvaLife::SetLanguage(GameLanguages language) {
    Language = language;
    engine::PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(language));
}

void RuvaLife::InitSound() {
    SoundEnabled = engine::PlayerPrefs::GetInt(kSoundKey, 1) == 1;
    SetAudioSound();
    MusicEnabled = engine::PlayerPrefs::GetInt(kMusicKey, 1) == 1;
}

void RuvaLife::SetSound(bool enabled) {
    SoundEnabled = enabled;
    engine::PlayerPrefs::SetInt(kSoundKey, enabled ? 1 : 0);
    SetAudioSound();
}

void RuvaLife::SetAudioSound() {
    const float volume = static_cast<float>(ComfortSettings::SoundVolume()) /
                         static_cast<float>(ComfortSettings::kMaxVolume);
    engine::AudioListener::SetVolume(SoundEnabled ? volume : 0.0f);
}

void RuvaLife::SetMusic(bool enabled) {
    MusicEnabled = enabled;
    engine::PlayerPrefs::SetInt(kMusicKey, enabled ? 1 : 0);
}

void RuvaLife::InitControls() {
    ControlType = static_cast<ControlTypes>(engine::PlayerPrefs::GetInt(kControlsKey, 1));
}

void RuvaLife::SetControls(ControlTypes controlType) {
    ControlType = controlType;
    engine::PlayerPrefs::SetInt(kControlsKey, static_cast<int>(controlType));
}

bool RuvaLife::GetIsRate() {
    return engine::PlayerPrefs::GetInt(kRateKey, -1) > 0;
}

void RuvaLife::SetGameAsRate() {
    engine::PlayerPrefs::SetInt(kRateKey, 1);
}

bool RuvaLife::RateLastLevelNumOnMap() {
    if (_rateYes) {
        return false;
    }
    const int previous = _rateLastLevelOnMap;
    _rateLastLevelOnMap = UserState.WorldNum;
    return previous < UserState.WorldNum;
}

void RuvaLife::RateShowed() {
    _rateYes = true;
}

void RuvaLife::ScreenInit(GameLife::BackPressAction onBackPress) {
    GameLife.ScreenInit(std::move(onBackPress));
}

void RuvaLife::OnScreenLoaded() {
    GameLife.OnScreenLoaded();
}

void RuvaLife::Tick() {
    GameLife.Tick(engine::Time::deltaTime());
}

void RuvaLife::DrawLoadingScreen() {
    GameLife.DrawLoadingScreen();
}

void RuvaLife::GoToMenu() {
    GameLife.GoToScreen(kMenuScene);
}

void RuvaLife::GoToStory() {
    if (!UserState.InStory && !UserState.IsGameCompleted()) {
        GoToLevel();
        return;
    }
    UserState.InStory = false;
    SaveUserStateOnly();
    GameLife.GoToScreen(kStoryScene);
}

void RuvaLife::GoToLevel() {
    engine::Analytics::CustomEvent("Start world", {{"world", UserState.WorldNum + 1}});
    GameLife.GoToScreen(kLevelScene);
}

void RuvaLife::ResetProcessState() {
    GlobalData = RuvaLifeGlobalData();
    GameLife = ::GameLife();
    UserState = UserStateData::DefaultUser();
    Tasks = TaskData();
    UserQuests = RuvaBigQuests();
    Language = GameLanguages::English;
    SoundEnabled = true;
    MusicEnabled = true;
    ControlType = ControlTypes::Dynamic;
    _inited = false;
    _rateLastLevelOnMap = 99999;
    _rateYes = false;
    _heldLogged = false;
    ProgressGuard::Reset();
    StoryGallery::EndReplay();
}

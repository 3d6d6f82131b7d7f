// Every picture, model and sound the game asks for by name is one the art makes under that
// exact name. The walkthrough of the town is played again frame by frame; after every frame the
// names on the scene's images, world sprites, models (with the parts their poses draw) and sound
// sources are collected, with the clips played and the names the scenes hold for later
// (portraits, item pictures, the filled key slot, the friends on the map, language variants and
// sound fields). The world map, which the walkthrough never opens, is built and walked too. Any
// name the registry would report is listed; so is any name in the art's tables nobody asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayBot.h"
#include "art/Artwork.h"
#include "assets/LoggedErrors.h"
#include "engine/EventLog.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/UiImage.h"
#include "engine/headless/InputRecording.h"
#include "framework/file_system/FileManager.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "scenes/MainController.h"
#include "scenes/MapController.h"
#include "scenes/PanelFriendUI.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/SignDotLogic.h"
#include "tasks/world1/TaskLevel1Controller.h"
#include "ui/level/PanelActionUI.h"
#include "ui/widgets/ImageButtonUI.h"
#include "ui/widgets/ToggleImageButtonUI.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kMapScene = 3;
constexpr std::size_t kHeldEvery = 30;

struct Names {
    std::set<std::string> sprites;
    std::set<std::string> meshes;
    std::set<std::string> sounds;

    void Sprite(const std::string& name) {
        if (!name.empty()) {
            sprites.insert(name);
        }
    }
    void Sound(const engine::AudioClipRef& clip) {
        if (clip) {
            sounds.insert(clip->name);
        }
    }
};

// What the scene's objects draw and play now, shown or not.
void WalkShown(const engine::Scene& scene, const engine::AssetRegistry& assets, Names& names) {
    for (const auto& object : scene.objects()) {
        for (const auto* image : object->GetComponents<engine::UiImage>()) {
            names.Sprite(image->sprite);
        }
        for (const auto* sprite : object->GetComponents<engine::SpriteRenderer>()) {
            names.Sprite(sprite->sprite);
        }
        const auto* animator = object->GetComponentInParent<engine::Animator>();
        for (const auto* renderer : object->GetComponents<engine::MeshRenderer>()) {
            names.meshes.insert(renderer->mesh);
            for (const auto& part : animator != nullptr
                                        ? assets.PoseOf(renderer->mesh, *animator, 0.0f)
                                        : engine::AssetRegistry::PosedParts{}) {
                names.meshes.insert(part.mesh);
            }
        }
        for (const auto* source : object->GetComponents<engine::AudioSource>()) {
            names.Sound(source->clip);
        }
    }
}

template <class T>
std::vector<T*> All(const engine::Scene& scene) {
    return scene.FindObjectsOfType<T>(true);
}

// The names the scene's components hold to show or play later.
void WalkHeld(const engine::Scene& scene, Names& names) {
    for (const auto* b : All<ImageButtonUI>(scene)) {
        names.Sprite(b->SpriteEn);
        names.Sprite(b->SpriteRu);
    }
    for (const auto* t : All<ToggleImageButtonUI>(scene)) {
        for (const std::string* s : {&t->SpriteToggleOnEn, &t->SpriteToggleOffEn,
                                     &t->SpriteToggleOnRu, &t->SpriteToggleOffRu}) {
            names.Sprite(*s);
        }
    }
    for (const auto* sign : All<SignDotLogic>(scene)) {
        for (const std::string* s : {&sign->SpriteEn, &sign->SpriteRu, &sign->SpriteForCode}) {
            names.Sprite(*s);
        }
    }
    for (const auto* panel : All<PanelActionUI>(scene)) {
        names.Sprite(panel->KeyCollectedSprite);
    }
    for (const auto* card : All<PanelFriendUI>(scene)) {
        for (const std::string* s :
             {&card->SpriteFriend1, &card->SpriteFriend2, &card->SpriteFriend3,
              &card->SpriteFriend4, &card->SpriteFriend5}) {
            names.Sprite(*s);
        }
    }
    for (const auto* tasks : All<TaskController>(scene)) {
        for (const std::string* s :
             {&tasks->PercHeroPic, &tasks->PercHeroJackPic, &tasks->PercNonePic}) {
            names.Sprite(*s);
        }
        for (const std::string& s : tasks->InventoryItemsPics) {
            names.Sprite(s);
        }
    }
    for (const auto* script : All<TaskLevel1Controller>(scene)) {
        for (const std::string& s : script->PercPics) {
            names.Sprite(s);
        }
    }
    for (const auto* menu : All<MainController>(scene)) {
        names.Sprite(menu->BigTitleEng);
        names.Sprite(menu->BigTitleRus);
        names.Sound(menu->AudioClickSmall);
    }
    for (const auto* map : All<MapController>(scene)) {
        names.Sound(map->AudioClickSmall);
    }
    for (const auto* wizard : All<PercWizardOdbolLogic>(scene)) {
        names.Sound(wizard->AudioMagicDo);
    }
    for (const auto* c : All<LevelContoller>(scene)) {
        for (const engine::AudioClipRef* clip :
             {&c->AudioClick, &c->AudioDialogDo, &c->AudioActionSucc, &c->AudioActionFail,
              &c->AudioQuestCompleted, &c->AudioGameWin, &c->AudioGameLose, &c->AudioKeyCollected,
              &c->AudioTimeCollected, &c->AudioRollStartCollected, &c->AudioBugBowed,
              &c->AudioJumpYo, &c->AudioButtonTap, &c->AudioMoneySpend, &c->AudioHurryUp,
              &c->AudioTimeTick, &c->AudioHeroMove, &c->AudioBlow1, &c->MusicSting}) {
            names.Sound(*clip);
        }
    }
}

// A new game of the real town with the scenes registered, on the main menu.
class TownGame {
public:
    TownGame() {
        FileManager::SetFolder(&engine::Engine::Current()->dataFolder());
        auto town = LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
        EXPECT_TRUE(town) << town.error;
        GameScenes::Register(*town.data);
        Open(RuvaLife::kMenuScene);
    }
    ~TownGame() { FileManager::SetFolder(nullptr); }
    TownGame(const TownGame&) = delete;
    TownGame& operator=(const TownGame&) = delete;

    static void Open(int scene) {
        engine::SceneManager::LoadScene(scene);
        engine::SceneManager::ApplyPending();
    }

private:
    gametest::FreshGame _game;  // each walk of the town from a new game
    enginetest::World _world;
};

engine::InputRecording WalkthroughInput() {
    TownGame game;
    engine::InputRecording record;
    AutoplayBot bot(engine::Engine::Current()->loop(), kFrameTime);
    EXPECT_TRUE(bot.Run(AutoplayBot::kDefaultFrames, &record).theEnd);
    return record;
}

Names EveryNameTheGameAsksFor(const engine::AssetRegistry& assets) {
    const engine::InputRecording input = WalkthroughInput();
    Names names;
    TownGame game;
    engine::RecordingAudioBackend audio;
    engine::AudioListener::UseBackend(&audio);
    for (std::size_t i = 0; i < input.frames.size(); ++i) {
        engine::Engine::Current()->loop().Frame(kFrameTime, input.frames[i]);
        const engine::Scene& scene = *engine::SceneManager::GetActiveScene();
        WalkShown(scene, assets, names);
        // What the scenes hold changes seldom; every scene lasts longer than this.
        if (i % kHeldEvery == 0) {
            WalkHeld(scene, names);
        }
    }
    TownGame::Open(kMapScene);
    WalkShown(*engine::SceneManager::GetActiveScene(), assets, names);
    WalkHeld(*engine::SceneManager::GetActiveScene(), names);
    for (const auto& call : audio.calls) {
        if (!call.clip.empty()) {
            names.sounds.insert(call.clip);
        }
    }
    engine::AudioListener::UseBackend(nullptr);
    return names;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += "\n  " + name;
    }
    return text;
}

// The table names that `used` lacks.
std::vector<std::string> Unused(const std::vector<std::string>& table,
                                const std::set<std::string>& used) {
    std::vector<std::string> unused;
    std::copy_if(table.begin(), table.end(), std::back_inserter(unused),
                 [&used](const std::string& name) { return !used.contains(name); });
    return unused;
}

TEST(AssetNames, EveryNameTheGameAsksForIsInTheArtsTablesAndEveryEntryIsAskedFor) {
    engine::AssetRegistry assets;
    art::Artwork::AddTo(assets);
    const Names names = EveryNameTheGameAsksFor(assets);

    LoggedErrors log;
    for (const std::string& name : names.sprites) {
        assets.MakeSprite(name, nullptr);
    }
    for (const std::string& name : names.meshes) {
        assets.Mesh(name);
    }
    for (const std::string& name : names.sounds) {
        assets.MakeSound(name);
    }
    EXPECT_TRUE(log.errors.empty()) << "names the art does not make:" << Listed(log.errors);

    EXPECT_TRUE(Unused(assets.SpriteNames(), names.sprites).empty())
        << "pictures nobody asks for:" << Listed(Unused(assets.SpriteNames(), names.sprites));
    EXPECT_TRUE(Unused(assets.SoundNames(), names.sounds).empty())
        << "sounds nobody asks for:" << Listed(Unused(assets.SoundNames(), names.sounds));
}

}  // namespace

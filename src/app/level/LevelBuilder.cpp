/*
 * Turns a level's data into a live scene. After checking that each entry's kind has a build step,
 * it makes the controller, containers, camera and turn marker, then goes through the entries
 * twice: once to make their objects, once to connect them and hide those of other episodes. The
 * world-1 script, when the level asks for it, gets its references by entry id after that. The maps
 * from id and index to object live only as long as one build, while the objects belong to the
 * scene. The scene-manager builders wrap all this and add the interface.
 */
#include "app/level/LevelBuilder.h"

#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/level/LevelAnimations.h"
#include "app/level/LevelKindBuilds.h"
#include "app/level/LevelParts.h"
#include "art/ItemPicture.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/SpriteRenderer.h"
#include "level/EpisodeGroupLogic.h"
#include "level/HeroChangerLogic.h"
#include "level/HeroMan.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"
#include "level/LevelPrefabs.h"
#include "level/StopLogic.h"
#include "level/TownExplorerLogic.h"
#include "level/TurnMarkerLogic.h"
#include "level/data/LevelDataTasks.h"
#include "level/data/LevelKinds.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/Door3Logic.h"
#include "level/objects/InventoryItemLogic.h"
#include "level/objects/RollstoneLogic.h"
#include "state/GameState.h"
#include "state/RuvaLife.h"
#include "tasks/DialogBubbleLogic.h"
#include "tasks/PercBammerLogic.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/PercWorld1Perc1Logic.h"
#include "tasks/world1/TaskLevel1Controller.h"
#include "ui/level/LevelUiBuilder.h"

namespace {

using engine::GameObject;

// The camera stands behind the hero along +x.
constexpr float kCameraBehind = 30.0f;

// Shared by both hero templates, which differ only in mesh and speed. The animator and the contact
// volume come from LevelParts, and the logic gets its references here because a copied template
// has no entry to link it.
void BuildHero(GameObject& root, const std::string& mesh, float speed) {
    auto& body = root.AddComponent<engine::MeshRenderer>();
    body.mesh = mesh;
    body.keepInSight = true;
    auto& hero = root.AddComponent<HeroMan>();
    hero.Anim = LevelParts::Anim(root, LevelAnimations::Hero());
    hero.Speed = speed;
    LevelParts::Volume(root, glm::vec2(LevelBuilder::kHeroSize), false);
    root.AddComponent<engine::Rigidbody>();
}

void BuildStone(GameObject& root) {
    auto& stone = root.AddComponent<RollstoneLogic>();
    // The mesh sits on a child of its own, so the stone can roll by turning that child while the
    // root, with its collider and body, keeps its orientation and the shadow does not turn along.
    GameObject& spin = root.scene().CreateObject("Spin", &root.transform());
    spin.AddComponent<engine::MeshRenderer>().mesh = "stone";
    GameObject& shadow = root.scene().CreateObject("Shadow", &root.transform());
    stone.RotObject = &spin;
    stone.ShadowObject = &shadow;
    root.AddComponent<engine::SphereCollider>().radius = 0.8f;
    root.AddComponent<engine::Rigidbody>();
}

float HeroSpeed(const LevelData& data, int hero) {
    // The first entry for the hero decides; later ones with the same number are not looked at.
    for (const LevelEntry* e : data.OfKind("hero")) {
        if (e->Integer("hero", 1) == hero) {
            return e->Number("speed");
        }
    }
    // A hero the file does not place runs at the speed his kind declares.
    return LevelKinds::Default("hero", "speed").get<float>();
}

// Whether an entry belongs to the episode in play (a group entry: whether it is its own).
bool GroupShown(const LevelData& data, const LevelEntry& entry) {
    if (entry.kind == "group") {
        return LevelParts::InEpisode(entry);
    }
    const LevelEntry* group = data.FindById(entry.group);
    // An entry whose group cannot be found counts as shown, so a level without groups appears
    // whole in every episode.
    return group == nullptr || LevelParts::InEpisode(*group);
}

// The build steps of the kinds added at run time, by kind.
std::map<std::string, LevelKindBuild>& AddedSteps() {
    // Fetched from the current GameState on each call and not kept in a static here, so callers
    // should not hold on to the map across a change of state.
    return GameState::Current().Extension<std::map<std::string, LevelKindBuild>>("level.kindSteps");
}

// Builds entries in two passes: objects and their own values first, then the references.
class Build {
public:
    // Keeps references only, so the scene and the data must outlive this object;
    // LevelBuilder::Build uses it as a temporary within one expression.
    Build(engine::Scene& scene, const LevelData& data) : _scene(scene), _data(data) {}

    LevelContoller& Run();
    // The build step for `kind`, or null when the game cannot build it.
    static const LevelKindBuild* BuildOf(const std::string& kind);

private:
    // The build step for an entry's kind; throws std::logic_error when there is none.
    static const LevelKindBuild& For(const LevelEntry& e);

    GameObject& Container(const std::string& name) { return _scene.CreateObject(name); }
    LevelKindBuild::Site Site();
    void MakeEntry(LevelKindBuild::Site& site, const LevelEntry& e);
    void Link(LevelKindBuild::Site& site, const LevelEntry& e);
    template <class T>
    T* Find(const std::string& id) const;
    void MakeController();
    void MakeCamera();
    void MakeTurnMarker();
    DialogBubbleLogic& MakeBubble(const std::string& name);
    void WireWorld1Script();

    engine::Scene& _scene;
    const LevelData& _data;
    // Only entries with an id are found here; the script wiring, group membership and the lookup
    // handed to the build steps all rely on it.
    std::map<std::string, GameObject*> _byId;
    // Keyed by the entry's index. An entry whose step made no object has no key, which is how the
    // second pass knows to pass it over.
    std::map<int, GameObject*> _byIndex;
    GameObject* _controllerObj = nullptr;
    LevelContoller* _controller = nullptr;
    GameObject* _level = nullptr;
    GameObject* _roads = nullptr;
    GameObject* _trees = nullptr;
    GameObject* _builds = nullptr;
    GameObject* _tasks = nullptr;
    GameObject* _signs = nullptr;
    GameObject* _changers = nullptr;
    GameObject* _enemies = nullptr;
    // Stays null unless the data names the "world1" script; Run tests it to decide whether the
    // script's references need filling.
    TaskLevel1Controller* _script = nullptr;
};

LevelContoller& Build::Run() {
    // A level holding a kind the game cannot build is refused before anything is made.
    for (const LevelEntry& e : _data.entries) {
        For(e);
    }
    _scene.BeginBuild();
    // Repeated for each level built, since the hero templates carry the speeds of this level's
    // data.
    LevelBuilder::RegisterPrefabs(_data);
    // Must come before the camera, the turn marker and Site(), all of which use _controller.
    MakeController();
    _level = &Container("Level");
    _roads = &Container("Roads");
    _trees = &Container("Trees");
    _builds = &Container("Builds");
    _tasks = &Container("Tasks");
    _signs = &Container("Signs");
    _changers = &Container("HeroChangers");
    _enemies = &Container("Enemies");
    MakeCamera();
    MakeTurnMarker();
    // Site() dereferences the controller and the containers, so it can only be called once all of
    // them exist. One site serves both passes.
    LevelKindBuild::Site site = Site();
    for (const LevelEntry& e : _data.entries) {
        MakeEntry(site, e);
    }
    // A second loop, because an entry may refer to one that stands later in the file; by now every
    // object that will exist has been made.
    for (const LevelEntry& e : _data.entries) {
        Link(site, e);
        auto found = _byIndex.find(e.index);
        // Entries outside any group, and those without an object, are finished once linked: they
        // join no member list and are not hidden here.
        if (found == _byIndex.end() || e.group.empty()) {
            continue;
        }
        if (GameObject* group = _byId.count(e.group) ? _byId[e.group] : nullptr) {
            if (auto* logic = group->GetComponent<EpisodeGroupLogic>()) {
                // Members are added before the episode check below, so the group also knows the
                // objects that start hidden. They stand in the order of the entries.
                logic->Members.push_back(found->second);
            }
        }
        if (!GroupShown(_data, e)) {
            found->second->SetActive(false);
        }
    }
    if (_script != nullptr) {
        WireWorld1Script();
    }
    // Set before EndBuild, so the controller has its containers by the time its components wake.
    _controller->TasksContainer = _tasks;
    _controller->SignContainer = _signs;
    _controller->HeroChangerContainer = _changers;
    _controller->SpriteRounds = _roads;
    _controller->TreeObjs = _trees;
    _controller->BuildsObjs = _builds;
    _scene.EndBuild();
    return *_controller;
}

void Build::MakeController() {
    _controllerObj = &_scene.CreateObject("LevelController");
    _controllerObj->SetTag(LevelContoller::kTag);
    _controllerObj->AddComponent<engine::AudioSource>();
    // Both branches leave _controller and its TaskController set. They differ in who runs the
    // tasks: the hand-written world-1 script, or tasks driven by the level's data.
    if (_data.script == "world1") {
        _script = &_controllerObj->AddComponent<TaskLevel1Controller>();
        _controller = &_controllerObj->AddComponent<LevelContoller>();
        _controller->TaskController = _script;
    } else {
        auto& tasks = _controllerObj->AddComponent<LevelDataTasks>(_data);
        _controller = &_controllerObj->AddComponent<LevelContoller>();
        _controller->TaskController = &tasks;
    }
    auto& explorer = _controllerObj->AddComponent<TownExplorerLogic>();
    explorer.Level = _controller;
    explorer.Streets = TownStreets::Of(_data);
    // A child with a source of its own, since this one loops; the source on the controller object
    // is left free of that setting.
    GameObject& music = _scene.CreateObject("Music", &_controllerObj->transform());
    auto& source = music.AddComponent<engine::AudioSource>();
    source.loop = true;
    _controller->MusicStingSource = &source;
    _controller->MusicSting = engine::MakeClip("MusicSting");
    LevelContoller& c = *_controller;
    // Pairs each clip field with the name its clip is made from, so the loop below can fill them
    // through the pointers. A new sound needs one row here, and a field without a row gets no
    // clip.
    const std::pair<engine::AudioClipRef*, const char*> clips[] = {
        {&c.AudioClick, "AudioClick"},
        {&c.AudioDialogDo, "AudioDialogDo"},
        {&c.AudioActionSucc, "AudioActionSucc"},
        {&c.AudioActionFail, "AudioActionFail"},
        {&c.AudioQuestCompleted, "AudioQuestCompleted"},
        {&c.AudioGameWin, "AudioGameWin"},
        {&c.AudioGameLose, "AudioGameLose"},
        {&c.AudioKeyCollected, "AudioKeyCollected"},
        {&c.AudioTimeCollected, "AudioTimeCollected"},
        {&c.AudioRollStartCollected, "AudioRollStartCollected"},
        {&c.AudioBugBowed, "AudioBugBowed"},
        {&c.AudioJumpYo, "AudioJumpYo"},
        {&c.AudioButtonTap, "AudioButtonTap"},
        {&c.AudioMoneySpend, "AudioMoneySpend"},
        {&c.AudioHurryUp, "AudioHurryUp"},
        {&c.AudioTimeTick, "AudioTimeTick"},
        {&c.AudioHeroMove, "AudioHeroMove"},
        {&c.AudioBlow1, "AudioBlow1"},
    };
    for (const auto& [field, name] : clips) {
        *field = engine::MakeClip(name);
    }
}

void Build::MakeCamera() {
    glm::vec2 start{0.0f};
    for (const LevelEntry* hero : _data.OfKind("hero")) {
        if (hero->Flag("current") || hero->Integer("hero") == 1) {
            start = hero->at;
        }
    }
    GameObject& obj = _scene.CreateObject("LevelCamera");
    // `start` is a ground position, so its y is the world's z. A hero at (10, 4) puts the camera
    // at x = 40, z = 4, at the height the level gives.
    obj.transform().SetLocalPosition({start.x + kCameraBehind, _data.cameraHeight, start.y});
    const float pitch = glm::radians(_data.cameraPitch);
    // The pitch is in degrees below the horizon: 0 looks level along -x, 90 straight down, and 45
    // gives about (-0.71, -0.71, 0). The view's centre meets the hero's spot on the ground when
    // the height equals 30 * tan(pitch), so at 45 degrees a height of 30; change height and pitch
    // together.
    obj.transform().SetRotation(
        engine::Rotation::LookRotation({-std::cos(pitch), -std::sin(pitch), 0.0f}));
    obj.AddComponent<engine::Camera>().fieldOfView = LevelCameraLogic::kLens;
    _controller->CameraLogic = &obj.AddComponent<LevelCameraLogic>();
}

void Build::MakeTurnMarker() {
    auto& marker = _scene.CreateObject("TurnMarker").AddComponent<TurnMarkerLogic>();
    marker.Level = _controller;
    marker.Arrow =
        &LevelParts::Make(_scene, "Arrow", &marker.gameObject(), {0.0f, 0.0f}, "turnarrow");
    // Only the arrow starts inactive; the marker object that carries the logic stays active.
    marker.Arrow->SetActive(false);
}

void Build::MakeEntry(LevelKindBuild::Site& site, const LevelEntry& e) {
    // An entry without an id is named by its kind and its place counted from 1: a "hero" with
    // index 4 becomes "hero5". Such a name is not entered in _byId, so no lookup by id finds it.
    const std::string name = e.id.empty() ? e.kind + std::to_string(e.index + 1) : e.id;
    GameObject* obj = For(e).make(site, e, name);
    // A step may return null when its entry needs no object in the scene; the entry then stays out
    // of both maps and is not linked.
    if (obj == nullptr) {
        return;
    }
    _byIndex[e.index] = obj;
    if (!e.id.empty()) {
        // If two entries share an id, the later one replaces the earlier in lookups, though both
        // objects exist.
        _byId[e.id] = obj;
    }
}

const LevelKindBuild* Build::BuildOf(const std::string& kind) {
    // The game's own steps are asked first, then those added at run time. For the latter the
    // pointer leads into the map and holds until RemoveStep erases the kind.
    if (const LevelKindBuild* own = LevelKindBuilds::Of(kind)) {
        return own;
    }
    const auto added = AddedSteps().find(kind);
    return added != AddedSteps().end() ? &added->second : nullptr;
}

LevelKindBuild::Site Build::Site() {
    // Filled by position, so the order must match the fields of LevelKindBuild::Site.
    return {_scene,
            *_controller,
            *_level,
            *_roads,
            *_trees,
            *_builds,
            *_tasks,
            *_signs,
            *_changers,
            *_enemies,
            [this](const std::string& id) {
                // Looks in the map at the time of the call: during the first pass it finds only
                // entries already made, during the second all that have an id and an object. It
                // captures `this`, so the site must not outlive the build.
                const auto found = _byId.find(id);
                return found != _byId.end() ? found->second : nullptr;
            }};
}

const LevelKindBuild& Build::For(const LevelEntry& e) {
    const LevelKindBuild* build = BuildOf(e.kind);
    // Run calls this for every entry before it makes anything, so a missing step shows up there
    // and not halfway through the level. The message counts entries from 1.
    if (build == nullptr) {
        throw std::logic_error("no build step for level kind \"" + e.kind + "\" (entry " +
                               std::to_string(e.index + 1) + ")");
    }
    return *build;
}

// Gives null both when the id is unknown and when its object lacks a T, so the two cases look the
// same to the caller.
template <class T>
T* Build::Find(const std::string& id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second->GetComponent<T>();
}

void Build::Link(LevelKindBuild::Site& site, const LevelEntry& e) {
    auto found = _byIndex.find(e.index);
    const LevelKindBuild& build = For(e);
    // The link step is optional: a kind with no references to fill leaves it empty, and calling an
    // empty std::function would throw.
    if (found != _byIndex.end() && build.link) {
        build.link(site, e, *found->second);
    }
}

DialogBubbleLogic& Build::MakeBubble(const std::string& name) {
    // Hangs under the "Level" container, so that must exist first. The bubble starts 3.5 units
    // above the container's origin, not over any hero.
    GameObject& obj = _scene.CreateObject(name, &_level->transform());
    obj.transform().SetLocalPosition({0.0f, 3.5f, 0.0f});
    auto& bubble = obj.AddComponent<DialogBubbleLogic>();
    bubble.BubbleSprite = &obj.AddComponent<engine::SpriteRenderer>();
    bubble.BubbleSprite->sprite = "ui:bubble";
    bubble.BubbleSprite->size = {2.4f, 1.6f};
    return bubble;
}

// Fills the references the world-1 script expects to be set in the scene: entries whose ids
// are the script's field names ("Door1".."Door11", "Changer1", "Enemies1".."Enemies7",
// "FognersForEpisode4", "PercHarbosBata", "CityHallFlag1", "PercGamin", ...).
void Build::WireWorld1Script() {
    TaskLevel1Controller& s = *_script;
    s.ObjectWithItems = _level;
    s.Bubble1 = &MakeBubble("Bubble1");
    s.Bubble2 = &MakeBubble("Bubble2");
    s.PercHeroPic = "portrait:rich";
    s.PercHeroJackPic = "portrait:jack";
    s.PercNonePic = "portrait:none";
    // Portrait names count from 1 while the array counts from 0: PercPics[0] is "portrait:perc1".
    // The item pictures below keep the 0-based number, so the first is "item:0".
    for (int i = 0; i < TaskLevel1Controller::kPercCount; ++i) {
        s.PercPics[static_cast<size_t>(i)] = "portrait:perc" + std::to_string(i + 1);
    }
    // Every item of the quest script has its own picture.
    static_assert(art::ItemPicture::kCount == TaskLevel1Controller::kItemCount);
    for (int i = 0; i < TaskLevel1Controller::kItemCount; ++i) {
        s.InventoryItemsPics.push_back("item:" + std::to_string(i));
        // Shown over the hero as he gains it.
        _scene.ShowsLater(s.InventoryItemsPics.back());
    }
    // Like Find, but gives the object itself, for the fields that take a whole object and not one
    // of its components. An unknown id leaves the field null.
    auto object = [this](const std::string& id) {
        auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second;
    };
    s.Door1 = Find<Door2Logic>(std::string("Door1"));
    s.Door2 = Find<Door2Logic>(std::string("Door2"));
    // Door1 and Door2 are of another type and have their own fields, so this array starts at the
    // third door: Doors3[0] is "Door3", Doors3[1] is "Door4".
    for (size_t i = 0; i < s.Doors3.size(); ++i) {
        s.Doors3[i] = Find<Door3Logic>("Door" + std::to_string(i + 3));
    }
    s.Changer1 = Find<HeroChangerLogic>(std::string("Changer1"));
    for (size_t i = 0; i < s.Enemies.size(); ++i) {
        s.Enemies[i] = object("Enemies" + std::to_string(i + 1));
    }
    s.PercHarbosBata = object("PercHarbosBata");
    s.FognersForEpisode4 = object("FognersForEpisode4");
    s.CityHallFlag1 = object("CityHallFlag1");
    s.CityHallFlag2 = object("CityHallFlag2");
    s.StopLogicNearBug = Find<StopLogic>(std::string("StopLogicNearBug"));
    s.Perc1Logic = Find<PercWorld1Perc1Logic>(std::string("Perc1Logic"));
    s.Perc2Logic = Find<PercWizardOdbolLogic>(std::string("Perc2Logic"));
    // The one id in this list that is not its field's name: the entry must be called
    // "PercBammerLogic" for the field PercBammer to be filled.
    s.PercBammer = Find<PercBammerLogic>(std::string("PercBammerLogic"));
    s.PercBataSoldier = Find<PercWorld1Perc1Logic>(std::string("PercBataSoldier"));
    s.PercVeteran = Find<PercWorld1Perc1Logic>(std::string("PercVeteran"));
    s.PercGamin = Find<PercWorld1Perc1Logic>(std::string("PercGamin"));
    s.PercBadFogner = Find<PercWorld1Perc1Logic>(std::string("PercBadFogner"));
    s.PercValenki = Find<PercWorld1Perc1Logic>(std::string("PercValenki"));
}

}  // namespace

void LevelBuilder::RegisterPrefabs(const LevelData& data) {
    // Read now and captured by value, so the registered templates do not refer to `data`, which
    // may be gone when a hero is copied.
    const float richSpeed = HeroSpeed(data, 1);
    const float jackSpeed = HeroSpeed(data, 2);
    engine::PrefabRegistry::Register(LevelPrefabs::kHeroRich, [richSpeed](GameObject& root) {
        BuildHero(root, "heroRich", richSpeed);
    });
    engine::PrefabRegistry::Register(LevelPrefabs::kHeroJack, [jackSpeed](GameObject& root) {
        BuildHero(root, "heroJack", jackSpeed);
    });
    engine::PrefabRegistry::Register(LevelPrefabs::kInventItem, [](GameObject& root) {
        root.AddComponent<engine::MeshRenderer>().mesh = "item";
        root.AddComponent<InventoryItemLogic>().Pic = &root.AddComponent<engine::SpriteRenderer>();
    });
    engine::PrefabRegistry::Register(LevelPrefabs::kWizardMagic, [](GameObject& root) {
        auto& mesh = root.AddComponent<engine::MeshRenderer>();
        mesh.mesh = "fire";
        mesh.color = {0.6f, 0.3f, 1.0f, 1.0f};
    });
    engine::PrefabRegistry::Register(LevelPrefabs::kRollStone, BuildStone);
}

bool LevelBuilder::Builds(const std::string& kind) {
    // The leading :: picks the class above; inside LevelBuilder the plain name Build means the
    // static method.
    return ::Build::BuildOf(kind) != nullptr;
}

void LevelBuilder::AddStep(const std::string& kind, LevelKindBuild build) {
    // Builds covers the game's own kinds as well, so an added step can neither replace a built-in
    // one nor overwrite another added one.
    if (Builds(kind)) {
        throw std::logic_error("the level kind \"" + kind + "\" already has a build step");
    }
    AddedSteps()[kind] = std::move(build);
}

void LevelBuilder::RemoveStep(const std::string& kind) {
    // Touches only steps added at run time; for a built-in or unknown kind it does nothing. Not to
    // be called during a build, which holds references into this map.
    AddedSteps().erase(kind);
}

LevelContoller& LevelBuilder::Build(engine::Scene& scene, const LevelData& data) {
    // The builder and its maps end with this statement; the returned controller stays valid
    // because the scene owns it.
    return ::Build(scene, data).Run();
}

std::function<void(engine::Scene&)> LevelBuilder::SceneBuilder(LevelData data) {
    // The function owns the data and only reads it, so it can be run again to build the same level
    // afresh.
    return [data = std::move(data)](engine::Scene& scene) {
        // Run opens and closes a build of its own inside this one, so the pairs have to nest. The
        // outer pair keeps the level's components from waking before the interface exists.
        scene.BeginBuild();
        LevelContoller& controller = Build(scene, data);
        // The last argument is true when the level has at least one "tutorial" entry.
        LevelUiBuilder::Build(scene, controller, !data.OfKind("tutorial").empty());
        scene.EndBuild();
    };
}

std::function<void(engine::Scene&)> LevelBuilder::SceneBuilder(
    std::function<LevelData::LoadResult()> read) {
    // Held by a shared pointer because std::function may be copied: all copies then use the level
    // that one of them has read. It also lets the lambda, whose captures are const, store the
    // result.
    auto build = std::make_shared<std::function<void(engine::Scene&)>>();
    return [read = std::move(read), build](engine::Scene& scene) {
        // Empty until a read succeeds. After a failed read it stays empty, so the next build of
        // the scene tries to read again; after a good one `read` is not called any more.
        if (!*build) {
            LevelData::LoadResult level = read();
            if (!level) {
                engine::Log::Error(level.error);
                return;
            }
            *build = SceneBuilder(std::move(*level.data));
        }
        (*build)(scene);
    };
}

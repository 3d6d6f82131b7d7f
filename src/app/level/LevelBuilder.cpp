#include "app/level/LevelBuilder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/level/LevelAnimations.h"
#include "art/Palette.h"
#include "art/TownsfolkModels.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/BoxCollider.h"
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
#include "level/data/LevelDataTasks.h"
#include "level/objects/AnimalLogic.h"
#include "level/objects/ButtonJumpLogic.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/Door3Logic.h"
#include "level/objects/DoorLogic.h"
#include "level/objects/EnemyRunLogic.h"
#include "level/objects/ExitLogic.h"
#include "level/objects/FiendLogic.h"
#include "level/objects/GoldKeyLogic.h"
#include "level/objects/GroundButtonLogic.h"
#include "level/objects/InventoryItemLogic.h"
#include "level/objects/ItemLogic.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/MoneyLogic.h"
#include "level/objects/PrizeTimeLogic.h"
#include "level/objects/RollstoneLogic.h"
#include "level/objects/RollstoneStarterLogic.h"
#include "level/objects/StaticFireLogic.h"
#include "level/objects/SwampGolemLogic.h"
#include "level/objects/SwampGolemObjectLogic.h"
#include "level/objects/SwampGolemTriggerLogic.h"
#include "level/objects/TrapHlopLogic.h"
#include "level/objects/TutorialPointLogic.h"
#include "state/RuvaLife.h"
#include "tasks/DialogBubbleLogic.h"
#include "tasks/PercBammerLogic.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/PercWorld1Perc1Logic.h"
#include "tasks/SignDotLogic.h"
#include "tasks/TaskDotLogic.h"
#include "tasks/world1/TaskLevel1Controller.h"
#include "ui/level/LevelUiBuilder.h"

namespace {

using engine::GameObject;

// Height of the ground under the heroes; contact volumes reach 2 units above and below it.
constexpr float kGround = HeroMan::HeroVertPos;
constexpr float kVolumeHeight = 4.0f;
// The camera stands behind the hero along +x.
constexpr float kCameraBehind = 30.0f;
// The stone catcher's pool stands this far above the road it lies on.
constexpr float kPoolLift = 0.02f;
// Kerbs show this far round each road, under the asphalt of any road crossing it.
constexpr float kKerb = 0.3f;

// How far each kind of flat ground sits below the roads, so pieces that overlap never share
// a depth and flicker: the lawn lowest, then pavements, water and the kerbs.
float GroundLift(const std::string& mesh) {
    static const std::map<std::string, float> lifts = {
        {"grass", -0.08f}, {"pavement", -0.06f}, {"water", -0.04f}, {"kerb", -0.02f}};
    const auto it = lifts.find(mesh);
    return it != lifts.end() ? it->second : 0.0f;
}

GameObject& Make(engine::Scene& scene, const std::string& name, GameObject* parent, glm::vec2 at,
                 const std::string& mesh = {}, float y = kGround) {
    GameObject& obj = scene.CreateObject(name, parent != nullptr ? &parent->transform() : nullptr);
    obj.transform().SetLocalPosition({at.x, y, at.y});
    if (!mesh.empty()) {
        obj.AddComponent<engine::MeshRenderer>().mesh = mesh;
    }
    return obj;
}

engine::BoxCollider& Volume(GameObject& obj, glm::vec2 size, bool trigger = true) {
    auto& box = obj.AddComponent<engine::BoxCollider>();
    box.size = {size.x, kVolumeHeight, size.y};
    box.isTrigger = trigger;
    return box;
}

engine::Animator* Anim(GameObject& obj,
                       std::shared_ptr<const engine::AnimatorController> states = nullptr) {
    auto& anim = obj.AddComponent<engine::Animator>();
    if (states != nullptr) {
        anim.SetController(std::move(states));
    }
    return &anim;
}

void BuildHero(GameObject& root, const std::string& mesh, float speed) {
    root.AddComponent<engine::MeshRenderer>().mesh = mesh;
    auto& hero = root.AddComponent<HeroMan>();
    hero.Anim = Anim(root, LevelAnimations::Hero());
    hero.Speed = speed;
    Volume(root, glm::vec2(LevelBuilder::kHeroSize), false);
    root.AddComponent<engine::Rigidbody>();
}

void BuildStone(GameObject& root) {
    auto& stone = root.AddComponent<RollstoneLogic>();
    GameObject& spin = root.scene().CreateObject("Spin", &root.transform());
    spin.AddComponent<engine::MeshRenderer>().mesh = "stone";
    GameObject& shadow = root.scene().CreateObject("Shadow", &root.transform());
    stone.RotObject = &spin;
    stone.ShadowObject = &shadow;
    root.AddComponent<engine::SphereCollider>().radius = 0.8f;
    root.AddComponent<engine::Rigidbody>();
}

float HeroSpeed(const LevelData& data, int hero) {
    for (const LevelEntry* e : data.OfKind("hero")) {
        if (e->Integer("hero", 1) == hero) {
            return e->Number("speed", 12.0f);
        }
    }
    return 12.0f;
}

// Whether an entry belongs to the episode in play (a group entry: whether it is its own).
bool GroupShown(const LevelData& data, const LevelEntry& entry) {
    if (entry.kind == "group") {
        for (const auto& episode : entry.fields["episodes"]) {
            if (episode.get<int>() == RuvaLife::UserState().EpisodeNum) {
                return true;
            }
        }
        return false;
    }
    const LevelEntry* group = data.FindById(entry.group);
    if (group == nullptr) {
        return true;
    }
    for (const auto& episode : group->fields["episodes"]) {
        if (episode.get<int>() == RuvaLife::UserState().EpisodeNum) {
            return true;
        }
    }
    return false;
}

class Build;

// How the game builds one kind of entry: the object it makes (none for heroes, which the
// level controller places), and the references it fills once every entry is made.
struct KindBuild {
    const char* kind;
    engine::GameObject* (Build::*make)(const LevelEntry&, const std::string& name);
    void (Build::*link)(const LevelEntry&, engine::GameObject&) = nullptr;
};

// Builds entries in two passes: objects and their own values first, then the references.
class Build {
public:
    Build(engine::Scene& scene, const LevelData& data) : _scene(scene), _data(data) {}

    LevelContoller& Run();
    // The build step for `kind`, or null when the game cannot build it.
    static const KindBuild* BuildOf(const std::string& kind);

private:
    static const std::vector<KindBuild>& Kinds();
    // The build step for an entry's kind; throws std::logic_error when there is none.
    static const KindBuild& For(const LevelEntry& e);

    GameObject& Container(const std::string& name) { return _scene.CreateObject(name); }
    void MakeEntry(const LevelEntry& e);
    GameObject& Pickup(const LevelEntry& e, const std::string& name, const std::string& mesh,
                       float size);
    GameObject* MakeHero(const LevelEntry& e, const std::string& name);
    GameObject* MakeRoad(const LevelEntry& e, const std::string& name);
    GameObject* MakeCheckpoint(const LevelEntry& e, const std::string& name);
    GameObject* MakeTaskPoint(const LevelEntry& e, const std::string& name);
    GameObject* MakeSignPoint(const LevelEntry& e, const std::string& name);
    GameObject* MakeTownsperson(const LevelEntry& e, const std::string& name);
    GameObject* MakeDecoration(const LevelEntry& e, const std::string& name);
    GameObject* MakeHeroChanger(const LevelEntry& e, const std::string& name);
    template <class Door>
    GameObject* MakeDoor(const LevelEntry& e, const std::string& name);
    GameObject* MakeGroup(const LevelEntry& e, const std::string& name);
    GameObject* MakeGroundButton(const LevelEntry& e, const std::string& name);
    GameObject* MakeJumpButton(const LevelEntry& e, const std::string& name);
    GameObject* MakeJumpPad(const LevelEntry& e, const std::string& name);
    GameObject* MakeExit(const LevelEntry& e, const std::string& name);
    GameObject* MakeKey(const LevelEntry& e, const std::string& name);
    GameObject* MakeCoin(const LevelEntry& e, const std::string& name);
    GameObject* MakeTimeBonus(const LevelEntry& e, const std::string& name);
    GameObject* MakeItem(const LevelEntry& e, const std::string& name);
    GameObject* MakeTutorial(const LevelEntry& e, const std::string& name);
    GameObject* MakeEnemy(const LevelEntry& e, const std::string& name);
    GameObject* MakeStoneStarter(const LevelEntry& e, const std::string& name);
    GameObject* MakeStoneCatcher(const LevelEntry& e, const std::string& name);
    GameObject* MakeStones(const LevelEntry& e, const std::string& name, HeroMoveDirection dir);
    GameObject* MakeGolem(const LevelEntry& e, const std::string& name);
    GameObject* MakeGolemTrigger(const LevelEntry& e, const std::string& name);
    GameObject* MakeTrap(const LevelEntry& e, const std::string& name);
    GameObject* MakeFire(const LevelEntry& e, const std::string& name);
    GameObject* MakeFiend(const LevelEntry& e, const std::string& name);
    GameObject* MakeAnimal(const LevelEntry& e, const std::string& name);
    void Link(const LevelEntry& e);
    void LinkDoor(const LevelEntry& e, GameObject& obj);
    void LinkGroundButton(const LevelEntry& e, GameObject& obj);
    void LinkJumpButton(const LevelEntry& e, GameObject& obj);
    void LinkHeroChanger(const LevelEntry& e, GameObject& obj);
    void LinkGolemTrigger(const LevelEntry& e, GameObject& obj);
    template <class T>
    T* Find(const LevelEntry& e, const char* field) const;
    template <class T>
    T* Find(const std::string& id) const;
    void MakeController();
    void MakeCamera();
    DialogBubbleLogic& MakeBubble(const std::string& name);
    void WireWorld1Script();

    engine::Scene& _scene;
    const LevelData& _data;
    std::map<std::string, GameObject*> _byId;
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
    ExitLogic* _exit = nullptr;
    TaskLevel1Controller* _script = nullptr;
};

LevelContoller& Build::Run() {
    // A level holding a kind the game cannot build is refused before anything is made.
    for (const LevelEntry& e : _data.entries) {
        For(e);
    }
    _scene.BeginBuild();
    LevelBuilder::RegisterPrefabs(_data);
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
    for (const LevelEntry& e : _data.entries) {
        MakeEntry(e);
    }
    for (const LevelEntry& e : _data.entries) {
        Link(e);
        auto found = _byIndex.find(e.index);
        if (found == _byIndex.end() || e.group.empty()) {
            continue;
        }
        if (GameObject* group = _byId.count(e.group) ? _byId[e.group] : nullptr) {
            if (auto* logic = group->GetComponent<EpisodeGroupLogic>()) {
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
    _controller->TasksContainer = _tasks;
    _controller->SignContainer = _signs;
    _controller->HeroChangerContainer = _changers;
    _controller->SpriteRounds = _roads;
    _controller->TreeObjs = _trees;
    _controller->BuildsObjs = _builds;
    _controller->ExitLogic = _exit;
    _scene.EndBuild();
    return *_controller;
}

void Build::MakeController() {
    _controllerObj = &_scene.CreateObject("LevelController");
    _controllerObj->SetTag(LevelContoller::kTag);
    _controllerObj->AddComponent<engine::AudioSource>();
    if (_data.script == "world1") {
        _script = &_controllerObj->AddComponent<TaskLevel1Controller>();
        _controller = &_controllerObj->AddComponent<LevelContoller>();
        _controller->TaskController = _script;
    } else {
        auto& tasks = _controllerObj->AddComponent<LevelDataTasks>(_data);
        _controller = &_controllerObj->AddComponent<LevelContoller>();
        _controller->TaskController = &tasks;
    }
    GameObject& music = _scene.CreateObject("Music", &_controllerObj->transform());
    auto& source = music.AddComponent<engine::AudioSource>();
    source.loop = true;
    _controller->MusicStingSource = &source;
    _controller->MusicSting = engine::MakeClip("MusicSting");
    LevelContoller& c = *_controller;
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
        if (hero->Flag("current", false) || hero->Integer("hero", 1) == 1) {
            start = hero->at;
        }
    }
    GameObject& obj = _scene.CreateObject("LevelCamera");
    obj.transform().SetLocalPosition({start.x + kCameraBehind, _data.cameraHeight, start.y});
    const float pitch = glm::radians(_data.cameraPitch);
    obj.transform().SetRotation(
        engine::Rotation::LookRotation({-std::cos(pitch), -std::sin(pitch), 0.0f}));
    obj.AddComponent<engine::Camera>().fieldOfView = LevelCameraLogic::kLens;
    _controller->CameraLogic = &obj.AddComponent<LevelCameraLogic>();
}

void Build::MakeEntry(const LevelEntry& e) {
    const std::string name = e.id.empty() ? e.kind + std::to_string(e.index + 1) : e.id;
    GameObject* obj = (this->*For(e).make)(e, name);
    if (obj == nullptr) {
        return;
    }
    _byIndex[e.index] = obj;
    if (!e.id.empty()) {
        _byId[e.id] = obj;
    }
}

const KindBuild* Build::BuildOf(const std::string& kind) {
    for (const KindBuild& build : Kinds()) {
        if (kind == build.kind) {
            return &build;
        }
    }
    return nullptr;
}

const KindBuild& Build::For(const LevelEntry& e) {
    const KindBuild* build = BuildOf(e.kind);
    if (build == nullptr) {
        throw std::logic_error("no build step for level kind \"" + e.kind + "\" (entry " +
                               std::to_string(e.index + 1) + ")");
    }
    return *build;
}

// One row per kind the loader knows: how its object is made, and the references it fills
// once every entry is made.
const std::vector<KindBuild>& Build::Kinds() {
    static const std::vector<KindBuild> kinds{
        {"hero", &Build::MakeHero},
        {"road", &Build::MakeRoad},
        {"checkpoint", &Build::MakeCheckpoint},
        {"taskPoint", &Build::MakeTaskPoint},
        {"signPoint", &Build::MakeSignPoint},
        {"door", &Build::MakeDoor<DoorLogic>, &Build::LinkDoor},
        {"questDoor", &Build::MakeDoor<Door2Logic>, &Build::LinkDoor},
        {"questDoorOpenOnly", &Build::MakeDoor<Door3Logic>, &Build::LinkDoor},
        {"groundButton", &Build::MakeGroundButton, &Build::LinkGroundButton},
        {"jumpButton", &Build::MakeJumpButton, &Build::LinkJumpButton},
        {"jumpPad", &Build::MakeJumpPad},
        {"exit", &Build::MakeExit},
        {"key", &Build::MakeKey},
        {"coin", &Build::MakeCoin},
        {"timeBonus", &Build::MakeTimeBonus},
        {"item", &Build::MakeItem},
        {"tutorial", &Build::MakeTutorial},
        {"enemy", &Build::MakeEnemy},
        {"stoneStarter", &Build::MakeStoneStarter},
        {"stoneCatcher", &Build::MakeStoneCatcher},
        {"golem", &Build::MakeGolem},
        {"golemTrigger", &Build::MakeGolemTrigger, &Build::LinkGolemTrigger},
        {"trap", &Build::MakeTrap},
        {"fire", &Build::MakeFire},
        {"fiend", &Build::MakeFiend},
        {"animal", &Build::MakeAnimal},
        {"decoration", &Build::MakeDecoration},
        {"heroChanger", &Build::MakeHeroChanger, &Build::LinkHeroChanger},
        {"townsperson", &Build::MakeTownsperson},
        {"group", &Build::MakeGroup},
    };
    return kinds;
}

// Heroes are placed by the level controller from the player's progress, not here.
GameObject* Build::MakeHero(const LevelEntry&, const std::string&) {
    return nullptr;
}

GameObject* Build::MakeRoad(const LevelEntry& e, const std::string& name) {
    const glm::vec2 from = e.Point("from", {}), to = e.Point("to", {});
    const float width = e.Number("width", 4.0f);
    const glm::vec2 span = glm::abs(to - from) + glm::vec2(width);
    GameObject& obj = Make(_scene, name, _roads, (from + to) * 0.5f, "road", kGround);
    obj.transform().SetLocalScale({span.x, 0.1f, span.y});
    GameObject& kerb = Make(_scene, name + "Kerb", _roads, (from + to) * 0.5f, "kerb",
                            kGround + GroundLift("kerb"));
    kerb.transform().SetLocalScale({span.x + 2.0f * kKerb, 0.1f, span.y + 2.0f * kKerb});
    return &obj;
}

GameObject* Build::MakeCheckpoint(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    auto& stop = obj.AddComponent<StopLogic>();
    const LevelEntry::Exits exits = e.ExitsOf("exits");
    stop.CanMoveUp = exits.up;
    stop.CanMoveRight = exits.right;
    stop.CanMoveDown = exits.down;
    stop.CanMoveLeft = exits.left;
    stop.IsActive = e.Flag("active", true);
    Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
    return &obj;
}

GameObject* Build::MakeDecoration(const LevelEntry& e, const std::string& name) {
    const std::string mesh = e.Text("mesh");
    GameObject* parent = mesh == "tree"    ? _trees
                         : mesh == "house" ? _builds
                         : mesh == "road"  ? _roads
                                           : _level;
    GameObject& obj = Make(_scene, name, parent, e.at, mesh, kGround + GroundLift(mesh));
    const glm::vec2 size = e.Point("size", glm::vec2(1.0f));
    obj.transform().SetLocalScale({size.x, e.Number("height", 1.0f), size.y});
    obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw", 0.0f), 0.0f});
    return &obj;
}

GameObject* Build::MakeHeroChanger(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _changers, e.at);
    auto& changer = obj.AddComponent<HeroChangerLogic>();
    const LevelEntry::Exits exits = e.ExitsOf("exits");
    changer.CanMoveUp = exits.up;
    changer.CanMoveRight = exits.right;
    changer.CanMoveDown = exits.down;
    changer.CanMoveLeft = exits.left;
    changer.CheckpointDirClose = e.CheckpointDirection("closeDir");
    changer.DiactivatePoint = e.Flag("deactivate", false);
    changer.Active = e.Flag("active", true);
    Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    GameObject& marker = Make(_scene, "Marker", &obj, {0.0f, 0.0f}, "flag", 0.0f);
    Anim(marker);
    return &obj;
}

template <class Door>
GameObject* Build::MakeDoor(const LevelEntry& e, const std::string& name) {
    // A gate, or rubble that a quest clears away.
    GameObject& obj = Make(_scene, name, _level, e.at, e.Text("model", "door"));
    obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw", 0.0f), 0.0f});
    // The door before its animator: the door's parts run first each frame.
    auto& door = obj.AddComponent<Door>();
    door.Anim = Anim(obj, LevelAnimations::Door());
    return &obj;
}

GameObject* Build::MakeGroup(const LevelEntry& e, const std::string& name) {
    GameObject& obj = _scene.CreateObject(name, &_level->transform());
    obj.AddComponent<EpisodeGroupLogic>();
    obj.SetActive(GroupShown(_data, e));
    return &obj;
}

// Pick-ups, buttons, pads, the exit and tutorial points: `mesh` on a trigger volume.
GameObject& Build::Pickup(const LevelEntry& e, const std::string& name, const std::string& mesh,
                          float size) {
    GameObject& obj = Make(_scene, name, _level, e.at, mesh);
    Volume(obj, glm::vec2(size));
    return obj;
}

GameObject* Build::MakeGroundButton(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "button", LevelBuilder::kPickupSize);
    obj.AddComponent<GroundButtonLogic>().Anim = Anim(obj);
    return &obj;
}

GameObject* Build::MakeJumpButton(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "button", LevelBuilder::kPickupSize);
    obj.AddComponent<ButtonJumpLogic>().Anim = Anim(obj);
    return &obj;
}

GameObject* Build::MakeJumpPad(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "jumppad", LevelBuilder::kCheckpointSize);
    auto& pad = obj.AddComponent<JumperLogic>();
    pad.JumpDir = e.Direction("dir");
    pad.IsAvtive = e.Flag("active", true);
    pad.Anim = Anim(obj);
    return &obj;
}

GameObject* Build::MakeExit(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "exit", LevelBuilder::kCheckpointSize);
    auto& exit = obj.AddComponent<ExitLogic>();
    exit.Anim = Anim(obj);
    exit.Controller = _controller;
    if (_exit == nullptr) {
        _exit = &exit;
    }
    return &obj;
}

GameObject* Build::MakeKey(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "key", LevelBuilder::kPickupSize);
    obj.AddComponent<GoldKeyLogic>().Anim = Anim(obj, LevelAnimations::Pickup());
    return &obj;
}

GameObject* Build::MakeCoin(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "coin", LevelBuilder::kPickupSize);
    obj.AddComponent<MoneyLogic>().Anim = Anim(obj, LevelAnimations::Pickup());
    return &obj;
}

GameObject* Build::MakeTimeBonus(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "bonus", LevelBuilder::kPickupSize);
    auto& bonus = obj.AddComponent<PrizeTimeLogic>();
    const int seconds = e.Integer("seconds", 5);
    bonus.AddTime = seconds == 30   ? PrizeTimes::Second30
                    : seconds == 15 ? PrizeTimes::Second15
                                    : PrizeTimes::Second5;
    bonus.Anim = Anim(obj, LevelAnimations::Pickup());
    return &obj;
}

GameObject* Build::MakeItem(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "item", LevelBuilder::kPickupSize);
    auto& item = obj.AddComponent<ItemLogic>();
    item.ItemIndex = e.Integer("item", 0);
    item.Anim = Anim(obj, LevelAnimations::Pickup());
    item.CubeObject = &Make(_scene, "Cube", &obj, {0.0f, 0.0f}, "item", 0.0f);
    item.QuadObject = &Make(_scene, "Quad", &obj, {0.0f, 0.0f}, {}, 0.0f);
    item.QuadObject->AddComponent<engine::SpriteRenderer>();
    return &obj;
}

GameObject* Build::MakeTutorial(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(e, name, "", LevelBuilder::kPickupSize);
    obj.AddComponent<TutorialPointLogic>().TutorialNum = e.Integer("step", 0);
    return &obj;
}

GameObject* Build::MakeEnemy(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _enemies, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "enemy";
    auto& enemy = obj.AddComponent<EnemyRunLogic>();
    enemy.Anim = Anim(obj);
    enemy.Speed = e.Number("speed", 3.0f);
    enemy.IsGroundTap = e.Flag("groundTap", true);
    enemy.IsStoppped = e.Flag("stopped", false);
    enemy.IsLoser = e.Flag("loser", false);
    enemy.HeroForBow = e.Integer("heroForBow", 1) == 2 ? HeroTypes::Hero2 : HeroTypes::Hero1;
    for (const auto& dir : e.fields["route"]) {
        enemy.Directions.push_back(LevelData::DirectionFromName(dir.get<std::string>()));
    }
    Volume(obj, glm::vec2(LevelBuilder::kHeroSize), false);
    obj.AddComponent<engine::Rigidbody>();
    return &obj;
}

GameObject* Build::MakeStoneStarter(const LevelEntry& e, const std::string& name) {
    return MakeStones(e, name, e.Direction("dir"));
}

GameObject* Build::MakeStoneCatcher(const LevelEntry& e, const std::string& name) {
    return MakeStones(e, name, HeroMoveDirection::Idle);
}

// A stone starter rolling stones towards `dir`, or with no direction the pool they sink in.
GameObject* Build::MakeStones(const LevelEntry& e, const std::string& name, HeroMoveDirection dir) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    auto& starter = obj.AddComponent<RollstoneStarterLogic>();
    starter.RollDir = dir;
    starter.PreStartTime = e.Number("preStart", 0.0f);
    starter.TimeStart = e.Number("interval", 6.0f);
    if (starter.RollDir == HeroMoveDirection::Idle) {
        Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
        // The pool the stones sink in lies on the road, just above its asphalt.
        Make(_scene, "Pool", &obj, {0.0f, 0.0f}, "water", kPoolLift);
    }
    return &obj;
}

GameObject* Build::MakeGolem(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    auto& golem = obj.AddComponent<SwampGolemLogic>();
    golem.Anim = Anim(obj);
    golem.Speed = e.Number("speed", 3.0f);
    golem.GolemDirection = e.Point("dir", {1.0f, 0.0f});
    GameObject& body = Make(_scene, "Body", &obj, {0.0f, 0.0f}, "golem", 0.0f);
    body.AddComponent<SwampGolemObjectLogic>();
    Volume(body, glm::vec2(LevelBuilder::kCheckpointSize), false);
    body.AddComponent<engine::Rigidbody>();
    golem.GolemObject = &body;
    return &obj;
}

GameObject* Build::MakeGolemTrigger(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    obj.AddComponent<SwampGolemTriggerLogic>();
    Volume(obj, e.Point("size", glm::vec2(LevelBuilder::kCheckpointSize)));
    return &obj;
}

GameObject* Build::MakeTrap(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "trap";
    auto& trap = obj.AddComponent<TrapHlopLogic>();
    trap.Anim = Anim(obj, LevelAnimations::Trap());
    trap.TimeStartOffset = e.Number("startOffset", 1.0f);
    trap.TimeToHlop = e.Number("interval", 3.0f);
    Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    return &obj;
}

GameObject* Build::MakeFire(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "fire";
    obj.AddComponent<StaticFireLogic>().Anim = Anim(obj);
    Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    return &obj;
}

GameObject* Build::MakeFiend(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "enemy";
    obj.AddComponent<FiendLogic>().Anim = Anim(obj);
    return &obj;
}

GameObject* Build::MakeAnimal(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "person";
    obj.AddComponent<AnimalLogic>().Anim = Anim(obj);
    return &obj;
}

template <class T>
T* Build::Find(const std::string& id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second->GetComponent<T>();
}

template <class T>
T* Build::Find(const LevelEntry& e, const char* field) const {
    return e.Has(field) ? Find<T>(e.Text(field)) : nullptr;
}

void Build::Link(const LevelEntry& e) {
    auto found = _byIndex.find(e.index);
    const KindBuild& build = For(e);
    if (found != _byIndex.end() && build.link != nullptr) {
        (this->*build.link)(e, *found->second);
    }
}

void Build::LinkGroundButton(const LevelEntry& e, GameObject& obj) {
    auto* button = obj.GetComponent<GroundButtonLogic>();
    const auto& doors = e.Has("doors") ? e.fields["doors"] : nlohmann::json::array();
    DoorLogic** refs[] = {&button->Door1Ref, &button->Door2Ref, &button->Door3Ref};
    float* times[] = {&button->Door1Times, &button->Door2Times, &button->Door3Times};
    bool* closes[] = {&button->Door1OnClose, &button->Door2OnClose, &button->Door3OnClose};
    for (size_t i = 0; i < doors.size(); ++i) {
        *refs[i] = Find<DoorLogic>(doors[i]["door"].get<std::string>());
        *times[i] = doors[i].value("time", 5.0f);
        *closes[i] = doors[i].value("close", false);
    }
}

void Build::LinkJumpButton(const LevelEntry& e, GameObject& obj) {
    auto* jumpButton = obj.GetComponent<ButtonJumpLogic>();
    const auto& pads = e.Has("pads") ? e.fields["pads"] : nlohmann::json::array();
    JumperLogic** refs[] = {&jumpButton->Jumper1, &jumpButton->Jumper2, &jumpButton->Jumper3};
    HeroMoveDirection* dirs[] = {&jumpButton->Jumper1Dir, &jumpButton->Jumper2Dir,
                                 &jumpButton->Jumper3Dir};
    for (size_t i = 0; i < pads.size(); ++i) {
        *refs[i] = Find<JumperLogic>(pads[i]["pad"].get<std::string>());
        *dirs[i] = LevelData::DirectionFromName(pads[i]["dir"].get<std::string>());
    }
}

void Build::LinkHeroChanger(const LevelEntry& e, GameObject& obj) {
    obj.GetComponent<HeroChangerLogic>()->CheckpointRef1 = Find<StopLogic>(e, "checkpoint");
}

void Build::LinkGolemTrigger(const LevelEntry& e, GameObject& obj) {
    obj.GetComponent<SwampGolemTriggerLogic>()->GolemObject = Find<SwampGolemLogic>(e, "golem");
}

void Build::LinkDoor(const LevelEntry& e, GameObject& obj) {
    if (!e.Has("links")) {
        return;
    }
    DoorBaseLogic& door = *obj.GetComponent<DoorBaseLogic>();
    const auto& links = e.fields["links"];
    for (size_t i = 0; i < links.size(); ++i) {
        StopLogic* stop = Find<StopLogic>(links[i]["checkpoint"].get<std::string>());
        const auto dir = LevelData::CheckpointDirectionFromName(links[i]["dir"].get<std::string>())
                             .value_or(LevelCheckpointDirection::Up);
        const bool stateOpen = links[i].value("stateOpen", true);
        const bool deactivate = links[i].value("deactivate", false);
        if (i == 0) {
            door.CheckpointRef1 = stop;
            door.Checkpoint1DirOpen = dir;
            door.Checkpoint1StateOpen = stateOpen;
            door.DiactivatePoint1 = deactivate;
        } else {
            door.CheckpointRef2 = stop;
            door.Checkpoint2DirOpen = dir;
            door.Checkpoint2StateOpen = stateOpen;
            door.DiactivatePoint2 = deactivate;
        }
    }
}

GameObject* Build::MakeTaskPoint(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _tasks, e.at);
    auto& dot = obj.AddComponent<TaskDotLogic>();
    dot.TaskIndexNum = e.Integer("task", 0);
    dot.CanReactionInHeroMove = e.Flag("reaction", false);
    const std::string look = e.Text("look", "none");
    static const std::vector<std::string> kLookNames{
        "none", "up", "upRight", "right", "rightDown", "down", "downLeft", "left", "leftUp"};
    const auto it = std::find(kLookNames.begin(), kLookNames.end(), look);
    dot.LookDirection = static_cast<HeroLookDirectionOnDialog>(
        it == kLookNames.end() ? 0 : it - kLookNames.begin() + 1);
    dot.Anim = Anim(obj);
    dot.ArrowModel = &Make(_scene, "Arrow", &obj, {0.0f, 0.0f}, "flag", 0.0f);
    dot.ArrowShadow = &Make(_scene, "ArrowShadow", &obj, {0.0f, 0.0f}, {}, 0.0f);
    // As wide as pick-ups: a hero stopped off a dead end's middle still stands in it.
    Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    return &obj;
}

GameObject* Build::MakeSignPoint(const LevelEntry& e, const std::string& name) {
    GameObject& obj = Make(_scene, name, _signs, e.at);
    auto& sign = obj.AddComponent<SignDotLogic>();
    sign.SignIndexNum = e.Integer("sign", 0);
    GameObject& board = Make(_scene, "Board", &obj, {0.0f, 0.0f}, {}, 2.5f);
    sign.AnimObject = &board;
    sign.SpriteRender = &board.AddComponent<engine::SpriteRenderer>();
    sign.SpriteRender->size = {2.0f, 1.0f};
    sign.Anim = Anim(board);
    Make(_scene, "Post", &obj, {0.0f, 0.0f}, "fence", 0.0f);
    Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
    return &obj;
}

// Townspeople 4 (the wizard) and 5 (the mayor) have their own behaviour; the others share one.
GameObject* Build::MakeTownsperson(const LevelEntry& e, const std::string& name) {
    const int perc = e.Integer("perc", 1);
    // Each person has a model of their own in the colour their portrait shows; nobody in
    // particular wears the shared figure tinted by that colour.
    const std::string mesh = art::TownsfolkModels::MeshOf(perc);
    GameObject& obj = Make(_scene, name, _level, e.at, mesh == "person" ? "" : mesh);
    const auto colors = static_cast<int>(std::size(art::palette::people::kTownsfolk));
    const glm::vec4 color = art::palette::people::kTownsfolk[perc >= 0 && perc < colors ? perc : 0];
    if (perc == 4) {
        auto& wizard = obj.AddComponent<PercWizardOdbolLogic>();
        wizard.LevelContoller2 = _controller;
        wizard.AudioMagicDo = engine::MakeClip("AudioMagicDo");
        wizard.Color = color;
    } else if (perc == 5) {
        auto& mayor = obj.AddComponent<PercBammerLogic>();
        mayor.LevelContoller2 = _controller;
        mayor.Color = color;
    } else {
        auto& person = obj.AddComponent<PercWorld1Perc1Logic>();
        person.LevelContoller2 = _controller;
        person.Color = color;
    }
    const std::string look = e.Text("look", "none");
    static const std::map<std::string, float> kYaw{
        {"up", 270.0f},      {"right", 0.0f},      {"down", 90.0f},      {"left", 180.0f},
        {"upRight", 315.0f}, {"rightDown", 45.0f}, {"downLeft", 135.0f}, {"leftUp", 225.0f}};
    if (auto yaw = kYaw.find(look); yaw != kYaw.end()) {
        obj.transform().SetLocalEulerAngles({0.0f, yaw->second, 0.0f});
    }
    if (e.Has("yaw")) {
        obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw", 0.0f), 0.0f});
    }
    return &obj;
}

DialogBubbleLogic& Build::MakeBubble(const std::string& name) {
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
    for (int i = 0; i < TaskLevel1Controller::kPercCount; ++i) {
        s.PercPics[static_cast<size_t>(i)] = "portrait:perc" + std::to_string(i + 1);
    }
    for (int i = 0; i < 20; ++i) {
        s.InventoryItemsPics.push_back("item:" + std::to_string(i));
    }
    auto object = [this](const std::string& id) {
        auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second;
    };
    s.Door1 = Find<Door2Logic>(std::string("Door1"));
    s.Door2 = Find<Door2Logic>(std::string("Door2"));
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
    s.PercBammer = Find<PercBammerLogic>(std::string("PercBammerLogic"));
    s.PercBataSoldier = Find<PercWorld1Perc1Logic>(std::string("PercBataSoldier"));
    s.PercVeteran = Find<PercWorld1Perc1Logic>(std::string("PercVeteran"));
    s.PercGamin = Find<PercWorld1Perc1Logic>(std::string("PercGamin"));
    s.PercBadFogner = Find<PercWorld1Perc1Logic>(std::string("PercBadFogner"));
    s.PercValenki = Find<PercWorld1Perc1Logic>(std::string("PercValenki"));
}

}  // namespace

void LevelBuilder::RegisterPrefabs(const LevelData& data) {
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
    return ::Build::BuildOf(kind) != nullptr;
}

LevelContoller& LevelBuilder::Build(engine::Scene& scene, const LevelData& data) {
    return ::Build(scene, data).Run();
}

std::function<void(engine::Scene&)> LevelBuilder::SceneBuilder(LevelData data) {
    return [data = std::move(data)](engine::Scene& scene) {
        scene.BeginBuild();
        LevelContoller& controller = Build(scene, data);
        LevelUiBuilder::Build(scene, controller, !data.OfKind("tutorial").empty());
        scene.EndBuild();
    };
}

std::function<void(engine::Scene&)> LevelBuilder::SceneBuilder(
    std::function<LevelData::LoadResult()> read) {
    auto build = std::make_shared<std::function<void(engine::Scene&)>>();
    return [read = std::move(read), build](engine::Scene& scene) {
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

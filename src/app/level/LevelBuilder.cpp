#include "app/level/LevelBuilder.h"

#include <algorithm>
#include <map>
#include <string>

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

engine::Animator* Anim(GameObject& obj) {
    return &obj.AddComponent<engine::Animator>();
}

void BuildHero(GameObject& root, const std::string& mesh, float speed) {
    root.AddComponent<engine::MeshRenderer>().mesh = mesh;
    auto& hero = root.AddComponent<HeroMan>();
    hero.Anim = Anim(root);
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
            if (episode.get<int>() == RuvaLife::UserState.EpisodeNum) {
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
        if (episode.get<int>() == RuvaLife::UserState.EpisodeNum) {
            return true;
        }
    }
    return false;
}

// Builds entries in two passes: objects and their own values first, then the references.
class Build {
public:
    Build(engine::Scene& scene, const LevelData& data) : _scene(scene), _data(data) {}

    LevelContoller& Run();

private:
    GameObject& Container(const std::string& name) { return _scene.CreateObject(name); }
    void MakeEntry(const LevelEntry& e);
    void MakeDoor(const LevelEntry& e, GameObject& obj);
    void MakeObjects(const LevelEntry& e);
    void MakeHazard(const LevelEntry& e);
    void Link(const LevelEntry& e);
    void LinkDoor(const LevelEntry& e, DoorBaseLogic& door);
    template <class T>
    T* Find(const LevelEntry& e, const char* field) const;
    template <class T>
    T* Find(const std::string& id) const;
    void MakeController();
    void MakeCamera();
    void MakeTaskPoint(const LevelEntry& e, GameObject& obj);
    void MakeSignPoint(const LevelEntry& e, GameObject& obj);
    void MakeTownsperson(const LevelEntry& e, GameObject& obj);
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
    // A narrow lens from 30 units away: the hero and the streets round him fill a phone screen.
    obj.AddComponent<engine::Camera>().fieldOfView = 45.0f;
    _controller->CameraLogic = &obj.AddComponent<LevelCameraLogic>();
}

void Build::MakeEntry(const LevelEntry& e) {
    const std::string name = e.id.empty() ? e.kind + std::to_string(e.index + 1) : e.id;
    GameObject* obj = nullptr;
    if (e.kind == "road") {
        const glm::vec2 from = e.Point("from", {}), to = e.Point("to", {});
        const float width = e.Number("width", 4.0f);
        const glm::vec2 span = glm::abs(to - from) + glm::vec2(width);
        obj = &Make(_scene, name, _roads, (from + to) * 0.5f, "road", kGround);
        obj->transform().SetLocalScale({span.x, 0.1f, span.y});
        GameObject& kerb = Make(_scene, name + "Kerb", _roads, (from + to) * 0.5f, "kerb",
                                kGround + GroundLift("kerb"));
        kerb.transform().SetLocalScale({span.x + 2.0f * kKerb, 0.1f, span.y + 2.0f * kKerb});
    } else if (e.kind == "checkpoint") {
        obj = &Make(_scene, name, _level, e.at);
        auto& stop = obj->AddComponent<StopLogic>();
        const LevelEntry::Exits exits = e.ExitsOf("exits");
        stop.CanMoveUp = exits.up;
        stop.CanMoveRight = exits.right;
        stop.CanMoveDown = exits.down;
        stop.CanMoveLeft = exits.left;
        stop.IsActive = e.Flag("active", true);
        Volume(*obj, glm::vec2(LevelBuilder::kCheckpointSize));
    } else if (e.kind == "taskPoint") {
        obj = &Make(_scene, name, _tasks, e.at);
        MakeTaskPoint(e, *obj);
    } else if (e.kind == "signPoint") {
        obj = &Make(_scene, name, _signs, e.at);
        MakeSignPoint(e, *obj);
    } else if (e.kind == "townsperson") {
        obj = &Make(_scene, name, _level, e.at);
        MakeTownsperson(e, *obj);
    } else if (e.kind == "decoration") {
        const std::string mesh = e.Text("mesh");
        GameObject* parent = mesh == "tree"    ? _trees
                             : mesh == "house" ? _builds
                             : mesh == "road"  ? _roads
                                               : _level;
        obj = &Make(_scene, name, parent, e.at, mesh, kGround + GroundLift(mesh));
        const glm::vec2 size = e.Point("size", glm::vec2(1.0f));
        obj->transform().SetLocalScale({size.x, e.Number("height", 1.0f), size.y});
        obj->transform().SetLocalEulerAngles({0.0f, e.Number("yaw", 0.0f), 0.0f});
    } else if (e.kind == "heroChanger") {
        obj = &Make(_scene, name, _changers, e.at);
        auto& changer = obj->AddComponent<HeroChangerLogic>();
        const LevelEntry::Exits exits = e.ExitsOf("exits");
        changer.CanMoveUp = exits.up;
        changer.CanMoveRight = exits.right;
        changer.CanMoveDown = exits.down;
        changer.CanMoveLeft = exits.left;
        changer.CheckpointDirClose = e.CheckpointDirection("closeDir");
        changer.DiactivatePoint = e.Flag("deactivate", false);
        changer.Active = e.Flag("active", true);
        Volume(*obj, glm::vec2(LevelBuilder::kPickupSize));
        GameObject& marker = Make(_scene, "Marker", obj, {0.0f, 0.0f}, "flag", 0.0f);
        Anim(marker);
    } else if (e.kind == "door" || e.kind == "questDoor" || e.kind == "questDoorOpenOnly") {
        obj = &Make(_scene, name, _level, e.at, "door");
        MakeDoor(e, *obj);
    } else if (e.kind == "group") {
        obj = &_scene.CreateObject(name, &_level->transform());
        obj->AddComponent<EpisodeGroupLogic>();
        obj->SetActive(GroupShown(_data, e));
    } else if (e.kind == "hero") {
        return;
    } else {
        MakeObjects(e);
        return;
    }
    _byIndex[e.index] = obj;
    if (!e.id.empty()) {
        _byId[e.id] = obj;
    }
}

void Build::MakeDoor(const LevelEntry& e, GameObject& obj) {
    obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw", 0.0f), 0.0f});
    DoorBaseLogic* door = nullptr;
    if (e.kind == "door") {
        door = &obj.AddComponent<DoorLogic>();
    } else if (e.kind == "questDoor") {
        door = &obj.AddComponent<Door2Logic>();
    } else {
        door = &obj.AddComponent<Door3Logic>();
    }
    door->Anim = Anim(obj);
}

// Pick-ups, buttons, pads, the exit and tutorial points.
void Build::MakeObjects(const LevelEntry& e) {
    static const std::map<std::string, std::string> kMeshes{
        {"groundButton", "button"}, {"jumpButton", "button"}, {"jumpPad", "jumppad"},
        {"exit", "exit"},           {"key", "key"},           {"coin", "coin"},
        {"timeBonus", "bonus"},     {"item", "item"},         {"tutorial", ""}};
    auto mesh = kMeshes.find(e.kind);
    if (mesh == kMeshes.end()) {
        MakeHazard(e);
        return;
    }
    const std::string name = e.id.empty() ? e.kind + std::to_string(e.index + 1) : e.id;
    GameObject& obj = Make(_scene, name, _level, e.at, mesh->second);
    Volume(obj, glm::vec2(e.kind == "jumpPad" || e.kind == "exit" ? LevelBuilder::kCheckpointSize
                                                                  : LevelBuilder::kPickupSize));
    if (e.kind == "groundButton") {
        obj.AddComponent<GroundButtonLogic>().Anim = Anim(obj);
    } else if (e.kind == "jumpButton") {
        obj.AddComponent<ButtonJumpLogic>().Anim = Anim(obj);
    } else if (e.kind == "jumpPad") {
        auto& pad = obj.AddComponent<JumperLogic>();
        pad.JumpDir = e.Direction("dir");
        pad.IsAvtive = e.Flag("active", true);
        pad.Anim = Anim(obj);
    } else if (e.kind == "exit") {
        auto& exit = obj.AddComponent<ExitLogic>();
        exit.Anim = Anim(obj);
        exit.Controller = _controller;
        if (_exit == nullptr) {
            _exit = &exit;
        }
    } else if (e.kind == "key") {
        obj.AddComponent<GoldKeyLogic>().Anim = Anim(obj);
    } else if (e.kind == "coin") {
        obj.AddComponent<MoneyLogic>().Anim = Anim(obj);
    } else if (e.kind == "timeBonus") {
        auto& bonus = obj.AddComponent<PrizeTimeLogic>();
        const int seconds = e.Integer("seconds", 5);
        bonus.AddTime = seconds == 30   ? PrizeTimes::Second30
                        : seconds == 15 ? PrizeTimes::Second15
                                        : PrizeTimes::Second5;
        bonus.Anim = Anim(obj);
    } else if (e.kind == "item") {
        auto& item = obj.AddComponent<ItemLogic>();
        item.ItemIndex = e.Integer("item", 0);
        item.Anim = Anim(obj);
        item.CubeObject = &Make(_scene, "Cube", &obj, {0.0f, 0.0f}, "item", 0.0f);
        item.QuadObject = &Make(_scene, "Quad", &obj, {0.0f, 0.0f}, {}, 0.0f);
        item.QuadObject->AddComponent<engine::SpriteRenderer>();
    } else {
        obj.AddComponent<TutorialPointLogic>().TutorialNum = e.Integer("step", 0);
    }
    _byIndex[e.index] = &obj;
    if (!e.id.empty()) {
        _byId[e.id] = &obj;
    }
}

// Enemies, stones, the golem, traps, fire and the animated decorations.
void Build::MakeHazard(const LevelEntry& e) {
    const std::string name = e.id.empty() ? e.kind + std::to_string(e.index + 1) : e.id;
    GameObject& obj = Make(_scene, name, e.kind == "enemy" ? _enemies : _level, e.at);
    if (e.kind == "enemy") {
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
    } else if (e.kind == "stoneStarter" || e.kind == "stoneCatcher") {
        auto& starter = obj.AddComponent<RollstoneStarterLogic>();
        starter.RollDir = e.kind == "stoneCatcher" ? HeroMoveDirection::Idle : e.Direction("dir");
        starter.PreStartTime = e.Number("preStart", 0.0f);
        starter.TimeStart = e.Number("interval", 6.0f);
        if (starter.RollDir == HeroMoveDirection::Idle) {
            Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
            // The pool the stones sink in lies on the road, just above its asphalt.
            Make(_scene, "Pool", &obj, {0.0f, 0.0f}, "water", kPoolLift);
        }
    } else if (e.kind == "golem") {
        auto& golem = obj.AddComponent<SwampGolemLogic>();
        golem.Anim = Anim(obj);
        golem.Speed = e.Number("speed", 3.0f);
        golem.GolemDirection = e.Point("dir", {1.0f, 0.0f});
        GameObject& body = Make(_scene, "Body", &obj, {0.0f, 0.0f}, "golem", 0.0f);
        body.AddComponent<SwampGolemObjectLogic>();
        Volume(body, glm::vec2(LevelBuilder::kCheckpointSize), false);
        body.AddComponent<engine::Rigidbody>();
        golem.GolemObject = &body;
    } else if (e.kind == "golemTrigger") {
        obj.AddComponent<SwampGolemTriggerLogic>();
        Volume(obj, e.Point("size", glm::vec2(LevelBuilder::kCheckpointSize)));
    } else if (e.kind == "trap") {
        obj.AddComponent<engine::MeshRenderer>().mesh = "trap";
        auto& trap = obj.AddComponent<TrapHlopLogic>();
        trap.Anim = Anim(obj);
        trap.TimeStartOffset = e.Number("startOffset", 1.0f);
        trap.TimeToHlop = e.Number("interval", 3.0f);
        Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    } else if (e.kind == "fire") {
        obj.AddComponent<engine::MeshRenderer>().mesh = "fire";
        obj.AddComponent<StaticFireLogic>().Anim = Anim(obj);
        Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    } else if (e.kind == "fiend") {
        obj.AddComponent<engine::MeshRenderer>().mesh = "enemy";
        obj.AddComponent<FiendLogic>().Anim = Anim(obj);
    } else {
        obj.AddComponent<engine::MeshRenderer>().mesh = "person";
        obj.AddComponent<AnimalLogic>().Anim = Anim(obj);
    }
    _byIndex[e.index] = &obj;
    if (!e.id.empty()) {
        _byId[e.id] = &obj;
    }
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
    if (found == _byIndex.end()) {
        return;
    }
    GameObject& obj = *found->second;
    if (auto* door = obj.GetComponent<DoorBaseLogic>()) {
        LinkDoor(e, *door);
    } else if (auto* button = obj.GetComponent<GroundButtonLogic>()) {
        const auto& doors = e.Has("doors") ? e.fields["doors"] : nlohmann::json::array();
        DoorLogic** refs[] = {&button->Door1Ref, &button->Door2Ref, &button->Door3Ref};
        float* times[] = {&button->Door1Times, &button->Door2Times, &button->Door3Times};
        bool* closes[] = {&button->Door1OnClose, &button->Door2OnClose, &button->Door3OnClose};
        for (size_t i = 0; i < doors.size(); ++i) {
            *refs[i] = Find<DoorLogic>(doors[i]["door"].get<std::string>());
            *times[i] = doors[i].value("time", 5.0f);
            *closes[i] = doors[i].value("close", false);
        }
    } else if (auto* jumpButton = obj.GetComponent<ButtonJumpLogic>()) {
        const auto& pads = e.Has("pads") ? e.fields["pads"] : nlohmann::json::array();
        JumperLogic** refs[] = {&jumpButton->Jumper1, &jumpButton->Jumper2, &jumpButton->Jumper3};
        HeroMoveDirection* dirs[] = {&jumpButton->Jumper1Dir, &jumpButton->Jumper2Dir,
                                     &jumpButton->Jumper3Dir};
        for (size_t i = 0; i < pads.size(); ++i) {
            *refs[i] = Find<JumperLogic>(pads[i]["pad"].get<std::string>());
            *dirs[i] = LevelData::DirectionFromName(pads[i]["dir"].get<std::string>());
        }
    } else if (auto* changer = obj.GetComponent<HeroChangerLogic>()) {
        changer->CheckpointRef1 = Find<StopLogic>(e, "checkpoint");
    } else if (auto* trigger = obj.GetComponent<SwampGolemTriggerLogic>()) {
        trigger->GolemObject = Find<SwampGolemLogic>(e, "golem");
    }
}

void Build::LinkDoor(const LevelEntry& e, DoorBaseLogic& door) {
    if (!e.Has("links")) {
        return;
    }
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

void Build::MakeTaskPoint(const LevelEntry& e, GameObject& obj) {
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
}

void Build::MakeSignPoint(const LevelEntry& e, GameObject& obj) {
    auto& sign = obj.AddComponent<SignDotLogic>();
    sign.SignIndexNum = e.Integer("sign", 0);
    GameObject& board = Make(_scene, "Board", &obj, {0.0f, 0.0f}, {}, 2.5f);
    sign.AnimObject = &board;
    sign.SpriteRender = &board.AddComponent<engine::SpriteRenderer>();
    sign.SpriteRender->size = {2.0f, 1.0f};
    sign.Anim = Anim(board);
    Make(_scene, "Post", &obj, {0.0f, 0.0f}, "fence", 0.0f);
    Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
}

// Townspeople 4 (the wizard) and 5 (the mayor) have their own behaviour; the others share one.
void Build::MakeTownsperson(const LevelEntry& e, GameObject& obj) {
    const int perc = e.Integer("perc", 1);
    if (perc == 4) {
        obj.AddComponent<PercWizardOdbolLogic>().LevelContoller2 = _controller;
        obj.GetComponent<PercWizardOdbolLogic>()->AudioMagicDo = engine::MakeClip("AudioMagicDo");
    } else if (perc == 5) {
        obj.AddComponent<PercBammerLogic>().LevelContoller2 = _controller;
    } else {
        obj.AddComponent<PercWorld1Perc1Logic>().LevelContoller2 = _controller;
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

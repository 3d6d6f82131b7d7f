/*
 * Turns one level entry into scene objects in two passes. `Of` looks the kind up in a table; the
 * row's make step creates the object with LevelParts, copies the entry's fields into its logic
 * component and returns it. The row's link step, where there is one, later finds other entries'
 * objects through `Site::find` and stores pointers to their components. Those pointers have to
 * wait for the second pass, since an entry may name one that is made after it. The steps share the
 * Site's containers, and the exit step also writes to its controller.
 */
#include "app/level/LevelKindBuilds.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "app/level/LevelAnimations.h"
#include "app/level/LevelBuilder.h"
#include "app/level/LevelParts.h"
#include "art/HouseModels.h"
#include "art/Palette.h"
#include "art/PlaceModels.h"
#include "art/TownsfolkModels.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Utf8.h"
#include "engine/core/AudioSource.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "framework/GameTexts.h"
#include "level/EpisodeGroupLogic.h"
#include "level/HeroChangerLogic.h"
#include "level/LevelContoller.h"
#include "level/StopLogic.h"
#include "level/data/LevelKinds.h"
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
#include "level/objects/ItemLogic.h"
#include "level/objects/JumperLogic.h"
#include "level/objects/MoneyLogic.h"
#include "level/objects/PrizeTimeLogic.h"
#include "level/objects/RollstoneStarterLogic.h"
#include "level/objects/SignBlockLogic.h"
#include "level/objects/StaticFireLogic.h"
#include "level/objects/SwampGolemLogic.h"
#include "level/objects/SwampGolemObjectLogic.h"
#include "level/objects/SwampGolemTriggerLogic.h"
#include "level/objects/TrapHlopLogic.h"
#include "level/objects/TutorialPointLogic.h"
#include "tasks/PercBammerLogic.h"
#include "tasks/PercWizardOdbolLogic.h"
#include "tasks/PercWorld1Perc1Logic.h"
#include "tasks/SignDotLogic.h"
#include "tasks/TaskDotLogic.h"
#include "tasks/world1/World1Signs.h"

namespace {

using engine::GameObject;
using Site = LevelKindBuild::Site;
constexpr float kGround = LevelParts::kGround;
// The stone catcher's pool stands this far above the road it lies on.
constexpr float kPoolLift = 0.02f;
// Kerbs show this far round each road, under the asphalt of any road crossing it.
constexpr float kKerb = 0.3f;
// A road's kerb is four strips round it, reaching this far under its edges so no crack opens
// between them; none lies under the rest of the road, where it would be drawn unseen.
constexpr float kKerbUnder = 0.1f;

// The component `T` of the object made for the entry `id`, or null.
template <class T>
T* Find(Site& s, const std::string& id) {
    // Null covers two cases: no object was made for `id`, or the object has no `T`. A golem
    // trigger that names a checkpoint, for example, gets null and not a wrongly typed pointer.
    GameObject* obj = s.find(id);
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}

// The same for the entry an entry's `field` names, when it names one.
template <class T>
T* Find(Site& s, const LevelEntry& e, const char* field) {
    // An absent field gives null without a lookup, so the link steps can assign the result
    // straight to an optional reference.
    return e.Has(field) ? Find<T>(s, e.Text(field)) : nullptr;
}

// Heroes are placed by the level controller from the player's progress, not here.
GameObject* MakeHero(Site&, const LevelEntry&, const std::string&) {
    // The kind still needs a row in the table, because `Of` returning null means the kind is
    // unknown, while a make step returning null means the entry has no object.
    return nullptr;
}

// The kerb round a road of `span` centred at `middle`: a strip along each side, each as long
// as the kerb, so they overlap at its corners (one colour, one height) and leave no crack.
void MakeKerb(Site& s, const std::string& name, glm::vec2 middle, glm::vec2 span) {
    const float y = kGround + LevelParts::GroundLift("kerb");
    const float wide = kKerb + kKerbUnder;
    // For a span of 10 by 2, `wide` is 0.4 and `reach` is 5.1 by 1.1. The strip at y 1.1 then
    // covers 0.9 to 1.3: 0.1 under the road's edge at 1.0 and 0.3 outside it.
    const glm::vec2 reach = span * 0.5f + kKerb - wide * 0.5f;  // to each strip's middle
    // The kerb adds its width at both ends, so a span of 10 by 2 gives strips 10.6 and 2.6 long.
    const glm::vec2 whole = span + 2.0f * kKerb;
    const struct {
        glm::vec2 at;
        glm::vec2 size;
    } strips[] = {
        {{0.0f, -reach.y}, {whole.x, wide}},
        {{0.0f, reach.y}, {whole.x, wide}},
        {{-reach.x, 0.0f}, {wide, whole.y}},
        {{reach.x, 0.0f}, {wide, whole.y}},
    };
    for (const auto& strip : strips) {
        // The strips go under the roads container and not under the road itself, whose scale would
        // stretch them and their offsets. The four of them share one name.
        GameObject& kerb = LevelParts::Make(s.scene, name, &s.roads, middle + strip.at, "kerb", y);
        kerb.transform().SetLocalScale({strip.size.x, 0.1f, strip.size.y});
    }
}

// The road is the axis-aligned box round both end points, grown by half the width on every side.
// From (0, 0) to (8, 0) with width 2 gives a span of 10 by 2 centred at (4, 0). Because of `abs`
// the ends may come in either order, and equal ends give a square as wide as the road. Ends that
// differ on both axes give the whole rectangle between them, not a slanted strip.
GameObject* MakeRoad(Site& s, const LevelEntry& e, const std::string& name) {
    const glm::vec2 from = e.Point("from"), to = e.Point("to");
    const float width = e.Number("width");
    const glm::vec2 span = glm::abs(to - from) + glm::vec2(width);
    GameObject& obj =
        LevelParts::Make(s.scene, name, &s.roads, (from + to) * 0.5f, "road", kGround);
    obj.transform().SetLocalScale({span.x, 0.1f, span.y});
    // The kerb takes the unscaled centre and span, the same values the road was placed with, so
    // the two stay aligned.
    MakeKerb(s, name + "Kerb", (from + to) * 0.5f, span);
    return &obj;
}

// LinkDoor and LinkHeroChanger look for a StopLogic on the object made here, so the component has
// to sit on the returned object and not on a child.
GameObject* MakeCheckpoint(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    auto& stop = obj.AddComponent<StopLogic>();
    const LevelEntry::Exits exits = e.ExitsOf("exits");
    stop.CanMoveUp = exits.up;
    stop.CanMoveRight = exits.right;
    stop.CanMoveDown = exits.down;
    stop.CanMoveLeft = exits.left;
    stop.IsActive = e.Flag("active");
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
    return &obj;
}

// Houses and the named places go with the buildings, which a maintainer can hide at once.
bool IsBuilding(const std::string& mesh) {
    // Names are compared exactly, against lists asked for anew on each call, so a model added to
    // either list is sorted under the buildings without a change here.
    const std::vector<std::string> houses = art::HouseModels::Variants();
    const std::vector<std::string> places = art::PlaceModels::Names();
    return std::find(houses.begin(), houses.end(), mesh) != houses.end() ||
           std::find(places.begin(), places.end(), mesh) != places.end();
}

GameObject* MakeDecoration(Site& s, const LevelEntry& e, const std::string& name) {
    const std::string mesh = e.Text("mesh");
    // The first match wins: a tree goes to the trees, then a house or place to the buildings, then
    // a road piece to the roads. Any other mesh goes under the level itself.
    GameObject* parent = mesh == "tree"     ? &s.trees
                         : IsBuilding(mesh) ? &s.builds
                         : mesh == "road"   ? &s.roads
                                            : &s.level;
    GameObject& obj =
        LevelParts::Make(s.scene, name, parent, e.at, mesh, kGround + LevelParts::GroundLift(mesh));
    const glm::vec2 size = e.Point("size");
    // The entry's `size` lies in the ground plane, so its second number scales z, while `height`
    // scales y. These are factors on the mesh, not lengths: a height of 2 doubles the model.
    obj.transform().SetLocalScale({size.x, e.Number("height"), size.y});
    obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw"), 0.0f});
    return &obj;
}

// Only the changer's own settings are filled here. Its checkpoint is another entry, which may not
// exist yet, so LinkHeroChanger sets `CheckpointRef1` later.
GameObject* MakeHeroChanger(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.changers, e.at);
    auto& changer = obj.AddComponent<HeroChangerLogic>();
    const LevelEntry::Exits exits = e.ExitsOf("exits");
    changer.CanMoveUp = exits.up;
    changer.CanMoveRight = exits.right;
    changer.CanMoveDown = exits.down;
    changer.CanMoveLeft = exits.left;
    changer.CheckpointDirClose = e.CheckpointDirection("closeDir");
    changer.DiactivatePoint = e.Flag("deactivate");
    changer.Active = e.Flag("active");
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    // The marker is a child placed in local coordinates, hence the zero offset and height. The
    // animator goes on the marker, so the changer's own object, which holds the volume, is not the
    // animated one.
    GameObject& marker = LevelParts::Make(s.scene, "Marker", &obj, {0.0f, 0.0f}, "flag", 0.0f);
    LevelParts::Anim(marker);
    return &obj;
}

// Serves the three door kinds, which differ in their logic class; each `Door` needs an `Anim`
// field. The checkpoints a door works on are filled by LinkDoor, which reaches the component
// through DoorBaseLogic, so a new door class must derive from that to share the link step.
template <class Door>
GameObject* MakeDoor(Site& s, const LevelEntry& e, const std::string& name) {
    // A gate, or rubble that a quest clears away.
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at, e.Text("model"));
    obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw"), 0.0f});
    // The door before its animator: the door's parts run first each frame.
    auto& door = obj.AddComponent<Door>();
    // The animator is added to the door's own object and the door keeps a plain pointer to it, so
    // the two are expected to live and end together.
    door.Anim = LevelParts::Anim(obj, LevelAnimations::Door());
    return &obj;
}

GameObject* MakeGroup(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = s.scene.CreateObject(name, &s.level.transform());
    obj.AddComponent<EpisodeGroupLogic>();
    // The group is made even when its episode is not the current one, so looking up its id still
    // finds an object; it is just inactive. The choice is made once, at build time, and is not
    // repeated here if the player's episode changes.
    obj.SetActive(LevelParts::InEpisode(e));
    return &obj;
}

// Pick-ups, buttons, pads, the exit and tutorial points: `mesh` on a trigger volume.
GameObject& Pickup(Site& s, const LevelEntry& e, const std::string& name, const std::string& mesh,
                   float size) {
    // The volume goes on the same object that the callers add their logic to. An empty `mesh` adds
    // no renderer, which MakeTutorial uses to get a trigger with nothing to see.
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at, mesh);
    LevelParts::Volume(obj, glm::vec2(size));
    return obj;
}

GameObject* MakeGroundButton(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "button", LevelBuilder::kPickupSize);
    // The button comes out of this step without doors; LinkGroundButton fills them in. Adding the
    // logic first and the animator second keeps the order that MakeDoor uses.
    obj.AddComponent<GroundButtonLogic>().Anim = LevelParts::Anim(obj);
    return &obj;
}

GameObject* MakeJumpButton(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "button", LevelBuilder::kPickupSize);
    // As with the ground button, the pads it turns are left for LinkJumpButton, which finds this
    // component again on the same object.
    obj.AddComponent<ButtonJumpLogic>().Anim = LevelParts::Anim(obj);
    return &obj;
}

GameObject* MakeJumpPad(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "jumppad", LevelBuilder::kCheckpointSize);
    auto& pad = obj.AddComponent<JumperLogic>();
    // This is the direction the pad starts with. A jump button holds its own direction for each
    // pad it refers to, set in LinkJumpButton.
    pad.JumpDir = e.Direction("dir");
    pad.IsAvtive = e.Flag("active");
    pad.Anim = LevelParts::Anim(obj);
    return &obj;
}

GameObject* MakeExit(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "exit", LevelBuilder::kCheckpointSize);
    auto& exit = obj.AddComponent<ExitLogic>();
    exit.Anim = LevelParts::Anim(obj);
    exit.Controller = &s.controller;
    // The level ends at its first exit.
    if (s.controller.ExitLogic == nullptr) {
        // First means first in building order. A level with two exits keeps the pointer to the one
        // made earlier; the later one still gets its own logic, animator and controller.
        s.controller.ExitLogic = &exit;
    }
    return &obj;
}

GameObject* MakeKey(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "key", LevelBuilder::kPickupSize);
    obj.AddComponent<GoldKeyLogic>().Anim = LevelParts::Anim(obj, LevelAnimations::Pickup());
    return &obj;
}

GameObject* MakeCoin(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "coin", LevelBuilder::kPickupSize);
    obj.AddComponent<MoneyLogic>().Anim = LevelParts::Anim(obj, LevelAnimations::Pickup());
    return &obj;
}

GameObject* MakeTimeBonus(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "bonus", LevelBuilder::kPickupSize);
    auto& bonus = obj.AddComponent<PrizeTimeLogic>();
    const int seconds = e.Integer("seconds");
    // Only 30 and 15 are matched exactly; any other number, 20 for example, becomes the
    // five-second bonus, so a new length needs both an enum value and a case here.
    bonus.AddTime = seconds == 30   ? PrizeTimes::Second30
                    : seconds == 15 ? PrizeTimes::Second15
                                    : PrizeTimes::Second5;
    bonus.Anim = LevelParts::Anim(obj, LevelAnimations::Pickup());
    return &obj;
}

GameObject* MakeItem(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = Pickup(s, e, name, "item", LevelBuilder::kPickupSize);
    auto& item = obj.AddComponent<ItemLogic>();
    item.ItemIndex = e.Integer("item");
    item.Anim = LevelParts::Anim(obj, LevelAnimations::Pickup());
    // Both looks hang under the pick-up at its centre, and ItemLogic gets a pointer to each. The
    // cube has a mesh. The quad is made with an empty mesh name and gets a sprite renderer
    // instead, whose sprite is not set here.
    item.CubeObject = &LevelParts::Make(s.scene, "Cube", &obj, {0.0f, 0.0f}, "item", 0.0f);
    item.QuadObject = &LevelParts::Make(s.scene, "Quad", &obj, {0.0f, 0.0f}, {}, 0.0f);
    item.QuadObject->AddComponent<engine::SpriteRenderer>();
    return &obj;
}

GameObject* MakeTutorial(Site& s, const LevelEntry& e, const std::string& name) {
    // The empty mesh name leaves the point without a renderer, so it acts only through its trigger
    // volume.
    GameObject& obj = Pickup(s, e, name, "", LevelBuilder::kPickupSize);
    obj.AddComponent<TutorialPointLogic>().TutorialNum = e.Integer("step");
    return &obj;
}

GameObject* MakeEnemy(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.enemies, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "enemy";
    auto& enemy = obj.AddComponent<EnemyRunLogic>();
    enemy.Anim = LevelParts::Anim(obj);
    enemy.Speed = e.Number("speed");
    enemy.IsGroundTap = e.Flag("groundTap");
    enemy.IsStoppped = e.Flag("stopped");
    enemy.IsLoser = e.Flag("loser");
    // Only the value 2 selects the second hero; 1 and any other number select the first.
    enemy.HeroForBow = e.Integer("heroForBow") == 2 ? HeroTypes::Hero2 : HeroTypes::Hero1;
    // The steps are appended in the order the entry lists them, so the order of `route` in the
    // level data is kept. An empty list leaves `Directions` as the component starts with it.
    for (const auto& dir : e.fields["route"]) {
        enemy.Directions.push_back(LevelData::DirectionFromName(dir.get<std::string>()));
    }
    // The last argument makes this a solid box, not a trigger as pick-ups have. The rigidbody sits
    // on the same object as the box, so the two move as one body.
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kHeroSize), false);
    obj.AddComponent<engine::Rigidbody>();
    return &obj;
}

// A stone starter rolling stones towards `dir`, or with no direction the pool they sink in.
GameObject* MakeStones(Site& s, const LevelEntry& e, const std::string& name, HeroMoveDirection dir,
                       float preStart, float interval) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    auto& starter = obj.AddComponent<RollstoneStarterLogic>();
    starter.RollDir = dir;
    starter.PreStartTime = preStart;
    starter.TimeStart = interval;
    // The direction alone decides between the two uses. An idle starter gets a trigger volume and
    // a pool; one with a real direction gets neither, just the logic and its timing.
    if (starter.RollDir == HeroMoveDirection::Idle) {
        LevelParts::Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
        // The pool the stones sink in lies on the road, just above its asphalt.
        LevelParts::Make(s.scene, "Pool", &obj, {0.0f, 0.0f}, "water", kPoolLift);
    }
    return &obj;
}

GameObject* MakeStoneStarter(Site& s, const LevelEntry& e, const std::string& name) {
    // Direction and timing come from the entry, and MakeStones does the rest. An entry whose
    // direction is idle would therefore be built as a pool, just like a catcher.
    return MakeStones(s, e, name, e.Direction("dir"), e.Number("preStart"), e.Number("interval"));
}

// A catcher keeps the timing a starter has by default; it never rolls a stone.
GameObject* MakeStoneCatcher(Site& s, const LevelEntry& e, const std::string& name) {
    // The two times are read from the declaration of `stoneStarter` and not written out again, so
    // a changed default reaches catchers too. Renaming that kind or either field means changing
    // these lines as well.
    return MakeStones(s, e, name, HeroMoveDirection::Idle,
                      LevelKinds::Default("stoneStarter", "preStart").get<float>(),
                      LevelKinds::Default("stoneStarter", "interval").get<float>());
}

// The golem is split in two: the returned object carries the logic, speed and animator, while its
// child `Body` carries the mesh, the solid box and the rigidbody. LinkGolemTrigger searches the
// returned object for SwampGolemLogic, so that component must stay on the outer one.
GameObject* MakeGolem(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    auto& golem = obj.AddComponent<SwampGolemLogic>();
    golem.Anim = LevelParts::Anim(obj);
    golem.Speed = e.Number("speed");
    // This is a vector taken from a point field, not one of the named directions that pads and
    // stone starters use.
    golem.GolemDirection = e.Point("dir");
    GameObject& body = LevelParts::Make(s.scene, "Body", &obj, {0.0f, 0.0f}, "golem", 0.0f);
    body.AddComponent<SwampGolemObjectLogic>();
    LevelParts::Volume(body, glm::vec2(LevelBuilder::kCheckpointSize), false);
    body.AddComponent<engine::Rigidbody>();
    // The logic reaches its body through this pointer, which is set here and not in a link step
    // because both objects are made together.
    golem.GolemObject = &body;
    return &obj;
}

GameObject* MakeGolemTrigger(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    obj.AddComponent<SwampGolemTriggerLogic>();
    // The area comes from the entry, unlike the fixed sizes of the other triggers, so one trigger
    // can cover a long stretch of road. The volume takes the size as full lengths along x and z.
    LevelParts::Volume(obj, e.Point("size"));
    return &obj;
}

GameObject* MakeTrap(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "trap";
    auto& trap = obj.AddComponent<TrapHlopLogic>();
    trap.Anim = LevelParts::Anim(obj, LevelAnimations::Trap());
    // Both times are set per trap, so neighbouring traps with the same interval can be given
    // different offsets and run out of step.
    trap.TimeStartOffset = e.Number("startOffset");
    trap.TimeToHlop = e.Number("interval");
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    return &obj;
}

GameObject* MakeFire(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "fire";
    // The fire has a volume of pick-up size, while the fiend and the animal below are given none,
    // so this file adds no collider for those two.
    obj.AddComponent<StaticFireLogic>().Anim = LevelParts::Anim(obj);
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    return &obj;
}

GameObject* MakeFiend(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    obj.AddComponent<engine::MeshRenderer>().mesh = "beetle";
    obj.AddComponent<FiendLogic>().Anim = LevelParts::Anim(obj);
    return &obj;
}

GameObject* MakeAnimal(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at);
    // The entry's text is used directly as the mesh name, so a new animal needs a model under that
    // name but no new build step.
    obj.AddComponent<engine::MeshRenderer>().mesh = e.Text("animal");
    obj.AddComponent<AnimalLogic>().Anim = LevelParts::Anim(obj);
    return &obj;
}

void LinkGroundButton(Site& s, const LevelEntry& e, GameObject& obj) {
    auto* button = obj.GetComponent<GroundButtonLogic>();
    // The two branches have different value kinds, so the result is a temporary copy of the list.
    // Binding it to a const reference keeps it alive to the end of the function. Without the field
    // the list is empty and the button's references stay as they were.
    const auto& doors = e.Has("doors") ? e.fields["doors"] : nlohmann::json::array();
    DoorLogic** refs[] = {&button->Door1Ref, &button->Door2Ref, &button->Door3Ref};
    float* times[] = {&button->Door1Times, &button->Door2Times, &button->Door3Times};
    bool* closes[] = {&button->Door1OnClose, &button->Door2OnClose, &button->Door3OnClose};
    // The position in the list picks the slot: the first door fills the `Door1` fields, the second
    // the `Door2` fields. Time and close flag are read through `ItemValue` and the door id
    // straight from the item. An id whose object has no DoorLogic, a `questDoor` without one for
    // example, stores null.
    for (size_t i = 0; i < doors.size(); ++i) {
        *refs[i] = Find<DoorLogic>(s, doors[i]["door"].get<std::string>());
        *times[i] = e.ItemValue("doors", i, "time").get<float>();
        *closes[i] = e.ItemValue("doors", i, "close").get<bool>();
    }
}

void LinkJumpButton(Site& s, const LevelEntry& e, GameObject& obj) {
    auto* jumpButton = obj.GetComponent<ButtonJumpLogic>();
    const auto& pads = e.Has("pads") ? e.fields["pads"] : nlohmann::json::array();
    JumperLogic** refs[] = {&jumpButton->Jumper1, &jumpButton->Jumper2, &jumpButton->Jumper3};
    HeroMoveDirection* dirs[] = {&jumpButton->Jumper1Dir, &jumpButton->Jumper2Dir,
                                 &jumpButton->Jumper3Dir};
    // Pads fill the slots in list order, as doors do above. With two pads listed, `Jumper3` and
    // its direction keep the values the component started with.
    for (size_t i = 0; i < pads.size(); ++i) {
        *refs[i] = Find<JumperLogic>(s, pads[i]["pad"].get<std::string>());
        *dirs[i] = LevelData::DirectionFromName(pads[i]["dir"].get<std::string>());
    }
}

void LinkHeroChanger(Site& s, const LevelEntry& e, GameObject& obj) {
    // A missing `checkpoint` field, or an id without a StopLogic, stores null here. The changer
    // itself is not checked, because MakeHeroChanger added it to this same object.
    obj.GetComponent<HeroChangerLogic>()->CheckpointRef1 = Find<StopLogic>(s, e, "checkpoint");
}

void LinkGolemTrigger(Site& s, const LevelEntry& e, GameObject& obj) {
    // The pointer goes to the golem's logic on the outer object, not to its body, although the
    // field is called `GolemObject`.
    obj.GetComponent<SwampGolemTriggerLogic>()->GolemObject = Find<SwampGolemLogic>(s, e, "golem");
}

void LinkDoor(Site& s, const LevelEntry& e, GameObject& obj) {
    if (!e.Has("links")) {
        return;
    }
    // Asking for the base class lets one link step serve the three door kinds. The result is used
    // without a check, which relies on MakeDoor having made the object.
    DoorBaseLogic& door = *obj.GetComponent<DoorBaseLogic>();
    const auto& links = e.fields["links"];
    for (size_t i = 0; i < links.size(); ++i) {
        StopLogic* stop = Find<StopLogic>(s, links[i]["checkpoint"].get<std::string>());
        // A direction name that is not recognised falls back to up, so the field always ends with
        // a valid direction.
        const auto dir = LevelData::CheckpointDirectionFromName(links[i]["dir"].get<std::string>())
                             .value_or(LevelCheckpointDirection::Up);
        const bool stateOpen = e.ItemValue("links", i, "stateOpen").get<bool>();
        const bool deactivate = e.ItemValue("links", i, "deactivate").get<bool>();
        // The first link fills the fields numbered 1 and a later one those numbered 2, so the
        // order of the links in the entry matters. With one link the second set is left untouched.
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

GameObject* MakeTaskPoint(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.tasks, e.at);
    auto& dot = obj.AddComponent<TaskDotLogic>();
    dot.TaskIndexNum = e.Integer("task");
    dot.CanReactionInHeroMove = e.Flag("reaction");
    const std::string look = e.Text("look");
    static const std::vector<std::string> kLookNames{
        "none", "up", "upRight", "right", "rightDown", "down", "downLeft", "left", "leftUp"};
    // The found position is shifted by one: "none" gives 1, "up" 2 and "leftUp" 9, while 0 is kept
    // for a name not in the list. The list must therefore stay in the same order as the enum's
    // values from 1 on; inserting a name in the middle shifts the ones after it.
    const auto it = std::find(kLookNames.begin(), kLookNames.end(), look);
    dot.LookDirection = static_cast<HeroLookDirectionOnDialog>(
        it == kLookNames.end() ? 0 : it - kLookNames.begin() + 1);
    dot.Anim = LevelParts::Anim(obj);
    dot.ArrowModel = &LevelParts::Make(s.scene, "Arrow", &obj, {0.0f, 0.0f}, "bubble", 0.0f);
    // The shadow gets no mesh, so nothing is drawn for it here, but the logic still receives a
    // real object to point at.
    dot.ArrowShadow = &LevelParts::Make(s.scene, "ArrowShadow", &obj, {0.0f, 0.0f}, {}, 0.0f);
    // As wide as pick-ups: a hero stopped off a dead end's middle still stands in it.
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kPickupSize));
    return &obj;
}

// How big a sign's text stands over the crossing: its lines `kSignLine` units high, each
// character about `kSignCharacter` of a line wide (the caption keeps its own proportions).
constexpr float kSignLine = 0.9f;
// An average, not a measurement: the real width depends on the letters, so the board's size is an
// estimate.
constexpr float kSignCharacter = 0.55f;
// High enough over the crossing that the board shows above a hero standing there.
constexpr float kSignHeight = 6.5f;

// Counts decoded characters and not bytes, since a Cyrillic letter takes two bytes in UTF-8 and
// would make the Russian board twice too wide. For "AB" over "CDE" the longest line is 3 and there
// are 2 lines: 0.9 * 0.55 * 3 + 0.27 = 1.755 wide and 0.9 * 1.2 * 2 = 2.16 high. Empty text still
// counts as one line, giving 0.27 by 1.08.
glm::vec2 SignTextSize(const std::string& text) {
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t line = 0;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c == U'\n') {
            ++lines;
            line = 0;
        } else {
            // The longest line is updated at each character, so the last line counts even though
            // no line break follows it.
            longest = std::max(longest, ++line);
        }
    }
    return {kSignLine * kSignCharacter * static_cast<float>(longest) + kSignLine * 0.3f,
            kSignLine * 1.2f * static_cast<float>(lines)};
}

// A wooden board over the crossing, shown while a hero stands there: the sign's text in
// either language (World1Signs) on a dark board a little further from the camera.
GameObject* MakeSignPoint(Site& s, const LevelEntry& e, const std::string& name) {
    GameObject& obj = LevelParts::Make(s.scene, name, &s.signs, e.at);
    auto& sign = obj.AddComponent<SignDotLogic>();
    sign.SignIndexNum = e.Integer("sign");
    // An empty key means the sign number has no text. Both strings are then empty, the sprites
    // keep their defaults and the board shrinks to its smallest size.
    const std::string key = World1Signs::TextKey(sign.SignIndexNum);
    const std::string en = key.empty() ? "" : GameTexts::Get(GameLanguages::English, key);
    const std::string ru = key.empty() ? "" : GameTexts::Get(GameLanguages::Russian, key);
    if (!key.empty()) {
        // The prefix marks the sprite name as text to be drawn and not as the name of a picture;
        // the sentence itself follows it.
        sign.SpriteEn = engine::AssetRegistry::kTextPrefix + en;
        sign.SpriteRu = engine::AssetRegistry::kTextPrefix + ru;
    }
    GameObject& board = LevelParts::Make(s.scene, "Board", &obj, {0.0f, 0.0f}, {}, kSignHeight);
    auto& plank = board.AddComponent<engine::SpriteRenderer>();
    plank.sprite = "ui:panel";
    plank.color = art::palette::kDarkWood;
    // The larger width and the larger height are taken separately, so one board fits both
    // languages. Sizes of 4 by 1 and 3 by 2 give 4 by 2.
    const glm::vec2 text = glm::max(SignTextSize(en), SignTextSize(ru));
    // The board is 0.6 larger than the text in each direction, a margin of about 0.3 on each side.
    plank.size = text + glm::vec2(0.6f);
    // Nearer the camera than the board, so it is drawn over it.
    GameObject& caption = LevelParts::Make(s.scene, "Text", &board, {0.3f, 0.0f}, {}, 0.0f);
    sign.SpriteRender = &caption.AddComponent<engine::SpriteRenderer>();
    sign.SpriteRender->size = text;
    sign.SpriteRender->color = art::palette::kPaper;
    sign.AnimObject = &board;
    sign.Anim = LevelParts::Anim(board, LevelAnimations::Sign());
    board.AddComponent<SignBlockLogic>();
    // The board starts switched off, after its parts are made and wired. The sign keeps it as
    // `AnimObject`, which is how its logic can reach it to show it.
    board.SetActive(false);
    // The post is a child of the sign and not of the board, so switching the board off does not
    // take the post with it.
    LevelParts::Make(s.scene, "Post", &obj, {0.0f, 0.0f}, "fence", 0.0f);
    LevelParts::Volume(obj, glm::vec2(LevelBuilder::kCheckpointSize));
    return &obj;
}

// Townspeople 4 (the wizard) and 5 (the mayor) have their own behaviour; the others share one.
GameObject* MakeTownsperson(Site& s, const LevelEntry& e, const std::string& name) {
    const int perc = e.Integer("perc");
    // Each person has a model of their own in the colour their portrait shows; nobody in
    // particular wears the shared figure tinted by that colour.
    const std::string mesh = art::TownsfolkModels::MeshOf(perc);
    // For the shared figure the mesh name is passed as empty, so no renderer is added at this
    // point; people with their own model get one right away.
    GameObject& obj = LevelParts::Make(s.scene, name, &s.level, e.at, mesh == "person" ? "" : mesh);
    const auto colors = static_cast<int>(std::size(art::palette::people::kTownsfolk));
    // The index is checked at both ends before the table is read, so a negative number or one past
    // the last colour uses the first colour.
    const glm::vec4 color = art::palette::people::kTownsfolk[perc >= 0 && perc < colors ? perc : 0];
    if (perc == 4) {
        auto& wizard = obj.AddComponent<PercWizardOdbolLogic>();
        wizard.LevelContoller2 = &s.controller;
        wizard.AudioMagicDo = engine::MakeClip("AudioMagicDo");
        wizard.Color = color;
    } else if (perc == 5) {
        auto& mayor = obj.AddComponent<PercBammerLogic>();
        mayor.LevelContoller2 = &s.controller;
        mayor.Color = color;
    } else {
        auto& person = obj.AddComponent<PercWorld1Perc1Logic>();
        person.LevelContoller2 = &s.controller;
        person.Color = color;
    }
    const std::string look = e.Text("look");
    static const std::map<std::string, float> kYaw{
        {"up", 270.0f},      {"right", 0.0f},      {"down", 90.0f},      {"left", 180.0f},
        {"upRight", 315.0f}, {"rightDown", 45.0f}, {"downLeft", 135.0f}, {"leftUp", 225.0f}};
    // Angles grow by 45 degrees from right (0) through down (90) and left (180) to up (270). A
    // look that is not in the table leaves the rotation as it was made.
    if (auto yaw = kYaw.find(look); yaw != kYaw.end()) {
        obj.transform().SetLocalEulerAngles({0.0f, yaw->second, 0.0f});
    }
    // Must come after the look: an explicit yaw replaces the angle set above, so a person can face
    // between the eight directions.
    if (e.Has("yaw")) {
        obj.transform().SetLocalEulerAngles({0.0f, e.Number("yaw"), 0.0f});
    }
    return &obj;
}

// One row per kind of the game's own: how its object is made, and the references it fills
// once every entry is made.
const std::map<std::string, LevelKindBuild>& Steps() {
    // Built on the first call and not changed afterwards, so pointers to its rows stay valid. An
    // empty second field means there is nothing to link, and a caller has to test it, as calling
    // an empty `std::function` throws. The names must match those declared in LevelKinds.
    static const std::map<std::string, LevelKindBuild> steps{
        {"hero", {MakeHero, {}}},
        {"road", {MakeRoad, {}}},
        {"checkpoint", {MakeCheckpoint, {}}},
        {"taskPoint", {MakeTaskPoint, {}}},
        {"signPoint", {MakeSignPoint, {}}},
        {"door", {MakeDoor<DoorLogic>, LinkDoor}},
        {"questDoor", {MakeDoor<Door2Logic>, LinkDoor}},
        {"questDoorOpenOnly", {MakeDoor<Door3Logic>, LinkDoor}},
        {"groundButton", {MakeGroundButton, LinkGroundButton}},
        {"jumpButton", {MakeJumpButton, LinkJumpButton}},
        {"jumpPad", {MakeJumpPad, {}}},
        {"exit", {MakeExit, {}}},
        {"key", {MakeKey, {}}},
        {"coin", {MakeCoin, {}}},
        {"timeBonus", {MakeTimeBonus, {}}},
        {"item", {MakeItem, {}}},
        {"tutorial", {MakeTutorial, {}}},
        {"enemy", {MakeEnemy, {}}},
        {"stoneStarter", {MakeStoneStarter, {}}},
        {"stoneCatcher", {MakeStoneCatcher, {}}},
        {"golem", {MakeGolem, {}}},
        {"golemTrigger", {MakeGolemTrigger, LinkGolemTrigger}},
        {"trap", {MakeTrap, {}}},
        {"fire", {MakeFire, {}}},
        {"fiend", {MakeFiend, {}}},
        {"animal", {MakeAnimal, {}}},
        {"decoration", {MakeDecoration, {}}},
        {"heroChanger", {MakeHeroChanger, LinkHeroChanger}},
        {"townsperson", {MakeTownsperson, {}}},
        {"group", {MakeGroup, {}}},
    };
    return steps;
}

}  // namespace

const LevelKindBuild* LevelKindBuilds::Of(const std::string& kind) {
    // Both calls to `Steps` return the same map, which is what makes comparing the iterator with
    // `end` valid.
    const auto found = Steps().find(kind);
    return found != Steps().end() ? &found->second : nullptr;
}

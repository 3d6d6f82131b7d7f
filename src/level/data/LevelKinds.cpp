/*
 * Builds the table of level-entry kinds and answers lookups on it. Small builders at the top
 * assemble fields and looks, MakeKinds lists the game's own kinds with them, and a Registry kept
 * in the current GameState holds that list plus whatever Add appends. Default and Add both rest on
 * Find, while Remove does its own search because it must pass over the game's own kinds. The order
 * matters: own kinds come first, added ones behind them, and `own` marks the border.
 */
#include "level/data/LevelKinds.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "state/GameState.h"

namespace {

using F = LevelField;
using T = LevelField::Type;
using Shape = LevelKindLook::Shape;

// The eight directions clockwise from `up`, after `none`, which taskPoint and townsperson both
// take as their default. MakeKinds reads these lists when it runs, so they must be constructed
// before the registry is first asked for.
const std::vector<std::string> kLooks{"none", "up",       "upRight", "right", "rightDown",
                                      "down", "downLeft", "left",    "leftUp"};
// The values a decoration's `mesh` field may take; a new decoration mesh has to be entered here
// before a level can name it.
const std::vector<std::string> kMeshes{
    "road", "house", "tree", "fence", "water", "grass", "pavement", "flag", "person", "stone",
    "cube", "farm", "mill", "market", "battalion", "cityhall",
    // The other named places, the houses' variants and the streets' things.
    "farmhouse", "bank", "barracks", "prison", "castle", "castlewall", "boathouse", "pier",
    "wizardtower", "sawmill", "warehouse", "emptyhouse", "cottage", "townhouse", "thatchhouse",
    "shophouse", "longhouse", "lamp", "bench", "flowerbed", "well", "cart", "haystack", "crates"};
const std::vector<std::string> kAnimals{"cow", "sheep", "chicken"};

// The last two parts of the look stay empty; a kind whose look names one of its fields, such as
// hero or animal, spells the look out instead.
LevelKindLook Marker(std::string mesh) {
    return {Shape::Marker, std::move(mesh), {}, {}};
}

LevelKindLook Piece(std::string piece) {
    return {Shape::Piece, std::move(piece), {}, {}};
}

// Shared by the three door kinds, so a change here reaches all of them. The 2 matches the two
// checkpoint links a DoorBaseLogic holds, and the defaults of `stateOpen` and `deactivate` are
// those of its link members.
std::vector<LevelField> DoorFields() {
    return {F::Req("at", T::Point), F::Opt("yaw", T::Number).Default(0),
            F::Opt("model", T::Text).Choice({"door", "rubble"}).Default("door"),
            F::List("links", 2,
                    {F::Req("checkpoint", T::Text).Ref("checkpoint"),
                     F::Req("dir", T::ExitDirection), F::Opt("stateOpen", T::Bool).Default(true),
                     F::Opt("deactivate", T::Bool).Default(false)})};
}

const char* const kDoorNote = "the file gives the checkpoints as they are while the door is closed";

std::vector<LevelField> AtOnly() {
    return {F::Req("at", T::Point)};
}

// Takes its arguments by value and moves them on, so the table's temporaries are not copied again
// here. Without the last two arguments a kind has Way::None and an empty note; checkpoint and
// jumpPad are the ones that pass another way.
LevelKind K(std::string name, std::vector<LevelField> fields, LevelKindLook look,
            LevelKind::Way way = LevelKind::Way::None, std::string note = {}) {
    LevelKind kind;
    kind.name = std::move(name);
    kind.fields = std::move(fields);
    kind.look = std::move(look);
    kind.way = way;
    kind.note = std::move(note);
    return kind;
}

LevelKind Door(std::string name, LevelKindLook look, std::string note) {
    return K(std::move(name), DoorFields(), std::move(look), LevelKind::Way::None, std::move(note));
}

// Called once for each Registry, to fill its `kinds`. Names are not compared here as they are in
// Add: of two entries with one name, Find would return the first and the second could not be
// reached by name.
std::list<LevelKind> MakeKinds() {
    using Way = LevelKind::Way;
    return {
        K("hero",
          {F::Req("hero", T::Integer).Choice({"1", "2"}), F::Req("at", T::Point),
           F::Req("exits", T::Exits),
           F::Opt("current", T::Bool).Default(false).Note("the hero the player leads"),
           F::Opt("speed", T::Number).Default(12)},
          {Shape::Marker, "heroRich", "hero", {{"2", "heroJack"}}}),
        K("road",
          {F::Req("from", T::Point), F::Req("to", T::Point).Note("a straight piece from `from`"),
           F::Opt("width", T::Number).Default(4)},
          {Shape::Span, "road", {}, {}}),
        K("checkpoint",
          {F::Req("at", T::Point), F::Req("exits", T::Exits),
           F::Opt("active", T::Bool).Default(true)},
          Piece("stop"), Way::Checkpoint),
        K("taskPoint",
          {F::Req("at", T::Point), F::Req("task", T::Integer).Task(),
           F::Opt("reaction", T::Bool)
               .Default(false)
               .Note("offers the task to a hero running past"),
           F::Opt("look", T::Text).Choice(kLooks).Default("none")},
          Marker("flag")),
        K("signPoint",
          {F::Req("at", T::Point),
           F::Opt("sign", T::Integer).Default(0).Note("the text its board shows")},
          Marker("flag")),
        Door("door", Piece("door"), std::string("a timed door; ") + kDoorNote),
        Door("questDoor", Marker("door"), kDoorNote),
        Door("questDoorOpenOnly", Marker("door"), kDoorNote),
        K("groundButton",
          {F::Req("at", T::Point), F::List("doors", 3,
                                           {F::Req("door", T::Text).Ref("door"),
                                            F::Opt("time", T::Number).Default(5).Note("seconds"),
                                            F::Opt("close", T::Bool).Default(false)})},
          Piece("doorButton")),
        K("jumpButton",
          {F::Req("at", T::Point),
           F::List("pads", 3,
                   {F::Req("pad", T::Text).Ref("jumpPad"), F::Req("dir", T::Direction)})},
          Piece("jumperButton")),
        K("jumpPad",
          {F::Req("at", T::Point), F::Req("dir", T::Direction),
           F::Opt("active", T::Bool).Default(true)},
          Piece("jumper"), Way::JumpPad),
        K("exit", AtOnly(), Marker("exit")),
        K("key", AtOnly(), Marker("key")),
        K("coin", AtOnly(), Marker("coin")),
        K("timeBonus",
          {F::Req("at", T::Point),
           F::Opt("seconds", T::Integer).Choice({"5", "15", "30"}).Default(5)},
          Marker("bonus")),
        K("item",
          {F::Req("at", T::Point),
           F::Req("item", T::Integer).Note("number in the world's inventory list")},
          Marker("item")),
        K("tutorial", {F::Req("at", T::Point), F::Req("step", T::Integer)}, Marker("flag")),
        K("enemy",
          {F::Req("at", T::Point), F::Req("route", T::Route).Note("at least one direction"),
           F::Opt("speed", T::Number).Default(3), F::Opt("groundTap", T::Bool).Default(true),
           F::Opt("stopped", T::Bool).Default(false), F::Opt("loser", T::Bool).Default(false),
           F::Opt("heroForBow", T::Integer).Choice({"1", "2"}).Default(1)},
          Marker("enemy")),
        K("stoneStarter",
          {F::Req("at", T::Point), F::Req("dir", T::Direction).Note("`idle` makes a catcher"),
           F::Opt("preStart", T::Number).Default(0), F::Opt("interval", T::Number).Default(6)},
          Marker("stone")),
        K("stoneCatcher", AtOnly(), Marker("water")),
        K("golem",
          {F::Req("at", T::Point),
           F::Opt("dir", T::Point).Default({1, 0}).Note("the way it walks, as a vector"),
           F::Opt("speed", T::Number).Default(3)},
          Marker("golem")),
        K("golemTrigger",
          {F::Req("at", T::Point), F::Req("golem", T::Text).Ref("golem"),
           F::Opt("size", T::Point).Default({2, 2})},
          Marker("cube")),
        K("trap",
          {F::Req("at", T::Point), F::Opt("startOffset", T::Number).Default(1),
           F::Opt("interval", T::Number).Default(3)},
          Piece("thorns")),
        K("fire", AtOnly(), Marker("fire")),
        K("fiend", AtOnly(), Marker("beetle")),
        K("animal",
          {F::Req("at", T::Point), F::Opt("animal", T::Text).Choice(kAnimals).Default("sheep")},
          {Shape::Marker, "sheep", "animal", {}}),
        K("decoration",
          {F::Req("at", T::Point), F::Req("mesh", T::Text).Choice(kMeshes),
           F::Opt("size", T::Point).Default({1, 1}), F::Opt("height", T::Number).Default(1),
           F::Opt("yaw", T::Number).Default(0)},
          {Shape::Scaled, "", "mesh", {}}),
        // The closing direction is only used on the checkpoint the changer closes.
        K("heroChanger",
          {F::Req("at", T::Point), F::Req("exits", T::Exits).Note("given to a hero left there"),
           F::Opt("checkpoint", T::Text).Ref("checkpoint"),
           F::Opt("closeDir", T::ExitDirection).NeededWith("checkpoint").Default("up"),
           F::Opt("deactivate", T::Bool).Default(false), F::Opt("active", T::Bool).Default(true)},
          Marker("flag")),
        K("townsperson",
          {F::Req("at", T::Point), F::Req("perc", T::Integer),
           F::Opt("look", T::Text).Choice(kLooks).Default("none"),
           F::Opt("yaw", T::Number).Note("turns him instead of `look`")},
          Marker("person")),
        K("group", {F::Req("episodes", T::IntList).Note("the episodes its members are shown in")},
          {Shape::Hidden, "", {}, {}}),
    };
}

// The game's own kinds, then the ones added at run time.
struct Registry {
    // Must stay declared before `own`: members are initialised in order of declaration, and `own`
    // counts this list.
    std::list<LevelKind> kinds = MakeKinds();
    // The size before anything is added, 30 with the present table. It is not changed afterwards,
    // so positions from 30 on belong to kinds added at run time.
    std::size_t own = kinds.size();
};

// Each game run has its own, so kinds a run added go with it.
Registry& TheRegistry() {
    // The registry belongs to the current run, so a reference or pointer into it must not be kept
    // for the next one.
    return GameState::Current().Extension<Registry>("level.kinds");
}

}  // namespace

const std::list<LevelKind>& LevelKinds::All() {
    // This is the live list, not a copy: a loop over it sees kinds added meanwhile, and must not
    // stand on a kind that is being removed.
    return TheRegistry().kinds;
}

const LevelKind* LevelKinds::Find(const std::string& name) {
    const auto& kinds = All();
    // Compares whole names, case included, from the front; own kinds are therefore met before
    // added ones.
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const LevelKind& kind) { return kind.name == name; });
    // Points into the list's node. Adding kinds or removing others leaves it valid; removing this
    // very kind makes it dangle.
    return found != kinds.end() ? &*found : nullptr;
}

const nlohmann::json& LevelKinds::Default(const std::string& kind, const std::string& field) {
    const LevelKind* declared = Find(kind);
    // An unknown kind gives null here instead of being dereferenced, so one test below covers both
    // an unknown kind and an unknown field.
    const LevelField* named =
        declared != nullptr ? LevelField::Named(declared->fields, field) : nullptr;
    // A null fallback means no default was declared. Default("enemy", "speed") gives 3, while
    // Default("hero", "at") throws because that field is required.
    if (named == nullptr || named->fallback.is_null()) {
        throw std::logic_error("the level kind \"" + kind + "\" declares no default for \"" +
                               field + "\"");
    }
    // A reference into the kind's own field, valid as long as the kind stays registered.
    return named->fallback;
}

const LevelKind& LevelKinds::Add(LevelKind kind) {
    // Checked against own and added kinds alike, and before anything is moved, so a refused kind
    // leaves the list unchanged and its name is still whole for the message.
    if (Find(kind.name) != nullptr) {
        throw std::logic_error("the level kind \"" + kind.name + "\" is already declared");
    }
    return TheRegistry().kinds.emplace_back(std::move(kind));
}

void LevelKinds::Remove(const std::string& name) {
    Registry& registry = TheRegistry();
    // Skips the own kinds. With 30 of them and one added, the search starts at the 31st; with none
    // added it starts at end() and the call throws. This holds because Add only appends and Remove
    // erases only behind the border.
    auto added = std::next(registry.kinds.begin(), static_cast<std::ptrdiff_t>(registry.own));
    const auto found = std::find_if(added, registry.kinds.end(),
                                    [&](const LevelKind& kind) { return kind.name == name; });
    if (found == registry.kinds.end()) {
        throw std::logic_error("the level kind \"" + name + "\" was not added at run time");
    }
    // Ends the life of this one kind, along with what Find, Add or Default returned for it; the
    // others keep their addresses, and the name is free for Add again.
    registry.kinds.erase(found);
}

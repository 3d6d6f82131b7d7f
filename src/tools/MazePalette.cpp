/*
 * Builds the palette's tool list from the registry of level kinds, and picks an icon for each
 * tool. Two lookup tables drive it: one gives a kind a group and a readable name, the other
 * replaces a kind's plain entry with builder operations. Tools() walks the registry, consults the
 * operations first and the names second, then sorts by the order Groups() gives. The tables are
 * built on first use inside functions and stay unchanged afterwards, so the references handed out
 * remain valid.
 */
#include "tools/MazePalette.h"

#include <algorithm>
#include <map>

#include "level/data/LevelKinds.h"
#include "tools/ObjectBuilderScript.h"

namespace {

using B = ObjectBuilderScript;

// Both pointers refer to string literals in the table, so nothing here owns or frees them; Tools()
// copies the text into std::string.
struct Named {
    const char* group;
    const char* name;
};

// The one table of names the palette shows; a kind missing here is shown by its own name
// under "Other".
const std::map<std::string, Named>& Names() {
    static const std::map<std::string, Named> names{
        {"checkpoint", {"Roads", "Checkpoint"}},
        {"questDoor", {"Roads", "Quest door"}},
        {"questDoorOpenOnly", {"Roads", "Quest door, opens only"}},
        {"groundButton", {"Objects", "Door button"}},
        {"jumpButton", {"Objects", "Jump pad button"}},
        {"jumpPad", {"Objects", "Jump pad"}},
        {"exit", {"Objects", "Exit"}},
        {"key", {"Objects", "Key"}},
        {"coin", {"Objects", "Coin"}},
        {"timeBonus", {"Objects", "Time bonus"}},
        {"item", {"Objects", "Item"}},
        {"signPoint", {"Objects", "Sign point"}},
        {"decoration", {"Objects", "Decoration"}},
        {"group", {"Objects", "Episode group"}},
        {"hero", {"People", "Hero"}},
        {"taskPoint", {"People", "Task point"}},
        {"townsperson", {"People", "Townsperson"}},
        {"animal", {"People", "Animal"}},
        {"tutorial", {"People", "Tutorial point"}},
        {"heroChanger", {"People", "Hero changer"}},
        {"enemy", {"Hazards", "Enemy"}},
        {"fiend", {"Hazards", "Fiend"}},
        {"fire", {"Hazards", "Fire"}},
        {"trap", {"Hazards", "Thorns"}},
        {"stoneStarter", {"Hazards", "Rolling stone start"}},
        {"stoneCatcher", {"Hazards", "Stone catcher"}},
        {"golem", {"Hazards", "Golem"}},
        {"golemTrigger", {"Hazards", "Golem trigger"}},
    };
    return names;
}

// The pieces the builder lays for a kind, in place of its plain entry.
const std::map<std::string, std::vector<MazePalette::Tool>>& Pieces() {
    // Each row's label must match what its operation lays. The dead-end operations are named for
    // the closed end while the labels give the open one: LobStopUp passes exit D, so the designer
    // reads "open Down". The pavement cell sits under "road" to appear beside the road pieces,
    // though the entry it writes is a decoration.
    static const std::map<std::string, std::vector<MazePalette::Tool>> pieces{
        {"road",
         {{"Roads", "Straight road, Left - Right", "road", &B::LobDirectHorizontal},
          {"Roads", "Straight road, Up - Down", "road", &B::LobDirectVertical},
          {"Roads", "Bend Up - Right", "road", &B::LobUpRight},
          {"Roads", "Bend Right - Down", "road", &B::LobRightDown},
          {"Roads", "Bend Down - Left", "road", &B::LobLeftDown},
          {"Roads", "Bend Up - Left", "road", &B::LobUpLeft},
          {"Roads", "T-junction Up, Right, Left", "road", &B::LobCrossUp},
          {"Roads", "T-junction Up, Right, Down", "road", &B::LobCrossRight},
          {"Roads", "T-junction Right, Down, Left", "road", &B::LobCrossDown},
          {"Roads", "T-junction Up, Down, Left", "road", &B::LobCrossLeft},
          {"Roads", "Crossing", "road", &B::LobFour},
          {"Roads", "Dead end, open Down", "road", &B::LobStopUp},
          {"Roads", "Dead end, open Left", "road", &B::LobStopRight},
          {"Roads", "Dead end, open Up", "road", &B::LobStopDown},
          {"Roads", "Dead end, open Right", "road", &B::LobStopLeft},
          {"Roads", "Pavement cell", "decoration", &B::LobNone}}},
        {"door",
         {{"Roads", "Timed door across Up - Down", "door", &B::PlaceDoorVert},
          {"Roads", "Timed door across Left - Right", "door", &B::PlaceDoorHor}}},
        {"jumpPad", {{"Objects", "Jump pad", "jumpPad", &B::PlaceJumper}}},
        {"trap", {{"Hazards", "Thorns", "trap", &B::PlaceThorns}}},
        {"groundButton", {{"Objects", "Door button", "groundButton", &B::PlaceDoorButton}}},
        {"jumpButton", {{"Objects", "Jump pad button", "jumpButton", &B::PlaceJumperButton}}},
    };
    return pieces;
}

}  // namespace

MazePalette::Icon MazePalette::IconOf(const Tool& tool) {
    // Keyed by the level kind, so tools that share a kind share a picture.
    static const std::map<std::string, std::string> pictures{
        {"coin", "hud-coin"},
        {"key", "hud-key-gold"},
        {"timeBonus", "hud-clock"},
        {"taskPoint", "hud-quest-book"},
        {"heroChanger", "hud-hero-change"},
        {"item", "item:1"},
        {"exit", "win-star"},
    };
    // The keys repeat the group names of Groups(); a group added there without a colour here gets
    // a white disc.
    static const std::map<std::string, glm::vec4> colors{
        {"Roads", {0.62f, 0.64f, 0.7f, 1.0f}},   {"Objects", {0.98f, 0.8f, 0.25f, 1.0f}},
        {"People", {0.95f, 0.55f, 0.25f, 1.0f}}, {"Hazards", {0.9f, 0.25f, 0.2f, 1.0f}},
        {"Other", {0.7f, 0.7f, 0.7f, 1.0f}},
    };
    // A picture wins over the group's colour and comes with white. A coin gives "hud-coin" in
    // white, while fire has no picture and gives "ui:circle" in the red of Hazards.
    if (const auto picture = pictures.find(tool.kind); picture != pictures.end()) {
        return {picture->second, glm::vec4(1.0f)};
    }
    const auto color = colors.find(tool.group);
    return {"ui:circle", color != colors.end() ? color->second : glm::vec4(1.0f)};
}

// The order here is the order of the palette, since Tools() sorts by a group's position in this
// list.
const std::vector<std::string>& MazePalette::Groups() {
    static const std::vector<std::string> groups{"Roads", "Objects", "People", "Hazards", "Other"};
    return groups;
}

std::vector<MazePalette::Tool> MazePalette::Tools() {
    std::vector<Tool> tools;
    for (const LevelKind& kind : LevelKinds::All()) {
        // The pieces are looked up before the names, so a kind found in both tables, such as
        // jumpPad, gets its builder operation. One kind may add several tools: road adds sixteen.
        if (const auto pieces = Pieces().find(kind.name); pieces != Pieces().end()) {
            tools.insert(tools.end(), pieces->second.begin(), pieces->second.end());
        } else if (const auto named = Names().find(kind.name); named != Names().end()) {
            // No operation is given here or in the branch below, so place stays null and the tool
            // stands for the kind's plain entry.
            tools.push_back({named->second.group, named->second.name, kind.name});
        } else {
            tools.push_back({"Other", kind.name, kind.name});
        }
    }
    const auto& groups = Groups();
    // The sort must be stable: tools of one group compare equal, and they have to keep the
    // registry's order. A group absent from the list would compare as the end position and go
    // last.
    std::stable_sort(tools.begin(), tools.end(), [&](const Tool& a, const Tool& b) {
        return std::find(groups.begin(), groups.end(), a.group) <
               std::find(groups.begin(), groups.end(), b.group);
    });
    return tools;
}

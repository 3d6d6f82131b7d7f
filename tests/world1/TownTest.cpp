// The town of world 1: the level file loads, its maze lets each hero reach every task of the
// story at the moment the story needs it (doors opening in story order), the items that no
// dialog gives lie in the streets once, and the scene builds and runs cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../engine/EventLog.h"
#include "app/level/LevelBuilder.h"
#include "app/level/LevelKindBuilds.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "framework/GameTexts.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "level/data/LevelKinds.h"
#include "state/RuvaLife.h"
#include "tasks/world1/World1Signs.h"

namespace {

using Point = glm::vec2;

const LevelData& Town() {
    static const LevelLoadResult loaded =
        LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    if (!loaded) {
        ADD_FAILURE() << loaded.error;
        static const LevelData empty;
        return empty;
    }
    return *loaded.data;
}

// The task indices the world-1 script has a dialog for.
const std::vector<int> kScripted = {1,  2,  3,  4,  6,  7,  16, 17, 18, 20, 21, 22, 23, 27,
                                    28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42,
                                    43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
// The items no dialog outcome gives: they lie in the streets.
const std::vector<int> kStreetItems = {3, 4, 9};

// The fixed hero places of the story with the exits the script gives a hero there.
struct Place {
    const char* name;
    Point at;
    const char* exits;
};
const std::vector<Place> kPlaces = {{"start", {-30, -82}, "RL"},
                                    {"placer 1", {12, -120}, "D"},
                                    {"placer 2", {20, -114}, "L"},
                                    {"placer 3", {34, -288}, "D"},
                                    {"placer 4", {-32, -274}, "D"}};
enum PlaceIndex { Start, Placer1, Placer2, Placer3, Placer4 };

constexpr int kDirs = 4;  // up, right, down, left
const Point kStep[kDirs] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
const char kLetters[] = "URDL";

int DirIndex(const std::string& name) {
    static const std::map<std::string, int> dirs{{"up", 0}, {"right", 1}, {"down", 2}, {"left", 3}};
    auto found = dirs.find(name);
    return found == dirs.end() ? -1 : found->second;
}

// The maze as the heroes see it: checkpoints with their exits, and the jump pads that throw
// a hero on. A run from a checkpoint ends at the first active checkpoint on its line.
class Maze {
public:
    struct Stop {
        std::string id;
        Point at;
        bool exits[kDirs];
        bool active;
    };

    explicit Maze(const LevelData& data) : _data(data) {
        for (const LevelEntry* e : data.OfKind("checkpoint")) {
            const LevelEntry::Exits x = e->ExitsOf("exits");
            _stops.push_back(
                {e->id, e->at, {x.up, x.right, x.down, x.left}, e->Flag("active", true)});
        }
        for (const LevelEntry* e : data.OfKind("jumpPad")) {
            _pads.push_back({e->at, DirIndex(e->Text("dir"))});
        }
    }

    const std::vector<Stop>& stops() const { return _stops; }

    std::optional<int> At(Point p) const {
        for (size_t i = 0; i < _stops.size(); ++i) {
            if (glm::distance(_stops[i].at, p) < 0.01f) {
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }

    // Opens a door of the level by its id, as the door does to its checkpoints.
    void Open(const std::string& doorId) {
        const LevelEntry* door = _data.FindById(doorId);
        ASSERT_NE(door, nullptr) << doorId;
        for (const auto& link : door->fields["links"]) {
            Stop& stop = _stops[*At(_data.FindById(link["checkpoint"].get<std::string>())->at)];
            stop.exits[DirIndex(link["dir"].get<std::string>())] = link.value("stateOpen", true);
            if (link.value("deactivate", false)) {
                stop.active = false;
            }
        }
    }
    // The worker takes his beetle away: the checkpoint opens to the left and is switched off.
    void FreeBeetle() {
        Stop& stop = _stops[*At(_data.FindById("StopLogicNearBug")->at)];
        stop.exits[3] = true;
        stop.active = false;
    }
    void OpenAllDoors() {
        for (const char* kind : {"questDoor", "questDoorOpenOnly", "door"}) {
            for (const LevelEntry* door : _data.OfKind(kind)) {
                Open(door->id);
            }
        }
    }

    // The first active checkpoint or jump pad on the line from `from` in direction `dir`.
    struct Sight {
        float distance = 1e9f;
        std::optional<int> stop;
        std::optional<size_t> pad;
    };
    Sight Ahead(Point from, int dir) const {
        Sight sight;
        auto along = [&](Point p) -> std::optional<float> {
            const Point d = p - from;
            const float forward = glm::dot(d, kStep[dir]);
            const float side = std::abs(d.x * kStep[dir].y - d.y * kStep[dir].x);
            if (forward > 0.01f && side < 0.01f) {
                return forward;
            }
            return std::nullopt;
        };
        for (size_t i = 0; i < _stops.size(); ++i) {
            auto d = along(_stops[i].at);
            if (_stops[i].active && d && *d < sight.distance) {
                sight = {*d, static_cast<int>(i), std::nullopt};
            }
        }
        for (size_t i = 0; i < _pads.size(); ++i) {
            auto d = along(_pads[i].at);
            if (d && *d < sight.distance) {
                sight = {*d, std::nullopt, i};
            }
        }
        return sight;
    }

    // Where a run from `from` in direction `dir` ends; none when it leads nowhere.
    std::optional<int> Run(Point from, int dir, int jumps = 0) const {
        const Sight sight = Ahead(from, dir);
        if (sight.pad) {
            const Pad& pad = _pads[*sight.pad];
            return jumps > 4 ? std::nullopt : Run(pad.at, pad.dir, jumps + 1);
        }
        return sight.stop;
    }

    std::set<int> ReachableFrom(int start) const {
        std::set<int> seen{start};
        std::vector<int> todo{start};
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (int d = 0; d < kDirs; ++d) {
                if (!_stops[at].exits[d]) {
                    continue;
                }
                auto next = Run(_stops[at].at, d);
                if (next && seen.insert(*next).second) {
                    todo.push_back(*next);
                }
            }
        }
        return seen;
    }
    bool Reaches(int from, int to) const { return ReachableFrom(from).count(to) > 0; }

    // The checkpoint from which a hero passes over `p` (at it, or on a corridor leaving it).
    std::optional<int> PassedFrom(Point p) const {
        if (auto at = At(p)) {
            return at;
        }
        for (size_t i = 0; i < _stops.size(); ++i) {
            for (int d = 0; d < kDirs; ++d) {
                const Point rel = p - _stops[i].at;
                const float along = glm::dot(rel, kStep[d]);
                const float side = std::abs(rel.x * kStep[d].y - rel.y * kStep[d].x);
                if (_stops[i].exits[d] && along > 0.0f && side < 0.01f &&
                    along < Ahead(_stops[i].at, d).distance) {
                    return static_cast<int>(i);
                }
            }
        }
        return std::nullopt;
    }

private:
    struct Pad {
        Point at;
        int dir;
    };
    const LevelData& _data;
    std::vector<Stop> _stops;
    std::vector<Pad> _pads;
};

int Checkpoint(const Maze& maze, Point p) {
    auto at = maze.At(p);
    EXPECT_TRUE(at) << "no checkpoint at " << p.x << ", " << p.y;
    return at.value_or(0);
}

std::map<int, Point> TaskPoints() {
    std::map<int, Point> points;
    for (const LevelEntry* e : Town().OfKind("taskPoint")) {
        points[e->Integer("task", 0)] = e->at;
    }
    return points;
}

std::string Name(const Maze& maze, int stop) {
    const Maze::Stop& s = maze.stops()[stop];
    return s.id + " (" + std::to_string(s.at.x) + ", " + std::to_string(s.at.y) + ")";
}

TEST(TownTest, LoadsThroughTheLevelLoader) {
    const LevelLoadResult loaded =
        LevelData::Load(std::string(RUVA_CONTENT) + "/world1/level.json");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.data->world, 1);
}

TEST(TownTest, EveryScriptedTaskHasOnePointOnACheckpoint) {
    const Maze maze(Town());
    std::map<int, int> count;
    for (const LevelEntry* e : Town().OfKind("taskPoint")) {
        const int task = e->Integer("task", 0);
        ++count[task];
        EXPECT_TRUE(std::count(kScripted.begin(), kScripted.end(), task))
            << "task " << task << " has no dialog, so its point could only refuse";
        EXPECT_TRUE(maze.At(e->at)) << "task " << task << " point is off the checkpoints";
    }
    for (int task : kScripted) {
        EXPECT_EQ(count[task], 1) << "task " << task;
    }
}

TEST(TownTest, FixedHeroPlacesStandOnCheckpointsWithTheirExits) {
    const Maze maze(Town());
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        auto at = maze.At(place.at);
        ASSERT_TRUE(at);
        std::string exits;
        for (int d = 0; d < kDirs; ++d) {
            if (maze.stops()[*at].exits[d]) {
                exits += kLetters[d];
            }
        }
        std::string wanted = place.exits;
        std::sort(exits.begin(), exits.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(exits, wanted);
    }
}

// A run that leads nowhere would send the hero through the houses for ever; a corridor open
// one way only would strand him.
TEST(TownTest, EveryExitLeadsToACheckpointThatLeadsBack) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "doors open" : "doors closed");
        Maze maze(Town());
        if (open) {
            maze.OpenAllDoors();
            maze.FreeBeetle();
        }
        for (size_t i = 0; i < maze.stops().size(); ++i) {
            const Maze::Stop& stop = maze.stops()[i];
            for (int d = 0; d < kDirs; ++d) {
                if (!stop.exits[d] || !stop.active) {
                    continue;
                }
                auto next = maze.Run(stop.at, d);
                ASSERT_TRUE(next) << Name(maze, static_cast<int>(i)) << " exit " << kLetters[d];
                // Corridors are two-way; only a jump pad may carry a hero one way.
                if (open && !maze.Ahead(stop.at, d).pad) {
                    auto back = maze.Run(maze.stops()[*next].at, (d + 2) % kDirs);
                    EXPECT_TRUE(maze.stops()[*next].exits[(d + 2) % kDirs] && back &&
                                *back == static_cast<int>(i))
                        << Name(maze, static_cast<int>(i)) << " -> " << Name(maze, *next);
                }
            }
        }
    }
}

TEST(TownTest, KeepsCheckpointsApartSoAHeroIsNeverInTwo) {
    const Maze maze(Town());
    for (size_t i = 0; i < maze.stops().size(); ++i) {
        for (size_t j = i + 1; j < maze.stops().size(); ++j) {
            EXPECT_GE(glm::distance(maze.stops()[i].at, maze.stops()[j].at), 4.0f)
                << Name(maze, static_cast<int>(i)) << " and " << Name(maze, static_cast<int>(j));
        }
    }
}

TEST(TownTest, WithEveryDoorOpenEveryTaskAndHeroPlaceReachesEveryOther) {
    // The beetle's point goes with the beetle, so his checkpoint stays in place here.
    Maze maze(Town());
    maze.OpenAllDoors();
    std::vector<std::pair<std::string, int>> places;
    for (const auto& [task, at] : TaskPoints()) {
        places.emplace_back("task " + std::to_string(task), Checkpoint(maze, at));
    }
    for (const Place& place : kPlaces) {
        places.emplace_back(place.name, Checkpoint(maze, place.at));
    }
    places.emplace_back("changer", Checkpoint(maze, Town().FindById("Changer1")->at));
    for (const auto& [fromName, from] : places) {
        const std::set<int> reach = maze.ReachableFrom(from);
        for (const auto& [toName, to] : places) {
            EXPECT_TRUE(reach.count(to)) << fromName << " cannot reach " << toName;
        }
    }
}

// One step of the story: a task played by a hero, after picking up items in the streets.
struct Step {
    int task;
    int hero;
    std::vector<int> pickups = {};
    // Doors (or the changer) that the step's success opens.
    std::vector<std::string> opens = {};
    // Where the outcome puts each hero (a fixed place), if anywhere.
    std::optional<PlaceIndex> rich = std::nullopt, jack = std::nullopt;
};
constexpr int R = 1, J = 2;

const std::vector<Step> kStory = {
    {16, R},
    {6, R},
    {7, R},
    {4, R},
    {3, R},
    {1, R},
    {7, R, {}, {"Door1"}},
    {20, R},
    {23, R},
    {28, R, {}, {"Changer1"}},
    {21, R, {3}, {"Door4"}},
    {23, R, {4}},
    {28, J},
    {23, R},
    {20, R, {}, {"Door3"}},
    {29, R, {}, {}, std::nullopt, Placer3},
    // Episode 2.
    {30, R},
    {39, R},
    {17, R},
    {30, R, {}, {"Door6"}},
    {31, R},
    {32, R, {9}},
    {31, R},
    {23, R},
    {31, R},
    {37, R},
    {38, J, {}, {"Door7"}},
    {23, J, {}, {}, Placer1, Placer2},
    // Episode 3.
    {28, J},
    {31, R},
    {18, R},
    {40, J},
    {18, J, {}, {"Door2"}},
    {41, J},
    {42, R},
    {31, R},
    {23, R, {}, {}, Placer4},
    // Episode 4.
    {43, R},
    {46, R, {}, {"Door9"}},
    {44, R},
    {45, R, {}, {"Door8"}},
    {23, R},
    {49, R},
    {23, R},
    {48, R, {}, {"Door10"}},
    {50, J},
    {53, R},
    {41, J},
    {42, R},
    {41, J},
    {22, J, {}, {"Door5"}},
    {54, J},
    {53, J},
    {51, R},
    {53, R},
    {50, R},
    {23, R},
    {31, R},
    {50, R},
    {4, R},
    {50, R},
    {52, R, {}, {"Door11"}},
    {31, R},
    // Episode 7.
    {29, R},
};

// For each door, a place behind it: out of reach until the door opens.
const std::map<std::string, Point> kBehind = {
    {"Door1", {-30, -124}}, {"Door2", {58, -60}},   {"Door3", {-38, -144}}, {"Door4", {-24, -140}},
    {"Door5", {-46, -180}}, {"Door6", {16, -232}},  {"Door7", {40, -300}},  {"Door8", {20, -114}},
    {"Door9", {-12, -228}}, {"Door10", {92, -112}}, {"Door11", {76, -170}}};

// Walks the story through the maze: each hero must get from where he stands (and from where
// a restart of the level would put him) to the next task, with only the doors the story has
// opened so far; a change of hero needs the activated changer; each door shuts off a place
// until the story opens it.
TEST(TownTest, TheStoryCanBeWalkedWithTheDoorsOpeningInStoryOrder) {
    Maze maze(Town());
    const std::map<int, Point> tasks = TaskPoints();
    const int changer = Checkpoint(maze, Town().FindById("Changer1")->at);
    auto place = [&](PlaceIndex p) { return Checkpoint(maze, kPlaces[p].at); };
    std::map<int, int> at{{R, place(Start)}, {J, place(Placer1)}};
    std::map<int, int> saved = at;
    std::map<int, Point> items;
    for (const LevelEntry* e : Town().OfKind("item")) {
        items[e->Integer("item", 0)] = e->at;
    }
    bool changerOn = false;
    int current = R;
    auto walk = [&](int hero, int to, const std::string& what) {
        EXPECT_TRUE(maze.Reaches(at[hero], to))
            << "hero " << hero << " at " << Name(maze, at[hero]) << " cannot reach " << what;
        EXPECT_TRUE(maze.Reaches(saved[hero], to))
            << "hero " << hero << " after a restart at " << Name(maze, saved[hero])
            << " cannot reach " << what;
        at[hero] = to;
    };
    for (size_t i = 0; i < kStory.size(); ++i) {
        const Step& step = kStory[i];
        SCOPED_TRACE("step " + std::to_string(i) + ", task " + std::to_string(step.task));
        if (step.hero != current) {
            ASSERT_TRUE(changerOn) << "the hero must change before the changer works";
            walk(current, changer, "the changer");
            saved[current] = changer;
            current = step.hero;
        }
        for (int item : step.pickups) {
            ASSERT_TRUE(items.count(item)) << "item " << item;
            auto from = maze.PassedFrom(items[item]);
            ASSERT_TRUE(from) << "item " << item << " lies off the corridors";
            walk(current, *from, "item " + std::to_string(item));
        }
        ASSERT_TRUE(tasks.count(step.task));
        walk(current, Checkpoint(maze, tasks.at(step.task)), "task " + std::to_string(step.task));
        for (const std::string& door : step.opens) {
            if (door == "Changer1") {
                changerOn = true;
                continue;
            }
            const int behind = Checkpoint(maze, kBehind.at(door));
            EXPECT_FALSE(maze.Reaches(at[current], behind)) << door << " gates nothing";
            maze.Open(door);
            EXPECT_TRUE(maze.Reaches(at[current], behind)) << door << " opens no way";
        }
        if (step.rich || step.jack) {
            // The outcome starts a new episode: the level starts again from the saved places.
            if (step.rich) {
                saved[R] = place(*step.rich);
            }
            if (step.jack) {
                saved[J] = place(*step.jack);
            }
            at = saved;
            current = R;
        }
    }
}

TEST(TownTest, EveryItemNoDialogGivesLiesInTheStreetsOnce) {
    const Maze maze(Town());
    std::map<int, int> count;
    for (const LevelEntry* e : Town().OfKind("item")) {
        ++count[e->Integer("item", 0)];
        EXPECT_TRUE(maze.PassedFrom(e->at)) << "item " << e->Integer("item", 0) << " is off road";
    }
    for (int item : kStreetItems) {
        EXPECT_EQ(count[item], 1) << "item " << item;
    }
    EXPECT_EQ(count.size(), kStreetItems.size())
        << "an item that a dialog gives lies in the street";
}

// A hero only touches what lies on his corridors.
TEST(TownTest, PickupsButtonsAndTutorialPointsLieOnTheCorridors) {
    Maze maze(Town());
    maze.OpenAllDoors();
    maze.FreeBeetle();
    for (const char* kind : {"key", "coin", "timeBonus", "tutorial", "groundButton", "jumpButton",
                             "signPoint", "exit"}) {
        for (const LevelEntry* e : Town().OfKind(kind)) {
            EXPECT_TRUE(maze.PassedFrom(e->at))
                << kind << " at " << e->at.x << ", " << e->at.y << " lies off the corridors";
        }
    }
    EXPECT_EQ(Town().OfKind("key").size(), 3u);
    EXPECT_EQ(Town().OfKind("exit").size(), 1u);
    std::set<int> steps;
    for (const LevelEntry* e : Town().OfKind("tutorial")) {
        steps.insert(e->Integer("step", 0));
    }
    EXPECT_EQ(steps, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// An enemy takes one route entry at each checkpoint; an entry its checkpoint does not allow
// would send it off its beat.
TEST(TownTest, EnemiesFollowTheirRoutesThroughOpenExits) {
    const Maze maze(Town());
    for (const LevelEntry* e : Town().OfKind("enemy")) {
        SCOPED_TRACE("enemy at " + std::to_string(e->at.x) + ", " + std::to_string(e->at.y));
        std::vector<int> route;
        for (const auto& dir : e->fields["route"]) {
            route.push_back(DirIndex(dir.get<std::string>()));
        }
        Point pos = e->at;
        int dir = route[0];
        for (size_t n = 1; n <= 3 * route.size(); ++n) {
            auto next = maze.Run(pos, dir);
            ASSERT_TRUE(next);
            const int wanted = route[n % route.size()];
            ASSERT_TRUE(maze.stops()[*next].exits[wanted])
                << Name(maze, *next) << " has no exit " << kLetters[wanted];
            pos = maze.stops()[*next].at;
            dir = wanted;
        }
    }
}

class TownSceneTest : public ::testing::TestWithParam<int> {};

TEST_P(TownSceneTest, BuildsAndRunsAHundredFramesWithoutAnError) {
    enginetest::World world;
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::Log::Level level, const std::string& message) {
        if (level == engine::Log::Level::Error) {
            errors.push_back(message);
        }
    });
    RuvaLife::UserState().EpisodeNum = GetParam();
    LevelContoller& controller = LevelBuilder::Build(world.scene(), Town());
    world.Frame();
    controller.LevelGo();
    for (int i = 0; i < 100; ++i) {
        world.Frame();
    }
    engine::Log::SetSink({});
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(controller.Hero1(), nullptr);
    ASSERT_NE(controller.Hero2(), nullptr);
    EXPECT_FALSE(controller.IsGameEnd());
}

INSTANTIATE_TEST_SUITE_P(Episodes, TownSceneTest, ::testing::Values(1, 2, 3, 4, 7));

// The heroes' feet, the roads' top and the bases of houses and trees are one height; every
// other ground layer lies a little lower, each at its own depth, so none shows through another
// (the stone catcher's pool lies on the road, above it).
TEST(TownSceneLayoutTest, HeroesHousesAndRoadsShareTheGroundAndOtherLayersLieBelowIt) {
    enginetest::World world;
    LevelContoller& controller = LevelBuilder::Build(world.scene(), Town());
    world.Frame();
    ASSERT_NE(controller.Hero1(), nullptr);
    const float feet = controller.Hero1()->transform().position().y;
    std::map<std::string, std::set<float>> heights;
    for (engine::MeshRenderer* mesh : world.scene().FindObjectsOfType<engine::MeshRenderer>()) {
        heights[mesh->mesh].insert(mesh->transform().position().y);
    }
    for (const char* standing : {"road", "house", "tree"}) {
        ASSERT_EQ(heights[standing].size(), 1u) << standing;
        EXPECT_FLOAT_EQ(*heights[standing].begin(), feet) << standing;
    }
    std::set<float> layers;
    EXPECT_GT(*heights["water"].rbegin(), feet) << "the stone catcher's pool";
    for (const char* lower : {"kerb", "water", "pavement", "grass"}) {
        ASSERT_FALSE(heights[lower].empty()) << lower;
        const float y = *heights[lower].begin();
        EXPECT_LT(y, feet - 0.01f) << lower;
        EXPECT_GT(y, feet - 0.1f) << lower;
        EXPECT_TRUE(layers.insert(y).second) << lower << " shares a depth with another layer";
    }
}

}  // namespace

// A kerb shows round every side of every road but lies under none of its own asphalt but
// the edges, where it would be drawn and hidden at once (it may run under a crossing road).
TEST(TownSceneLayoutTest, KerbsRunRoundTheirRoadsAndNotUnderThem) {
    enginetest::World world;
    LevelBuilder::Build(world.scene(), Town());
    struct Area {
        glm::vec2 lo, hi;
        bool Holds(glm::vec2 p) const {
            return glm::all(glm::greaterThan(p, lo) && glm::lessThan(p, hi));
        }
    };
    // Each road's own area and its kerb's strips, by the road's name.
    std::map<std::string, Area> roads;
    std::map<std::string, std::vector<Area>> kerbs;
    for (engine::MeshRenderer* mesh : world.scene().FindObjectsOfType<engine::MeshRenderer>()) {
        const glm::vec3 at = mesh->transform().position();
        const glm::vec3 half = mesh->transform().lossyScale() * 0.5f;
        const Area area{{at.x - half.x, at.z - half.z}, {at.x + half.x, at.z + half.z}};
        const std::string& name = mesh->gameObject().name();
        if (mesh->mesh == "road") {
            roads[name] = area;
        } else if (mesh->mesh == "kerb") {
            kerbs[name.substr(0, name.size() - 4)].push_back(area);
        }
    }
    ASSERT_FALSE(roads.empty());
    for (const auto& [name, road] : roads) {
        const std::vector<Area>& kerb = kerbs[name];
        const auto onKerb = [&](glm::vec2 p) {
            return std::any_of(kerb.begin(), kerb.end(), [&](const Area& a) { return a.Holds(p); });
        };
        const glm::vec2 middle = (road.lo + road.hi) * 0.5f;
        const glm::vec2 half = (road.hi - road.lo) * 0.5f;
        EXPECT_FALSE(onKerb(middle)) << name;
        for (const glm::vec2 side :
             {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
            EXPECT_TRUE(onKerb(middle + side * (half + 0.15f))) << name << " has a side bare";
            EXPECT_FALSE(onKerb(middle + side * (half - 0.25f))) << name << " lies on its kerb";
        }
    }
}

// The first episode is for learning the streets: nobody patrols them.
TEST(TownTest, NobodyPatrolsTheFirstEpisode) {
    for (const LevelEntry* e : Town().OfKind("enemy")) {
        EXPECT_NE(e->group, "Enemies1") << "enemy at " << e->at.x << ", " << e->at.y;
    }
}

// A hero thrown by a jump pad runs straight on under Dynamic control until a crossing stops
// him; no patrol may walk any of the crossings on that run.
TEST(TownTest, NoJumpPadThrowsAHeroIntoAPatrolledStreet) {
    const Maze maze(Town());
    std::set<int> beats;
    for (const LevelEntry* e : Town().OfKind("enemy")) {
        std::vector<int> route;
        for (const auto& dir : e->fields["route"]) {
            route.push_back(DirIndex(dir.get<std::string>()));
        }
        Point pos = e->at;
        for (size_t n = 0; n < route.size(); ++n) {
            auto next = maze.Run(pos, route[n]);
            ASSERT_TRUE(next);
            beats.insert(*next);
            pos = maze.stops()[*next].at;
        }
    }
    // Each way a pad can face: as laid out, and as every button that turns it sets it.
    std::vector<std::pair<const LevelEntry*, int>> throws;
    for (const LevelEntry* pad : Town().OfKind("jumpPad")) {
        throws.emplace_back(pad, DirIndex(pad->Text("dir")));
    }
    for (const LevelEntry* button : Town().OfKind("jumpButton")) {
        for (const auto& turn : button->fields["pads"]) {
            const LevelEntry* pad = Town().FindById(turn["pad"].get<std::string>());
            ASSERT_NE(pad, nullptr) << turn.dump();
            throws.emplace_back(pad, DirIndex(turn["dir"].get<std::string>()));
        }
    }
    for (const auto& [pad, dir] : throws) {
        SCOPED_TRACE("pad " + pad->id + " facing " + kLetters[dir]);
        Point pos = pad->at;
        for (int leg = 0; leg < 50; ++leg) {
            auto next = maze.Run(pos, dir);
            if (!next) {
                break;
            }
            EXPECT_EQ(beats.count(*next), 0u) << Name(maze, *next) << " is patrolled";
            if (!maze.stops()[*next].exits[dir]) {
                break;
            }
            pos = maze.stops()[*next].at;
        }
    }
}

// Every kind of entry the level engine builds is met somewhere in the town.
TEST(TownTest, EveryKindTheLevelEngineBuildsIsPlacedInTheTown) {
    int kinds = 0;
    for (const LevelKind& kind : LevelKinds::All()) {
        if (LevelKindBuilds::Of(kind.name) == nullptr) {
            continue;  // added by a test while it runs, not the game's own
        }
        ++kinds;
        EXPECT_FALSE(Town().OfKind(kind.name).empty()) << kind.name << " is nowhere in the town";
    }
    EXPECT_GT(kinds, 0);
}

// A sign stands on a crossing, where a hero stops and can read it, and says something in
// both languages.
TEST(TownTest, SignsStandOnCrossingsAndReadInBothLanguages) {
    const Maze maze(Town());
    std::set<int> numbers;
    for (const LevelEntry* sign : Town().OfKind("signPoint")) {
        const int number = sign->Integer("sign", 0);
        const std::string key = World1Signs::TextKey(number);
        ASSERT_FALSE(key.empty()) << "sign " << number << " has no text";
        EXPECT_TRUE(maze.At(sign->at)) << key << " stands off the crossings";
        EXPECT_TRUE(numbers.insert(number).second) << key << " is used twice";
        for (GameLanguages language : {GameLanguages::English, GameLanguages::Russian}) {
            EXPECT_NE(GameTexts::Get(language, key), key) << key << " has no text";
        }
    }
}

// A golem sleeps beside a road and wakes when a hero runs over its trigger there: a hero
// who runs straight on is past its line before it reaches his lane, and where it comes to
// rest (its other trigger) and where it sleeps it blocks no road.
TEST(TownTest, AGolemSparesAHeroRunningPastAndRestsOffTheRoads) {
    // The golem's body and a hero are 2 and 1 units across; a hero runs up to 1.8 units off
    // a road's middle, at the speed heroes run by default.
    constexpr float kBody = 1.0f, kHero = 0.5f, kLane = 1.8f;
    const float heroSpeed = LevelKinds::Default("hero", "speed").get<float>();
    Maze maze(Town());
    maze.OpenAllDoors();
    auto offRoads = [](Point at, float half) {
        for (const LevelEntry* road : Town().OfKind("road")) {
            const Point from = road->Point("from"), to = road->Point("to");
            const Point lo = glm::min(from, to) - Point(kLane + kHero + half);
            const Point hi = glm::max(from, to) + Point(kLane + kHero + half);
            if (at.x > lo.x && at.x < hi.x && at.y > lo.y && at.y < hi.y) {
                return false;
            }
        }
        return true;
    };
    ASSERT_FALSE(Town().OfKind("golem").empty());
    for (const LevelEntry* golem : Town().OfKind("golem")) {
        SCOPED_TRACE("golem " + golem->id);
        const Point dir = glm::normalize(golem->Point("dir"));
        const float speed = golem->Number("speed");
        EXPECT_TRUE(offRoads(golem->at, kBody)) << "it sleeps in a street";
        int wakes = 0, rests = 0;
        for (const LevelEntry* trigger : Town().OfKind("golemTrigger")) {
            if (trigger->Text("golem") != golem->id) {
                continue;
            }
            const Point half = trigger->Point("size") * 0.5f;
            const float ahead = glm::dot(trigger->at - golem->at, dir);
            if (maze.PassedFrom(trigger->at)) {
                ++wakes;
                // From touching the trigger the hero runs to its line and clear of the body.
                const Point line = golem->at + dir * ahead;
                const float run = glm::distance(line, trigger->at) +
                                  glm::dot(half, glm::abs(Point(dir.y, dir.x))) + 2.0f * kHero +
                                  kBody;
                const float walk = ahead - kLane - kHero - kBody;
                EXPECT_LT(run / heroSpeed, walk / speed) << "it catches a hero running past";
            } else {
                ++rests;
                const Point rest = trigger->at - dir * (glm::dot(half, glm::abs(dir)) + kBody);
                EXPECT_GT(ahead, 0.0f) << "its rest lies behind it";
                EXPECT_TRUE(offRoads(rest, kBody))
                    << "it comes to rest in a street at " << rest.x << ", " << rest.y;
            }
        }
        EXPECT_GT(wakes, 0) << "no hero can wake it";
        EXPECT_EQ(rests, 1) << "it must come to rest once";
    }
}

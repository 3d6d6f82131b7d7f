/*
 * Turns a scene's active checkpoints and jump pads into points on the ground and searches them
 * breadth first for a hero's next run. Links between points are not stored: each is worked out
 * when needed, by looking from a node along an open exit for the nearest node in that lane. Nodes
 * are known by their index in the list, so an index or a route has meaning only for the maze that
 * gave it. The maze is a snapshot, so exits that change in the scene later show up only in a new
 * read.
 */
#include "app/autoplay/AutoplayMaze.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <deque>
#include <limits>
#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/StopLogic.h"
#include "level/data/LevelKinds.h"
#include "level/objects/JumperLogic.h"

namespace {

// A hero (1 x 1) touches a checkpoint (2 x 2) when his centre comes within 1.5 units of its
// centre on both axes; he stops one physics step later, so a stopped hero stands up to a
// step further off. Checkpoints are at least 4 units apart, so the margin is safe.
constexpr float kTouch = 1.8f;
// How far off a corridor's middle a hero may run and still meet its checkpoints: a hero
// stopped off a checkpoint's centre keeps that offset when he turns there.
constexpr float kLane = 1.8f;
// Run-over goals are wider than checkpoints (pick-ups and changers are 2.5 x 2.5).
constexpr float kRunOver = 1.75f;

float Chebyshev(glm::vec2 a, glm::vec2 b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

// Exit 0 becomes direction value 1 and exit 3 becomes value 4; ReadPads makes the opposite shift.
// The order of Exits and of the enum must therefore stay in step.
HeroMoveDirection AutoplayMaze::DirectionOf(std::size_t exitIndex) {
    return static_cast<HeroMoveDirection>(exitIndex + 1);
}

AutoplayMaze AutoplayMaze::Read(engine::Scene& scene) {
    std::vector<Node> nodes;
    std::set<LevelKind::Way> read;
    for (const LevelKind& kind : LevelKinds::All()) {
        // Kinds can share a way. Only the first insert of a way succeeds, so its objects are not
        // added as nodes twice.
        if (kind.way != LevelKind::Way::None && read.insert(kind.way).second) {
            ReadWay(scene, kind.way, nodes);
        }
    }
    return FromNodes(std::move(nodes));
}

void AutoplayMaze::ReadWay(engine::Scene& scene, LevelKind::Way way, std::vector<Node>& nodes) {
    if (way == LevelKind::Way::Checkpoint) {
        ReadCheckpoints(scene, nodes);
    } else if (way == LevelKind::Way::JumpPad) {
        ReadPads(scene, nodes);
    }
}

void AutoplayMaze::ReadCheckpoints(engine::Scene& scene, std::vector<Node>& nodes) {
    for (StopLogic* stop : scene.FindObjectsOfType<StopLogic>()) {
        if (!stop->IsActive || !stop->isActiveAndEnabled()) {
            continue;
        }
        const glm::vec3 p = stop->transform().position();
        nodes.push_back(
            {stop->gameObject().name(),
             {p.x, p.z},
             {stop->CanMoveUp, stop->CanMoveRight, stop->CanMoveDown, stop->CanMoveLeft}});
    }
}

void AutoplayMaze::ReadPads(engine::Scene& scene, std::vector<Node>& nodes) {
    for (JumperLogic* pad : scene.FindObjectsOfType<JumperLogic>()) {
        const int exit = static_cast<int>(pad->JumpDir) - 1;
        // Direction values 1 to 4 give exits 0 to 3. A pad with another value is left out, which
        // also keeps the array index below in range.
        if (!pad->IsAvtive || exit < 0 || exit > 3) {
            continue;
        }
        Node node{pad->gameObject().name(), {}, {}, true};
        const glm::vec3 p = pad->transform().position();
        node.at = {p.x, p.z};
        node.exits[static_cast<std::size_t>(exit)] = true;
        nodes.push_back(node);
    }
}

AutoplayMaze AutoplayMaze::FromNodes(std::vector<Node> nodes) {
    AutoplayMaze maze;
    maze._nodes = std::move(nodes);
    return maze;
}

int AutoplayMaze::NodeAt(glm::vec2 at) const {
    int best = -1;
    // Starting from kTouch makes it an exclusive limit: a hero 1.8 or more from each centre gets
    // -1.
    float bestDistance = kTouch;
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].pad) {
            continue;
        }
        const float d = Chebyshev(_nodes[i].at, at);
        if (d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

int AutoplayMaze::Next(glm::vec2 from, HeroMoveDirection dir, int skip) const {
    const glm::vec2 v = GroundStep(dir);
    if (v == glm::vec2(0.0f)) {
        return -1;
    }
    int best = -1;
    float bestAhead = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // A hero standing 0.5 short of his checkpoint's centre would otherwise meet that same
        // checkpoint again, 0.5 ahead. A skip of -1 leaves out nothing.
        if (static_cast<int>(i) == skip) {
            continue;
        }
        const glm::vec2 d = _nodes[i].at - from;
        const float ahead = d.x * v.x + d.y * v.y;
        const float aside = std::abs(d.x * v.y - d.y * v.x);
        // The dot product gives the distance along the run, the cross product the distance beside
        // it. With a step of (1, 0) from (0, 0), a node at (8, 1) is 8 ahead and 1 aside and
        // counts, while one at (4, 2) is outside the lane.
        if (ahead > 0.0f && aside < kLane && ahead < bestAhead) {
            best = static_cast<int>(i);
            bestAhead = ahead;
        }
    }
    return best;
}

bool AutoplayMaze::AtGoal(glm::vec2 at, const Goal& goal) const {
    return Chebyshev(at, goal.at) < (goal.runOver ? kRunOver : 1.0f);
}

bool AutoplayMaze::Crosses(glm::vec2 from, glm::vec2 to, glm::vec2 at) {
    // The box also reaches 1.75 beyond both ends. A run from (0, 0) to (8, 0) crosses (4, 1.5) and
    // (9, 0), but not (4, 2).
    const glm::vec2 lo = glm::min(from, to) - glm::vec2(kRunOver);
    const glm::vec2 hi = glm::max(from, to) + glm::vec2(kRunOver);
    return at.x > lo.x && at.x < hi.x && at.y > lo.y && at.y < hi.y;
}

AutoplayMaze::Route AutoplayMaze::Find(glm::vec2 from, int fromNode, const Exits& exits,
                                       const Goal& goal,
                                       const std::vector<glm::vec2>& avoid) const {
    if (!avoid.empty()) {
        Route safe = Search(from, fromNode, exits, goal, avoid);
        if (safe.found) {
            return safe;
        }
    }
    // Avoiding places is a preference: when each way passes one of them, the search is repeated
    // without them.
    return Search(from, fromNode, exits, goal, {});
}

AutoplayMaze::Route AutoplayMaze::Search(glm::vec2 from, int fromNode, const Exits& exits,
                                         const Goal& goal,
                                         const std::vector<glm::vec2>& avoid) const {
    Route route;
    if (AtGoal(from, goal) || (fromNode >= 0 && AtGoal(_nodes[fromNode].at, goal))) {
        route.found = true;
        // Already there: first stays Idle and nodes stays empty, so callers must check found to
        // tell this from a failed search.
        return route;
    }
    // Breadth first over checkpoints; each remembers the checkpoint and the first run that
    // led to it.
    struct Seen {
        // -2 marks a node not reached yet, -1 one reached straight from the start, and other
        // values are the index of the node before it.
        int parent = -2;
        HeroMoveDirection first = HeroMoveDirection::Idle;
    };
    std::vector<Seen> seen(_nodes.size());
    std::deque<int> open;
    auto reach = [&](int node, int parent, HeroMoveDirection first, glm::vec2 origin) {
        if (node < 0 || seen[node].parent != -2) {
            return false;
        }
        for (const glm::vec2& place : avoid) {
            if (Crosses(origin, _nodes[node].at, place)) {
                // The node stays unmarked, so another run that misses the place can still reach
                // it.
                return false;
            }
        }
        seen[node] = {parent, first};
        open.push_back(node);
        // True means the goal is reached, not merely that the node was queued. A pad cannot be a
        // place to stand, but a run ending at one may cross a runOver goal on its way.
        return (!_nodes[node].pad && AtGoal(_nodes[node].at, goal)) ||
               (goal.runOver && Crosses(origin, _nodes[node].at, goal.at));
    };
    auto finish = [&](int node) {
        route.found = true;
        route.first = seen[node].first;
        for (int n = node; n >= 0; n = seen[n].parent) {
            route.nodes.insert(route.nodes.begin(), n);
        }
        return route;
    };
    if (fromNode >= 0) {
        // Marking the start as reached keeps the search from leading back through it.
        seen[fromNode] = {-1, HeroMoveDirection::Idle};
    }
    const glm::vec2 origin = fromNode >= 0 ? _nodes[fromNode].at : from;
    for (std::size_t e = 0; e < 4; ++e) {
        const HeroMoveDirection dir = DirectionOf(e);
        if (exits[e] && reach(Next(origin, dir, fromNode), -1, dir, origin)) {
            // A successful reach has just queued its node, so the back of the queue is the route's
            // end.
            return finish(open.back());
        }
    }
    while (!open.empty()) {
        const int node = open.front();
        open.pop_front();
        for (std::size_t e = 0; e < 4; ++e) {
            if (!_nodes[node].exits[e]) {
                continue;
            }
            const int next = Next(_nodes[node].at, DirectionOf(e), node);
            // The first run is handed on unchanged from node to node, so the end of the route
            // knows which way the hero must set off.
            if (reach(next, node, seen[node].first, _nodes[node].at)) {
                return finish(next);
            }
        }
    }
    return route;
}

std::string AutoplayMaze::Describe(glm::vec2 at) const {
    std::ostringstream out;
    const int node = NodeAt(at);
    if (node >= 0) {
        out << "checkpoint " << _nodes[node].name << " at ";
        at = _nodes[node].at;
    }
    // Rounds to tenths: 4.26 becomes 42.6, then 43, then 4.3.
    out << "(" << std::round(at.x * 10.0f) / 10.0f << ", " << std::round(at.y * 10.0f) / 10.0f
        << ")";
    return out.str();
}

glm::vec2 AutoplayMaze::GroundOf(const engine::Component& component) {
    const glm::vec3 p = component.transform().position();
    // The vector's y holds the scene's z; height is dropped.
    return {p.x, p.z};
}

/*
 * Works out which colliders touch and tells their components about it. Colliders with a body are
 * kept in a list and read afresh each step, while static ones are filed under the grid cells they
 * cover. A step first refiles the statics that moved, then collects the touching pairs, compares
 * them with the previous step's pairs and sends the differences. Static volumes are not tested
 * against each other. Handlers may remove colliders while reports go out, so pairs hold ids that
 * are looked up again before use.
 */
#include "engine/core/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A static volume covering more cells than this is checked against every body instead.
constexpr long kMaxCells = 4096;

// Packs three cell coordinates into 21 bits each, so -1 is stored as 2097151. Finite limits
// positions to under 1e6, about 250000 cells either way, which fits in 21 bits, so two different
// cells cannot share a key.
std::int64_t CellKey(int x, int y, int z) {
    constexpr std::int64_t kMask = (1 << 21) - 1;
    return ((static_cast<std::int64_t>(x) & kMask) << 42) |
           ((static_cast<std::int64_t>(y) & kMask) << 21) | (static_cast<std::int64_t>(z) & kMask);
}

// Floor, not truncation: x = -0.5 belongs to cell -1, whereas a plain cast would merge it with
// cell 0.
glm::ivec3 CellOf(const glm::vec3& p) {
    return glm::ivec3(glm::floor(p / Physics::kCellSize));
}

// Visits the cells of both corners and all between them: a box from 3 to 5 on one axis covers
// cells 0 and 1. Callers check Finite and CellCount first, which bounds the loop.
template <class F>
void ForCells(const Bounds& b, F&& f) {
    const glm::ivec3 lo = CellOf(b.min);
    const glm::ivec3 hi = CellOf(b.max);
    for (int x = lo.x; x <= hi.x; ++x) {
        for (int y = lo.y; y <= hi.y; ++y) {
            for (int z = lo.z; z <= hi.z; ++z) {
                f(CellKey(x, y, z));
            }
        }
    }
}

long CellCount(const Bounds& b) {
    const glm::ivec3 span = CellOf(b.max) - CellOf(b.min) + 1;
    return static_cast<long>(span.x) * span.y * span.z;
}

// Also false for NaN: every comparison with NaN fails.
bool Finite(const Bounds& b) {
    return glm::all(glm::lessThan(glm::abs(b.min), glm::vec3(1e6f))) &&
           glm::all(glm::lessThan(glm::abs(b.max), glm::vec3(1e6f)));
}

}  // namespace

// One flat matrix, with the bit for layers a and b at a * kLayers + b.
std::bitset<Physics::kLayers * Physics::kLayers>& Physics::IgnoreMatrix() {
    return EngineState::Current().physicsLayers.ignored;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) {
        return;
    }
    // Both orders are stored so that a lookup needs one test: layers 2 and 5 set bits 69 and 162.
    IgnoreMatrix().set(static_cast<size_t>(a * kLayers + b), ignore);
    IgnoreMatrix().set(static_cast<size_t>(b * kLayers + a), ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) {
        return false;
    }
    return IgnoreMatrix().test(static_cast<size_t>(a * kLayers + b));
}

void Physics::ResetLayerCollisions() {
    IgnoreMatrix().reset();
}

// A collider already listed here is left alone. One that was removed and comes back gets a new id,
// so it cannot be mistaken for its earlier self in a stored pair.
void Physics::Add(Collider& collider) {
    if (collider._colliderId != 0 && _entries.count(collider._colliderId) > 0) {
        return;
    }
    collider._colliderId = _nextId++;
    Entry& entry = _entries[collider._colliderId];
    entry.collider = &collider;
    entry.body = collider.attachedRigidbody() != nullptr;
    Place(collider._colliderId, entry);
}

void Physics::Place(int id, Entry& entry) {
    if (entry.body) {
        _bodies.insert(id);
    } else {
        Grid(id, entry);
    }
}

// Clears both homes without asking which one applies; erasing an absent id does nothing. It must
// run before the entry is dropped, because the entry holds the list of cells to clean.
void Physics::Unplace(int id, Entry& entry) {
    _bodies.erase(id);
    Ungrid(id, entry);
}

void Physics::Remove(Collider& collider) {
    auto it = _entries.find(collider._colliderId);
    if (it == _entries.end()) {
        return;
    }
    const int id = it->first;
    Unplace(id, it->second);
    _moved.erase(id);
    _entries.erase(it);
    // Unity-like: a volume that goes away reports no exit; its pairs are simply forgotten.
    auto involves = [id](const Pair& p) { return p.first == id || p.second == id; };
    std::erase_if(_triggerPairs, involves);
    std::erase_if(_solidPairs, involves);
}

// Bodies are skipped because FindPairs reads their bounds anew each step. The set keeps one id
// however often a static moves, so it is refiled once per step.
void Physics::MarkMoved(Collider& collider) {
    auto it = _entries.find(collider._colliderId);
    if (it != _entries.end() && !it->second.body) {
        _moved.insert(it->first);
    }
}

// The id stays the same, so stored pairs carry over and a lasting trigger contact continues as a
// stay instead of a second enter.
void Physics::Reclassify(Collider& collider) {
    auto it = _entries.find(collider._colliderId);
    if (it == _entries.end()) {
        return;
    }
    const bool body = collider.attachedRigidbody() != nullptr;
    if (body == it->second.body) {
        return;
    }
    Unplace(it->first, it->second);
    it->second.body = body;
    Place(it->first, it->second);
}

void Physics::Grid(int id, Entry& entry) {
    const Bounds b = entry.collider->WorldBounds();
    if (!Finite(b)) {
        return;  // a volume thrown to infinity touches nothing
    }
    // A cube from 0 to 63 covers 16 cells a side, 4096 in all, and is still gridded; one from 0 to
    // 64 covers 17 a side, 4913, and goes to the oversized list.
    if (CellCount(b) > kMaxCells) {
        entry.oversized = true;
        _oversized.insert(id);
        return;
    }
    ForCells(b, [&](Cell cell) {
        _grid[cell].push_back(id);
        entry.cells.push_back(cell);
    });
}

// Uses the cells recorded when the volume was filed, since its current bounds may already be
// elsewhere. Emptied cells are erased so that a wandering volume does not leave the map growing.
void Physics::Ungrid(int id, Entry& entry) {
    for (Cell cell : entry.cells) {
        auto it = _grid.find(cell);
        if (it == _grid.end()) {
            continue;
        }
        std::erase(it->second, id);
        if (it->second.empty()) {
            _grid.erase(it);
        }
    }
    entry.cells.clear();
    if (entry.oversized) {
        _oversized.erase(id);
        entry.oversized = false;
    }
}

void Physics::RegridMoved() {
    for (int id : _moved) {
        auto it = _entries.find(id);
        // A collider may have gained a body since it was marked, and then it must stay out of the
        // grid.
        if (it != _entries.end() && !it->second.body) {
            Ungrid(id, it->second);
            Grid(id, it->second);
        }
    }
    _moved.clear();
}

// Tests one pair, cheapest checks first: same object, ignored layers, shared body, bounding boxes,
// and last the exact shapes.
void Physics::Consider(const Entry& a, const Entry& b, std::set<Pair>& triggers,
                       std::set<Pair>& solids) const {
    Collider& ca = *a.collider;
    Collider& cb = *b.collider;
    if (&ca.gameObject() == &cb.gameObject() ||
        GetIgnoreLayerCollision(ca.gameObject().layer(), cb.gameObject().layer())) {
        return;
    }
    Rigidbody* ra = ca.attachedRigidbody();
    if (ra != nullptr && ra == cb.attachedRigidbody()) {
        return;  // parts of one body do not touch each other
    }
    if (!ca.WorldBounds().Intersects(cb.WorldBounds()) || !ca.Overlaps(cb)) {
        return;
    }
    // The smaller id goes first, so a contact has the same key whichever side was examined first;
    // Step depends on this when it compares sets.
    const Pair pair = std::minmax(ca._colliderId, cb._colliderId);
    (ca.isTrigger || cb.isTrigger ? triggers : solids).insert(pair);
}

// Compares each body with the oversized statics, the statics filed in the cells it covers, and the
// bodies after it in the list, so two bodies are not tried twice.
void Physics::FindPairs(std::set<Pair>& triggers, std::set<Pair>& solids) {
    std::vector<const Entry*> bodies;
    for (int id : _bodies) {
        bodies.push_back(&_entries.at(id));
    }
    std::vector<int> candidates;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Entry& body = *bodies[i];
        const Bounds b = body.collider->WorldBounds();
        if (!Finite(b)) {
            continue;
        }
        candidates.assign(_oversized.begin(), _oversized.end());
        if (CellCount(b) <= kMaxCells) {
            ForCells(b, [&](Cell cell) {
                auto it = _grid.find(cell);
                if (it != _grid.end()) {
                    candidates.insert(candidates.end(), it->second.begin(), it->second.end());
                }
            });
        }
        // A static that shares several cells with the body was added once per cell; sorting and
        // removing repeats leaves one test for it.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (int id : candidates) {
            Consider(body, _entries.at(id), triggers, solids);
        }
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            Consider(body, *bodies[j], triggers, solids);
        }
    }
}

// Compares new pairs with the stored ones: a trigger pair found in both is a stay, only in the new
// set an enter, only in the old set an exit. Solid pairs report just their first step of contact.
void Physics::Step() {
    RegridMoved();
    std::set<Pair> triggers;
    std::set<Pair> solids;
    FindPairs(triggers, solids);

    std::vector<std::pair<Report, Pair>> reports;
    for (const Pair& p : triggers) {
        reports.push_back({_triggerPairs.count(p) ? Report::TriggerStay : Report::TriggerEnter, p});
    }
    for (const Pair& p : _triggerPairs) {
        if (!triggers.count(p)) {
            reports.push_back({Report::TriggerExit, p});
        }
    }
    for (const Pair& p : solids) {
        if (!_solidPairs.count(p)) {
            reports.push_back({Report::CollisionEnter, p});
        }
    }
    // The new sets must be stored before sending. A handler that removes a collider prunes these
    // sets through Remove, and storing them afterwards would bring its pairs back.
    _triggerPairs = std::move(triggers);
    _solidPairs = std::move(solids);
    for (const auto& [report, pair] : reports) {
        Send(report, pair);
    }
}

// Tells both sides, the one with the smaller id first. The second delivery needs its own check
// because the first may have removed a collider.
void Physics::Send(Report report, const Pair& pair) {
    // A report earlier in this step may have removed either side.
    auto a = _entries.find(pair.first);
    auto b = _entries.find(pair.second);
    if (a == _entries.end() || b == _entries.end()) {
        return;
    }
    Collider& ca = *a->second.collider;
    Collider& cb = *b->second.collider;
    Deliver(report, ca, cb);
    if (_entries.count(pair.first) && _entries.count(pair.second)) {
        Deliver(report, cb, ca);
    }
}

// Reports to the collider's own object and, when its body sits on another object, to that one too,
// so a compound body hears about contacts of its parts.
void Physics::Deliver(Report report, Collider& self, Collider& other) {
    std::vector<GameObject*> targets{&self.gameObject()};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != targets[0]) {
        targets.push_back(&body->gameObject());
    }
    for (GameObject* target : targets) {
        const auto& components = target->components();
        // The size is read again on each pass because a handler may change the component list.
        for (size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            // Checked just before the call, so a component switched off by an earlier handler gets
            // no report.
            if (!c.isActiveAndEnabled()) {
                continue;
            }
            Scene::Guard(c, "contact report", [&] {
                switch (report) {
                    case Report::TriggerEnter:
                        c.OnTriggerEnter(other);
                        break;
                    case Report::TriggerStay:
                        c.OnTriggerStay(other);
                        break;
                    case Report::TriggerExit:
                        c.OnTriggerExit(other);
                        break;
                    case Report::CollisionEnter:
                        c.OnCollisionEnter(other);
                        break;
                }
            });
        }
    }
}

}  // namespace engine

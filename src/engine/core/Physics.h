// The contact world of a scene: which volumes touch, reported once per fixed step as
// trigger enter/stay/exit and collision enter. Static volumes sit in a uniform grid so a
// step costs in proportion to the moving bodies, not to the number of triggers.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Collider.h"

namespace engine {

class Physics {
public:
    static constexpr int kLayers = 32;
    static constexpr float kCellSize = 4.0f;

    // Layer pairs that never touch, for every scene (the project's layer table).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void ResetLayerCollisions();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's transform changed: a static one is re-gridded before the next step.
    void MarkMoved(Collider& collider);
    // A body was added or removed above the collider: it may now move, or stop moving.
    void Reclassify(Collider& collider);
    // Finds this step's contacts and sends the reports.
    void Step();

    size_t colliderCount() const { return _entries.size(); }
    size_t touchingPairs() const { return _triggerPairs.size() + _solidPairs.size(); }

private:
    using Cell = std::int64_t;
    using Pair = std::pair<int, int>;
    struct Entry {
        Collider* collider = nullptr;
        bool body = false;
        bool oversized = false;
        std::vector<Cell> cells;
    };
    enum class Report { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    // Bodies are listed apart from the grid; statics go into its cells.
    void Place(int id, Entry& entry);
    void Unplace(int id, Entry& entry);
    void Grid(int id, Entry& entry);
    void Ungrid(int id, Entry& entry);
    void RegridMoved();
    void FindPairs(std::set<Pair>& triggers, std::set<Pair>& solids);
    void Consider(const Entry& a, const Entry& b, std::set<Pair>& triggers,
                  std::set<Pair>& solids) const;
    void Send(Report report, const Pair& pair);
    static void Deliver(Report report, Collider& self, Collider& other);

    static std::bitset<kLayers * kLayers>& IgnoreMatrix();

    int _nextId = 1;
    std::map<int, Entry> _entries;
    std::unordered_map<Cell, std::vector<int>> _grid;
    std::set<int> _bodies;
    std::set<int> _oversized;
    std::set<int> _moved;
    std::set<Pair> _triggerPairs;
    std::set<Pair> _solidPairs;
};

}  // namespace engine

// The things a small town's streets hold, so one street reads apart from the next: lamps,
// benches, flower beds, wells, carts, hay and crates. Each stands on y = 0 in about a unit
// footprint facing the level camera (+x); the level entry sizes it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace art {

class StreetProps {
public:
    // Adds every prop under its name ("lamp", "bench"...).
    static void AddTo(engine::AssetRegistry& assets);
    static std::vector<std::string> Names();
};

}  // namespace art

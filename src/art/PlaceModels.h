// The named places of the town, each a model that says what it is: the farm's barn and
// paddock, the mill's sails, the bank's columns, the castle's towers, the prison's bars...
// Each stands in a unit footprint facing the level camera (+x); the level entry sizes it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace art {

class PlaceModels {
public:
    // Adds every place's model under its name ("farm", "mill", "bank"...).
    static void AddTo(engine::AssetRegistry& assets);
    // The places' model names, for the contact sheet and the level files' checks.
    static std::vector<std::string> Names();
};

}  // namespace art

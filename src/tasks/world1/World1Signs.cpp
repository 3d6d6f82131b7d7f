#include "tasks/world1/World1Signs.h"

#include <map>

std::string World1Signs::TextKey(int sign) {
    static const std::map<int, std::string> kKeys{
        {1, "signs.farm"},    // past the rubble: the farm gate, the city hall
        {2, "signs.square"},  // beside the city-hall square: the bank, the Battalion
        {3, "signs.south"},   // by the market road: the market, the castle, the mill
    };
    const auto found = kKeys.find(sign);
    return found != kKeys.end() ? found->second : std::string();
}

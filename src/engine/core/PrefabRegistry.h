// Templates by resource path ("Prefabs/<name>"): a function that builds the template's
// objects and components under a given root. Each copy is built anew, so copies are
// independent of each other.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

class PrefabRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(const std::string& path, Builder builder);
    static bool Has(const std::string& path);
    // The builder for `path`, or null when none is registered.
    static const Builder* Find(const std::string& path);
    static void Clear();

private:
    static std::map<std::string, Builder>& Table();
};

}  // namespace engine

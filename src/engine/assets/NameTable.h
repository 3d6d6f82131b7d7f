// Makers of one kind of asset, found by exact name or by name prefix. A name is offered to its
// exact maker first, then to the prefix makers longest prefix first; a maker that has nothing
// for the name returns nullopt and the next one is asked.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

template <typename T>
class NameTable {
public:
    using Maker = std::function<std::optional<T>(const std::string& name)>;

    // A later maker for the same name or prefix replaces the earlier one.
    void Add(const std::string& name, Maker maker) { _exact[name] = std::move(maker); }
    void AddPrefix(const std::string& prefix, Maker maker) { _prefixes[prefix] = std::move(maker); }

    // What the first willing maker makes of `name`; nullopt when none is.
    std::optional<T> Make(const std::string& name) const {
        if (auto it = _exact.find(name); it != _exact.end()) {
            if (auto made = it->second(name)) {
                return made;
            }
        }
        // Longer prefixes sort after their own beginnings, so walking backwards tries them first.
        for (auto it = _prefixes.rbegin(); it != _prefixes.rend(); ++it) {
            if (name.compare(0, it->first.size(), it->first) == 0) {
                if (auto made = it->second(name)) {
                    return made;
                }
            }
        }
        return std::nullopt;
    }

    // The exact names, in order; the prefixes are not names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, maker] : _exact) {
            names.push_back(name);
        }
        return names;
    }

private:
    std::map<std::string, Maker> _exact;
    std::map<std::string, Maker> _prefixes;
};

}  // namespace engine

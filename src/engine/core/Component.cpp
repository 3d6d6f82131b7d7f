#include "engine/core/Component.h"

#include <cctype>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The last name of a mangled class name ("8UiButton", "N6engine8UiButtonE"): read here
// rather than by the full demangler, which would be a large part of the browser's code.
std::string LastName(std::string_view mangled) {
    std::string_view last = mangled;
    std::size_t at = !mangled.empty() && mangled[0] == 'N' ? 1 : 0;
    while (at < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[at]))) {
        std::size_t length = 0;
        while (at < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[at]))) {
            length = length * 10 + static_cast<std::size_t>(mangled[at++] - '0');
        }
        if (length == 0 || at + length > mangled.size()) {
            return std::string(mangled);
        }
        last = mangled.substr(at, length);
        at += length;
    }
    return std::string(last);
}

}  // namespace

Transform& Component::transform() const {
    return _owner->transform();
}

Scene& Component::scene() const {
    return _owner->scene();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_owner != nullptr) {
        _owner->RefreshActivation();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _owner != nullptr && !_owner->destroyed() && _owner->activeInHierarchy();
}

std::string Component::TypeName() const {
    return LastName(typeid(*this).name());
}

}  // namespace engine

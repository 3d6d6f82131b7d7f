// Fuzzes the animator controller reader with any JSON text. A controller it accepts must be
// usable: a valid entry state and every transition and follow-up naming a known state.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AnimatorController.h"

namespace {

bool Known(const engine::AnimatorController& c, const std::string& name) {
    return name.empty() || c.FindState(name) != nullptr;
}

bool Usable(const engine::AnimatorController& c) {
    if (c.states.empty() || !Known(c, c.entry)) {
        return false;
    }
    for (const auto& state : c.states) {
        if (!(state.length > 0.0f) || !Known(c, state.next)) {
            return false;
        }
    }
    for (const auto& t : c.transitions) {
        if (t.to.empty() || !Known(c, t.to) || !Known(c, t.from)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    try {
        if (!Usable(engine::AnimatorController::FromJson(json))) {
            __builtin_trap();
        }
    } catch (const std::exception&) {
        // Refused. The reader throws std::runtime_error for a bad controller and the JSON
        // library's own errors for values of the wrong shape; a loader catches both.
    }
    return 0;
}

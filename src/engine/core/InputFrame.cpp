/*
 * Converts an InputFrame to and from JSON. Empty lists and a zero wheel are left out on writing
 * and take their defaults on reading, while the held flag and the position are required. Numbers
 * read back pass through range checks, so a bad entry throws instead of being converted.
 */
#include "engine/core/InputFrame.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"

namespace engine {
namespace {

std::vector<int> Codes(const std::vector<KeyCode>& keys) {
    std::vector<int> out;
    for (KeyCode k : keys) {
        out.push_back(static_cast<int>(k));
    }
    return out;
}

std::vector<KeyCode> Keys(const nlohmann::json& codes) {
    std::vector<KeyCode> out;
    for (const auto& c : codes) {
        // Any int is accepted, listed in KeyCode or not; a fraction or a value too large for int
        // throws.
        out.push_back(static_cast<KeyCode>(CheckedInteger<int>(c)));
    }
    return out;
}

}  // namespace

void to_json(nlohmann::json& out, const InputFrame& frame) {
    out = nlohmann::json::object();
    if (!frame.pressed.empty()) {
        out["down"] = Codes(frame.pressed);
    }
    if (!frame.released.empty()) {
        out["up"] = Codes(frame.released);
    }
    out["held"] = frame.pointerHeld;
    out["pos"] = {frame.pointerPosition.x, frame.pointerPosition.y};
    if (frame.wheel != 0.0f) {
        out["wheel"] = frame.wheel;
    }
    for (const Touch& t : frame.touches) {
        // Position matters: finger id, x, y, delta x, delta y, phase, the order from_json reads by
        // index.
        out["touches"].push_back({t.fingerId, t.position.x, t.position.y, t.deltaPosition.x,
                                  t.deltaPosition.y, static_cast<int>(t.phase)});
    }
}

void from_json(const nlohmann::json& in, InputFrame& frame) {
    // Old contents go first; after a throw the frame may be left partly filled.
    frame = InputFrame{};
    frame.pressed = Keys(in.value("down", nlohmann::json::array()));
    frame.released = Keys(in.value("up", nlohmann::json::array()));
    frame.pointerHeld = in.at("held").get<bool>();
    const auto& pos = in.at("pos");
    frame.pointerPosition = {CheckedFloat(pos.at(0)), CheckedFloat(pos.at(1))};
    if (const auto wheel = in.find("wheel"); wheel != in.end()) {
        frame.wheel = CheckedFloat(*wheel);
    }
    for (const auto& t : in.value("touches", nlohmann::json::array())) {
        const int phase = CheckedInteger<int>(t.at(5));
        // Canceled is the highest phase accepted, so one listed after it in TouchPhase would be
        // refused.
        if (phase < 0 || phase > static_cast<int>(TouchPhase::Canceled)) {
            throw nlohmann::json::other_error::create(501, "touch phase out of range", &t);
        }
        frame.touches.push_back({CheckedInteger<int>(t.at(0)),
                                 {CheckedFloat(t.at(1)), CheckedFloat(t.at(2))},
                                 {CheckedFloat(t.at(3)), CheckedFloat(t.at(4))},
                                 static_cast<TouchPhase>(phase)});
    }
}

}  // namespace engine

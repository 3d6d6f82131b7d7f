/*
 * Appends each custom event as one JSON object on its own line to the file named in the engine
 * state, opening and closing that file for every event, so no handle is held between calls.
 */
#include "engine/core/Analytics.h"

#include <cstdio>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Analytics::SetFile(std::filesystem::path file) {
    // The second value clears failureLogged, so a newly set file can log a failure of its own.
    EngineState::Current().analytics = {std::move(file), false};
}

void Analytics::CustomEvent(const std::string& name, const Values& values) noexcept {
    try {
        AnalyticsState& s = EngineState::Current().analytics;
        if (s.file.empty()) {
            return;
        }
        nlohmann::json line{{"event", name}, {"time", Time::unscaledTime()}};
        for (const auto& [k, v] : values) {
            line["values"][k] = v;
        }
        // Replacement of bad UTF-8 keeps a hostile string from making the dump throw.
        const std::string text =
            line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        std::FILE* f = std::fopen(s.file.c_str(), "ab");
        const bool ok = f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        if (f != nullptr) {
            std::fclose(f);
        }
        // Just the first failed append is logged, so a path that cannot be written does not flood
        // the log.
        if (!ok && !s.failureLogged) {
            s.failureLogged = true;
            Log::Warning("analytics: cannot append to " + s.file.string());
        }
    } catch (...) {
        // Analytics must never stop the game.
    }
}

}  // namespace engine

/*
 * Drops messages below the minimum level, then hands the rest to the sink or, when there is none,
 * prints them to stderr. Sink and level are looked up in the current EngineState on every call, so
 * a change of state changes both at once.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/EngineState.h"

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    return EngineState::Current().log.sink;
}
Log::Level& MinLevel() {
    return EngineState::Current().log.minLevel;
}
const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(Level level, const std::string& message) {
    if (level < MinLevel()) {
        return;
    }
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from std::function has an unspecified value, so the slot must be assigned again
    // straight away.
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetMinLevel(Level level) {
    MinLevel() = level;
}

}  // namespace engine

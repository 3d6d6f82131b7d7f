// The debug log: every part of the game writes its diagnostics here; tests can capture it.
// Its sink and level are part of the engine state.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& message) { Write(Level::Info, message); }
    static void Warning(const std::string& message) { Write(Level::Warning, message); }
    static void Error(const std::string& message) { Write(Level::Error, message); }
    static void Write(Level level, const std::string& message);

    // Replaces the output (stderr by default); an empty sink restores it. Returns the old sink.
    static Sink SetSink(Sink sink);
    // Messages below this level are dropped (Info by default).
    static void SetMinLevel(Level level);
};

}  // namespace engine

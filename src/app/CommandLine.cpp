/*
 * Looks each argument up in two tables, one of switches that stand alone and one of options that
 * take the next argument as their value. The entries are lambdas that write straight into the one
 * result being built, so a repeated option replaces its earlier value. The first argument that
 * fails ends the parse with a message, and what was filled in until then is dropped.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// The whole text must be used up: "12x" stops at the x and fails. An empty text, a leading space
// or plus sign and a value out of T's range fail too, as does "-1" for the unsigned seed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    return err == std::errc() && end == text.data() + text.size();
}

// An unreadable text leaves `end` at its start, which the end check refuses. 0.016667 and 1 pass;
// 0, 1.5 and inf do not.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out > 0.0 &&
           out <= 1.0;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine c;
    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;
    const std::map<std::string, Flag> flags{
        {"--help", [&] { c.help = true; }},
        {"-h", [&] { c.help = true; }},
        {"--headless", [&] { c.headless = true; }},
        {"--autoplay", [&] { c.autoplay = true; }},
        {"--editor", [&] { c.editor = true; }},
        {"--version", [&] { c.version = true; }},
        {"--benchmark-coverage", [&] { c.benchmarkCoverage = true; }},
    };
    // Each check stores the value before judging it; a refused one does not reach the caller,
    // since Parse then returns nothing. --seed and --monkey fill the same seed, so the later of
    // the two wins.
    const std::map<std::string, Valued> valued{
        {"--data-dir", [&](const std::string& v) { return !(c.dataDir = v).empty(); }},
        {"--level", [&](const std::string& v) { return !(c.level = v).empty(); }},
        {"--lang", [&](const std::string& v) { return (c.lang = v) == "en" || v == "ru"; }},
        {"--control",
         [&](const std::string& v) { return (c.control = v) == "manual" || v == "dynamic"; }},
        {"--scene", [&](const std::string& v) { return ParseNumber(v, c.scene) && c.scene >= 0; }},
        {"--frames",
         [&](const std::string& v) { return ParseNumber(v, c.frames) && c.frames >= 0; }},
        {"--fixed-dt", [&](const std::string& v) { return ParseSeconds(v, c.fixedDt); }},
        {"--seed", [&](const std::string& v) { return c.seedGiven = ParseNumber(v, c.seed); }},
        {"--monkey",
         [&](const std::string& v) { return c.monkey = c.seedGiven = ParseNumber(v, c.seed); }},
        {"--soak-every",
         [&](const std::string& v) { return ParseNumber(v, c.soakEvery) && c.soakEvery > 0; }},
        {"--record", [&](const std::string& v) { return !(c.record = v).empty(); }},
        {"--replay", [&](const std::string& v) { return !(c.replay = v).empty(); }},
        {"--dump-state", [&](const std::string& v) { return !(c.dumpState = v).empty(); }},
        {"--screenshot", [&](const std::string& v) { return !(c.screenshot = v).empty(); }},
        {"--benchmark-warmup",
         [&](const std::string& v) {
             return ParseNumber(v, c.benchmarkWarmup) && c.benchmarkWarmup >= 0;
         }},
        {"--benchmark-frames",
         [&](const std::string& v) {
             return ParseNumber(v, c.benchmarkFrames) && c.benchmarkFrames > 0;
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            f->second();
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as it stands, even if it looks like an option: --level --help
        // makes "--help" the level file. After ++i, args[i] in the message below is the value.
        if (!v->second(args[++i])) {
            error = "bad value for " + arg + ": " + args[i];
            return std::nullopt;
        }
    }
    return c;
}

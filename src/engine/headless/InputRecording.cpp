/*
 * Converts input recordings to and from JSON files. Save writes the seed, frame time and frames
 * under a version number; Load reads the file's text and hands it to Parse, which checks the
 * header values before it takes the frames.
 */
#include "engine/headless/InputRecording.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"

namespace engine {

bool InputRecording::Save(const std::filesystem::path& file) const {
    nlohmann::json out{{"version", 1}, {"seed", seed}, {"frameTime", frameTime}};
    out["frames"] = nlohmann::json::array();
    for (const InputFrame& f : frames) {
        out["frames"].push_back(f);
    }
    std::ofstream stream(file);
    stream << out.dump() << "\n";
    // Closing flushes the buffered text, so a write that fails only then still shows in the stream
    // state returned below.
    stream.close();
    return static_cast<bool>(stream);
}

std::optional<InputRecording> InputRecording::Parse(const std::string& text, std::string& error) {
    // Missing keys and wrong types throw from the JSON library and are turned into an error text
    // below.
    try {
        const nlohmann::json in = nlohmann::json::parse(text);
        if (CheckedInteger<int>(in.at("version")) != 1) {
            error = "unsupported recording version";
            return std::nullopt;
        }
        InputRecording r;
        r.seed = CheckedInteger<std::uint32_t>(in.at("seed"));
        // A value that is not a number becomes -1, which the range check below refuses.
        r.frameTime = in.at("frameTime").is_number() ? in.at("frameTime").get<double>() : -1.0;
        if (!std::isfinite(r.frameTime) || r.frameTime <= 0.0 || r.frameTime > 1.0) {
            error = "frame time out of range";
            return std::nullopt;
        }
        for (const auto& f : in.at("frames")) {
            r.frames.push_back(f.get<InputFrame>());
        }
        return r;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file,
                                                   std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto r = Parse(text.str(), error);
    if (!r) {
        // Parse knows only the text, so the file name is added here.
        error = file.string() + ": " + error;
    }
    return r;
}

}  // namespace engine

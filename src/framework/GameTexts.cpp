/*
 * Turns nested JSON into flat tables and answers lookups from them. Load reads each language
 * through LoadFile, Parse and the recursive Flatten; Get takes the texts that Use put into
 * FrameworkState and passes on to Lookup, which copies the text and lets Fill replace its
 * placeholders. File problems come back as false with a message, while a failed lookup logs and
 * returns the key.
 */
#include "framework/GameTexts.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "framework/FrameworkState.h"

namespace {

// Walks depth first with the path so far in key: {"menu": {"play": "Go"}} recurses with "menu",
// then "menu.play", where "Go" is stored. A number, boolean or null stops the walk, and entries
// stored before it stay in the table.
bool Flatten(const nlohmann::json& node, const std::string& key, GameTexts::Table& table,
             std::string& error) {
    if (node.is_string()) {
        table[key] = node.get<std::string>();
        return true;
    }
    const std::string prefix = key.empty() ? key : key + ".";
    if (node.is_object()) {
        for (const auto& [name, child] : node.items()) {
            if (!Flatten(child, prefix + name, table, error)) {
                return false;
            }
        }
        return true;
    }
    if (node.is_array() && !key.empty()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (!Flatten(node[i], prefix + std::to_string(i + 1), table, error)) {
                return false;
            }
        }
        return true;
    }
    error = "\"" + key + "\" is neither a text nor a group";
    return false;
}

bool LoadFile(const std::filesystem::path& file, GameTexts::Table& table, std::string& error) {
    const std::optional<std::string> text = engine::WholeFile::ReadText(file);
    if (!text) {
        error = "cannot read " + file.string();
        return false;
    }
    if (!GameTexts::Parse(*text, table, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

void Fill(std::string& text, const GameTexts::Params& params) {
    for (const auto& [name, value] : params) {
        const std::string mark = "{" + name + "}";
        // The search resumes after the inserted value, so a value containing its own mark cannot
        // loop forever.
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
}

}  // namespace

bool GameTexts::Load(const std::filesystem::path& folder, std::string& error) {
    // Both files go into local tables first, so a bad ru.json cannot leave new English beside old
    // Russian.
    Table english;
    Table russian;
    if (!LoadFile(folder / "en.json", english, error) ||
        !LoadFile(folder / "ru.json", russian, error)) {
        return false;
    }
    _english = std::move(english);
    _russian = std::move(russian);
    return true;
}

bool GameTexts::Parse(const std::string& json, Table& table, std::string& error) {
    // With exceptions off, malformed input gives a discarded value instead of throwing.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object of texts";
        return false;
    }
    return Flatten(root, "", table, error);
}

std::string GameTexts::Lookup(GameLanguages language, const std::string& key,
                              const Params& params) const {
    const Table& table = Of(language);
    const auto found = table.find(key);
    if (found == table.end()) {
        ReportMissing(key);
        return key;
    }
    std::string text = found->second;
    Fill(text, params);
    return text;
}

const GameTexts::Table& GameTexts::Of(GameLanguages language) const {
    return language == GameLanguages::Russian ? _russian : _english;
}

void GameTexts::ReportMissing(const std::string& key) const {
    // Lookup is const yet changes this set, so the lock keeps concurrent lookups from racing on
    // it.
    const std::lock_guard lock(_reportedGuard);
    if (_reported.insert(key).second) {
        engine::Log::Error("texts: no text for key \"" + key + "\"");
    }
}

void GameTexts::Use(const GameTexts* texts) {
    // Set only in the state current now; after FrameworkState::Use switches states, Get reads the
    // other state's texts.
    FrameworkState::Current().texts.texts = texts;
}

std::string GameTexts::Get(GameLanguages language, const std::string& key, const Params& params) {
    const GameTexts* texts = FrameworkState::Current().texts.texts;
    if (texts == nullptr) {
        engine::Log::Error("texts: none in use for key \"" + key + "\"");
        return key;
    }
    return texts->Lookup(language, key, params);
}

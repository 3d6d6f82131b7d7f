// GameTexts: every text the player reads, one table per language, read at start from
// texts/en.json and texts/ru.json in the content. Code names a text by its key ("menu.play");
// a missing key is logged once and shows as the key itself.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/GameLanguages.h"

class GameTexts {
public:
    using Table = std::map<std::string, std::string>;
    // The values put into a text's "{name}" placeholders.
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Reads both languages' files from `folder`; on failure keeps the old tables.
    static bool Load(const std::filesystem::path& folder, std::string& error);
    // One file's JSON into a table: nested groups join their names with '.', the entries of
    // a list are numbered from 1 ({"a": {"b": ["x"]}} gives "a.b.1").
    static bool Parse(const std::string& json, Table& table, std::string& error);

    static std::string Get(GameLanguages language, const std::string& key,
                           const Params& params = {});
    static const Table& Of(GameLanguages language);

private:
    static inline Table _english;
    static inline Table _russian;
};

// GameTexts: every text the player reads, one table per language, read at start from
// texts/en.json and texts/ru.json in the content. The program loads one and puts it in use
// for its run; code names a text by its key ("menu.play") and Get looks it up in the texts in
// use. A missing key is logged once and shows as the key itself.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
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
    bool Load(const std::filesystem::path& folder, std::string& error);
    // One file's JSON into a table: nested groups join their names with '.', the entries of
    // a list are numbered from 1 ({"a": {"b": ["x"]}} gives "a.b.1").
    static bool Parse(const std::string& json, Table& table, std::string& error);

    // The text under `key`, its placeholders filled.
    std::string Lookup(GameLanguages language, const std::string& key,
                       const Params& params = {}) const;
    const Table& Of(GameLanguages language) const;

    // The texts the running game reads (not owned; null: none, each key shows as itself).
    static void Use(const GameTexts* texts);
    // Lookup in the texts in use.
    static std::string Get(GameLanguages language, const std::string& key,
                           const Params& params = {});

private:
    // Each missing key is reported once, however often it is drawn.
    void ReportMissing(const std::string& key) const;

    Table _english;
    Table _russian;
    mutable std::mutex _reportedGuard;
    mutable std::set<std::string> _reported;
};

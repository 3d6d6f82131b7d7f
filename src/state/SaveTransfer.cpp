/*
 * Packs the saved files into one bundle for the player and takes such a bundle back. Import goes
 * through fixed steps: unpack, check the contents, ask whether this run may save, and only then
 * replace the current saves. An earlier step that fails returns its own outcome, which Text turns
 * into a message.
 */
#include "state/SaveTransfer.h"

#include <map>
#include <optional>

#include "engine/core/FileExchange.h"
#include "engine/core/Log.h"
#include "framework/file_system/FileManager.h"
#include "framework/file_system/SaveBundle.h"
#include "state/RuvaLife.h"

namespace {

// True when the file is missing (a new game's record) or reads as exactly the record.
bool Reads(const SaveSet::Files& files, const std::string& name, FileManagedClass& record) {
    const auto it = files.find(name);
    // A missing file passes because ReplaceSaves fills the gap with a new game's file.
    return it == files.end() || FileManager::DecodeExactly(name, it->second, {&record});
}

// The files of a bundle that the game can take in full, or why not.
SaveTransfer::Outcome Check(const std::optional<SaveSet::Files>& files) {
    // Covers both a bundle that could not be unpacked and one with no files in it.
    if (!files || files->empty()) {
        return SaveTransfer::Outcome::NotASave;
    }
    for (const auto& [name, bytes] : *files) {
        // One unknown name refuses the whole bundle, so no foreign file gets into the save set.
        if (name != RuvaLife::kGlobalFile && name != RuvaLife::kUserStateFile &&
            name != RuvaLife::kTasksFile && name != RuvaLife::kUserQuestsFile) {
            return SaveTransfer::Outcome::NotASave;
        }
    }
    // Scratch records: the trial reading fills these and leaves the running game's progress alone.
    RuvaLifeGlobalData global;
    UserStateData user;
    TaskData tasks;
    RuvaBigQuests quests;
    if (!Reads(*files, RuvaLife::kGlobalFile, global) ||
        !Reads(*files, RuvaLife::kUserStateFile, user) ||
        !Reads(*files, RuvaLife::kTasksFile, tasks) ||
        !Reads(*files, RuvaLife::kUserQuestsFile, quests)) {
        return SaveTransfer::Outcome::NotASave;
    }
    // A bundle without a global file keeps the loaded version 0 and is accepted; version 14 met by
    // a build of version 13 gives Newer.
    return global.FileVersionLoaded > global.FileVersion ? SaveTransfer::Outcome::Newer
                                                         : SaveTransfer::Outcome::Imported;
}

}  // namespace

// Takes the set as last saved or held, so changes made in memory since then are not in the file.
SaveTransfer::Outcome SaveTransfer::Export(std::string& where) {
    where =
        engine::FileExchange::Offer(SaveBundle::kFileName, SaveBundle::Pack(RuvaLife::SavedSet()));
    return where.empty() ? Outcome::ExportFailed : Outcome::Exported;
}

void SaveTransfer::AskForFile() {
    engine::FileExchange::Request(SaveBundle::kFileName);
}

SaveTransfer::Outcome SaveTransfer::Import(const Bytes& bytes) {
    if (bytes.empty()) {
        return Outcome::NothingGiven;
    }
    const std::optional<SaveSet::Files> files = SaveBundle::Unpack(bytes);
    const Outcome checked = Check(files);
    if (checked != Outcome::Imported) {
        engine::Log::Warning("the save file given was refused; nothing was replaced");
        return checked;
    }
    // Asked after the check, so a bad file is named as such even when saving is off. It must
    // precede ReplaceSaves, which does not ask.
    if (RuvaLife::WhyNotSaving()) {
        return Outcome::NotSaving;
    }
    // The optional holds a value here, since Check refuses an empty one.
    RuvaLife::ReplaceSaves(*files);
    return Outcome::Imported;
}

std::string SaveTransfer::Text(Outcome outcome, const std::string& where) {
    static const std::map<Outcome, const char*> kKeys = {
        {Outcome::Exported, "saving.exported"},
        {Outcome::ExportFailed, "saving.export_failed"},
        {Outcome::Imported, "saving.imported"},
        {Outcome::NotASave, "saving.not_a_save"},
        {Outcome::Newer, "saving.import_newer"},
        {Outcome::NotSaving, "saving.import_not_saving"},
        {Outcome::NothingGiven, "saving.nothing_given"},
    };
    const std::string place = engine::FileExchange::PlaceOf(SaveBundle::kFileName);
    // Both placeholders are passed for each outcome; when no place is known the plain file name
    // stands in for it.
    return RuvaLife::Text(
        kKeys.at(outcome),
        {{"where", where}, {"file", place.empty() ? SaveBundle::kFileName : place}});
}

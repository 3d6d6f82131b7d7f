#include "state/SaveTransfer.h"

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
    return it == files.end() || FileManager::DecodeExactly(name, it->second, {&record});
}

// The files of a bundle that the game can take in full, or why not.
SaveTransfer::Outcome Check(const std::optional<SaveSet::Files>& files) {
    if (!files || files->empty()) {
        return SaveTransfer::Outcome::NotASave;
    }
    for (const auto& [name, bytes] : *files) {
        if (name != RuvaLife::kGlobalFile && name != RuvaLife::kUserStateFile &&
            name != RuvaLife::kTasksFile && name != RuvaLife::kUserQuestsFile) {
            return SaveTransfer::Outcome::NotASave;
        }
    }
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
    return global.FileVersionLoaded > global.FileVersion ? SaveTransfer::Outcome::Newer
                                                         : SaveTransfer::Outcome::Imported;
}

}  // namespace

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
    if (RuvaLife::WhyNotSaving()) {
        return Outcome::NotSaving;
    }
    RuvaLife::ReplaceSaves(*files);
    return Outcome::Imported;
}

std::string SaveTransfer::Text(Outcome outcome, const std::string& where) {
    switch (outcome) {
        case Outcome::Exported:
            return RuvaLife::GetString("Saves exported: ", "Сохранения выгружены: ") + where;
        case Outcome::ExportFailed:
            return RuvaLife::GetString("The saves could not be exported.",
                                       "Не удалось выгрузить сохранения.");
        case Outcome::Imported:
            return RuvaLife::GetString(
                "Saves imported. The ones they replaced are kept as the backup.",
                "Сохранения загружены. Прежние сохранены как резервная копия.");
        case Outcome::NotASave:
            return RuvaLife::GetString(
                "That file is not a whole save of the game. Nothing was changed.",
                "Этот файл не является целым сохранением игры. Ничего не изменено.");
        case Outcome::Newer:
            return RuvaLife::GetString(
                "Those saves are from a newer version of the game. Nothing was changed.",
                "Эти сохранения от более новой версии игры. Ничего не изменено.");
        case Outcome::NotSaving:
            return RuvaLife::GetString(
                "Saves can't be imported while the game is open elsewhere.",
                "Нельзя загрузить сохранения, пока игра открыта в другом месте.");
        case Outcome::NothingGiven:
            return RuvaLife::GetString("No save file was found: ", "Файл сохранений не найден: ") +
                   SaveBundle::kFileName;
    }
    return {};
}

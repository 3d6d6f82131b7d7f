// Crash-test helper: saves the four save records into a data folder, round after round, with
// content that changes every round, until it is killed. After each finished round it writes
// the round's counter as a line to stdout, so the test knows how far it got.
// Usage: ruva_save_loop <folder> <first counter> [rounds]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "framework/file_system/FileManager.h"
#include "tools/SaveLoopContent.h"

namespace {

bool SaveRound(std::int32_t counter) {
    RuvaLifeGlobalData global;
    UserStateData user;
    TaskData tasks;
    RuvaBigQuests quests;
    save_loop::Fill(global, counter);
    save_loop::Fill(user, counter);
    save_loop::Fill(tasks, counter);
    save_loop::Fill(quests, counter);
    return global.Save("gld.kfd") && user.Save("sl.kfd") && tasks.Save("tsk.kfd") &&
           quests.Save("beq.kfd");
}

// A line straight to the pipe: once write returns, the test can read it even if we die.
void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ruva_save_loop <folder> <first counter> [rounds]\n");
        return 2;
    }
    engine::DataFolder folder(argv[1]);
    FileManager::SetFolder(&folder);
    std::int32_t counter = static_cast<std::int32_t>(std::strtol(argv[2], nullptr, 10));
    const long rounds = argc > 3 ? std::strtol(argv[3], nullptr, 10) : -1;
    Report("ready");
    for (long round = 0; rounds < 0 || round < rounds; ++round, ++counter) {
        if (counter >= save_loop::kCounterLimit || !SaveRound(counter)) {
            engine::Log::Error("save round " + std::to_string(counter) + " failed");
            return 1;
        }
        Report(std::to_string(counter));
    }
    return 0;
}

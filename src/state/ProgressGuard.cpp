/*
 * Flattens each progress record into a list of ints and compares it with the list held in the
 * running game's GuardState. Saved, Loaded and Held all go through Take, which replaces the stored
 * list and reports whether it differed; only Saved turns a difference into a milestone.
 * HasUnsavedProgress builds fresh lists and compares without storing, so asking changes nothing.
 */
#include "state/ProgressGuard.h"

#include <cstdint>

#include "state/GameState.h"
#include "state/RuvaLife.h"

namespace {

// Every item number a world-1 hero can carry, with room to spare.
constexpr int kItemNumbers = 32;

void AddUserState(std::vector<int>& print) {
    const UserStateData& user = RuvaLife::UserState();
    // One at a time: an insert of the list trips a false overflow warning of the optimiser.
    for (int field :
         {user.InStory ? 1 : 0, user.StoryNum, user.EpisodeNum, user.HeroHasChanges ? 1 : 0,
          user.TotalMoney, static_cast<int>(user.HeroDatasChanges.CurrentHeroPlay)}) {
        print.push_back(field);
    }
    for (int item = 0; item < kItemNumbers; ++item) {
        // Three yes/no answers packed into one number, so any single change alters it: an item
        // that Hero1 carries and that is also in the trash gives 1 + 4 = 5.
        print.push_back((user.HasHeroInventory(1, HeroTypes::Hero1, item) ? 1 : 0) +
                        (user.HasHeroInventory(1, HeroTypes::Hero2, item) ? 2 : 0) +
                        (user.HasItemInTrash(1, item) ? 4 : 0));
    }
}

void AddTasks(std::vector<int>& print) {
    for (int index = 0; index <= TaskData::kWorld1TaskCount; ++index) {
        const TaskModel* task = RuvaLife::Tasks().GetTaskModel(1, index);
        // Numbers with no task model add nothing, so the list's length depends on which tasks
        // exist.
        if (task != nullptr) {
            print.insert(print.end(), {task->QuestNum, static_cast<int>(task->TaskType),
                                       task->IsActive ? 1 : 0, task->IsHightLight ? 1 : 0});
        }
    }
}

void AddQuests(std::vector<int>& print) {
    const RuvaBigQuests& quests = RuvaLife::UserQuests();
    print.push_back(quests.GetLastCompletedNum());
    for (int quest = 0; quest < RuvaBigQuests::kQuestCount; ++quest) {
        const auto num = static_cast<std::int16_t>(quest);
        // Shown gives 1, completed 2, both 3, so the two states cannot be mistaken for each other.
        print.push_back((quests.IsShowed(num) ? 1 : 0) + (quests.IsCompleted(num) ? 2 : 0));
    }
}

GuardState& Guard() {
    return GameState::Current().guard;
}

int CompletedQuests() {
    int done = 0;
    for (int quest = 0; quest < RuvaBigQuests::kQuestCount; ++quest) {
        done += RuvaLife::UserQuests().IsCompleted(static_cast<std::int16_t>(quest)) ? 1 : 0;
    }
    return done;
}

}  // namespace

ProgressGuard::Print ProgressGuard::Fingerprint(Record record) {
    Print print;
    switch (record) {
        case Record::UserState:
            AddUserState(print);
            break;
        case Record::Tasks:
            AddTasks(print);
            break;
        case Record::Quests:
            AddQuests(print);
            break;
    }
    return print;
}

bool ProgressGuard::Take(Record record) {
    GuardState& guard = Guard();
    const auto index = static_cast<std::size_t>(record);
    Print print = Fingerprint(record);
    // Must be worked out before the move below replaces the old print. A first take counts as
    // changed whatever its values are.
    const bool changed = !guard.taken[index] || print != guard.prints[index];
    guard.prints[index] = std::move(print);
    // Kept apart from the print because an empty print can be a real one, for example when no task
    // model exists.
    guard.taken[index] = true;
    // The record in memory is the kept one right now.
    if (record == Record::Quests) {
        guard.keptQuestsDone = CompletedQuests();
    } else if (record == Record::UserState) {
        guard.keptMoney = RuvaLife::UserState().TotalMoney;
    }
    return changed;
}

void ProgressGuard::Saved(Record record) {
    // Saving the same values twice adds one milestone at most, since the second print equals the
    // first.
    if (Take(record)) {
        ++Guard().milestones;
    }
}

void ProgressGuard::Loaded(Record record) {
    Take(record);
}

void ProgressGuard::Held(Record record) {
    // Moves the reference just as a load does, so progress held in memory is not reported as
    // unsaved.
    Take(record);
}

bool ProgressGuard::HasUnsavedProgress() {
    for (Record record : {Record::UserState, Record::Tasks, Record::Quests}) {
        const auto index = static_cast<std::size_t>(record);
        if (!Guard().taken[index] || Fingerprint(record) != Guard().prints[index]) {
            return true;
        }
    }
    return false;
}

int ProgressGuard::MilestonesWritten() {
    return Guard().milestones;
}

int ProgressGuard::KeptQuestsDone() {
    return Guard().keptQuestsDone;
}

int ProgressGuard::KeptMoney() {
    return Guard().keptMoney;
}

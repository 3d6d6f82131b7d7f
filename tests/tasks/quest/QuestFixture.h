// Test support: a level scene run by the world-1 quest script, rebuilt whenever the story
// asks for the story scene (as the real story scene leads back to the level), with the
// dialog records and the save files of every milestone captured.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../engine/EventLog.h"
#include "state/RuvaLife.h"
#include "tasks/world1/TaskLevel1Controller.h"

namespace questtest {

// The progress the three records hold, as comparable text.
std::string RecordBytes(const TaskData& tasks, const UserStateData& user,
                        const RuvaBigQuests& quests);
// The same for what the three progress files hold now.
std::string SavedBytes();

// World 1's script, remembering the last dialog it built and checking, at every applied
// milestone, that what was just written reads back as the state in memory.
class RecordingScript : public TaskLevel1Controller {
public:
    TaskDialogData DoTaskDialog(TaskModel& taskModel, HeroTypes heroType) override;

    std::function<void(const TaskDialogData&)> OnBuilt;
    std::function<void()> OnApplied;

protected:
    void TaskCompletedDoResort(TaskModel& taskModel, bool withAnimationAndSound) override;
};

class QuestWorld {
public:
    QuestWorld();
    ~QuestWorld();

    // Plays a task the way the level does: the hero stops on it, starts it, the dialog
    // window (none here) closes at once, and the outcome is applied, waiting out the
    // darkened second and the level reload that a new episode brings.
    void Play(int taskIndex, HeroTypes hero);

    // What the script has changed in the current level's scene: doors 1 ... 11 that are
    // open, kChanger once the hero changer works, kFlag once the city hall flies the new flag.
    static constexpr int kChanger = 20;
    static constexpr int kFlag = 21;
    std::set<int> WorldChanges() const;

    RecordingScript& script() { return *_script; }
    LevelContoller& level() { return *_level; }
    enginetest::World& world() { return _world; }

    TaskDialogData last;
    bool built = false;
    int levelBuilds = 0;
    // Milestones applied while the level timer was not running, and those whose files
    // read back differently from memory.
    int savedMilestones = 0;
    std::vector<std::string> badSaves;

private:
    void BuildLevel(engine::Scene& scene);
    // The doors, the hero changer and the flags the script's world changes act on.
    void BuildScriptObjects(engine::Scene& scene);

    enginetest::World _world;
    RecordingScript* _script = nullptr;
    LevelContoller* _level = nullptr;
};

}  // namespace questtest

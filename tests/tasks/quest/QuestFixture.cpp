/*
 * Runs world 1's quest script in a small hand-built scene and checks its saves as it goes. Loading
 * the story scene builds a new script and level, so a new episode passes through the same
 * BuildLevel as the first start. Play drives one task through the level, while two callbacks on
 * the script keep the dialog record and, at a milestone, compare the files with memory. Both sides
 * of that comparison are turned into text by RecordBytes, and WorldChanges reads the scene's
 * doors, changer and flags back as a set of numbers.
 */
#include "QuestFixture.h"

#include <array>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroChangerLogic.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/LevelPrefabs.h"
#include "level/LevelRefsFixture.h"
#include "level/objects/Door2Logic.h"
#include "level/objects/Door3Logic.h"

namespace questtest {

namespace {

// Both heroes are written by the same code in a fixed field order, so two texts differ only where
// a value does.
void Hero(std::ostringstream& out, const TaskDialogHeroChanges& c) {
    out << c.HasChangePosition << c.NotPlaceHeroAtTime << '(' << c.Position.x << ',' << c.Position.y
        << ')' << c.CanMoveUp << c.CanMoveRight << c.CanMoveDown << c.CanMoveLeft << ' ';
}

}  // namespace

std::string RecordBytes(const TaskData& tasks, const UserStateData& user,
                        const RuvaBigQuests& quests) {
    // The files carry random filler, so the state is compared value by value.
    std::ostringstream out;
    for (int i = 0; i < TaskData::kWorld1TaskCount; ++i) {
        // An index may have no task. It is skipped, and the index printed before each task keeps
        // the rest identifiable.
        if (const TaskModel* t = tasks.GetTaskModel(1, i)) {
            out << i << ':' << t->QuestNum << static_cast<int>(t->TaskType) << t->IsActive
                << t->IsHightLight << ' ';
        }
    }
    out << "| ep " << user.EpisodeNum << " story " << user.StoryNum << user.InStory << " money "
        << user.TotalMoney << " heroes " << user.HeroHasChanges
        << static_cast<int>(user.HeroDatasChanges.CurrentHeroPlay) << ' ';
    Hero(out, user.HeroDatasChanges.Hero1Changes);
    Hero(out, user.HeroDatasChanges.Hero2Changes);
    for (HeroTypes hero : {HeroTypes::Hero1, HeroTypes::Hero2}) {
        for (const auto& slot : *user.GetInventory(1, hero)) {
            out << slot.WorldNum << '/' << slot.ItemIndex << ' ';
        }
    }
    for (int item = 0; item < 20; ++item) {
        out << user.HasItemInTrash(1, item);
    }
    out << " | " << quests.GetLastCompletedNum() << ' ';
    for (int q = 0; q < RuvaBigQuests::kQuestCount; ++q) {
        out << quests.IsShowed(static_cast<std::int16_t>(q))
            << quests.IsCompleted(static_cast<std::int16_t>(q));
    }
    return out.str();
}

// The files are loaded into local records, so the live progress in RuvaLife stays as it is and can
// be compared with the result.
std::string SavedBytes() {
    TaskData tasks;
    UserStateData user = UserStateData::DefaultUser();
    RuvaBigQuests quests;
    FileManager::Load(RuvaLife::kTasksFile, {&tasks});
    FileManager::Load(RuvaLife::kUserStateFile, {&user});
    FileManager::Load(RuvaLife::kUserQuestsFile, {&quests});
    return RecordBytes(tasks, user, quests);
}

TaskDialogData RecordingScript::DoTaskDialog(TaskModel& taskModel, HeroTypes heroType) {
    TaskDialogData data = TaskLevel1Controller::DoTaskDialog(taskModel, heroType);
    // An empty std::function throws when called, so a script without a callback has to be let
    // through here.
    if (OnBuilt) {
        OnBuilt(data);
    }
    return data;
}

void RecordingScript::TaskCompletedDoResort(TaskModel& taskModel, bool withAnimationAndSound) {
    // The callback runs before the base class does its part, so files and memory are compared
    // before that work can change anything.
    if (OnApplied) {
        OnApplied();
    }
    TaskLevel1Controller::TaskCompletedDoResort(taskModel, withAnimationAndSound);
}

// The prefabs and the story scene have to be registered before the load that asks for them. The
// scene's builder captures this, so the object must stay at its address for as long as scenes can
// be loaded.
QuestWorld::QuestWorld() {
    for (const char* path : {LevelPrefabs::kHeroRich, LevelPrefabs::kHeroJack}) {
        engine::PrefabRegistry::Register(
            path, [](engine::GameObject& root) { root.AddComponent<HeroMan>(); });
    }
    // The story scene is not part of these tests: asking for it rebuilds the level, which
    // is where the real story scene leads.
    engine::SceneManager::Register(RuvaLife::kStoryScene, "StoryThenLevel",
                                   [this](engine::Scene& scene) { BuildLevel(scene); });
    engine::SceneManager::LoadScene(RuvaLife::kStoryScene);
    _world.Frame();
    _world.Frame();
}

QuestWorld::~QuestWorld() {}

// Runs at every load and replaces _script and _level, which belong to the scene. A pointer or
// reference taken from script() or level() before a new episode must not be used after it.
void QuestWorld::BuildLevel(engine::Scene& scene) {
    engine::GameObject& scriptObject = scene.CreateObject("TaskController");
    _script = &scriptObject.AddComponent<RecordingScript>();
    _script->OnBuilt = [this](const TaskDialogData& data) {
        last = data;
        built = true;
    };
    // The level does not exist yet at this point. The lambda captures this and reads _level only
    // when a milestone is applied, by which time it is set.
    _script->OnApplied = [this] {
        // While the timer runs a milestone is not written, so the files rightly lag behind memory
        // and comparing them would report a false error.
        if (!last.IsMilestone() || _level->TimerIsGoing()) {
            return;
        }
        // Counting comes first, so the first milestone is reported as 1 in badSaves.
        ++savedMilestones;
        if (SavedBytes() !=
            RecordBytes(RuvaLife::Tasks(), RuvaLife::UserState(), RuvaLife::UserQuests())) {
            badSaves.push_back(std::to_string(savedMilestones));
        }
    };
    BuildScriptObjects(scene);
    engine::GameObject& levelObject = scene.CreateObject("LevelController");
    _level = &levelObject.AddComponent<LevelContoller>();
    leveltest::FillRequiredRefs(scene, *_level);
    // Set after the helper has filled the references, so the recording script is the one the level
    // ends up with.
    _level->TaskController = _script;
    ++levelBuilds;
}

void QuestWorld::BuildScriptObjects(engine::Scene& scene) {
    _script->Door1 = &scene.CreateObject("Door1").AddComponent<Door2Logic>();
    _script->Door2 = &scene.CreateObject("Door2").AddComponent<Door2Logic>();
    for (std::size_t i = 0; i < _script->Doors3.size(); ++i) {
        // Array index 0 is door 3, so the names continue after Door1 and Door2.
        _script->Doors3[i] =
            &scene.CreateObject("Door" + std::to_string(i + 3)).AddComponent<Door3Logic>();
    }
    _script->Changer1 = &scene.CreateObject("Changer1").AddComponent<HeroChangerLogic>();
    // The changer starts off and the first flag hidden, so WorldChanges is empty until the script
    // acts.
    _script->Changer1->Active = false;
    _script->CityHallFlag1 = &scene.CreateObject("CityHallFlag1");
    _script->CityHallFlag1->SetActive(false);
    _script->CityHallFlag2 = &scene.CreateObject("CityHallFlag2");
}

std::set<int> QuestWorld::WorldChanges() const {
    std::set<int> changes;
    const std::array<const DoorBaseLogic*, 2> wizardDoors = {_script->Door1, _script->Door2};
    for (std::size_t i = 0; i < wizardDoors.size(); ++i) {
        if (wizardDoors[i]->IsOpen()) {
            changes.insert(static_cast<int>(i) + 1);
        }
    }
    for (std::size_t i = 0; i < _script->Doors3.size(); ++i) {
        if (_script->Doors3[i]->IsOpen()) {
            // The offset matches the door names: index 1 is door 4, and index 8 is door 11. The
            // changer and flag numbers, 20 and 21, lie beyond them.
            changes.insert(static_cast<int>(i) + 3);
        }
    }
    if (_script->Changer1->Active) {
        changes.insert(kChanger);
    }
    // The flag counts as changed only when the swap is complete, with the first shown and the
    // second hidden.
    if (_script->CityHallFlag1->activeSelf() && !_script->CityHallFlag2->activeSelf()) {
        changes.insert(kFlag);
    }
    return changes;
}

void QuestWorld::Play(int taskIndex, HeroTypes hero) {
    // Cleared first, so a true value afterwards means that this very call built a dialog.
    built = false;
    _level->ChangeCurrentHeroWithAnim(hero);
    const TaskModel* task = RuvaLife::Tasks().GetTaskModel(1, taskIndex);
    _level->TaskSteppedIn(taskIndex, nullptr);
    // A helper has started by itself; the others wait for the panel's button.
    if (task != nullptr && task->TaskType != TaskTypes::Helper) {
        _level->TaskActonDo();
    }
    // A count that has moved on from this value tells the loop that the level was rebuilt, and it
    // then waits for the new level to start instead of for the dark to end.
    const int builds = levelBuilds;
    // The limit is 100 frames of 0.05, or five seconds, well over the one-second dark wait. A wait
    // that never ends leaves the loop and shows up in the caller's checks instead of hanging the
    // run.
    for (int frame = 0; frame < 100; ++frame) {
        // A new episode rebuilds the level; it is ready once it has started.
        const bool waiting =
            levelBuilds == builds ? _script->Flow().InDarkWait() : !_level->Inited();
        if (!waiting) {
            break;
        }
        _world.Frame(0.05);
    }
}

}  // namespace questtest

/*
 * Builds, searches and stores the task table. The constructor fills it with 90 default tasks, and
 * lookups hand out pointers into it, through which callers change a task. Saving writes the tasks
 * as a flat list of typed values without their indexes; loading puts the values back by position,
 * so both methods must keep the same order.
 */
#include "state/TaskData.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Random.h"

namespace {

// One leading number, four values per task and one trailing number: 1 + 4 * 90 + 1 = 362.
constexpr std::size_t kValueCount = 1 + 4 * TaskData::kWorld1TaskCount + 1;

// The tasks that differ from an active, plain conversation.
struct TaskDefault {
    int TaskIndex;
    TaskTypes TaskType;
    bool IsActive;
    bool IsHightLight;
};

constexpr TaskDefault kUnusualTasks[] = {
    {6, TaskTypes::Dialog, true, true},    {16, TaskTypes::Helper, true, false},
    {18, TaskTypes::Dialog, false, false}, {19, TaskTypes::Helper, false, false},
    {20, TaskTypes::Dialog, false, false}, {21, TaskTypes::Action, true, false},
    {22, TaskTypes::Action, true, false},  {34, TaskTypes::Dialog, false, false},
    {35, TaskTypes::Dialog, false, false}, {36, TaskTypes::Action, true, false},
    {37, TaskTypes::Dialog, false, false}, {38, TaskTypes::Action, true, false},
    {45, TaskTypes::Action, true, false},  {46, TaskTypes::Action, true, false},
    {48, TaskTypes::Action, true, false},  {49, TaskTypes::Dialog, false, false},
    {52, TaskTypes::Action, true, false},
};

// A linear search is enough, as it runs only while the table is filled. Task 6 comes out
// highlighted, and task 7, not being listed, as an active conversation.
TaskModel DefaultTask(int taskIndex) {
    for (const TaskDefault& unusual : kUnusualTasks) {
        if (unusual.TaskIndex == taskIndex) {
            return TaskModel(1, taskIndex, unusual.TaskType, unusual.IsActive,
                             unusual.IsHightLight);
        }
    }
    return TaskModel(1, taskIndex, TaskTypes::Dialog, true, false);
}

}  // namespace

TaskData::TaskData() {
    InitTasksDefault();
}

// Replaces every task, so a pointer obtained earlier from GetTaskModel must be fetched again. The
// same holds after a load.
void TaskData::InitTasksDefault() {
    _tasksWorld1.clear();
    _tasksWorld1.reserve(kWorld1TaskCount);
    for (int taskIndex = 1; taskIndex <= kWorld1TaskCount; ++taskIndex) {
        _tasksWorld1.push_back(DefaultTask(taskIndex));
    }
}

TaskModel* TaskData::GetTaskModel(int /*worldNum*/, int taskNum) {
    auto found = std::find_if(_tasksWorld1.begin(), _tasksWorld1.end(),
                              [&](const TaskModel& task) { return task.TaskIndex == taskNum; });
    return found == _tasksWorld1.end() ? nullptr : &*found;
}

// The other overload only searches, so casting const away here changes nothing.
const TaskModel* TaskData::GetTaskModel(int worldNum, int taskNum) const {
    return const_cast<TaskData*>(this)->GetTaskModel(worldNum, taskNum);
}

bool TaskData::IsTaskCompleted(int worldNum, int taskNum, int mustQuestNum) const {
    const TaskModel* task = GetTaskModel(worldNum, taskNum);
    // Later stages count too: a task at stage 3 has completed stage 2.
    return task != nullptr && task->QuestNum >= mustQuestNum;
}

std::vector<FileManagerData> TaskData::ConvertToSaveData() const {
    std::vector<FileManagerData> datas;
    datas.reserve(kValueCount);
    datas.push_back(FileManagerData::OfInt32(_justnum));
    for (const TaskModel& task : _tasksWorld1) {
        datas.push_back(FileManagerData::OfInt16(task.QuestNum));
        // Written as 16 bits although the enum is 32 bits wide; the load must ask for the same
        // kind.
        datas.push_back(FileManagerData::OfInt16(static_cast<std::int16_t>(task.TaskType)));
        datas.push_back(FileManagerData::OfBoolean(task.IsActive));
        datas.push_back(FileManagerData::OfBoolean(task.IsHightLight));
    }
    // A random closing value. The load counts it but does not read it.
    datas.push_back(FileManagerData::OfSingle(engine::Random::Range(1.11f, 77.7f)));
    return datas;
}

void TaskData::LoadFromSaveData(const std::vector<FileManagerData>& datas) {
    RequireCount(datas, kValueCount);
    // Read into a copy so that a value of the wrong kind leaves this table whole.
    TaskData loaded = *this;
    std::size_t at = 0;
    loaded._justnum = datas[at++].As<std::int32_t>();
    // Task n starts at value 1 + 4 * (n - 1), so task 6 takes values 21 to 24.
    for (TaskModel& task : loaded._tasksWorld1) {
        task.ChangeQuestDo(datas[at++].As<std::int16_t>());
        task.ChangeTaskTypeDo(static_cast<TaskTypes>(datas[at++].As<std::int16_t>()));
        task.IsActive = datas[at++].As<bool>();
        task.IsHightLight = datas[at++].As<bool>();
    }
    *this = std::move(loaded);
}

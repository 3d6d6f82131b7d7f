// The task table of world 1 ("tsk.kfd"): one entry per task point, in task-index order. A
// task is stored by its position, so the table's length never changes.
#pragma once

#include <vector>

#include "framework/file_system/FileManagedClass.h"
#include "state/TaskModel.h"

class TaskData : public FileManagedClass {
public:
    static constexpr int kWorld1TaskCount = 90;

    TaskData();

    void InitTasksDefault();
    // The stored task itself (changes to it change the table), or nullptr. World 1's table is
    // the only one, so worldNum is not consulted.
    TaskModel* GetTaskModel(int worldNum, int taskNum);
    const TaskModel* GetTaskModel(int worldNum, int taskNum) const;
    // The task reached stage mustQuestNum; false for a task not in the table.
    bool IsTaskCompleted(int worldNum, int taskNum, int mustQuestNum) const;

    std::vector<FileManagerData> ConvertToSaveData() const override;
    void LoadFromSaveData(const std::vector<FileManagerData>& datas) override;

private:
    // Stored first in the file and read back; nothing else uses it.
    int _justnum = 83;
    std::vector<TaskModel> _tasksWorld1;
};

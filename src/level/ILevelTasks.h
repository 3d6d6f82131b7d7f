// What the level controller asks of the world's task engine. The controller always holds
// one: every operation does nothing by default, so a level without a script holds the shared
// None() and runs on; the real task engine overrides what it provides.
#pragma once

#include <string>

#include "state/HeroTypes.h"
#include "state/TaskHeroDatasChanges.h"

class LevelContoller;
class TaskDotLogic;

// The world's quest script (TaskController) and the controller's task flow
// (TasksInits ... TaskActonEndAfter), which the task engine provides.
class ILevelTasks {
public:
    virtual ~ILevelTasks() = default;

    // World number for inventories and the task table.
    virtual int worldNum() const { return 1; }
    // Where the heroes start and which one the player leads.
    virtual TaskHeroDatasChanges GetHeroStartedChanges() {
        return TaskHeroDatasChanges(HeroTypes::Hero1);
    }
    virtual void Init(LevelContoller& /*controller*/) {}
    virtual void InitSmartObjects() {}
    virtual void InitItemObjects(int /*worldNum*/) {}
    // Picture of an inventory item (sprite name).
    virtual std::string GetInventoryItemPic(int /*itemIndex*/) { return {}; }

    // Task flow of the level controller.
    virtual void TasksInits() {}
    virtual void SignInits() {}
    virtual void TaskSteppedIn(int /*taskIndexNum*/, TaskDotLogic* /*taskDot*/) {}
    virtual void TaskActionHide() {}
    virtual void TaskActonDo() {}
};

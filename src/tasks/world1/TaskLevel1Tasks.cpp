// The dialog builders of world 1, one per scripted task, in task order.
#include "state/RuvaLife.h"
#include "state/TaskBigs.h"
#include "tasks/PercWorld1Perc1Logic.h"
#include "tasks/world1/TaskLevel1Controller.h"

using namespace World1Dialogs;

namespace {

constexpr HeroTypes H1 = HeroTypes::Hero1;
constexpr HeroTypes H2 = HeroTypes::Hero2;

// Builds an entry for TasksForEnable and leaves the live task as it is. The highlight is off
// unless asked for, so a task can be opened without pointing the player to it.
TaskDialogTaskForEnable On(const TaskModel& task, bool highLight = false) {
    return task.ChangeEnableAndHightLight(true, highLight);
}

// The returned entry can be extended in the same expression: Off(task).ChangeQuest(9) both closes
// the task and records its final stage.
TaskDialogTaskForEnable Off(const TaskModel& task) {
    return task.ChangeEnableAndHightLight(false, false);
}

}  // namespace

// Adds no lines, so a hero without the item gets an empty, unsuccessful record. doneQuest must
// reach the threshold that TaskCompletedDoResort tests for this task, or the door would not be
// opened again at level start.
void TaskLevel1Controller::DoorAction(TaskModel& task, HeroTypes hero, TaskDialogData& data,
                                      int item, int doneQuest) {
    // Looks at the acting hero's own inventory. Task 38's item 8 is given to hero 2, so hero 1
    // can't open that door with it.
    if (!Holds(hero, item)) {
        return;
    }
    data.IsSuccess = true;
    data.TasksForEnable.push_back(Off(task).ChangeQuest(static_cast<std::int16_t>(doneQuest)));
    Take(data, hero, item);
}

// Has two modes, chosen by TaskType. As a Dialog it only comments on the place, with other lines
// once task 7 has been started. Task 3 turns it into an Action when it hands over the rod, and
// then it swaps the rod (item 2) for the fish (item 1).
void TaskLevel1Controller::_taskDoIndex1(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (task.TaskType == TaskTypes::Dialog) {
        Talk(data, hero, Q(7) <= 0 ? T1_NicePlace : T1_NeedRod);
        return;
    }
    // Both tests matter: the rod is used up by the catch, and a hero who already has a fish can't
    // take another. If either fails, nothing is said or changed.
    if (Holds(hero, 2) && !Holds(hero, 1)) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(
            task.ChangeQuest(static_cast<std::int16_t>(task.QuestNum + 1)));
        Take(data, hero, 2);
        Give(data, hero, 1);
        // Lets task 7 accept the fish by turning it into an Action. Without this entry task 7
        // would stay in its Dialog mode and go on waiting.
        data.TasksForEnable.push_back(_taskChangingTask7());
    }
}

// Only talks: IsSuccess stays false, so the visit can be repeated without changing anything.
void TaskLevel1Controller::_taskDoIndex2(TaskModel& /*task*/, HeroTypes hero,
                                         TaskDialogData& data) {
    Talk(data, hero, T2_House);
}

// Becomes useful when the boatman's offer in _taskDoIndex4 turns it into an Action. It then hands
// over the rod once, closes itself and makes task 1 an Action where the rod can be used. In any
// other state it only shows its lines.
void TaskLevel1Controller::_taskDoIndex3(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (task.TaskType == TaskTypes::Action && Q(4) > 0) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(Off(task));
        data.TasksForEnable.push_back(
            Task(1).ChangeEnableAndHightLightAndType(true, false, TaskTypes::Action));
        // Written out instead of calling Give because the gain effect has to appear at a fixed
        // spot and not at the hero.
        data.InventoryChanges.emplace_back(true, hero, kWorld, 2, glm::vec3(-6.5f, -1.5f, -57.15f));
        return;
    }
    Talk(data, hero, T3_House);
}

// The boatman serves two parts of the story, told apart by QuestNum: 1 and 2 for the rod in the
// first, 60 and 61 for the second. The checks run from special to general, and the last line
// covers what is left.
void TaskLevel1Controller::_taskDoIndex4(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {4.0f, 3.0f, -48.26f}, false);
    if (hero == H2) {
        Talk(data, hero, T4_NotJack);
        return;
    }
    // Task 50 writes 60, and this talk answers with 61, which task 50 then waits for. It is tested
    // before the rod, because a hero still holding item 2 would otherwise get the rod lines and
    // never reach stage 61.
    if (task.QuestNum == 60) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(Off(task).ChangeQuest(61));
        Talk(data, hero, T4_Mizeron);
        return;
    }
    if (Holds(hero, 2)) {
        Talk(data, hero, T4_HasRod);
        return;
    }
    // Stage 1 comes from _taskChangingTask4 after the request at task 7. The offer moves on to 2,
    // so it is made once and later visits get the reminder to take the rod.
    if (Task(7).IsActive && task.QuestNum == 1) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        // The entry below also enables task 3. The test keeps a task 3 that has already given its
        // rod and closed itself from being opened again.
        if (Task(3).IsActive) {
            data.TasksForEnable.push_back(
                Task(3).ChangeEnableAndHightLightAndType(true, false, TaskTypes::Action));
        }
        Talk(data, hero, T4_Offer);
        return;
    }
    Talk(data, hero, task.QuestNum == 2 ? T4_TakeRod : T4_Busy);
}

// Looking at the rubble is what lets task 7 make its request, since that builder requires Q(6) >
// 0. The lines marked H are spoken as hero 1, whoever triggers the point.
void TaskLevel1Controller::_taskDoIndex6(TaskModel& task, HeroTypes /*hero*/,
                                         TaskDialogData& data) {
    if (task.TaskType != TaskTypes::Dialog) {
        return;
    }
    data.IsSuccess = true;
    // Raises an untouched task from 0 to 1 and keeps any other stage, so a repeated look can't set
    // progress back.
    const auto quest = static_cast<std::int16_t>(task.QuestNum == 0 ? 1 : task.QuestNum);
    data.TasksForEnable.push_back(task.ChangeHightLight(false).ChangeQuest(quest));
    Talk(data, H1, Q(7) <= 0 ? T6_Rubble : T6_RubbleKnown);
}

// Runs the fish errand from both ends. In Dialog mode it asks for the fish and moves to stage 2;
// catching the fish at task 1 makes it an Action, and in that mode it takes the fish and ends at
// stage 5.
void TaskLevel1Controller::_taskDoIndex7(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {2.5f, 3.0f, -71.45f}, true);
    if (task.TaskType == TaskTypes::Dialog) {
        // Stage 2 means already asked and 5 means done. With QuestNum 0 and Q(6) at 1 the request
        // is made; with Q(6) still 0 the next branch asks about the stone and changes nothing.
        if (task.QuestNum < 5 && task.QuestNum != 2 && Q(6) > 0) {
            data.IsSuccess = true;
            // Written at once, so that the boatman's entry below already sees the request.
            task.QuestNum = 2;
            data.BigQuestChange1.SetAsNew(TaskBigs::E1_BringFish);
            data.TasksForEnable.push_back(task.ChangeHightLight(false));
            data.TasksForEnable.push_back(_taskChangingTask4());
            Talk(data, hero, T7_Ask);
        } else if (task.QuestNum < 5 && task.QuestNum != 2) {
            Talk(data, hero, T7_WhatStone);
        } else {
            Talk(data, hero, task.QuestNum == 2 ? T7_WaitFish : T7_Done);
        }
        return;
    }
    // The hero standing here has to carry the fish himself. Without it the Action passes silently
    // and stays open.
    if (!Holds(hero, 1)) {
        return;
    }
    data.IsSuccess = true;
    data.TasksForEnable.push_back(task.ChangeHightLight(false));
    data.TasksForEnable.push_back(_taskChangingTask4());
    data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_BringFish);
    // Task 7 already has an entry above, and this later one decides its final state: disabled,
    // back to Dialog, stage 5. The same holds for task 4, whose Off below follows the entry from
    // _taskChangingTask4.
    data.TasksForEnable.push_back(
        task.ChangeEnableAndHightLightAndType(false, false, TaskTypes::Dialog).ChangeQuest(5));
    // Opens the next dialog with the same character, without a highlight. The highlight goes to
    // task 20, where the story continues.
    data.TasksForEnable.push_back(On(Task(18)));
    Take(data, hero, 1);
    data.TasksForEnable.push_back(Off(Task(6)));
    data.TasksForEnable.push_back(Off(Task(3)));
    data.TasksForEnable.push_back(Off(Task(4)));
    data.TasksForEnable.push_back(On(Task(20), true));
}

// Plays once, because its own success switches it off. The H lines belong to hero 1 whichever hero
// arrives.
void TaskLevel1Controller::_taskDoIndex16(TaskModel& task, HeroTypes /*hero*/,
                                          TaskDialogData& data) {
    data.IsSuccess = true;
    data.BigQuestChange1.SetAsNew(TaskBigs::E1_GotoFarm);
    data.TasksForEnable.push_back(Off(task));
    Talk(data, H1, T16_GoToFarm);
}

// Sells the pass (item 7) for the checkpoint at task 30. Hero 2 is turned away first, so the
// purchase is open to hero 1 alone.
void TaskLevel1Controller::_taskDoIndex17(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {-24.4f, 3.0f, -189.71f}, true);
    if (hero == H2) {
        Talk(data, hero, T17_NotJack);
        return;
    }
    // Sold once: a second visit must not take the money again.
    if (task.QuestNum == 9) {
        Talk(data, hero, T17_Sold);
        return;
    }
    // Either sign of need is enough: stage 4 from the hint at task 39, or task 30 standing at 2
    // because the pass was asked for there. The hint can therefore be skipped.
    if (Episode() == 2 && (task.QuestNum == 4 || Q(30) == 2)) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(9));
        data.Bribe = 40000;
        // Turns the checkpoint from talking into acting, so that the next visit there uses up the
        // pass.
        data.TasksForEnable.push_back(
            Task(30).ChangeEnableAndHightLightAndType(true, false, TaskTypes::Action));
        Give(data, hero, 7);
        Talk(data, hero, T17_SellPass);
        return;
    }
    Talk(data, hero, T17_Nothing);
}

// A three-step exchange in episode 3. Task 31 sets stage 2, hero 1's talk here moves it to 3 and
// opens the milk at task 40, and hero 2 bringing item 10 ends it at 9, the stage at which
// TaskCompletedDoResort opens Door2.
void TaskLevel1Controller::_taskDoIndex18(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {20.57f, 3.0f, -91.17f}, true);
    const bool episode3 = Episode() == 3;
    // Only the item is tested, not the stage, because task 40 hands out the milk after this task
    // has raised it to stage 2.
    if (episode3 && hero == H2 && Holds(hero, 10)) {
        data.IsSuccess = true;
        Take(data, hero, 10);
        data.TasksForEnable.push_back(Off(task).ChangeQuest(9));
        Talk(data, hero, T18_Milk);
    } else if (episode3 && hero == H1 && task.QuestNum == 2) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(3));
        // Stage 2 is what makes task 40 give milk to hero 2.
        data.TasksForEnable.push_back(Task(40).ChangeQuest(2));
        Talk(data, hero, T18_Ask);
    } else {
        // Outside episode 3, or before the request, the general lines are used. The reminder about
        // the milk needs stage 3.
        Talk(data, hero, episode3 && task.QuestNum == 3 ? T18_WaitMilk : T18_Later);
    }
}

// The farm's front door. The first visit finds it closed, sends the player to the mayor and turns
// the task into an Action that waits for item 6.
void TaskLevel1Controller::_taskDoIndex20(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (task.TaskType == TaskTypes::Dialog) {
        // The first visit writes 2, so this keeps a repeat from starting the mayor's quest a
        // second time.
        if (task.QuestNum > 1) {
            Talk(data, hero, T20_StillClosed);
            return;
        }
        data.IsSuccess = true;
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_GotoFarm);
        data.BigQuestChange2.SetAsNew(TaskBigs::E1_TalkMayor1);
        data.TasksForEnable.push_back(Task(23).ChangeHightLight(true));
        // From here on a hero without the item gets no lines, because the Action branch below
        // stays silent until item 6 is held.
        data.TasksForEnable.push_back(
            task.ChangeTaskType(TaskTypes::Action).ChangeQuest(2).ChangeHightLight(false));
        Talk(data, hero, T20_Closed);
        return;
    }
    if (!Holds(hero, 6)) {
        return;
    }
    data.IsSuccess = true;
    // Stage 9 has two readers: TaskCompletedDoResort opens the door, and task 29 tests Q(20) > 8
    // before the bank pays.
    data.TasksForEnable.push_back(Off(task).ChangeQuest(9));
    Take(data, hero, 6);
    data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_GetFarm);
    data.BigQuestChange2.SetAsNew(TaskBigs::E1_RequestBank);
}

void TaskLevel1Controller::_taskDoIndex21(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 3, 2);
}

// Item 5 is handed over by task 41 in episode 4. Stage 2 matches the threshold for this door in
// TaskCompletedDoResort.
void TaskLevel1Controller::_taskDoIndex22(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 5, 2);
}

void TaskLevel1Controller::_taskDoIndex27(TaskModel& /*task*/, HeroTypes hero,
                                          TaskDialogData& data) {
    Talk(data, hero, T27_Chicken);
}

// Jack's talks in episodes 1 and 3, paced by the mayor's stage Q(23). The successful branches come
// first and the later ones only choose lines that suit the moment.
void TaskLevel1Controller::_taskDoIndex28(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {9.5f, 3.0f, -119.1f}, false);
    const int episode = Episode();
    const glm::vec3 jackBubble(12.5f, 3.0f, -119.55f);
    // Here hero 1 finds Jack. Stage 2 also activates Changer1 in TaskCompletedDoResort, so the
    // hero changer becomes usable through this talk. The test for stage 0 or below keeps it from
    // running twice.
    if (episode == 1 && hero == H1 && Q(23) == 2 && task.QuestNum <= 0) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeHightLight(false).ChangeQuest(2));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_FindJack);
        data.BigQuestChange2.SetAsNew(TaskBigs::E1_BringDocs);
        Talk(data, hero, T28_Docs, Jack, jackBubble, true);
    } else if (episode == 1 && hero == H2 && Q(23) == 4) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeHightLight(false).ChangeQuest(3));
        Talk(data, hero, T28_Persuade, Jack, jackBubble, true);
    } else if (episode == 3 && hero == H2 && task.QuestNum <= 30 && Q(23) == 21) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(31));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E3_TalkToKathy);
        data.BigQuestChange2.SetAsNew(TaskBigs::E3_Revolt);
        Talk(data, hero, T28_Revolt);
    } else if (episode == 1) {
        // Read from top to bottom: before mayor stage 2 Jack is still to be found, at stage 4 hero
        // 1 is told to send Jack, and everything else is a greeting. Hero 1 at mayor stage 3 gets
        // the greeting.
        const DialogLines& lines = Q(23) < 2                    ? T28_FindJack
                                   : (hero == H1 && Q(23) == 4) ? T28_SendJack
                                                                : T28_Hello;
        Talk(data, hero, lines, Jack, jackBubble, true);
    } else {
        Talk(data, hero, T28_Hello);
    }
}

// The bank closes two parts of the story, episode 1 with the farm's papers in order and episode 7
// with the profit. Both leave the level, and hero 2 is refused before either is tested.
void TaskLevel1Controller::_taskDoIndex29(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {25.3f, 3.0f, -173.09f}, true);
    if (hero == H2) {
        Talk(data, hero, T29_JackNo);
        return;
    }
    const int episode = Episode();
    // Requires the farm door to have been opened, which leaves task 20 at stage 9.
    if (episode == 1 && Q(20) > 8) {
        data.IsSuccess = true;
        data.DoDark = true;
        data.TasksForEnable.push_back(task.ChangeHightLight(false));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_RequestBank);
        data.BigQuestChange2.SetAsNew(TaskBigs::E2_SaveJack);
        // Episode 2 begins with hero 1 in control and hero 2 moved to the third placer spot, (34,
        // -288). The item that hero 2 receives in task 37 appears at the same x and z.
        data.CurrentHero.Change(H1);
        data.Hero2Changes = Placed(_startPosDotPlacer[2]);
        data.ChangeEpisodeNum = 2;
        data.StoryNum = 2;
        Talk(data, hero, T29_Money);
    } else if (episode == 7 && task.QuestNum < 999) {
        data.IsSuccess = true;
        data.DoDark = true;
        data.TasksForEnable.push_back(task.ChangeQuest(999));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::GetProfit);
        data.ChangeEpisodeNum = 8;
        data.StoryNum = 8;
        Talk(data, hero, T29_Profit);
    } else {
        Talk(data, hero, episode == 1 ? T29_NoFarm : T29_Wait);
    }
}

// The checkpoint to the town's next part. Hero 1 asks for access in Dialog mode, buying the pass
// at task 17 turns this into an Action, and the pass is then taken and the door opened at stage 9.
void TaskLevel1Controller::_taskDoIndex30(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {22.34f, 3.0f, -203.29f}, true);
    const bool episode2 = Episode() == 2;
    if (task.TaskType == TaskTypes::Dialog) {
        if (hero == H1 && episode2 && task.QuestNum != 2) {
            data.IsSuccess = true;
            // Written straight into the live task, with no entry in TasksForEnable. Tasks 17 and
            // 39 wait for this 2.
            task.QuestNum = 2;
            data.BigQuestChange1.SetAsNew(TaskBigs::E2_GetAccessToBat);
            Talk(data, hero, T30_Ask);
        } else {
            Talk(data, hero, episode2 ? T30_NoPass : T30_NotNow);
        }
        return;
    }
    // Either hero may act here, but the pass has to be in his own inventory, and task 17 sells it
    // to hero 1.
    if (!Holds(hero, 7)) {
        return;
    }
    data.IsSuccess = true;
    data.TasksForEnable.push_back(Off(task).ChangeQuest(9));
    data.BigQuestChange1.SetAsCompleted(TaskBigs::E2_GetAccessToBat);
    Take(data, hero, 7);
}

// The central contact of the story in episodes 2 to 4. Each episode has its own block that
// returns, and within a block the order of the tests decides which of several true conditions
// counts.
void TaskLevel1Controller::_taskDoIndex31(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {12.4f, 3.0f, -231.657f}, true);
    const int episode = Episode();
    const int q = task.QuestNum;
    // The usual course of QuestNum here is 4 after the first talk, 8 when the soldier is won over,
    // 10 when the mayor has been dealt with, and 20, written by task 37 after the escape.
    if (episode == 2) {
        if (q == 20) {
            Talk(data, hero, T31_GoYard);
        } else if (Q(23) == 20) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(10));
            Talk(data, hero, T31_MayorQuiet);
        } else if (Q(32) == 6) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(8));
            Talk(data, hero, T31_SoldierReady);
        } else if (q != 4) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(4));
            data.BigQuestChange1.SetAsNew(TaskBigs::E2_AccessEscapeFromBat);
            Talk(data, hero, T31_Bail);
        } else {
            Talk(data, hero, T31_TalkSoldier);
        }
        return;
    }
    // In episodes 3 and 4 this contact deals with hero 1 alone. Episode 2 has returned above
    // without such a test.
    if ((episode == 3 || episode == 4) && hero != H1) {
        Talk(data, hero, T31_Stranger);
        return;
    }
    if (episode == 3) {
        // Tested first because the conditions below remain true after the payment. Without it each
        // further visit would pay the 229000 again.
        if (q == 31) {
            Talk(data, hero, T31_ReportMayor);
        } else if (Q(41) > 1 && Q(42) > 1) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(31));
            data.Bribe = 229000;
            data.BigQuestChange1.SetAsCompleted(TaskBigs::E3_Revolt);
            data.BigQuestChange2.SetAsNew(TaskBigs::E3_TalkMayor);
            Talk(data, hero, T31_Revolt);
        } else if (Q(28) > 30 && Q(18) <= 1) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(Task(18).ChangeQuest(2));
            Talk(data, hero, T31_GoWizard);
        } else {
            Talk(data, hero, Q(28) > 30 ? T31_NeedAllies : T31_E3Wait);
        }
        return;
    }
    if (episode == 4) {
        // Stage 9 of task 52 means the castle door is open. This outcome goes from episode 4
        // directly to 7, and stage 41 swaps the city hall flags.
        if (Q(52) > 8) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(41));
            data.DoDark = true;
            data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_BataAccessGov);
            data.BigQuestChange2.SetAsNew(TaskBigs::GetProfit);
            data.ChangeEpisodeNum = 7;
            data.StoryNum = 7;
            Talk(data, hero, T31_Profit);
        } else if (q != 35 && Q(23) == 34) {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(35));
            data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_DealHelmetWithBata);
            data.BigQuestChange2.SetAsNew(TaskBigs::E4_GetAccessToGov);
            Talk(data, hero, T31_Helmet);
        } else {
            Talk(data, hero, q == 35 ? T31_Castle : T31_E4Wait);
        }
        return;
    }
    // Reached in the episodes without a block of their own: from 7 on the town is free, and in 1,
    // 5 and 6 the hero is a stranger.
    Talk(data, hero, episode >= 7 ? T31_Free : T31_Stranger);
}

// The soldier helps after task 31 has explained the bail (stage 4) and wants item 9 back first.
// Asking without it counts as a success too and records stage 2; bringing it pays 50 and ends at
// 6, which task 31 looks for.
void TaskLevel1Controller::_taskDoIndex32(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {29.9f, 3.0f, -245.05f}, true);
    if (hero == H1 && Episode() == 2 && Q(31) == 4 && task.QuestNum != 6) {
        data.IsSuccess = true;
        if (Holds(hero, 9)) {
            data.TasksForEnable.push_back(task.ChangeQuest(6));
            data.Bribe = 50;
            Take(data, hero, 9);
            Talk(data, hero, T32_Ticket);
        } else {
            data.TasksForEnable.push_back(task.ChangeQuest(2));
            Talk(data, hero, T32_Lost);
        }
        return;
    }
    Talk(data, hero, task.QuestNum == 6 ? T32_Done : T32_Busy);
}

void TaskLevel1Controller::_taskDoIndex33(TaskModel& /*task*/, HeroTypes hero,
                                          TaskDialogData& data) {
    Talk(data, hero, T33_Barracks);
}

void TaskLevel1Controller::_taskDoIndex34(TaskModel& /*task*/, HeroTypes hero,
                                          TaskDialogData& data) {
    Talk(data, hero, hero == H2 ? T34_Jack : T34_Rich);
}

// Shares the lines of task 34, which depend on the hero alone, so the task passed on makes no
// difference.
void TaskLevel1Controller::_taskDoIndex35(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    _taskDoIndex34(task, hero, data);
}

// The escape needs hero 1, episode 2 and task 31 at exactly 10. Success closes this task, so it
// happens once.
void TaskLevel1Controller::_taskDoIndex37(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {35.722f, 3.0f, -299.42f}, true);
    if (hero != H1 || Episode() != 2 || Q(31) != 10) {
        Talk(data, hero, T37_Wait);
        return;
    }
    data.IsSuccess = true;
    data.DoDark = true;
    // Goes to hero 2 although hero 1 is talking. Item 8 opens the door of task 38, so hero 2 has
    // to open it himself.
    data.InventoryChanges.emplace_back(true, H2, kWorld, 8, glm::vec3(34.0f, -1.44f, -288.0f));
    data.TasksForEnable.push_back(Off(task).ChangeQuest(6));
    data.BigQuestChange1.SetAsCompleted(TaskBigs::E2_AccessEscapeFromBat);
    // Moves task 31 to its last stage of the episode, where it only points to the yard.
    data.TasksForEnable.push_back(Task(31).ChangeQuest(20));
    data.TasksForEnable.push_back(On(Task(23), true));
    Talk(data, hero, T37_Escape);
}

void TaskLevel1Controller::_taskDoIndex38(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 8, 9);
}

// A hint that can be had between asking at task 30 (stage 2) and buying the pass at task 17 (stage
// 9). It raises task 17 to 4, one of the two ways to make the sale possible.
void TaskLevel1Controller::_taskDoIndex39(TaskModel& /*task*/, HeroTypes hero,
                                          TaskDialogData& data) {
    if (hero == H1 && Episode() == 2 && Q(30) != 9 && Q(17) != 9 && Q(30) == 2) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(Task(17).ChangeQuest(4));
        Talk(data, hero, T39_Pass);
        return;
    }
    Talk(data, hero, T39_Hello);
}

// Hands hero 2 the milk that task 18 asked for. Falling back from 2 to 1 closes the supply until
// another request raises it, so one request yields one item.
void TaskLevel1Controller::_taskDoIndex40(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H2 && task.QuestNum >= 2) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(1));
        Give(data, hero, 10);
        Talk(data, hero, T40_Milk);
        return;
    }
    Talk(data, hero, hero == H1 ? T40_Rich : T40_NoNeed);
}

// The ally whom hero 2 deals with. QuestNum goes to 2 in episode 3, then in episode 4 to 11 when
// the wool is discussed, 12 when the key is handed over, and 13 when task 53 has received the
// wool.
void TaskLevel1Controller::_taskDoIndex41(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H1) {
        Talk(data, hero, T41_Rich);
        return;
    }
    const int episode = Episode();
    const int q = task.QuestNum;
    if (episode == 3 && q <= 1) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        Talk(data, hero, T41_Plan);
    } else if (episode == 4 && q == 11 && Q(42) == 11) {
        data.IsSuccess = true;
        Give(data, hero, 5);
        data.TasksForEnable.push_back(task.ChangeQuest(12));
        // Raises task 54 above its limit of 2, so hero 2 can fetch the wool there.
        data.TasksForEnable.push_back(Task(54).ChangeQuest(12));
        Talk(data, hero, T41_Key);
    } else if (episode == 4 && q != 11 && q != 12 && Q(53) == 2) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(11));
        Talk(data, hero, T41_Wool);
    } else {
        Talk(data, hero, episode == 4 && q == 11 ? T41_WaitLumber : T41_Busy);
    }
}

// Hero 1's counterpart to task 41. Stage 2 in episode 3 counts as an ally for task 31, and stage
// 11 in episode 4 lets task 41 give out the key.
void TaskLevel1Controller::_taskDoIndex42(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {54.371f, 3.0f, -60.661f}, true);
    if (hero == H2) {
        Talk(data, hero, T42_Jack);
        return;
    }
    const int episode = Episode();
    if (episode == 3 && task.QuestNum <= 1) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        data.Bribe = 9000;
        Talk(data, hero, T42_Revolt);
    } else if (episode == 4 && task.QuestNum != 11 && Q(41) == 11) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(11));
        Talk(data, hero, T42_Paddock);
    } else {
        Talk(data, hero, T42_Busy);
    }
}

// Exchanges item 12 for item 13, which opens the door of task 46, and pays 120. Both changes name
// hero 1 directly, which fits the test that lets only him through. Stage 9 moves PercGamin away.
void TaskLevel1Controller::_taskDoIndex43(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {-23.64f, 3.0f, -201.95f}, false);
    if (hero != H1 || Episode() != 4) {
        Talk(data, hero, T43_NotNow);
        return;
    }
    data.IsSuccess = true;
    data.DoDark = true;
    data.TasksForEnable.push_back(Off(task).ChangeQuest(9));
    Take(data, H1, 12);
    Give(data, H1, 13);
    data.Bribe = 120;
    Talk(data, hero, T43_Exit);
}

// Gives hero 1 item 11, the one that task 45's door takes. Stage 5 marks it as given, so a second
// talk brings no second item.
void TaskLevel1Controller::_taskDoIndex44(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H1 && Episode() == 4 && task.QuestNum != 5) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(5));
        Give(data, H1, 11);
        Talk(data, hero, T44_Fogner);
        return;
    }
    Talk(data, hero, task.QuestNum == 5 ? T44_Done : T44_Other);
}

void TaskLevel1Controller::_taskDoIndex45(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 11, 9);
}

void TaskLevel1Controller::_taskDoIndex46(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 13, 9);
}

void TaskLevel1Controller::_taskDoIndex47(TaskModel& /*task*/, HeroTypes hero,
                                          TaskDialogData& data) {
    Talk(data, hero, T47_Trash);
}

// Finishes at 9 like the other later doors, the stage at which TaskCompletedDoResort opens the
// door at slot 7.
void TaskLevel1Controller::_taskDoIndex48(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 14, 9);
}

// Waits for the mayor's stage 32 in episode 4. Both this talk's 2 and the 3 that task 50 may write
// later count as done. The fallback borrows its greeting from task 39.
void TaskLevel1Controller::_taskDoIndex49(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {21.74f, 3.0f, -153.25f}, false);
    if (hero == H1 && Episode() == 4 && task.QuestNum <= 1 && Q(23) == 32) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        Talk(data, hero, T49_Helmet);
        return;
    }
    Talk(data, hero, task.QuestNum >= 2 ? T49_Done : T39_Hello);
}

// The longest chain of episode 4: 4 when the flour errand starts, 9 when it is delivered and item
// 12 is given, 11 when the boatman is needed, and 12 when he has agreed and item 15 is given. Each
// step waits for another task's stage.
void TaskLevel1Controller::_taskDoIndex50(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {95.6f, 3.0f, -109.38f}, true);
    const int q = task.QuestNum;
    if (Episode() != 4) {
        Talk(data, hero, T50_Closed);
    } else if (hero == H1 && q <= 3) {
        Talk(data, hero, T50_RichNo);
    } else if (q < 4) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(4));
        data.BigQuestChange1.SetAsNew(TaskBigs::E4_DeliverFlour);
        Talk(data, hero, T50_Flour);
    } else if (q == 4 && Q(53) == 9) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(9));
        Give(data, hero, 12);
        Talk(data, hero, T50_HelmetGiven);
    } else if (q == 9 && Q(31) == 35) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(11));
        // Written at once: the boatman's entry below carries it, and so does the boatman's
        // next dialog even if this outcome were not applied.
        Task(4).QuestNum = 60;
        // Task 4 was switched off when the fish was delivered in episode 1, so it has to be
        // enabled again, as a Dialog, for the boatman to answer.
        data.TasksForEnable.push_back(
            Task(4).ChangeEnableAndHightLightAndType(true, false, TaskTypes::Dialog));
        data.TasksForEnable.push_back(Task(49).ChangeQuest(3));
        data.BigQuestChange1.SetAsNew(TaskBigs::E4_FindBoatman);
        Talk(data, hero, T50_Boatman);
    } else if (q == 11 && Q(4) == 61) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(12));
        Give(data, hero, 15);
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_FindBoatman);
        Talk(data, hero, T50_Castle);
    } else {
        // What remains is waiting: each stage names what is still missing, and stage 12 falls
        // through to the closing lines.
        const DialogLines& lines = q == 4    ? T50_WaitFlour
                                   : q == 9  ? T50_WaitBata
                                   : q == 11 ? T50_WaitBoatman
                                             : T50_Done;
        Talk(data, hero, lines);
    }
}

// Open while the miller is at stage 3. Hero 2 only gets lines, and hero 1 pays 10000 and leaves
// stage 2, which task 53 needs to finish the delivery.
void TaskLevel1Controller::_taskDoIndex51(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {92.0f, 3.0f, -122.06f}, true);
    if (Episode() == 4 && task.QuestNum <= 1 && Q(53) == 3) {
        if (hero == H2) {
            Talk(data, hero, T51_Jack);
            return;
        }
        data.IsSuccess = true;
        data.Bribe = 10000;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        Talk(data, hero, T51_Wool);
        return;
    }
    Talk(data, hero, T51_Busy);
}

void TaskLevel1Controller::_taskDoIndex52(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    DoorAction(task, hero, data, 15, 9);
    // DoorAction succeeds only when item 15 was held, so the quest log moves on together with the
    // door and not on a visit without the item. Stage 9 is also what task 31 tests as Q(52) > 8.
    if (data.IsSuccess) {
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_GetAccessToGov);
        data.BigQuestChange2.SetAsNew(TaskBigs::E4_BataAccessGov);
    }
}

// The miller's part of the flour errand: 2 after the first contact, 3 when the wool (item 16)
// arrives, and 9 when task 51 has been paid. Task 50 picks up that 9.
void TaskLevel1Controller::_taskDoIndex53(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {102.7f, 3.0f, -207.45f}, true);
    const int q = task.QuestNum;
    if (Episode() != 4) {
        Talk(data, hero, T53_Other);
    } else if (q == 3 && Q(51) == 2) {
        data.IsSuccess = true;
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_DeliverFlour);
        data.TasksForEnable.push_back(task.ChangeQuest(9));
        Talk(data, hero, T53_Delivered);
    } else if (q == 2 && Holds(hero, 16)) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(3));
        Take(data, hero, 16);
        // Closes the wool errand at both allies. With task 41 at 13, the test for 11 that reopens
        // task 42 can't succeed.
        data.TasksForEnable.push_back(Task(41).ChangeQuest(13));
        data.TasksForEnable.push_back(Task(42).ChangeQuest(12));
        Talk(data, hero, T53_Wool);
    } else if (q <= 1 && Q(50) == 4) {
        // First contact only: repeating it later would send the miller back to waiting
        // for wool that can no longer be had.
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        Talk(data, hero, T53_First);
    } else {
        // A stage 3 without the payment at task 51 asks for the carts, and 9 or more shows him at
        // work. A first visit before task 50 has started the errand gets the general lines.
        const DialogLines& lines = q == 2   ? T53_WaitWool
                                   : q == 3 ? T53_WaitCarts
                                   : q >= 9 ? T53_Working
                                            : T53_Other;
        Talk(data, hero, lines);
    }
}

// Works like task 40: task 41 raises it to 12, hero 2 takes the wool, and the drop to 1 keeps him
// from taking it twice.
void TaskLevel1Controller::_taskDoIndex54(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H2 && task.QuestNum >= 2) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(1));
        Give(data, hero, 16);
        Talk(data, hero, T54_Wool);
        return;
    }
    Talk(data, hero, hero == H1 ? T54_Rich : T54_NoNeed);
}

// The first look, by either hero, raises task 56 to 2 and so makes the talk there possible. Later
// looks only repeat a line.
void TaskLevel1Controller::_taskDoIndex55(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (task.QuestNum <= 1) {
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(2));
        data.TasksForEnable.push_back(Task(56).ChangeQuest(2));
        Talk(data, hero, T55_Beetle);
        return;
    }
    Talk(data, hero, T55_Again);
}

void TaskLevel1Controller::_taskDoIndex56(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    Bubble(data, {-20.4f, 3.0f, -113.26f}, true);
    // The range starts with the 2 written by task 55 and ends before the 6 written here, so the
    // talk succeeds once. Stage 6 also removes the stop nearby in TaskCompletedDoResort.
    if (hero == H1 && task.QuestNum >= 2 && task.QuestNum <= 5) {
        data.IsSuccess = true;
        // The look at the beetle has served its purpose once this talk succeeds, so its point is
        // closed as well.
        data.TasksForEnable.push_back(Off(Task(55)));
        data.TasksForEnable.push_back(task.ChangeQuest(6));
        Talk(data, hero, T56_Beetle);
        return;
    }
    Talk(data, hero, hero == H2 ? T56_Jack : T56_Hello);
}

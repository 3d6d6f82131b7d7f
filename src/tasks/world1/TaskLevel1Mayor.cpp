// The mayor Bammer's dialog (task 23): the hub of the story, episode by episode.
#include "state/RuvaLife.h"
#include "state/TaskBigs.h"
#include "tasks/PercWorld1Perc1Logic.h"
#include "tasks/world1/TaskLevel1Controller.h"

using namespace World1Dialogs;

namespace {

// Hero 1 is Rich and hero 2 is Jack, as the names of the line sets chosen by hero show.
constexpr HeroTypes H1 = HeroTypes::Hero1;
constexpr HeroTypes H2 = HeroTypes::Hero2;

}  // namespace

// Picks the script by episode, so the same stage number can be reached under different rules.
// Episodes 5, 6 and 8 have no case of their own and end in small talk.
void TaskLevel1Controller::_taskDoIndex23(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    // Both bubbles are placed from the task point.
    data.BubbleLookToRight = true;
    switch (Episode()) {
        case 1:
            Mayor1(task, hero, data);
            break;
        case 2:
            Mayor2(task, hero, data);
            break;
        case 3:
            Mayor3(task, hero, data);
            break;
        case 4:
            Mayor4(task, hero, data);
            break;
        case 7:
            Talk(data, hero, hero == H1 ? T23_E7 : T23_JackNo);
            break;
        default:
            MayorSmallTalk(task, hero, data);
            break;
    }
}

// The task climbs through stages 2, 3, 4 and 5: 2 waits for the papers, 3 for Rich as the owner, 4
// for Jack's persuasion in task 28, and 5 means the key is handed out.
void TaskLevel1Controller::Mayor1(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    const int q = task.QuestNum;
    if (q < 2) {
        // The farm has to be found closed first: _taskDoIndex20 requests stage 2 for task 20 when
        // the hero has been there.
        if (Q(20) < 2) {
            Talk(data, hero, T23_NotStarted);
            return;
        }
        data.IsSuccess = true;
        // Written on the model before the entry below is built from it, so this step counts at
        // once.
        task.QuestNum = 2;
        data.BigQuestChange2.SetAsNew(TaskBigs::E1_FindJack);
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_TalkMayor1);
        data.TasksForEnable.push_back(task.ChangeHightLight(false));
        data.TasksForEnable.push_back(Task(20).ChangeTaskType(TaskTypes::Action));
        // Points the player to task 28, whose first step for Rich needs Q(23) == 2.
        data.TasksForEnable.push_back(Task(28).ChangeHightLight(true));
        Talk(data, hero, T23_E1Farm);
    } else if (q == 2) {
        // Either hero may bring item 4; without it the stage stays 2 and the talk can be repeated.
        if (!Holds(hero, 4)) {
            Talk(data, hero, hero == H1 ? T23_E1NoDocsRich : T23_E1NoDocsJack);
            return;
        }
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(3));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E1_BringDocs);
        Take(data, hero, 4);
        data.BigQuestChange2.SetAsNew(TaskBigs::E1_GetFarm);
        // Rich is the owner, so when he brings the papers himself a second entry follows and moves
        // on to 4. Jack's delivery ends at 3, and Rich still has to come. The entry for 4 must
        // stay behind the one for 3.
        if (hero == H1) {
            data.TasksForEnable.push_back(task.ChangeQuest(4));
        }
        Talk(data, hero, hero == H1 ? T23_E1DocsRich : T23_E1DocsJack);
    } else if (q == 3) {
        if (hero == H2) {
            Talk(data, hero, T23_FirstOwner);
            return;
        }
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(4));
        data.TasksForEnable.push_back(Task(28).ChangeHightLight(true));
        Talk(data, hero, T23_E1Owner);
    } else if (q == 4) {
        // Tested before the hero, so both hear the refusal until task 28 has been through the step
        // that requests stage 3.
        if (Q(28) < 3) {
            Talk(data, hero, T23_E1WhyNot);
        } else if (hero == H2) {
            Talk(data, hero, T23_FirstOwner);
        } else {
            data.IsSuccess = true;
            data.TasksForEnable.push_back(task.ChangeQuest(5));
            // Item 6 is what task 20 takes to open the farm. Jack was turned away above, so H1 is
            // also the hero who is talking.
            Give(data, H1, 6);
            data.Bribe = 90000;
            Talk(data, hero, T23_E1Key);
        }
    } else {
        Talk(data, hero, q == 5 ? T23_E1Bye : T23_Dots);
    }
}

// Jack's visit ends the episode whatever stage Rich's side has reached. For Rich the tests run
// from the latest event back to the earliest, because older stages stay set: task 17 remains at 9
// long after the pass was bought.
void TaskLevel1Controller::Mayor2(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H2) {
        data.IsSuccess = true;
        // Both the daughter talk in Mayor3 and Jack's step in task 28 look for 21.
        task.QuestNum = 21;
        data.DoDark = true;
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E2_SaveJack);
        data.BigQuestChange2.SetAsNew(TaskBigs::E3_TalkToKathy);
        // Jack did the talking, but the next episode starts with Rich in control and both heroes
        // moved.
        data.CurrentHero.Change(H1);
        data.Hero1Changes = Placed(_startPosDotPlacer[0]);
        data.Hero2Changes = Placed(_startPosDotPlacer[1]);
        data.ChangeEpisodeNum = 3;
        data.StoryNum = 3;
        data.TasksForEnable.push_back(task.ChangeHightLight(false));
        Talk(data, hero, T23_E2Jack);
        return;
    }
    if (Q(37) > 5) {
        Talk(data, hero, T23_E2Escaped);
    } else if (Q(31) == 8) {
        // The officer can still be at 8 on a second visit; without this test the 50000 would be
        // asked again.
        if (task.QuestNum == 20) {
            Talk(data, hero, T23_E2SilenceDone);
            return;
        }
        data.IsSuccess = true;
        // 20 is what the officer of task 31 waits for before he requests his stage 10, which in
        // turn opens task 37.
        task.QuestNum = 20;
        data.Bribe = 50000;
        // The soldier goes to the yard at once, while the mayor is still talking.
        if (PercBataSoldier != nullptr) {
            PercBataSoldier->PlaceOnPosition({36.0f, -300.0f}, 90.0f);
        }
        data.TasksForEnable.push_back(Task(32).ChangeEnableAndHightLight(false, false));
        data.TasksForEnable.push_back(Task(37).ChangeEnableAndHightLight(true, false));
        Talk(data, hero, T23_E2Silence);
    } else if (Q(31) == 4) {
        Talk(data, hero, T23_E2TalkOfficer);
    } else if (Q(17) == 9) {
        Talk(data, hero, T23_E2Passed);
    } else if (Q(30) < 1) {
        Talk(data, hero, T23_E2NoWay);
    } else if (Q(30) == 2) {
        // The mayor's own stage does not move here, so the same answer is given until the pass is
        // bought in task 17.
        data.IsSuccess = true;
        data.TasksForEnable.push_back(Task(39).ChangeQuest(4));
        Talk(data, hero, T23_E2Pass);
    }
}

void TaskLevel1Controller::Mayor3(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H2) {
        Talk(data, hero, T23_E3JackNo);
    } else if (Q(31) == 31) {
        // Comes before the test for 21, since the mayor is still at 21 when the officer's stage 31
        // is reached; in the other order the revolt could not start.
        data.IsSuccess = true;
        data.DoDark = true;
        // Set before the entry for this task is built; Mayor4 opens with its step for 31.
        task.QuestNum = 31;
        data.TasksForEnable.push_back(task.ChangeEnableAndHightLight(true, true));
        data.TasksForEnable.push_back(Task(17).ChangeEnableAndHightLight(false, false));
        data.TasksForEnable.push_back(Task(39).ChangeEnableAndHightLight(false, false));
        data.TasksForEnable.push_back(Task(49).ChangeEnableAndHightLight(true, false));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E3_TalkMayor);
        data.BigQuestChange2.SetAsNew(TaskBigs::E4_RichSalvation);
        data.CurrentHero.Change(H1);
        data.Hero1Changes = Placed(_startPosDotPlacer[3]);
        data.ChangeEpisodeNum = 4;
        data.StoryNum = 4;
        Talk(data, hero, T23_E3Revolt);
    } else if (task.QuestNum == 21) {
        Talk(data, hero, T23_E3Daughter);
    } else {
        MayorSmallTalk(task, hero, data);
    }
}

// The stages run 31, 32, 33, 34: rescue, search for the helmet, paid market, helmet handed over.
// Each step needs something from another task in between, so the mayor cannot be talked through in
// one go.
void TaskLevel1Controller::Mayor4(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    const int q = task.QuestNum;
    if (hero == H2) {
        Talk(data, hero, T23_E4JackNo);
    } else if (q == 33) {
        if (!Holds(hero, 12)) {
            Talk(data, hero, T23_E4NoHelmet);
            return;
        }
        data.IsSuccess = true;
        data.TasksForEnable.push_back(task.ChangeQuest(34));
        Take(data, hero, 12);
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_FindHelmet);
        data.BigQuestChange2.SetAsNew(TaskBigs::E4_DealHelmetWithBata);
        Talk(data, hero, T23_E4Helmet);
    } else if (q == 34) {
        // Below 9 the door of task 52 is still shut; the officer's stage 35 then decides which
        // hint is given.
        if (Q(52) < 9) {
            Talk(data, hero, Q(31) == 35 ? T23_E4Gov : T23_E4Officer);
        } else {
            Talk(data, hero, T23_E4AfterGov);
        }
    } else if (Q(49) == 2) {
        // Task 49 asks for Q(23) == 32 before it requests 2, so the mayor is at 32 here. The
        // request for 33 leads later visits to the branch above, and the 91830 is not charged
        // twice.
        data.IsSuccess = true;
        data.Bribe = 91830;
        data.TasksForEnable.push_back(task.ChangeQuest(33));
        Give(data, hero, 14);
        Talk(data, hero, T23_E4Market);
    } else if (q == 31) {
        data.IsSuccess = true;
        // 32 is the stage that task 49 needs for its helmet talk.
        task.QuestNum = 32;
        data.TasksForEnable.push_back(task.ChangeEnableAndHightLight(true, false));
        data.BigQuestChange1.SetAsCompleted(TaskBigs::E4_RichSalvation);
        data.BigQuestChange2.SetAsNew(TaskBigs::E4_FindHelmet);
        data.CurrentHero.Change(H1);
        // Recorded for the next level start only: the heroes stay where they are now.
        data.Hero1Changes = Placed(_startPosDotPlacer[0], true);
        data.Hero2Changes = Placed(_startPosDotPlacer[1], true);
        Talk(data, hero, T23_E4Salvation);
    } else if (q == 32) {
        Talk(data, hero, T23_E4Veteran);
    } else {
        MayorSmallTalk(task, hero, data);
    }
}

void TaskLevel1Controller::MayorSmallTalk(TaskModel& task, HeroTypes hero, TaskDialogData& data) {
    if (hero == H2) {
        Talk(data, hero, T23_JackNo);
        return;
    }
    Talk(data, hero, Episode() == 5 && task.QuestNum == 41 ? T23_E5Dots : T23_SmallTalk);
}

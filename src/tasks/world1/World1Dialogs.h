// Who says each line of world 1's conversations, grouped by task; the words are texts under
// "dialog.<name>.<n>". The quest script picks a group and plays it into a dialog record.
#pragma once

#include <vector>

// Pairs a text key with an ordered list of speaker codes, one entry per spoken line, so the length
// of the list is also the length of the conversation. The constants below supply the codes, and
// the groups after them are read-only data with no logic of their own. As inline variables they
// are one shared object each, however many sources include the header. The vectors are filled at
// program start-up, not at compile time. Adding, removing or reordering entries must be matched in
// the numbered texts, because a line's position is its only link to its words.
struct DialogLines {
    // The group's name among the texts: its line n is the text "dialog.<name>.<n>".
    const char* name;
    // The speaker of each line. 0: the hero who started the task; -1 Rich, -2 Jack;
    // positive: a townsperson.
    std::vector<int> speakers;
};

namespace World1Dialogs {

// A placeholder, not a fixed person: it lets one group serve both heroes with the same words. With
// {Boatman, H}, stored as 2 and 0, the answer comes from Rich if he started the task and from Jack
// if he did.
constexpr int H = 0;
// The two heroes are negative so that the sign tells the kinds of speaker apart: above zero is a
// townsperson, zero or below is a hero. These codes fix the speaker whoever started the task.
constexpr int Rich = -1;
constexpr int Jack = -2;
// Townspeople need distinct positive numbers, since the number is all a group stores; two names
// sharing one would become the same speaker. The numbers need not be contiguous: 3 has no name
// here.
constexpr int Boatman = 2;
constexpr int Wizard = 4;
constexpr int Mayor = 5;
constexpr int Kathy = 6;
constexpr int Banker = 7;
constexpr int Pointsman = 8;
constexpr int Officer = 9;
constexpr int Soldier = 10;
constexpr int Veteran = 11;
constexpr int Gamin = 12;
constexpr int Worker = 13;
constexpr int Lumberjack = 14;
constexpr int Fogner = 15;
constexpr int Mizeron = 16;
// A different speaker from Worker (13), so the two must not be swapped in the groups below.
constexpr int MarketWorker = 17;
constexpr int Miller = 18;

// Said by whichever hero stands somewhere he has no business.
inline const DialogLines NothingHere{"NothingHere", {H, H}};

// 1: the fishing spot.
inline const DialogLines T1_NicePlace{"T1_NicePlace", {H, H}};
// A repeated speaker is not merged: {H, H} is two lines with two texts, both said by the same
// hero.
inline const DialogLines T1_NeedRod{"T1_NeedRod", {H, H}};

// 2: a house.
inline const DialogLines T2_House{"T2_House", {H, H}};

// 3: the boatman's house.
inline const DialogLines T3_House{"T3_House", {H, H}};

// 4: the boatman.
inline const DialogLines T4_Offer{"T4_Offer", {Boatman, H, Boatman, H}};
// Braces make these the elements themselves: {Boatman, H} holds 2 and 0. Written with parentheses,
// the vector would instead be built as a count and a value, giving two zeros.
inline const DialogLines T4_Busy{"T4_Busy", {Boatman, H}};
inline const DialogLines T4_TakeRod{"T4_TakeRod", {Boatman, H}};
inline const DialogLines T4_HasRod{"T4_HasRod", {Boatman, H}};
// Names Jack instead of H, so the reply is his even if the group is played for a task Rich
// started.
inline const DialogLines T4_NotJack{"T4_NotJack", {Boatman, Jack}};
// The name in the key is not a speaker here: the hero and the boatman talk, and the code Mizeron
// does not appear.
inline const DialogLines T4_Mizeron{"T4_Mizeron", {H, Boatman, H}};

// 6: the rubble on the road.
inline const DialogLines T6_Rubble{"T6_Rubble", {H, H}};
inline const DialogLines T6_RubbleKnown{"T6_RubbleKnown", {H, H}};

// 7: the wizard Varlok at the stone.
inline const DialogLines T7_Ask{"T7_Ask", {H, Wizard, Wizard, H}};
// The townsperson may have the last word; nothing requires a group to end on the hero.
inline const DialogLines T7_WhatStone{"T7_WhatStone", {H, Wizard}};
inline const DialogLines T7_WaitFish{"T7_WaitFish", {Wizard, H}};
inline const DialogLines T7_Done{"T7_Done", {Wizard, H}};

// 16: the way to the farm.
inline const DialogLines T16_GoToFarm{"T16_GoToFarm", {H, H}};

// 17: the gamin at the Battalion.
inline const DialogLines T17_SellPass{"T17_SellPass", {H, Gamin, Gamin, H}};
inline const DialogLines T17_Nothing{"T17_Nothing", {H, Gamin}};
inline const DialogLines T17_Sold{"T17_Sold", {Gamin, H}};
inline const DialogLines T17_NotJack{"T17_NotJack", {Gamin, Jack}};

// 18: the wizard at the second gate.
inline const DialogLines T18_Milk{"T18_Milk", {Jack, Wizard, Jack}};
// Same pattern as T18_Milk with the other hero. The key holds no speaker, so different words for
// Rich and Jack need two groups.
inline const DialogLines T18_Ask{"T18_Ask", {Rich, Wizard, Rich}};
inline const DialogLines T18_WaitMilk{"T18_WaitMilk", {Wizard, H}};
inline const DialogLines T18_Later{"T18_Later", {Wizard, H}};

// 20: the farm gate.
inline const DialogLines T20_Closed{"T20_Closed", {H, H}};
inline const DialogLines T20_StillClosed{"T20_StillClosed", {H, H}};

// 23: the mayor Bammer.
inline const DialogLines T23_NotStarted{"T23_NotStarted", {Mayor}};
inline const DialogLines T23_E1Farm{"T23_E1Farm", {H, Mayor}};
// This group and the next differ in hero and key but share one rhythm: hero, mayor, hero, mayor. A
// line added to one does not affect the other.
inline const DialogLines T23_E1DocsRich{"T23_E1DocsRich", {Rich, Mayor, Rich, Mayor}};
inline const DialogLines T23_E1DocsJack{"T23_E1DocsJack", {Jack, Mayor, Jack, Mayor}};
inline const DialogLines T23_E1NoDocsRich{"T23_E1NoDocsRich", {Mayor, Rich}};
inline const DialogLines T23_E1NoDocsJack{"T23_E1NoDocsJack", {Mayor, Jack}};
inline const DialogLines T23_FirstOwner{"T23_FirstOwner", {Mayor, Jack}};
inline const DialogLines T23_E1Owner{"T23_E1Owner", {Rich, Mayor, Rich, Mayor}};
inline const DialogLines T23_E1WhyNot{"T23_E1WhyNot", {H, Mayor}};
inline const DialogLines T23_E1Key{"T23_E1Key", {Rich, Mayor}};
inline const DialogLines T23_E1Bye{"T23_E1Bye", {Mayor, H}};
// A one-line conversation: {H} is one element of value 0, not an empty list.
inline const DialogLines T23_Dots{"T23_Dots", {H}};
inline const DialogLines T23_E2Jack{"T23_E2Jack", {Jack, Mayor, Jack, Mayor}};
inline const DialogLines T23_E2Escaped{"T23_E2Escaped", {Mayor, Rich}};
inline const DialogLines T23_E2Silence{"T23_E2Silence", {Rich, Mayor, Rich}};
inline const DialogLines T23_E2SilenceDone{"T23_E2SilenceDone", {Mayor, Rich}};
inline const DialogLines T23_E2TalkOfficer{"T23_E2TalkOfficer", {Mayor, Rich}};
inline const DialogLines T23_E2Passed{"T23_E2Passed", {Mayor, Rich}};
inline const DialogLines T23_E2NoWay{"T23_E2NoWay", {Rich, Mayor}};
inline const DialogLines T23_E2Pass{"T23_E2Pass", {Rich, Mayor}};
// Jack says both lines and the mayor none, unlike T23_E4JackNo and T23_JackNo, where the mayor
// speaks first and Jack answers.
inline const DialogLines T23_E3JackNo{"T23_E3JackNo", {Jack, Jack}};
inline const DialogLines T23_E3Revolt{"T23_E3Revolt", {Rich, Mayor}};
// Uses H between groups written for a named hero, so its reply fits whichever hero started the
// task.
inline const DialogLines T23_E3Daughter{"T23_E3Daughter", {Mayor, H}};
inline const DialogLines T23_E4JackNo{"T23_E4JackNo", {Mayor, Jack}};
inline const DialogLines T23_E4Helmet{"T23_E4Helmet", {Rich, Mayor}};
inline const DialogLines T23_E4NoHelmet{"T23_E4NoHelmet", {Mayor, Rich}};
inline const DialogLines T23_E4Officer{"T23_E4Officer", {Mayor, Rich}};
inline const DialogLines T23_E4Gov{"T23_E4Gov", {Mayor, Rich}};
inline const DialogLines T23_E4AfterGov{"T23_E4AfterGov", {Mayor, Rich}};
inline const DialogLines T23_E4Market{"T23_E4Market", {Rich, Mayor, Rich}};
inline const DialogLines T23_E4Salvation{"T23_E4Salvation", {Rich, Mayor, Rich, Mayor}};
inline const DialogLines T23_E4Veteran{"T23_E4Veteran", {Mayor, Rich}};
inline const DialogLines T23_SmallTalk{"T23_SmallTalk", {Rich, Mayor, Rich}};
// Three lines with the mayor in the middle, so it cannot stand in for T23_Dots, which has a single
// hero line.
inline const DialogLines T23_E5Dots{"T23_E5Dots", {Rich, Mayor, Rich}};
inline const DialogLines T23_JackNo{"T23_JackNo", {Mayor, Jack}};
inline const DialogLines T23_E7{"T23_E7", {Rich, Mayor}};

// 27: a chicken.
inline const DialogLines T27_Chicken{"T27_Chicken", {H, H}};

// 28: Kathy, the mayor's daughter.
inline const DialogLines T28_Docs{"T28_Docs", {Rich, Jack, Kathy, Rich}};
// Jack leads here and in T28_Revolt, while T28_SendJack is answered by Rich; picking the wrong
// group puts the words in the other hero's mouth.
inline const DialogLines T28_Persuade{"T28_Persuade", {Jack, Kathy, Jack}};
inline const DialogLines T28_Revolt{"T28_Revolt", {Jack, Kathy, Jack}};
inline const DialogLines T28_SendJack{"T28_SendJack", {Kathy, Rich}};
inline const DialogLines T28_Hello{"T28_Hello", {Kathy, H}};
inline const DialogLines T28_FindJack{"T28_FindJack", {Kathy, H}};

// 29: the banker Monro.
inline const DialogLines T29_Money{"T29_Money", {Rich, Banker, Rich, Banker, Rich}};
inline const DialogLines T29_Profit{"T29_Profit", {Rich, Banker, Rich}};
inline const DialogLines T29_NoFarm{"T29_NoFarm", {Banker, H}};
inline const DialogLines T29_Wait{"T29_Wait", {Banker, H}};
// The fixed-hero counterpart of T29_NoFarm and T29_Wait, which take either hero's reply.
inline const DialogLines T29_JackNo{"T29_JackNo", {Banker, Jack}};

// 30: the pointsman at the Battalion gate.
inline const DialogLines T30_Ask{"T30_Ask", {Rich, Pointsman, Rich, Pointsman}};
inline const DialogLines T30_NoPass{"T30_NoPass", {Pointsman, H}};
inline const DialogLines T30_NotNow{"T30_NotNow", {Pointsman, H}};

// 31: the officer.
inline const DialogLines T31_Bail{"T31_Bail", {Rich, Officer, Rich, Officer}};
inline const DialogLines T31_SoldierReady{"T31_SoldierReady", {Officer, Rich}};
inline const DialogLines T31_MayorQuiet{"T31_MayorQuiet", {Rich, Officer}};
inline const DialogLines T31_TalkSoldier{"T31_TalkSoldier", {Officer, Rich}};
inline const DialogLines T31_TalkMayor{"T31_TalkMayor", {Officer, Rich}};
inline const DialogLines T31_GoYard{"T31_GoYard", {Officer, H}};
inline const DialogLines T31_Revolt{"T31_Revolt", {Rich, Officer, Rich}};
// The officer speaks twice running: -1, 9, 9 is three lines, so the third text is his as well.
inline const DialogLines T31_GoWizard{"T31_GoWizard", {Rich, Officer, Officer}};
inline const DialogLines T31_NeedAllies{"T31_NeedAllies", {Officer, Rich}};
inline const DialogLines T31_E3Wait{"T31_E3Wait", {Officer, H}};
inline const DialogLines T31_ReportMayor{"T31_ReportMayor", {Officer, Rich}};
inline const DialogLines T31_Helmet{"T31_Helmet", {Rich, Officer}};
inline const DialogLines T31_Profit{"T31_Profit", {Rich, Officer}};
inline const DialogLines T31_Castle{"T31_Castle", {Officer, Rich}};
inline const DialogLines T31_E4Wait{"T31_E4Wait", {Officer, H}};
inline const DialogLines T31_Stranger{"T31_Stranger", {Officer, H}};
inline const DialogLines T31_Free{"T31_Free", {Officer, H}};

// 32: the soldier near the barracks.
inline const DialogLines T32_Ticket{"T32_Ticket", {Rich, Soldier, Rich}};
inline const DialogLines T32_Lost{"T32_Lost", {Rich, Soldier}};
inline const DialogLines T32_Busy{"T32_Busy", {Soldier, H}};
inline const DialogLines T32_Done{"T32_Done", {Soldier, H}};

// 33, 34, 35, 47: places without business.
inline const DialogLines T33_Barracks{"T33_Barracks", {H, H}};
// Split by hero because the words differ; a single {H, H} group would give both the same text.
inline const DialogLines T34_Rich{"T34_Rich", {Rich, Rich}};
inline const DialogLines T34_Jack{"T34_Jack", {Jack, Jack}};
inline const DialogLines T47_Trash{"T47_Trash", {H, H}};

// 37: the soldier in the Battalion yard.
inline const DialogLines T37_Escape{"T37_Escape", {Rich, Soldier, Jack, Rich}};
// Takes either hero, whereas T37_Escape names both: Jack has its third line although Rich opens
// and closes it.
inline const DialogLines T37_Wait{"T37_Wait", {Soldier, H}};

// 39: the veteran.
inline const DialogLines T39_Pass{"T39_Pass", {Veteran, Rich, Veteran, Rich}};
inline const DialogLines T39_Hello{"T39_Hello", {Veteran, H}};

// 40: the cow.
inline const DialogLines T40_Milk{"T40_Milk", {Jack, Jack}};
inline const DialogLines T40_Rich{"T40_Rich", {Rich, Rich}};
// Jack's alone, like T40_Milk; Rich's lines at the cow are in T40_Rich.
inline const DialogLines T40_NoNeed{"T40_NoNeed", {Jack, Jack}};

// 41: the worker.
inline const DialogLines T41_Plan{"T41_Plan", {Worker, Jack}};
inline const DialogLines T41_Wool{"T41_Wool", {Jack, Worker, Jack}};
inline const DialogLines T41_Key{"T41_Key", {Worker, Jack}};
inline const DialogLines T41_WaitLumber{"T41_WaitLumber", {Worker, Jack}};
// The one group of this task answered by Rich; the others here have Jack facing the worker.
inline const DialogLines T41_Rich{"T41_Rich", {Worker, Rich}};
inline const DialogLines T41_Busy{"T41_Busy", {Worker, Jack}};

// 42: the lumberjack.
inline const DialogLines T42_Revolt{"T42_Revolt", {Rich, Lumberjack, Rich}};
// Rich has the first two lines and the lumberjack the last: -1, -1, 14. Swapping the middle entry
// would hand Rich's second text to the lumberjack.
inline const DialogLines T42_Paddock{"T42_Paddock", {Rich, Rich, Lumberjack}};
inline const DialogLines T42_Busy{"T42_Busy", {Rich, Lumberjack}};
inline const DialogLines T42_Jack{"T42_Jack", {Lumberjack, Jack}};

// 43: the gamin in episode 4.
inline const DialogLines T43_Exit{"T43_Exit", {Rich, Gamin, Rich, Gamin}};
// Shares the code Gamin (12) with task 17, so both tasks show the same speaker.
inline const DialogLines T43_NotNow{"T43_NotNow", {Gamin, H}};

// 44: the exiled Fogner.
inline const DialogLines T44_Fogner{"T44_Fogner", {Rich, Fogner, Fogner}};
inline const DialogLines T44_Done{"T44_Done", {Fogner, H}};
inline const DialogLines T44_Other{"T44_Other", {Fogner, H}};

// 49: the veteran in episode 4.
inline const DialogLines T49_Helmet{"T49_Helmet", {Rich, Veteran, Rich}};
// Same speaker code as in task 39, but separate keys, so the texts of the two tasks can change
// independently.
inline const DialogLines T49_Done{"T49_Done", {Veteran, H}};

// 50: Mizeron.
inline const DialogLines T50_Flour{"T50_Flour", {Jack, Mizeron, Jack}};
inline const DialogLines T50_HelmetGiven{"T50_HelmetGiven", {Mizeron, H}};
// Mirrors T4_Mizeron: the boatman is named in the key, but the speakers are the hero and Mizeron.
inline const DialogLines T50_Boatman{"T50_Boatman", {H, Mizeron, H}};
inline const DialogLines T50_Castle{"T50_Castle", {Mizeron, H}};
// Fixed to Rich, while the waiting replies that follow use H and fit both heroes.
inline const DialogLines T50_RichNo{"T50_RichNo", {Mizeron, Rich}};
inline const DialogLines T50_WaitFlour{"T50_WaitFlour", {Mizeron, H}};
inline const DialogLines T50_WaitBata{"T50_WaitBata", {Mizeron, H}};
inline const DialogLines T50_WaitBoatman{"T50_WaitBoatman", {Mizeron, H}};
inline const DialogLines T50_Done{"T50_Done", {Mizeron, H}};
inline const DialogLines T50_Closed{"T50_Closed", {Mizeron, H}};

// 51: the market's worker.
inline const DialogLines T51_Wool{"T51_Wool", {Rich, MarketWorker, Rich}};
// Jack's own refusal; T51_Busy is the neutral one for either hero.
inline const DialogLines T51_Jack{"T51_Jack", {MarketWorker, Jack}};
inline const DialogLines T51_Busy{"T51_Busy", {MarketWorker, H}};

// 53: the miller.
inline const DialogLines T53_First{"T53_First", {H, Miller, H}};
// Has the same speakers as T53_First, so the key alone separates them; a mistyped key would not
// show in the speaker list.
inline const DialogLines T53_Wool{"T53_Wool", {H, Miller, H}};
inline const DialogLines T53_Delivered{"T53_Delivered", {Miller, H}};
inline const DialogLines T53_WaitWool{"T53_WaitWool", {Miller, H}};
inline const DialogLines T53_WaitCarts{"T53_WaitCarts", {Miller, H}};
inline const DialogLines T53_Working{"T53_Working", {Miller, H}};
inline const DialogLines T53_Other{"T53_Other", {Miller, H}};

// 54: the sheep.
inline const DialogLines T54_Wool{"T54_Wool", {Jack, Jack}};
// Follows the cow's arrangement: one group for Rich, and two for Jack around it.
inline const DialogLines T54_Rich{"T54_Rich", {Rich, Rich}};
inline const DialogLines T54_NoNeed{"T54_NoNeed", {Jack, Jack}};

// 55: the beetle.
inline const DialogLines T55_Beetle{"T55_Beetle", {H, H}};
inline const DialogLines T55_Again{"T55_Again", {H, H}};

// 56: the worker at his house.
inline const DialogLines T56_Beetle{"T56_Beetle", {Rich, Worker, Rich}};
inline const DialogLines T56_Hello{"T56_Hello", {Worker, H}};
// Uses the same worker code, 13, as task 41, with the reply fixed to Jack where T56_Hello leaves
// it open.
inline const DialogLines T56_Jack{"T56_Jack", {Worker, Jack}};

}  // namespace World1Dialogs

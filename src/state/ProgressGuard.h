// Knows what the last save wrote: a fingerprint of each progress record's meaningful values
// (not its encoding, which carries random filler) taken whenever the record is loaded or
// saved, so leaving a level can tell whether progress would be lost, and a count of saves
// that wrote new progress, so the HUD can show that it saved. It never writes a file.
#pragma once

#include <vector>

class ProgressGuard {
public:
    // Which of the progress records a fingerprint is of.
    enum class Record { UserState = 0, Tasks = 1, Quests = 2 };

    // Takes the record in memory as the saved one; a save that changed it counts as a
    // milestone (a load does not).
    static void Saved(Record record);
    static void Loaded(Record record);
    // The record is kept in memory for this run though it could not be written: no milestone.
    static void Held(Record record);
    // True when a record differs from its fingerprint (or none was taken).
    static bool HasUnsavedProgress();
    // Saves that wrote new progress since the game run started.
    static int MilestonesWritten();
    // What the last save or load kept, for the lose panel.
    static int KeptQuestsDone();
    static int KeptMoney();

private:
    using Print = std::vector<int>;
    static Print Fingerprint(Record record);
    static bool Take(Record record);
};

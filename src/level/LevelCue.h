// The moments of a round that the level marks with a sound carrying meaning. They go out to
// the interface whether the sound is on or not, so it can show them (a caption) and the
// phone can answer them (a pulse) for a player who cannot hear.
#pragma once

enum class LevelCue {
    ClockTick,       // each of the last ten seconds
    HurryUp,         // half a minute left
    Money,           // money earned or spent
    KeyFound,        // a gold key picked up
    ItemFound,       // a thing picked up
    TimeBonus,       // seconds added to the clock
    StoneRolling,    // a stone starts rolling down the street
    EnemyDefeated,   // a patrol bowed out
    Hit,             // a patrol, a trap or a stone caught the hero: the round is lost
    TimeUp,          // the clock ran out: the round is lost
    QuestCompleted,  // a quest of the story is done
    ActionFailed,    // the hero could not do what the task point asks
};

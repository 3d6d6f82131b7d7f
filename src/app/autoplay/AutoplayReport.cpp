/*
 * Turns the counters, lists and end state of a report into one JSON object, copying the fields as
 * they stand and leaving the report unchanged.
 */
#include "app/autoplay/AutoplayReport.h"

#include <nlohmann/json.hpp>

nlohmann::json AutoplayReport::ToJson() const {
    nlohmann::json out;
    out["frames"] = frames;
    out["frameBudget"] = frameBudget;
    out["gameTime"] = gameTime;
    out["wallTime"] = wallTime;
    out["theEnd"] = theEnd;
    // Made an array up front, so that a run that started no task prints an empty list; with the
    // loop alone the key would be missing.
    out["tasks"] = nlohmann::json::array();
    for (const AutoplayTaskRun& run : tasks) {
        out["tasks"].push_back({{"task", run.task},
                                {"hero", run.hero},
                                {"episode", run.episode},
                                {"step", run.step},
                                {"success", run.success},
                                {"frame", run.frame},
                                {"gameTime", run.gameTime}});
    }
    out["losses"] = losses;
    out["restarts"] = restarts;
    out["episodes"] = episodes;
    out["stories"] = stories;
    out["final"] = {{"episode", finalEpisode}, {"story", finalStory}, {"scene", finalScene}};
    out["steps"] = {{"done", stepsDone}, {"total", stepsTotal}};
    out["met"] = met;
    if (stuck) {
        out["stuck"] = {{"reason", stuck->reason},
                        {"step", stuck->step},
                        {"task", stuck->task},
                        {"hero", stuck->hero},
                        {"frame", stuck->frame}};
    } else {
        // The key is written as null when the run did not get stuck, so a reader can test it
        // without checking first that it exists.
        out["stuck"] = nullptr;
    }
    return out;
}

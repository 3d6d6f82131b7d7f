// What a walkthrough did: the tasks it started in order, losses and restarts, the episodes
// and story numbers it reached, and where and why it stopped; printed as JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct AutoplayTaskRun {
    int task = 0;
    int hero = 1;
    int episode = 1;
    // The story step the bot was on (the walkthrough's order), or -1 for a task met on the way.
    int step = -1;
    bool success = false;
    long frame = 0;
    double gameTime = 0.0;
};

struct AutoplayStuck {
    std::string reason;
    int step = -1;
    int task = 0;
    int hero = 0;
    long frame = 0;
};

struct AutoplayReport {
    long frames = 0;
    long frameBudget = 0;
    double gameTime = 0.0;
    double wallTime = 0.0;
    bool theEnd = false;
    std::vector<AutoplayTaskRun> tasks;
    int losses = 0;
    int restarts = 0;
    std::vector<int> episodes;
    std::vector<int> stories;
    int finalEpisode = 0;
    int finalStory = 0;
    int finalScene = -1;
    int stepsDone = 0;
    int stepsTotal = 0;
    // The level kinds the heroes met by passing them (AutoplayMeetings), in the order first met.
    std::vector<std::string> met;
    std::optional<AutoplayStuck> stuck;

    nlohmann::json ToJson() const;
};

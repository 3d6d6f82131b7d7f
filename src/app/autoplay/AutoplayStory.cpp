#include "app/autoplay/AutoplayStory.h"

namespace {

constexpr HeroTypes R = HeroTypes::Hero1;
constexpr HeroTypes J = HeroTypes::Hero2;

std::vector<AutoplayStep> MakeSteps() {
    struct Episode {
        int number;
        std::vector<AutoplayStep> steps;
    };
    const std::vector<Episode> episodes = {
        // The way to the farm, the rubble, the wizard, the boatman and the fish; the farm
        // gate, the mayor, Kathy, the documents, the farm key and the bank.
        {1,
         {{16, R},
          {6, R},
          {7, R},
          {4, R},
          {3, R},
          {1, R},
          {7, R},
          {20, R},
          {23, R},
          {28, R},
          {21, R, 0, 3},
          {23, R, 0, 4},
          {28, J},
          {23, R},
          {20, R},
          {29, R}}},
        // The Battalion pass, the soldier and Jack's escape.
        {2,
         {{30, R},
          {39, R},
          {17, R},
          {30, R},
          {31, R},
          {32, R, 0, 9},
          {31, R},
          {23, R},
          {31, R},
          {37, R},
          {38, J},
          {23, J}}},
        // Kathy's revolt, the wizard's milk, the workers and the lumberjack.
        {3, {{28, J}, {31, R}, {18, R}, {40, J}, {18, J}, {41, J}, {42, R}, {31, R}, {23, R}}},
        // The helmet, the market, the flour and the boatman.
        {4, {{43, R}, {46, R}, {44, R}, {45, R}, {23, R}, {49, R}, {23, R}, {48, R}, {50, J},
             {53, R}, {41, J}, {42, R}, {41, J}, {22, J}, {54, J}, {53, J}, {51, R}, {53, R},
             {50, R}, {23, R}, {31, R}, {50, R}, {4, R},  {50, R}, {52, R}, {31, R}}},
        // The bank's profit ends the game.
        {7, {{29, R}}},
    };
    std::vector<AutoplayStep> out;
    for (const Episode& episode : episodes) {
        for (AutoplayStep step : episode.steps) {
            step.episode = episode.number;
            out.push_back(step);
        }
    }
    return out;
}

}  // namespace

const std::vector<AutoplayStep>& AutoplayStory::Steps() {
    static const std::vector<AutoplayStep> steps = MakeSteps();
    return steps;
}

std::size_t AutoplayStory::FirstStepOf(int episode) {
    const auto& steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].episode >= episode) {
            return i;
        }
    }
    return steps.size();
}

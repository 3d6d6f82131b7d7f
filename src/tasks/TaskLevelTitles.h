// The title and subtitle of a level's episode, shown on its intro panel.
#pragma once

#include <string>

struct TaskLevelTitles {
    std::string Title;
    std::string Desc;
};

// Who speaks a dialog line: the speaker's index, name in the current language and portrait.
#pragma once

#include <string>
#include <utility>

class TaskDialogPercData {
public:
    TaskDialogPercData(int percIndex, std::string percName, std::string pic)
        : PercIndex(percIndex), PercName(std::move(percName)), Pic(std::move(pic)) {}

    int PercIndex;
    std::string PercName;
    // The portrait's sprite name.
    std::string Pic;
};

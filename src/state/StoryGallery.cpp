/*
 * Derives the seen story pages from the player's progress and keeps the page asked for in the
 * current GameState until EndReplay sets it back to 0.
 */
#include "state/StoryGallery.h"

#include "state/GameState.h"
#include "state/RuvaLife.h"

bool StoryGallery::IsSeen(int storyNum) {
    const UserStateData& user = RuvaLife::UserState();
    if (storyNum < 1 || storyNum > kPageCount) {
        return false;
    }
    // With StoryNum 3, pages 1 and 2 are seen; page 3 joins them once InStory is false.
    return storyNum < user.StoryNum || (storyNum == user.StoryNum && !user.InStory);
}

std::vector<int> StoryGallery::SeenPages() {
    std::vector<int> seen;
    for (int page = 1; page <= kPageCount; ++page) {
        if (IsSeen(page)) {
            seen.push_back(page);
        }
    }
    return seen;
}

bool StoryGallery::Replay(int storyNum) {
    if (!IsSeen(storyNum)) {
        return false;
    }
    // Recorded before the screen change, so ReplayNum already gives the page there.
    GameState::Current().gallery.replay = storyNum;
    RuvaLife::GameLife().GoToScreen(RuvaLife::kStoryScene);
    return true;
}

int StoryGallery::ReplayNum() {
    return GameState::Current().gallery.replay;
}

void StoryGallery::EndReplay() {
    GameState::Current().gallery.replay = 0;
}

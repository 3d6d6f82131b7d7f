// The story pages a player has already seen, and the one asked to be shown again from the
// menu. Seeing a page again changes no progress: the story scene shows it and returns to the
// menu without saving.
#pragma once

#include <vector>

class StoryGallery {
public:
    // Story pages are numbered 1 to 8 (8 is the ending).
    static constexpr int kPageCount = 8;

    // Shown already: every page before the current story number, and the current one once
    // the story scene has shown it.
    static bool IsSeen(int storyNum);
    static std::vector<int> SeenPages();
    // Asks the story scene for a seen page; an unseen one is refused (false).
    static bool Replay(int storyNum);
    // The page being shown again, 0 when the story scene plays the story itself.
    static int ReplayNum();
    static void EndReplay();
};

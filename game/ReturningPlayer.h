#pragma once
// A player who has played before, saved into the data folder through the save code: the developer's
// seed_profile tool and the tests that start on the main menu both write it.

#include <vector>

struct ReturningPlayer {
    bool tutorialDone = true;  // the battle tutorial and both menu tutorials
    int gold = 0;
    int diamonds = 0;
    std::vector<int> fighters{0, 2};  // owned; the first two are the last selection
    int storyProgress = 0;  // story missions below it are won
    int restSeconds = 0;    // the story rest lock runs this long from now
};

// Writes the profile into the data folder (KICLASH_DATA_DIR when set) and leaves the profile in memory fresh.
void SaveReturningPlayer(const ReturningPlayer& player);

// seed_profile: writes a returning player (tutorials done) into the data folder, so the game starts on the
// main menu. KICLASH_DATA_DIR picks the folder.

#include "engine/core/Application.h"
#include "game/GameIdentity.h"
#include "game/ReturningPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void PrintUsage() {
    std::printf("usage: seed_profile [--gold N] [--diamonds N] [--fighters ID,ID,...] [--story N] [--rest SECONDS]\n"
                "  writes a returning player into KICLASH_DATA_DIR (or the game's data folder)\n");
}

// The whole text must be a number from 0 to 999999999: "12x" leaves end on the x and is refused.
std::optional<int> Count(const char* text) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    // A value too big for long comes back as LONG_MAX, so the upper bound refuses it too, and what
    // passes fits a 32-bit int.
    if (!end || *end || n < 0 || n > 999999999) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<std::vector<int>> Ids(const char* text) {
    std::vector<int> ids;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        std::optional<int> id = Count(item.c_str());
        // Count reads an empty item as 0, so the empty check is what refuses "1,,2".
        if (item.empty() || !id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace

int main(int argc, char** argv) {
    InstallGameIdentity();
    // Options not given keep the defaults of ReturningPlayer.
    ReturningPlayer player;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Every option takes a value, so a lone last argument ends in the usage text.
        if (i + 1 >= argc) {
            PrintUsage();
            return 2;
        }
        const char* value = argv[++i];
        std::optional<int> count = Count(value);
        if (arg == "--gold" && count) {
            player.gold = *count;
        } else if (arg == "--diamonds" && count) {
            player.diamonds = *count;
        } else if (arg == "--story" && count) {
            player.storyProgress = *count;
        } else if (arg == "--rest" && count) {
            player.restSeconds = *count;
        } else if (auto ids = Ids(value); arg == "--fighters" && ids) {
            // For "3,7" Count stops at the comma and yields nothing, so the list is parsed
            // separately into {3, 7}; a repeated option replaces it.
            player.fighters = *ids;
        } else {
            PrintUsage();
            return 2;
        }
    }
    engine::Application app;  // the save code runs inside one
    // Saving waits until all arguments have parsed, so a bad one exits before anything is saved.
    SaveReturningPlayer(player);
    const char* folder = std::getenv("KICLASH_DATA_DIR");
    std::printf("Returning player written to %s\n", folder ? folder : "the game's data folder");
    return 0;
}

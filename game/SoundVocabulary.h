#pragma once
// The names of every sound the game plays: menu sounds, music tracks and a fighter's own sounds, with the
// asset path of each generated clip. Header only, so the sound synthesiser shares the very same list.

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class MenuSoundIndex { None = -1, BACK = 0, FIGHT = 1, READY = 2, KO = 3, CLICK = 4, CHOOSE = 5 };

enum class MusicIndex { None = -1, MAIN = 0, ARCADE = 1, VERUS = 2, PREPARE = 3, BATTLE = 4 };

enum class SoundIndex {
    None = 0,
    TELEPORT = 1,
    KI_CHARGE_START = 2,
    KI_CHARGE_LOOP = 3,
    JUMP = 4,
    ATK_1 = 5,
    ATK_2 = 6,
    ATK_3 = 7,
    HIT_1 = 8,
    HIT_2 = 9,
    HIT_3 = 10,
    HIT_4 = 11,
    HIT_5 = 12,
    NORMAL_SKILL = 13,
    FINAL_SKILL_CHARGE = 14,
    FINAL_SKILL_LAUNCH = 15,
    TRANSFORM = 16,
    COUNTER = 17,
    GROUND_SMASH = 18,
    DASH = 19,
    HIT_START_SKILL = 20,
    HIT_SKILL = 21,
    HIT_SKILL_FINAL = 22,
};

namespace SoundVocabulary {

// Names by value, from the first value that has a clip (None has none).
inline constexpr std::array<std::string_view, 6> kMenuSoundNames{"BACK", "FIGHT", "READY", "KO", "CLICK", "CHOOSE"};
inline constexpr std::array<std::string_view, 5> kMusicNames{"MAIN", "ARCADE", "VERUS", "PREPARE", "BATTLE"};
inline constexpr std::array<std::string_view, 22> kSoundNames{
    "TELEPORT",     "KI_CHARGE_START", "KI_CHARGE_LOOP",     "JUMP",     "ATK_1",     "ATK_2",
    "ATK_3",        "HIT_1",           "HIT_2",              "HIT_3",    "HIT_4",     "HIT_5",
    "NORMAL_SKILL", "FINAL_SKILL_CHARGE", "FINAL_SKILL_LAUNCH", "TRANSFORM", "COUNTER", "GROUND_SMASH",
    "DASH",         "HIT_START_SKILL", "HIT_SKILL",          "HIT_SKILL_FINAL"};

inline constexpr int kFirstMenuSound = 0;
inline constexpr int kFirstMusic = 0;
inline constexpr int kFirstSound = 1;

// Where the generated clips live, below the assets folder.
inline constexpr std::string_view kMenuFolder = "Sounds/Menu";
inline constexpr std::string_view kMusicFolder = "Sounds/Music";
inline constexpr std::string_view kFighterFolder = "Sounds/Fighter";

template <std::size_t N>
constexpr std::string_view NameAt(const std::array<std::string_view, N>& names, int first, int value) {
    int at = value - first;
    return at >= 0 && at < static_cast<int>(N) ? names[static_cast<std::size_t>(at)] : std::string_view("None");
}

template <std::size_t N>
constexpr std::optional<int> ValueOf(const std::array<std::string_view, N>& names, int first, std::string_view name) {
    if (name == "None") return first - 1;
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return first + static_cast<int>(i);
    return std::nullopt;
}

constexpr std::string_view Name(MenuSoundIndex i) { return NameAt(kMenuSoundNames, kFirstMenuSound, static_cast<int>(i)); }
constexpr std::string_view Name(MusicIndex i) { return NameAt(kMusicNames, kFirstMusic, static_cast<int>(i)); }
constexpr std::string_view Name(SoundIndex i) { return NameAt(kSoundNames, kFirstSound, static_cast<int>(i)); }

// Resource path (no extension) of the clip generated for a name in a folder.
inline std::string ClipPath(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

}  // namespace SoundVocabulary

#pragma once
// The name hashes of the animations the fighter states play (the engine's string hash, the key the skeleton
// animator plays by). Set during static initialisation: read them from run-time code, not from another
// static initialiser.

#include <array>
#include <span>
#include <string_view>

struct AnimationIndex {
    static const int INTRO, IDLE, PREPARE, BLOCK, COUNTER, COUNTER_PREPARE, CHARGE, TRANSFORM;
    static const int MOVE_FORWARD, MOVE_BACK, JUMP_FEMALE, JUMP_MALE, JUMP_UP, JUMP_DOWN;
    static const int ATK_COMBO_0, ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, SUPER_ATK, SUPER_ATK_DASH;
    static const int NORMAL_SKILL_0, NORMAL_SKILL_1, NORMAL_SKILL_2, NORMAL_SKILL_3, NORMAL_SKILL_4;
    static const std::array<int, 4> HIT_NORMAL_0;  // one of them at random
    static const std::array<int, 2> HIT_HARD;      // knock-back or knock-down, at random
    static const int DEAD, STUN, TELEPORT_HIDE, TELEPORT_SPECIAL, TELEPORT_SHOW, TELEPORT_ATK_FORWARD, TELEPORT_ATK_BACK;

    // Every animation name of the table, each once.
    static std::span<const std::string_view> Names();
};

/*
 * Hashes the animation names once at start-up into the constants that states pass to the
 * animators. Several constants map to the same clip, so a hash alone cannot tell which constant
 * was used. The name list and the constants are separate: a new clip has to be added to both.
 */
#include "fighters/AnimationIndex.h"

#include "engine/anim/StringHash.h"

namespace {

int H(std::string_view name) { return engine::StringToHash(name); }

// Holds clip names, not constants, so "idle" appears once although four constants use it.
constexpr std::string_view kNames[] = {
    "idle", "guard", "counter", "counter_prepare", "charge", "run", "run_back", "jump_female", "jump_male", "jump_up",
    "jump_down", "basic_attack_01", "basic_attack_02", "basic_attack_03", "basic_attack_04", "basic_attack_05",
    "super_atk_run", "basic_attack_throw_01", "basic_attack_throw_02", "basic_attack_throw_03", "basic_attack_throw_04",
    "basic_attack_throw_05", "hit_01", "hit_02", "hit_03", "hit_04", "hit_knock", "die", "stun", "teleport_in",
    "skill_ultimate_vanish_phase_01", "teleport_out"};

}  // namespace

// INTRO, IDLE, PREPARE and TRANSFORM all hold the hash of "idle", so comparing them finds no
// difference.
const int AnimationIndex::INTRO = H("idle");
const int AnimationIndex::IDLE = H("idle");
const int AnimationIndex::PREPARE = H("idle");
const int AnimationIndex::BLOCK = H("guard");
const int AnimationIndex::COUNTER = H("counter");
const int AnimationIndex::COUNTER_PREPARE = H("counter_prepare");
const int AnimationIndex::CHARGE = H("charge");
const int AnimationIndex::TRANSFORM = H("idle");
const int AnimationIndex::MOVE_FORWARD = H("run");
const int AnimationIndex::MOVE_BACK = H("run_back");
const int AnimationIndex::JUMP_FEMALE = H("jump_female");
const int AnimationIndex::JUMP_MALE = H("jump_male");
const int AnimationIndex::JUMP_UP = H("jump_up");
const int AnimationIndex::JUMP_DOWN = H("jump_down");
// Constants count from 0 and clips from 01: ATK_COMBO_3 plays "basic_attack_04", and the fifth
// clip is SUPER_ATK.
const int AnimationIndex::ATK_COMBO_0 = H("basic_attack_01");
const int AnimationIndex::ATK_COMBO_1 = H("basic_attack_02");
const int AnimationIndex::ATK_COMBO_2 = H("basic_attack_03");
const int AnimationIndex::ATK_COMBO_3 = H("basic_attack_04");
const int AnimationIndex::SUPER_ATK = H("basic_attack_05");
const int AnimationIndex::SUPER_ATK_DASH = H("super_atk_run");
const int AnimationIndex::NORMAL_SKILL_0 = H("basic_attack_throw_01");
const int AnimationIndex::NORMAL_SKILL_1 = H("basic_attack_throw_02");
const int AnimationIndex::NORMAL_SKILL_2 = H("basic_attack_throw_03");
const int AnimationIndex::NORMAL_SKILL_3 = H("basic_attack_throw_04");
const int AnimationIndex::NORMAL_SKILL_4 = H("basic_attack_throw_05");
const std::array<int, 4> AnimationIndex::HIT_NORMAL_0 = {H("hit_01"), H("hit_02"), H("hit_03"), H("hit_04")};
// The second entry equals DEAD, so seeing this clip does not prove the fighter is dead.
const std::array<int, 2> AnimationIndex::HIT_HARD = {H("hit_knock"), H("die")};
const int AnimationIndex::DEAD = H("die");
const int AnimationIndex::STUN = H("stun");
// Hiding plays "teleport_in" and showing plays "teleport_out".
const int AnimationIndex::TELEPORT_HIDE = H("teleport_in");
const int AnimationIndex::TELEPORT_SPECIAL = H("skill_ultimate_vanish_phase_01");
const int AnimationIndex::TELEPORT_SHOW = H("teleport_out");
// These reuse the first two combo clips.
const int AnimationIndex::TELEPORT_ATK_FORWARD = H("basic_attack_01");
const int AnimationIndex::TELEPORT_ATK_BACK = H("basic_attack_02");

// The span views a constant array, so it stays valid for the whole run.
std::span<const std::string_view> AnimationIndex::Names() { return kNames; }

/*
 * Pure rules for a hit, without state of their own: damage, the victim's reaction, the attacker's
 * feedback, the hit definition to use and the attack box's extent. Victim and attacker are judged
 * by separate functions from the same states and hit, and in both the order of the tests decides
 * which rule wins.
 */
#include "fighters/HitRules.h"

#include "game/GlobalInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

int HitRules::DamageTaken(int dame, float attackerMultiplier, float globalMultiplier) {
    // The product is taken in float, as the multipliers are; a nonsense multiplier cannot overflow the cast.
    double taken = std::nearbyint(attackerMultiplier * static_cast<float>(dame) * globalMultiplier);
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(taken)) return 0;
    // Clamped as double, which holds both int limits exactly; float cannot represent the upper
    // one.
    return static_cast<int>(std::clamp<double>(taken, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

HitReaction HitRules::VictimReaction(StateID victimState, bool victimCanCounterAtk, const HitData& hit) {
    // Comes before the Broken test, so even a hit that ignores block and counter does nothing in
    // this state.
    if (victimState == StateID::AssitJumpOutID) return HitReaction::Ignored;
    if (hit.hitType == HitType::Broken) return HitReaction::HitNormal;
    if (victimState == StateID::BlockStateID) return HitReaction::Blocked;
    if (victimState == StateID::CounterStateID && victimCanCounterAtk && hit.canCounter) return HitReaction::Countered;
    return hit.hitType == HitType::Hard ? HitReaction::HitHard : HitReaction::HitNormal;
}

AttackerFeedback HitRules::AttackerSide(StateID attackerState, StateID victimState, bool victimCanCounterAtk,
                                        const HitData& hit) {
    // Tested first, so the feedback is dropped whatever the hit's own flags say.
    if (attackerState == StateID::SuperSkillStateID && victimState == StateID::AtkComboStateID) return AttackerFeedback::Dropped;
    if (victimCanCounterAtk && victimState == StateID::CounterStateID && hit.canCounter) return AttackerFeedback::Countered;
    if (victimState != StateID::BlockStateID || hit.canBreakBlock) return AttackerFeedback::Landed;
    return AttackerFeedback::Blocked;
}

HitDataIndexName HitRules::AnimationEventIndex(StateID current) {
    return current == StateID::CounterStateID ? HitDataIndexName::COUNTER_ATK : HitDataIndexName::ATK_COMBO_1;
}

// Replaces an armed combo hit by the one for the current combo step: ATK_COMBO_1 armed with
// comboIndex 2 gives ATK_COMBO_3. Outside the combo state, for other hits, or for a step beyond 0
// to 3, the armed index stands.
HitDataIndexName HitRules::LandingIndex(HitDataIndexName armed, StateID attackerState, int comboIndex) {
    int value = static_cast<int>(armed);
    bool comboHit = value >= static_cast<int>(HitDataIndexName::ATK_COMBO_1) && value <= static_cast<int>(HitDataIndexName::ATK_COMBO_4);
    if (attackerState != StateID::AtkComboStateID || !comboHit || comboIndex < 0 || comboIndex > 3) return armed;
    return static_cast<HitDataIndexName>(static_cast<int>(HitDataIndexName::ATK_COMBO_1) + comboIndex);
}

// The box runs from the fighter to half a unit past the hit point, and its offset is a distance
// that is positive on both sides. Fighter 10 with hit point 20 or 0 gives width 10.5 and offset
// 5.25 either way.
AttackBoxSpan HitRules::AttackBox(float fighterX, float hitPointX, bool isWeapon, bool isDashAttack) {
    float f = fighterX, p = hitPointX;
    AttackBoxSpan box = p > f ? AttackBoxSpan{std::fabs(p + 0.5f - f), (f + p + 0.5f) / 2 - f}
                              : AttackBoxSpan{std::fabs(p - 0.5f - f), f - (f + p - 0.5f) / 2};
    if (box.width < GlobalInfo::MinHitColliderX) {
        float added = (isWeapon ? WeaponHitColliderX : GlobalInfo::MinHitColliderX) - box.width;
        box.width += added;
        // Adding half the growth keeps the near edge at the fighter, so the box extends only
        // forward.
        box.offset += added / 2;
    }
    if (isDashAttack) {
        // A dash reaches 40 percent further: width 20 with offset 10 becomes 28 with 14.
        float growth = 0.4f * box.width;
        box.width += growth;
        box.offset += growth / 2;
    }
    return box;
}

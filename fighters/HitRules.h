#pragma once
// The rules of a landing hit that need no scene: damage, what the victim and the attacker each do with a
// hit, which hit definition an armed attack box carries, and the size of the attack box.

#include "fighters/HitData.h"
#include "fighters/StateID.h"

// What the victim's get-hit does.
enum class HitReaction {
    Ignored,    // leaving as an assist: no damage, no shake, no counter
    Blocked,    // pushed back in the block state, no damage
    Countered,  // the counter answers with the victim's own COUNTER hit, no damage
    HitNormal,  // damage and the light reaction
    HitHard,    // damage and the knock-back reaction
};

// What the attacker's side of a touch does before the victim is hit.
enum class AttackerFeedback {
    Dropped,    // nothing at all, and the victim is not hit
    Countered,  // no feedback: the victim's counter answers
    Landed,     // hit effect, hit sound, and a combo step hears it landed
    Blocked,    // the current state hears it was blocked; a combo step shows the block effect
};

// Width and forward offset of the attack box.
struct AttackBoxSpan {
    float width = 0;
    float offset = 0;
};

class HitRules {
public:
    static constexpr float WeaponHitColliderX = 50;

    // HP taken: attacker multiplier x damage x global multiplier, halves to even.
    static int DamageTaken(int dame, float attackerMultiplier, float globalMultiplier);

    static HitReaction VictimReaction(StateID victimState, bool victimCanCounterAtk, const HitData& hit);
    static AttackerFeedback AttackerSide(StateID attackerState, StateID victimState, bool victimCanCounterAtk,
                                         const HitData& hit);

    // A skeleton event arms the counter's own blow in the counter state, the first combo hit otherwise.
    static HitDataIndexName AnimationEventIndex(StateID current);
    // In a combo step every combo index is replaced by the running step's own (comboIndex 0..3).
    static HitDataIndexName LandingIndex(HitDataIndexName armed, StateID attackerState, int comboIndex);

    // From the fighter's x to the farthest hit point's x, reaching 0.5 beyond it; a short box grows forward
    // to the minimum width (wider for weapon fighters), and a dash attack reaches 40% further.
    static AttackBoxSpan AttackBox(float fighterX, float hitPointX, bool isWeapon, bool isDashAttack);
};

#pragma once
// Time break: the owner vanishes and reappears beside the opponent on the side toward the middle of the
// screen, lands a normal hit (a flurry then follows a victim that reels), vanishes again and closes with a
// hard hit. Unhittable while it vanishes; it never reports, its state ends it.

#include "fighters/SpawnRecords.h"
#include "skills/AnimTimelineSkill.h"

#include <string>

class TimeBreakControl : public AnimTimelineSkill {
public:
    std::string NormalHitEffect;  // a flurry template that follows the victim
    Projectile HardHitEffect;     // a look at the closing hit, not started

    void OnAnimBegin(int id) override;
    void OnAnimComplete(int id) override;
    void TeleportToEnemy() { TeleportBeside(true); }

private:
    void NormalHit();
    void HardHit();
};

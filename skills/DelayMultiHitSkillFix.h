#pragma once
// The schedule of DelayMultiHitSkill without the owner's final animation: it lives its skeleton's track or up
// to its last moment, and with `BigHit` its last hit is the owner's broken hit.

#include "skills/MultiHitArea.h"

class DelayMultiHitSkillFix : public MultiHitArea {
public:
    bool BigHit = false;

    void StartSkill(BaseCharacter* owner) override;

protected:
    bool IsBigAt(std::size_t entry) const override;
    void BeforeBigHit() override;
};

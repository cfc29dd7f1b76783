#pragma once
// The normal move's thrown blast: flies straight, looks one frame step ahead with a ray, and ends at the first
// thing it meets. Two blasts remove each other; a fighter is hurt where the blast is.

#include "skills/BaseSkill.h"

class KiBlast : public BaseSkill {
public:
    float moveSpeed = 500;
    float lifeTime = 5;

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void GetDestroy() override { Despawn(); }

private:
    const HitData* hitData = nullptr;
};

#pragma once
// A beam whose length follows the colliders of its three pieces. It hits each fighter four times, spaced,
// then with the big hit, and its move ends at its first touch of any other beam (it never struggles).

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/BeamSkill.h"
#include "skills/HitLedger.h"

class EnergyBeamNew : public BeamSkill {
public:
    static constexpr int kNormalHits = 4;  // per victim

    engine::Vector2 ColliderOffset{0, 0};  // margin around the beam's box, local units

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    const HitLedger& Ledger() const { return hitLedger_; }

private:
    void ResetShape();
    void FitShape();
    void TestContacts();
    void HitFighter(const Contact& contact);
    engine::Vector2 HeadCentre() const;

    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::Collider2D> startPointCollider, midPointCollider, endPointCollider;
    float midSprWidth = 1;  // world units
    HitLedger hitLedger_;
};

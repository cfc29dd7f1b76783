/*
 * Stretches and shrinks a rope by changing its x scale and its position together. Each update
 * looks up the owner's newest catch move and takes the direction from its flags; with no such
 * move, or while it stands, the rope stays as it is. Removal is scheduled in StartSkill, and the
 * catch move may destroy the rope sooner.
 */
#include "skills/CatchRope.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "skills/CatchAndHitSkillControl.h"
#include "skills/OwnedInstances.h"

#include <algorithm>

namespace {

OwnedInstances<CatchRope>& Ropes() {
    static OwnedInstances<CatchRope> ropes;
    return ropes;
}

}  // namespace

CatchRope* CatchRope::I() { return Ropes().Latest(); }

CatchRope* CatchRope::Of(const BaseCharacter* owner) { return Ropes().LatestOf(owner); }

void CatchRope::Awake() { Ropes().Add(this); }

void CatchRope::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    transform()->SetLocalScale({kScale, kScale, kScale});
    engine::Destroy(gameObject(), kLifetime);
}

void CatchRope::Update() {
    const CatchAndHitSkillControl* move = IsStarted() ? CatchAndHitSkillControl::Of(owner()) : nullptr;
    if (!move || move->GetIsStand()) return;
    engine::Vector3 scale = transform()->localScale();
    if (move->GetIsRopeReturn() && scale.x <= 0) return;  // drawn back in: it stays so
    float dt = engine::Time::deltaTime();
    float speed = move->GetIsRopeReturn() ? -moveSpeedReturn : moveSpeedForward;
    engine::Vector2 right = Right();
    // Half the scale change goes into position, so a centred shape one unit wide keeps its near
    // end in place. At speed 60 and a 0.02 s frame the scale grows by 1.2 and the centre moves
    // 0.6.
    float step = dt * speed / 2;
    transform()->SetPosition(transform()->position() + engine::Vector3{right.x * step, right.y * step, 0});
    // Clamped at zero because a negative scale would mirror the rope.
    scale.x = std::max(0.0f, scale.x + dt * speed);
    transform()->SetLocalScale(scale);
}

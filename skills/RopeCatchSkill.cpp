#include "skills/RopeCatchSkill.h"

#include "battle/BattleCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "skills/CatchAndHitSkillControl.h"

void RopeCatchSkill::Awake() { collider2D = gameObject()->GetComponent<engine::Collider2D>(); }

void RopeCatchSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    isMove = true;
}

void RopeCatchSkill::Update() {
    if (!isMove || !owner()) return;
    engine::Vector2 right = Right();
    // Toward the opponent whichever way the owner turned since.
    if (OwnerBodyPosition().x > OpponentBodyPosition().x) right = right * -1.0f;
    float step = moveSpeed * engine::Time::deltaTime();
    transform()->SetPosition(transform()->position() + engine::Vector3{right.x * step, right.y * step, 0});
    CheckHit();
}

void RopeCatchSkill::CheckHit() {
    engine::Collider2D* area = collider2D.get();
    if (!area || !hitNormal) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind != ContactKind::Fighter) continue;
        // The definition's own record: the change stays for the fighter's later moves.
        if (hitNormal->hitType == HitType::Normal) hitNormal->hitType = HitType::Broken;
        contact.victim->OnGetHit(*hitNormal, contact.Point());
        isMove = false;
        engine::Transform* hurtArea = contact.hit.collider->transform();
        transform()->SetParent(hurtArea, false);
        // On the hurt area itself: our ground line is at height 0, so that height would drop it to the feet.
        transform()->SetPosition(hurtArea->position());
        if (CatchAndHitSkillControl* move = CatchAndHitSkillControl::Of(owner())) move->SetIsStand(true);
        BattleCamera::Shake(amplitude, duration);
    }
}

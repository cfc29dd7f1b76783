/*
 * Grows a beam whose box and middle are fitted from the world bounds of the head and tip
 * colliders. StartSkill looks up the pieces once, clears the hit ledger and collapses the beam to
 * zero length. Update then grows it, refits it and queries contacts with the refitted box; that
 * order keeps the test in step with the shape. The ledger counts normal hits for each fighter on
 * its own, and a big hit sets isEndSkill, which stops further updates.
 */
#include "skills/EnergyBeamNew.h"

#include "engine/anim/StateAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

#include <cmath>

namespace {

engine::Collider2D* PieceCollider(engine::Transform* piece) {
    return piece ? piece->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace

void EnergyBeamNew::Awake() {
    if (auto* animator = GetComponent<engine::StateAnimator>()) animator->SetEnabled(false);
}

void EnergyBeamNew::StartSkill(BaseCharacter* owner) {
    BeginBeam(owner);
    // Must run before ResetShape, which rescales the middle: its width is wanted as it was before
    // any stretching. A restart finds the box cached and keeps that first measurement.
    if (!boxCollider2D.get()) {
        boxCollider2D = GetComponent<engine::BoxCollider2D>();
        startPointCollider = PieceCollider(startPoint.get());
        midPointCollider = PieceCollider(midPoint.get());
        endPointCollider = PieceCollider(endPoint.get());
        float width = midPointCollider.get() ? midPointCollider->bounds().size.x : 0;
        midSprWidth = width > 0 ? width : 1;
    }
    hitLedger_.Clear();
    ResetShape();
}

void EnergyBeamNew::ResetShape() {
    engine::Transform* self = transform();
    if (self->right().x == -1.0f) {
        // Keep +x as the right axis and mirror by the scale instead.
        self->SetRotation(self->rotation() + 180.0f);
        engine::Vector3 s = self->localScale();
        self->SetLocalScale({-s.x, s.y, s.z});
    }
    // Read after the mirroring above: a beam turned by 180 degrees with x scale 2 now has x scale
    // -2, and so gets direction -1.
    moveDirection = self->localScale().x > 0 ? 1.0f : -1.0f;
    if (engine::Transform* head = startPoint.get()) head->SetLocalPosition({0, 0, 0});
    if (engine::Transform* tip = endPoint.get()) tip->SetLocalPosition({0, 0, 0});
    // Placed after the head has been moved, because HeadCentre reads the head.
    if (engine::Transform* mid = midPoint.get()) mid->SetPosition(HeadCentre());
    currentDistance = 0;
    FitShape();
}

engine::Vector2 EnergyBeamNew::HeadCentre() const {
    // Falls back from the head collider's centre to the head's position, then to the beam's own.
    if (engine::Collider2D* head = startPointCollider.get()) return engine::Vector2(head->bounds().center);
    return startPoint.get() ? engine::Vector2(startPoint->position()) : engine::Vector2(transform()->position());
}

void EnergyBeamNew::FitShape() {
    engine::Collider2D* head = startPointCollider.get();
    engine::Collider2D* tip = endPointCollider.get();
    engine::BoxCollider2D* box = boxCollider2D.get();
    if (!head || !tip || !box) return;
    engine::Bounds h = head->bounds(), t = tip->bounds();
    float gap = std::abs(h.center.x - t.center.x);
    // The span from the head's outer edge to the tip's, in local units: centres 10 apart with half
    // widths 1 and 2 make 13, or 6.5 at scale 2.
    float length = (gap + h.extents().x + t.extents().x) / LocalScaleX();
    box->SetSize({length + 2 * ColliderOffset.x, box->size().y + 2 * ColliderOffset.y});
    box->SetOffset({length / 2 - ColliderOffset.x, -ColliderOffset.y});
    if (engine::Transform* mid = midPoint.get()) {
        engine::Vector3 s = mid->localScale();
        // The middle covers only the distance between the two centres: a gap of 10 over a width of
        // 4 gives 2.5.
        mid->SetLocalScale({gap / midSprWidth, s.y, s.z});
    }
}

void EnergyBeamNew::Update() {
    if (!IsStarted() || isEndSkill) return;
    Grow();
    FitShape();
    if (currentDistance < 0) Report(true, true, true);
    TestContacts();
}

void EnergyBeamNew::TestContacts() {
    engine::BoxCollider2D* box = boxCollider2D.get();
    if (!box) return;
    engine::Bounds b = box->bounds();
    for (const Contact& contact : Contacts(engine::Vector2(b.center), engine::Vector2(b.size), transform()->rotation())) {
        switch (contact.kind) {
            case ContactKind::KiBlast:
                if (contact.skill) contact.skill->GetDestroy();
                break;
            // Ends the pass, so contacts listed after the beam are not handled in this frame.
            case ContactKind::Beam: ReportEnd(); return;
            case ContactKind::Fighter: HitFighter(contact); break;
            default: break;
        }
    }
}

void EnergyBeamNew::HitFighter(const Contact& contact) {
    engine::Vector3 point = TruncatedPoint(HeadCentre(), contact.hit);
    // Checked before the interval, so the big hit falls on the first contact after a fighter's
    // fourth normal hit. One fighter reaching it ends the move for all, even if another has taken
    // just one hit.
    if (hitLedger_.Of(contact.victim).count >= kNormalHits) {
        isEndSkill = true;
        if (hitData) DeliverHit(contact.victim, *hitData, point, 1.5f, 0.5f);
        ReportEnd();
        return;
    }
    // TryHit counts before hitNormal is looked at, so the way to the big hit does not depend on
    // there being normal hit data.
    if (hitLedger_.TryHit(contact.victim, engine::Time::time(), kHitInterval) && hitNormal)
        DeliverHit(contact.victim, *hitNormal, point, 1.0f, 0.3f);
}

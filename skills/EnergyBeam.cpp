/*
 * Grows a beam from head to tip, fits its box and middle piece to the length, then tests what lies
 * on the line between the two. StartSkill measures the pieces once and resets the beam to its
 * shortest length. Each Update moves before it tests, so contacts are taken at the new tip.
 * currentDistance drives the box and the stretch, while hitTime and canHitOp carry the hits and
 * the struggle from frame to frame.
 */
#include "skills/EnergyBeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace {

// A piece's drawn width in the piece's local units: its sprite's, else its shape's.
float PieceWidth(engine::Transform* piece) {
    // A missing piece, or one with neither sprite nor shape, counts as zero wide, so callers need
    // no null check.
    if (!piece) return 0;
    if (auto* sprite = piece->gameObject()->GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite)
        return sprite->sprite->worldSize().x;
    if (auto* shape = piece->gameObject()->GetComponent<engine::ShapeRenderer>()) return shape->size_.x;
    return 0;
}

}  // namespace

void EnergyBeam::StartSkill(BaseCharacter* owner) {
    BeginBeam(owner);
    // The cached box doubles as the sign that measuring is done, so a restart keeps the widths.
    // Without a box the pieces are measured at each start.
    if (!boxCollider2D.get()) MeasurePieces();
    isCheckHitKiBeam = canHitOp = false;
    lastHitTime = 0;
    hitTime = 0;
    ResetShape();
}

void EnergyBeam::MeasurePieces() {
    if (engine::Transform* mid = midPoint.get()) renderer = mid->gameObject()->GetComponent<engine::SpriteRenderer>();
    float scale = LocalScaleX();
    // Halves, in world units: a head 2 wide and a tip 4 wide at scale 1 give a minimum length of 1
    // + 2 = 3, where the middle's stretch is zero.
    startSprWidth = PieceWidth(startPoint.get()) * scale / 2;
    endSprWidth = PieceWidth(endPoint.get()) * scale / 2;
    // The whole middle width, so the stretched middle spans exactly the gap between head and tip.
    float mid = PieceWidth(midPoint.get()) * scale;
    // Move divides by this width, so a missing or empty middle counts as 1.
    midSprWidth = mid > 0 ? mid : 1;
    boxCollider2D = gameObject()->GetComponent<engine::BoxCollider2D>();
}

void EnergyBeam::ResetShape() {
    moveDirection = transform()->localScale().x > 0 ? 1.0f : -1.0f;
    currentDistance = MinimumLength();
    PlaceTip();
    FitShape();
    if (engine::Transform* mid = midPoint.get()) {
        engine::Vector3 s = mid->localScale();
        mid->SetLocalScale({1, s.y, s.z});
    }
}

void EnergyBeam::Update() {
    if (!IsStarted() || isEndSkill) return;
    Move();
    TestContacts();
}

void EnergyBeam::FitShape() {
    if (engine::BoxCollider2D* box = boxCollider2D.get()) {
        // The box is set in local units: a distance of 12 at scale 2 makes it 6 long, and the
        // offset of 3 puts its near end on the object's origin.
        float length = currentDistance / LocalScaleX();
        box->SetSize({length, box->size().y});
        box->SetOffset({length / 2, 0});
    }
}

void EnergyBeam::Move() {
    Grow();
    FitShape();
    // A distance of 13 with halves 1 and 2 and a middle 5 wide gives a stretch of 2. The middle's
    // x scale and its texture scale take the same factor.
    float stretch = (currentDistance - startSprWidth - endSprWidth) / midSprWidth;
    if (engine::Transform* mid = midPoint.get()) {
        engine::Vector3 s = mid->localScale();
        mid->SetLocalScale({stretch, s.y, s.z});
    }
    textureScale.x = stretch;
    offset.x = -kScrollSpeed * engine::Time::time();
    if (engine::SpriteRenderer* middle = renderer.get()) {
        middle->textureScale = textureScale;
        middle->textureOffset = offset;
    }
    if (currentDistance < MinimumLength()) Report(true, true, true);
}

void EnergyBeam::TestContacts() {
    engine::Transform* head = startPoint.get();
    engine::Transform* tip = endPoint.get();
    if (!head || !tip) return;
    engine::Vector2 from(head->position()), to(tip->position());
    engine::Vector2 span = to - from;
    float length = std::sqrt(span.x * span.x + span.y * span.y);
    bool metBeam = false;
    // The tested box runs from the head's position to the tip's: x 0 and 10 give centre 5 and
    // length 10. The box collider takes no part in this query.
    for (const Contact& contact : Contacts((from + to) * 0.5f, {length, WorldHeight()}, head->rotation())) {
        switch (contact.kind) {
            case ContactKind::KiBlast:
                if (contact.skill) contact.skill->GetDestroy();
                break;
            case ContactKind::Beam:
                metBeam = true;
                // Leaving here drops the contacts listed after the beam, so fighters among them
                // are not hit in this frame.
                if (MeetBeam(contact.skill)) return;
                break;
            case ContactKind::Fighter: HitFighter(contact); break;
            default: break;
        }
    }
    // The rival beam is gone and nothing stands in the line: end the move rather than push for ever.
    if (canHitOp && !metBeam && !CanHitOppenent()) {
        isEndSkill = true;
        ReportEnd();
    }
}

bool EnergyBeam::MeetBeam(BaseSkill* other) {
    // The flag is set before the test and cleared only by StartSkill, so just the first beam
    // contact can open a struggle. If either beam fails CanHitOppenent then, canHitOp stays false
    // and later beam contacts change nothing here.
    if (!isCheckHitKiBeam) {
        isCheckHitKiBeam = true;
        if (other->CanHitOppenent() && CanHitOppenent()) {
            canHitOp = true;
            other->OppenentPushSpeed(currentSpeed);
            Report(false, true, false);
            return true;
        }
        return false;
    }
    if (!canHitOp) return false;
    other->OppenentPushSpeed(currentSpeed);
    return true;
}

void EnergyBeam::HitFighter(const Contact& contact) {
    engine::Vector3 point(contact.hit.point);
    // The count is shared by all victims: contacts at 0 to 4 can land normal hits, and the next
    // contact lands the big one without waiting for the interval.
    if (hitTime > kNormalHits - 1) {
        isEndSkill = true;
        if (hitData) DeliverHit(contact.victim, *hitData, point);
        ReportEnd();
        return;
    }
    float now = engine::Time::time();
    // The time is shared too, so of two fighters in the line, a hit on one holds off the other
    // until the interval has passed.
    if (now - lastHitTime <= kHitInterval) return;
    ++hitTime;
    lastHitTime = now;
    if (hitNormal) DeliverHit(contact.victim, *hitNormal, point);
}

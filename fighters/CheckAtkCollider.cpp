/*
 * Turns one activation of the attack box into at most one hitOpponent call. OnEnable re-arms the
 * flag, the next Update casts the box in world space, and the object is switched off whether or
 * not something was touched.
 */
#include "fighters/CheckAtkCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "fighters/BaseCharacter.h"

#include <algorithm>
#include <cmath>

engine::Vector2 CheckAtkCollider::TruncateHit(engine::Vector2 reference, const engine::RaycastHit2D& hit) {
    // With the centre at x 2, a reference at 5 and a contact at 1.5 give 2.01; a reference at 0
    // and a contact at 2.3 give 1.99.
    float c = hit.collider ? hit.collider->bounds().center.x : hit.point.x;
    if (reference.x > c) return {std::max(hit.point.x, c + 0.01f), hit.point.y};
    return {std::min(hit.point.x, c - 0.01f), hit.point.y};
}

void CheckAtkCollider::Awake() {
    parent = GetComponentInParent<BaseCharacter>();
    collider = GetComponent<engine::BoxCollider2D>();
}

void CheckAtkCollider::OnEnable() { isChecked = false; }

void CheckAtkCollider::Update() {
    if (isChecked) return;
    isChecked = true;
    if (engine::BoxCollider2D* box = collider.get()) {
        engine::Transform* t = box->transform();
        engine::Vector3 scale = t->lossyScale();
        engine::Vector3 centre3 = t->TransformPoint({box->offset().x, box->offset().y, 0});
        engine::Vector2 centre{centre3.x, centre3.y};
        // A mirrored fighter has a negative x scale, but a box size must stay positive.
        engine::Vector2 size{box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)};
        // With zero direction and distance the cast is a plain overlap test where the box stands.
        auto hit = engine::Physics2D::BoxCast(centre, size, t->rotation(), {0, 0}, 0, opMask);
        if (hit && parent) {
            engine::Vector2 p = TruncateHit(centre, hit);
            parent->hitOpponent({p.x, p.y, 0});
        }
    }
    gameObject()->SetActive(false);
}

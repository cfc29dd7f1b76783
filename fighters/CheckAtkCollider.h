#pragma once
// The attack box test on the fighter's "ATK_COLLIDER": armed by switching its object on, it casts once at
// its next update, reports a touch to the fighter and switches itself off, so one activation hits once.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class BoxCollider2D;
struct RaycastHit2D;
}  // namespace engine

class BaseCharacter;

class CheckAtkCollider : public engine::Behaviour {
public:
    // The contact point moved to the reference's side of the touched collider's centre.
    static engine::Vector2 TruncateHit(engine::Vector2 reference, const engine::RaycastHit2D& hit);

    engine::Ref<BaseCharacter> parent;
    engine::Ref<engine::BoxCollider2D> collider;
    std::uint32_t opMask = 0;  // the opponent's hurt boxes; set by the fighter template
    bool isChecked = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

#pragma once
// A beam whose length follows the widths of its three pieces and whose middle texture scrolls. Its first
// touch of another beam, with fighters ahead of both, starts the struggle: each beam pushes the other back
// by its own speed, and the owner's taps decide who wins. Five normal hits over all victims, then the big hit.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/BeamSkill.h"

class EnergyBeam : public BeamSkill {
public:
    static constexpr int kNormalHits = 5;
    static constexpr float kScrollSpeed = 5;  // texture widths per game second

    engine::Vector2 offset{0, 0};        // the middle texture's offset; x scrolls
    engine::Vector2 textureScale{1, 1};  // the middle texture's scale; x follows the stretch

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    bool InStruggle() const { return canHitOp; }
    int HitCount() const { return hitTime; }
    // The shortest length: head and tip touching.
    float MinimumLength() const { return startSprWidth + endSprWidth; }

private:
    void MeasurePieces();
    void ResetShape();
    void Move();
    void FitShape();
    void TestContacts();
    // True when the beam contact ends this frame's test.
    bool MeetBeam(BaseSkill* other);
    void HitFighter(const Contact& contact);

    float startSprWidth = 0, midSprWidth = 1, endSprWidth = 0;  // world units; head and tip halves
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    float lastHitTime = 0;
    int hitTime = 0;
    bool isCheckHitKiBeam = false;
    bool canHitOp = false;
};

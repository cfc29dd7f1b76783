/*
 * Gives the physics tests short builders that create an object, place it and attach a sized
 * collider, all through the application held by the base fixture. Box, Circle and Capsule go
 * through Place, so position and layer are handled in one spot. Table tests call FreshWorld
 * between rows, and the free helpers compare vectors and name hits.
 */
#pragma once
// Builds colliders on fresh objects for the physics query tests.

#include "support/EngineFixture.h"

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class PhysicsFixture : public EngineFixture {
public:  // table cases build through these
    // Same value as the default tolerance of ExpectNear, so scalar and vector checks are equally
    // strict.
    static constexpr float kTolerance = 1e-3f;

    engine::GameObject* Place(engine::Vector2 position, const std::string& name = "object", const char* layer = "Default",
                              engine::Transform* parent = nullptr) {
        engine::GameObject* o = app->CreateGameObject(name, parent);
        // Sets the world position after parenting, so a child lands at the given point whatever
        // its parent's transform is.
        o->transform()->SetPosition(position);
        o->SetLayer(engine::LayerMask::NameToLayer(layer));
        return o;
    }
    engine::BoxCollider2D* Box(engine::Vector2 position, engine::Vector2 size, const std::string& name = "box",
                               const char* layer = "Default") {
        auto* c = Place(position, name, layer)->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    engine::CircleCollider2D* Circle(engine::Vector2 position, float radius, const std::string& name = "circle") {
        auto* c = Place(position, name)->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    // The size includes the round ends: a vertical 2 x 6 capsule has radius 1 and end centres at y
    // = +-2.
    engine::CapsuleCollider2D* Capsule(engine::Vector2 position, engine::Vector2 size,
                                       engine::CapsuleDirection2D direction = engine::CapsuleDirection2D::Vertical) {
        auto* c = Place(position, "capsule")->AddComponent<engine::CapsuleCollider2D>();
        c->SetSize(size);
        c->SetDirection(direction);
        return c;
    }
    // Table cases each start from an empty scene.
    void FreshWorld() {
        // Assignment alone would construct the new Application while the old one still existed;
        // the reset ends the old one first. Pointers to earlier objects must not be used
        // afterwards.
        app.reset();
        app = std::make_unique<engine::Application>();
    }
};

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Tests the hit before following its collider, so a miss can be compared by name too.
inline std::string NameOf(const engine::RaycastHit2D& hit) { return hit ? hit.collider->gameObject()->name() : "none"; }

}  // namespace testsupport

#pragma once
// A battle map's playable extents and spawn points; builds the invisible ground, ceiling and side walls that
// fighter physics collides with, and keeps the walls at the camera's view edges inside the map.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MapInfo : public engine::Behaviour {
public:
    float left = -300;
    float right = 300;
    float sky = 120;
    float ground = -60;
    engine::Ref<engine::Transform> p2SpawmPoint;
    engine::Ref<engine::Transform> p1SpawmPoint;
    engine::Ref<engine::GameObject> MapGround;
    // The battle camera rig the walls hang under; none: the walls stand at the map's own ends.
    engine::Ref<engine::Transform> cameraRig_;

    static constexpr float kThickness = 100;
    static constexpr float kWallWidth = 1000;
    static constexpr float kWallInset = 5;  // a wall's inner face stands this far inside the view

    const engine::Bounds& MapBound() const { return mapBound_; }
    engine::BoxCollider2D* botCollider() const { return bot_.get(); }
    engine::BoxCollider2D* topCollider() const { return top_.get(); }
    engine::BoxCollider2D* leftCollider() const { return left_.get(); }
    engine::BoxCollider2D* rightCollider() const { return right_.get(); }

    // The bounds are known from set-up on, before the map starts.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::BoxCollider2D* AddBox(const char* name, const char* layer, engine::Transform* parent, engine::Vector3 local,
                                  engine::Vector2 size);
    void ComputeBound();
    void PlaceWalls();
    float MidY() const { return (ground + sky) / 2; }

    engine::Bounds mapBound_;
    engine::Ref<engine::BoxCollider2D> bot_, top_, left_, right_;
};

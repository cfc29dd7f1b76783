/*
 * Turns the four extents into a bounding box, a floor, a ceiling and two side walls. The bounds
 * are computed in Awake and again in Start, so extents assigned between the two still count. The
 * boxes are sized once, in Start; from then on Update only moves the side walls, which follow the
 * camera view but are held to the bounds.
 */
#include "battle/MapInfo.h"

#include "battle/BattleCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {

// The world y of a sprite's lower edge; a ground without a sprite sits on its own object.
float SpriteBottom(engine::GameObject* object) {
    engine::Transform* t = object->transform();
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return t->position().y;
    const engine::Sprite& sprite = *renderer->sprite;
    // The pivot is taken in pixels and turned into world units before scaling. A 32-pixel sprite
    // with its pivot at the top and a scale of 2.5 ends 32 * 2.5 = 80 below its position.
    float below = sprite.pivot().y / sprite.pixelsPerUnit();
    float scale = t->lossyScale().y;
    float height = sprite.worldSize().y;
    // A flipped sprite hangs the other way from its pivot.
    float bottom = scale >= 0 ? -below * scale : (height - below) * scale;
    return t->position().y + bottom;
}

}  // namespace

engine::BoxCollider2D* MapInfo::AddBox(const char* name, const char* layer, engine::Transform* parent, Vector3 local,
                                       Vector2 size) {
    engine::GameObject* object = engine::CreateGameObject(name, parent);
    object->SetLayer(engine::LayerMask::NameToLayer(layer));
    object->transform()->SetLocalPosition(local);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

void MapInfo::Awake() { ComputeBound(); }

void MapInfo::Start() {
    engine::GameObject* holder = engine::CreateGameObject("MapCollider", transform());
    holder->transform()->SetLocalPosition({});
    float width = right - left + kWallWidth;
    bot_ = AddBox("bottom", "MAP", holder->transform(), {0, ground - kThickness / 2, 0}, {width, kThickness});
    top_ = AddBox("top", "MAP", holder->transform(), {0, sky + kThickness / 2, 0}, {width, kThickness});
    // The walls are centred on MidY, so the extra 500 reaches 250 above the sky and 250 below the
    // ground.
    Vector2 wall{kWallWidth, sky - ground + 500};
    engine::Transform* wallParent = cameraRig_ ? cameraRig_.get() : holder->transform();
    left_ = AddBox("left", "WALL", wallParent, {}, wall);
    right_ = AddBox("right", "WALL", wallParent, {}, wall);
    // Has to run before PlaceWalls, which clamps against mapBound_.
    ComputeBound();
    PlaceWalls();
}

void MapInfo::Update() { PlaceWalls(); }

// Walls under the camera rig outlive the map otherwise.
void MapInfo::OnDestroy() {
    if (!cameraRig_) return;
    if (auto* wall = left_.get()) engine::Destroy(wall->gameObject());
    if (auto* wall = right_.get()) engine::Destroy(wall->gameObject());
}

void MapInfo::ComputeBound() {
    mapBound_.center = {(left + right) / 2, (sky + ground) / 2, 0};
    // The absolute values add up to the span as long as 0 lies between the two ends: -320 and 320
    // give 640.
    mapBound_.size = {std::fabs(left) + std::fabs(right), std::fabs(sky) + std::fabs(ground), 1};
    if (engine::GameObject* groundObject = MapGround.get()) {
        float extra = std::fabs(ground - SpriteBottom(groundObject));
        mapBound_.size.y += extra;
        // Moving the centre by half the extra keeps the top edge at the sky: sky 120, ground -40
        // and 80 extra span -120 to 120.
        mapBound_.center.y -= extra / 2;
    }
}

void MapInfo::PlaceWalls() {
    engine::BoxCollider2D* leftWall = left_.get();
    engine::BoxCollider2D* rightWall = right_.get();
    if (!leftWall || !rightWall) return;
    float viewLeft = BattleCamera::GetLeft();
    float viewRight = BattleCamera::GetRight();
    // No camera view yet: the walls stand at the map's ends.
    if (!cameraRig_ || viewLeft >= viewRight) {
        viewLeft = left;
        viewRight = right;
    }
    float halfWall = kWallWidth / 2;
    engine::Transform* l = leftWall->transform();
    // A view edge at -200 puts the centre at -200 - 500 + 5 = -695, so the inner face stands at
    // -195.
    l->SetLocalPosition({viewLeft - halfWall + kWallInset, MidY(), 0});
    // The offset above is local to the wall's parent while the bounds are world values, so the
    // clamp needs the world position.
    Vector3 at = l->position();
    at.x = std::max(at.x, mapBound_.min().x - halfWall + kWallInset);
    l->SetPosition(at);
    engine::Transform* r = rightWall->transform();
    r->SetLocalPosition({viewRight + halfWall - kWallInset, MidY(), 0});
    at = r->position();
    at.x = std::min(at.x, mapBound_.max().x + halfWall - kWallInset);
    r->SetPosition(at);
}

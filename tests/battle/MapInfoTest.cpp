/*
 * Checks how a map turns its four extents, and optionally a ground sprite and a camera rig, into a
 * bound and surrounding colliders. Maps are built by hand and given one Tick before anything is
 * read, since that frame is when they work out their geometry. Cases run in a loop and destroy
 * their map, followed by another Tick, so that no two maps are alive together.
 */
#include "battle/MapInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureFactory.h"
#include "support/EngineFixture.h"

#include <optional>

namespace {

using engine::Vector3;

class MapInfoTest : public testsupport::EngineFixture {
protected:
    // A map from -300 to 300, ground -40, sky 120.
    MapInfo* NewMap(engine::Transform* rig = nullptr) {
        auto* info = engine::CreateGameObject("Map")->AddComponent<MapInfo>();
        info->left = -300;
        info->right = 300;
        info->ground = -40;
        info->sky = 120;
        info->cameraRig_ = rig;
        return info;
    }
    // A ground sprite 80 units high with its pivot at the given share of its height.
    engine::GameObject* GroundSprite(MapInfo* info, float y, float pivotY, float scaleY) {
        engine::GameObject* ground = engine::CreateGameObject("MapGround", info->transform());
        ground->transform()->SetLocalPosition({0, y, 0});
        ground->transform()->SetLocalScale({1, scaleY, 1});
        auto* renderer = ground->AddComponent<engine::SpriteRenderer>();
        // The texture is 80 pixels high at one pixel per unit. Pivot 1 hangs the sprite below its
        // position, 0.5 centres it and 0 stands it on top.
        renderer->sprite = engine::Sprite::Create(engine::TextureFactory::LinearGradient(4, 80, {}, {}), {0.5f, pivotY}, 1);
        info->MapGround = ground;
        return ground;
    }
};

TEST_F(MapInfoTest, BoundGrowsDownByTheGroundSpritesDistanceFromTheGroundLine) {
    struct Case {
        const char* name;
        std::optional<float> spriteY;  // none: no ground sprite
        float pivotY, scaleY;
        float extra;                   // how far the bound grows below
    };
    // What counts is the distance between the sprite's lowest edge and the ground line at -40, in
    // either direction. Hanging from -40 it reaches -120, which is 80 away; standing on 0 its
    // bottom is 40 above the line and still adds 40. A scale of -1 turns pivot 0 into a hanging
    // sprite, so 80 again.
    const Case cases[] = {
        {"no sprite", std::nullopt, 1, 1, 0},
        {"hangs below the line", -40, 1, 1, 80},
        {"scaled", -40, 1, 0.5f, 40},
        {"centred on the line", -40, 0.5f, 1, 40},
        {"bottom above the line still counts", 0, 0, 1, 40},
        {"flipped upside down", -40, 0, -1, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapInfo* info = NewMap();
        if (c.spriteY) GroundSprite(info, *c.spriteY, c.pivotY, c.scaleY);
        Tick();
        const engine::Bounds& bound = info->MapBound();
        EXPECT_FLOAT_EQ(bound.size.x, 600);
        EXPECT_FLOAT_EQ(bound.size.y, 160 + c.extra);
        EXPECT_FLOAT_EQ(bound.center.x, 0);
        // The top stays at 120 and growth goes downwards: an extra of 80 gives a height of 240
        // centred on 0.
        EXPECT_FLOAT_EQ(bound.center.y, 40 - c.extra / 2);
        EXPECT_FLOAT_EQ(bound.max().y, 120);
        engine::Destroy(info->gameObject());
        Tick();
    }
}

TEST_F(MapInfoTest, CollidersSitUnderTheirHoldersAtTheExtents) {
    MapInfo* info = NewMap();
    Tick();
    engine::Transform* holder = info->transform()->Find("MapCollider");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Find("bottom"), nullptr);
    ASSERT_NE(holder->Find("top"), nullptr);
    // The centre sits 50 units outside its line: -40 - 50 here, and 120 + 50 for the top.
    EXPECT_EQ(info->botCollider()->transform()->localPosition(), (Vector3{0, -90, 0}));
    EXPECT_EQ(info->topCollider()->transform()->localPosition(), (Vector3{0, 170, 0}));
    // The top is 600 + 1000 wide; the side wall is 160 + 500 high and centred on 40, midway
    // between ground and sky.
    EXPECT_EQ(info->topCollider()->size(), (engine::Vector2{1600, 100}));
    EXPECT_EQ(info->leftCollider()->size(), (engine::Vector2{1000, 660}));
    EXPECT_FLOAT_EQ(info->leftCollider()->transform()->position().y, 40);
}

// Under a camera rig the walls follow it, but never stand more than 5 units outside the map's bounds.
TEST_F(MapInfoTest, WallsFollowTheRigButStayInsideTheBounds) {
    struct Case {
        float rigX;
        float leftFace, rightFace;
    };
    // A face keeps 295 from the rig until it meets its limit of -295 or 295. With the rig at 100
    // the left face is at -195, while the right one would be at 395 and is held at 295. At 1000
    // the left face has even passed the right.
    const Case cases[] = {{0, -295, 295}, {100, -195, 295}, {-100, -295, 195}, {1000, 705, 295}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rigX);
        engine::GameObject* rig = engine::CreateGameObject("Rig");
        MapInfo* info = NewMap(rig->transform());
        Tick();
        rig->transform()->SetPosition({c.rigX, 0, -30});
        Tick();
        ASSERT_EQ(info->leftCollider()->transform()->parent(), rig->transform());
        // Walls are 1000 wide, so the face towards the arena is 500 from the centre.
        EXPECT_FLOAT_EQ(info->leftCollider()->transform()->position().x + 500, c.leftFace);
        EXPECT_FLOAT_EQ(info->rightCollider()->transform()->position().x - 500, c.rightFace);
        // The walls go with the map, not with the rig.
        engine::Destroy(info->gameObject());
        Tick();
        // The walls are children of the rig, so destroying the map's object would not take them
        // along; the map has to remove them itself.
        EXPECT_EQ(rig->transform()->childCount(), 0);
        engine::Destroy(rig);
        Tick();
    }
}

}  // namespace

/*
 * Builds every map listed in the ConfigBattleMap table and checks it against the rules a fight
 * depends on: extents around the origin, spawn points inside them, colliders on the right layers
 * with their faces at the right places. Raycasts then confirm that physics finds the same floor
 * and wall as the arithmetic. Any error or warning logged on the way fails the test too.
 */
#include "battle/MapInfo.h"
#include "battle/MapTemplates.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Resources.h"
#include "game/ConfigBattleMap.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <string>

namespace {

using engine::BoxCollider2D;
using engine::Vector2;

class MapTemplatesTest : public testsupport::EngineFixture {
protected:
    // The templates must be registered before a test instantiates one by its path.
    MapTemplatesTest() { RegisterMapTemplates(); }

    // The four face helpers work from the transform's position and the collider's size alone, so
    // they hold for a box that is centred on its object and not scaled.
    static float LeftFace(const BoxCollider2D* box) { return box->transform()->position().x - box->size().x / 2; }
    static float RightFace(const BoxCollider2D* box) { return box->transform()->position().x + box->size().x / 2; }
    static float TopFace(const BoxCollider2D* box) { return box->transform()->position().y + box->size().y / 2; }
    static float BottomFace(const BoxCollider2D* box) { return box->transform()->position().y - box->size().y / 2; }
    // Gives false for a null box, so a missing collider fails the assertion instead of being
    // dereferenced.
    static bool OnLayer(const BoxCollider2D* box, const char* layer) {
        return box && box->gameObject()->layer() == engine::LayerMask::NameToLayer(layer);
    }
};

TEST_F(MapTemplatesTest, EveryTableMapBuildsWithinTheRulesAndHoldsFightersInside) {
    auto table = engine::Resources::Load<ConfigBattleMap>("DataTable/ConfigBattleMap");
    ASSERT_TRUE(table);
    ASSERT_GE(table->records.size(), 3u);
    for (const ConfigBattleMapRecord& record : table->records) {
        SCOPED_TRACE(record.prefab);
        engine::GameObject* map = engine::Resources::Instantiate("Map/" + record.prefab);
        ASSERT_NE(map, nullptr);
        auto* info = map->GetComponent<MapInfo>();
        ASSERT_NE(info, nullptr);
        // Taken before the first tick and compared again further down: the bounds must already
        // include the ground strip when the map has just been created.
        const float boundBottomAtSetUp = info->MapBound().min().y;
        Tick();

        EXPECT_LT(info->left, 0);
        EXPECT_GT(info->right, 0);
        EXPECT_LT(info->ground, 0);
        EXPECT_GT(info->sky, 0);
        EXPECT_LE(info->sky, 130);
        EXPECT_GE(info->right - info->left, 600);
        // Both points are dereferenced next, so a map without one stops the test here.
        ASSERT_TRUE(info->p1SpawmPoint && info->p2SpawmPoint);
        float p1 = info->p1SpawmPoint->position().x;
        float p2 = info->p2SpawmPoint->position().x;
        EXPECT_LT(p1, p2);
        EXPECT_GT(p1, info->left);
        EXPECT_LT(p2, info->right);

        auto* bot = info->botCollider();
        auto* top = info->topCollider();
        auto* left = info->leftCollider();
        auto* right = info->rightCollider();
        ASSERT_TRUE(OnLayer(bot, "MAP") && OnLayer(top, "MAP") && OnLayer(left, "WALL") && OnLayer(right, "WALL"));
        EXPECT_FLOAT_EQ(TopFace(bot), info->ground);
        EXPECT_FLOAT_EQ(BottomFace(top), info->sky);
        // The floor runs 500 past each end of the map, so there is no gap at the foot of the
        // walls.
        EXPECT_FLOAT_EQ(bot->size().x, info->right - info->left + 1000);
        // The walls stand 5 units inside the extents, which leaves fighters a space 10 units
        // narrower than the map.
        EXPECT_FLOAT_EQ(RightFace(left), info->left + 5);
        EXPECT_FLOAT_EQ(LeftFace(right), info->right - 5);
        // The ground strip hangs below the ground line and widens the bounds down to its edge.
        EXPECT_LT(info->MapBound().min().y, info->ground);
        EXPECT_FLOAT_EQ(info->MapBound().max().y, info->sky);
        EXPECT_FLOAT_EQ(info->MapBound().min().y, boundBottomAtSetUp) << "known before the map starts";

        // What fighter physics sees: the floor under the spawn, a wall on each side.
        Vector2 from{p1, info->ground + 20};
        // Starts 20 above the ground line over the P1 spawn. The mask leaves only the MAP layer,
        // so the hit has to be the floor and lie on the line.
        auto floor = engine::Physics2D::Raycast(from, {0, -1}, 100, engine::LayerMask::GetMask({"MAP"}));
        ASSERT_TRUE(floor);
        EXPECT_NEAR(floor.point.y, info->ground, 0.01f);
        // The same start point, now to the left and against WALL alone; the hit must agree with
        // the face worked out above.
        auto wall = engine::Physics2D::Raycast(from, {-1, 0}, 1000, engine::LayerMask::GetMask({"WALL"}));
        ASSERT_TRUE(wall);
        EXPECT_NEAR(wall.point.x, info->left + 5, 0.01f);
        engine::Destroy(map);
        Tick();
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

}  // namespace

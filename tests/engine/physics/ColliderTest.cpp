/*
 * Checks how a collider's placement, state and layer show up in its bounds and in physics queries.
 * Most tests build a small scene through the fixture, change a transform, collider or object, and
 * query again within the same frame; destruction is the exception, taking effect only after a
 * Tick. The tables hold functions that build or alter colliders, and their loops start each row in
 * a new world so that rows cannot affect one another. Overlap lists and shape contact are tested
 * with positions where the bounds alone would give the wrong answer.
 */
#include "PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using testsupport::ExpectNear;
using testsupport::NameOf;

namespace {

class ColliderTest : public testsupport::PhysicsFixture {};

struct BoundsCase {
    const char* name;
    // Returns the collider to measure. The pointer is used only within its own row, since the next
    // FreshWorld replaces the application that made it.
    std::function<Collider2D*(ColliderTest&)> build;
    Vector2 center;
    // Full width and height of the world-aligned bounds, not half extents.
    Vector2 size;
};

const std::vector<BoundsCase> kBoundsCases = {
    {"box", [](ColliderTest& t) { return t.Box({1, 2}, {2, 4}); }, {1, 2}, {2, 4}},
    {"box turned 90",
     [](ColliderTest& t) {
         auto* c = t.Box({1, 2}, {2, 4});
         // A quarter turn swaps the world extents, so 2 x 4 becomes 4 x 2.
         c->transform()->SetLocalRotation(90);
         return c;
     },
     {1, 2}, {4, 2}},
    {"box turned 45",
     [](ColliderTest& t) {
         auto* c = t.Box({0, 0}, {2, 2});
         // The bounds must enclose the corners, so each side grows from 2 to the diagonal, 2 *
         // sqrt(2).
         c->transform()->SetLocalRotation(45);
         return c;
     },
     {0, 0}, {2 * std::sqrt(2.0f), 2 * std::sqrt(2.0f)}},
    {"box offset and scaled",
     [](ColliderTest& t) {
         auto* c = t.Box({0, 0}, {1, 1});
         c->SetOffset({1, 0.5f});
         // Scale applies to the offset as well as the size: (1 * 2, 0.5 * 3) puts the centre at
         // (2, 1.5).
         c->transform()->SetLocalScale({2, 3, 1});
         return c;
     },
     {2, 1.5f}, {2, 3}},
    {"box offset under a mirrored parent",
     [](ColliderTest& t) {
         GameObject* parent = t.Place({5, 0}, "parent");
         // Mirroring turns the child's offset of +1 into -1 in the world, so the centre is 5 - 1 =
         // 4. The size must stay positive despite the negative scale.
         parent->transform()->SetLocalScale({-1, 1, 1});
         auto* c = t.Place({5, 0}, "child", "Default", parent->transform())->AddComponent<BoxCollider2D>();
         c->SetSize({2, 4});
         c->SetOffset({1, 0});
         return c;
     },
     {4, 0}, {2, 4}},
    {"box child of a turned parent",
     [](ColliderTest& t) {
         GameObject* parent = t.Place({0, 0}, "parent");
         parent->transform()->SetLocalRotation(90);
         GameObject* child = CreateGameObject("child", parent->transform());
         // A local position, so the parent's turn of 90 carries (2, 0) to (0, 2) in the world and
         // also swaps the box's extents.
         child->transform()->SetLocalPosition({2, 0, 0});
         auto* c = child->AddComponent<BoxCollider2D>();
         c->SetSize({2, 4});
         return c;
     },
     {0, 2}, {4, 2}},
    {"circle takes the larger scale",
     [](ColliderTest& t) {
         auto* c = t.Circle({0, 0}, 1);
         c->SetOffset({1, 0});
         // A circle stays round under uneven scale: the radius becomes 1 * max(|-2|, 3) = 3, so
         // the bounds are 6 x 6. The offset still follows its own axis, 1 * -2 = -2.
         c->transform()->SetLocalScale({-2, 3, 1});
         return c;
     },
     {-2, 0}, {6, 6}},
    {"vertical capsule turned 90",
     [](ColliderTest& t) {
         auto* c = t.Capsule({0, 0}, {1, 4});
         c->transform()->SetLocalRotation(90);
         return c;
     },
     {0, 0}, {4, 1}},
    {"capsule shorter than wide is a circle", [](ColliderTest& t) { return t.Capsule({0, 0}, {4, 2}); }, {0, 0}, {4, 4}},
};

TEST_F(ColliderTest, BoundsFollowPositionRotationAndScale) {
    for (const BoundsCase& c : kBoundsCases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        Bounds b = c.build(*this)->bounds();
        ExpectNear(b.center.xy(), c.center);
        ExpectNear(b.size.xy(), c.size);
    }
}

// The centre takes its z from the transform, while x and y come from the shape. A disabled
// collider returns default Bounds, not its last ones.
TEST_F(ColliderTest, BoundsCarryDepthAndAreEmptyOutOfTheWorld) {
    auto* box = Box({1, 2}, {2, 4});
    box->transform()->SetLocalPosition({1, 2, 7});
    EXPECT_EQ(box->bounds().center, (Vector3{1, 2, 7}));
    ExpectNear(box->bounds().min().xy(), {0, 0});
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds(), Bounds{});
}

// Pairs a way of taking a collider out of the world with its exact reverse, so that one test can
// check both directions.
struct RemovalCase {
    const char* name;
    std::function<void(Collider2D&)> remove;
    std::function<void(Collider2D&)> restore;
};

const std::vector<RemovalCase> kRemovalCases = {
    {"collider disabled", [](Collider2D& c) { c.SetEnabled(false); }, [](Collider2D& c) { c.SetEnabled(true); }},
    {"object inactive", [](Collider2D& c) { c.gameObject()->SetActive(false); },
     [](Collider2D& c) { c.gameObject()->SetActive(true); }},
    {"parent inactive", [](Collider2D& c) { c.transform()->parent()->gameObject()->SetActive(false); },
     [](Collider2D& c) { c.transform()->parent()->gameObject()->SetActive(true); }},
};

TEST_F(ColliderTest, DisabledOrInactiveCollidersAreNotHit) {
    for (const RemovalCase& c : kRemovalCases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        // Needed by the row that deactivates the parent, which follows transform()->parent()
        // without a null check.
        GameObject* parent = Place({0, 0}, "parent");
        auto* box = Place({10, 0}, "box", "Default", parent->transform())->AddComponent<BoxCollider2D>();
        // True only if all four kinds of query find the box, which suits the checks before removal
        // and after restoring.
        auto found = [] {
            return Physics2D::Raycast({0, 0}, {1, 0}, 20) && Physics2D::BoxCast({10, 0}, {1, 1}, 0, {}, 0) &&
                   Physics2D::OverlapPoint({10, 0}) && Physics2D::OverlapCircle({10, 0}, 1);
        };
        ASSERT_TRUE(found());
        c.remove(*box);
        // Checked one by one, since a false found() would show only that at least one query
        // misses, not that all do.
        EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
        EXPECT_FALSE(Physics2D::BoxCast({10, 0}, {1, 1}, 0, {}, 0));
        EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
        EXPECT_FALSE(Physics2D::OverlapCircle({10, 0}, 1));
        c.restore(*box);
        EXPECT_TRUE(found());
    }
}

TEST_F(ColliderTest, DestroyedColliderLeavesAtTheEndOfTheFrame) {
    auto* box = Box({10, 0}, {1, 1});
    app->Destroy(box->gameObject());
    // Destroy is deferred: the collider can still be hit until the frame ends.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
    Tick();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 20));

    auto* circle = Circle({10, 0}, 1);
    // Destroys the component alone and leaves its object alive, unlike the first half, which
    // destroys the whole object.
    app->Destroy(circle);
    Tick();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
    // Shows that both colliders have left the world itself, and are not merely missed by the ray.
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 0u);
}

struct MaskCase {
    const char* name;
    std::uint32_t mask;
    // Name of the object hit, or "none", which is what NameOf returns for a miss.
    const char* expected;
};

// Three boxes stand in a row on the query's path, so the expected hit is the nearest one whose
// layer is in the mask. The ignored box comes first, which is why the default mask has to skip it
// to reach "map".
TEST_F(ColliderTest, LayerMasksChooseWhatIsHit) {
    Box({5, 0}, {1, 1}, "ignored", "Ignore Raycast");
    Box({10, 0}, {1, 1}, "map", "MAP");
    Box({20, 0}, {1, 1}, "wall", "WALL");
    const std::vector<MaskCase> cases = {
        {"map only", LayerMask::GetMask({"MAP"}), "map"},
        {"wall only", LayerMask::GetMask({"WALL"}), "wall"},
        {"both: the nearer", LayerMask::GetMask({"MAP", "WALL"}), "map"},
        {"neither", LayerMask::GetMask({"PLAYER"}), "none"},
        {"default skips Ignore Raycast", Physics2D::DefaultRaycastLayers, "map"},
        {"all layers", Physics2D::AllLayers, "ignored"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 30, c.mask)), c.expected);
        EXPECT_EQ(NameOf(Physics2D::CircleCast({0, 0}, 0.25f, {1, 0}, 30, c.mask)), c.expected);
    }
    // A layer change applies at the next query.
    Physics2D::Raycast({0, 0}, {1, 0}, 30, LayerMask::GetMask({"MAP"})).collider->gameObject()->SetLayer(
        LayerMask::NameToLayer("NPC"));
    // "map" is no longer on a layer in this mask, so the ray passes it and reaches "wall", with no
    // Tick in between.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 30, LayerMask::GetMask({"MAP", "WALL"}))), "wall");
}

TEST_F(ColliderTest, TriggersAreFound) {
    Box({10, 0}, {1, 1})->SetIsTrigger(true);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20));
    EXPECT_TRUE(Physics2D::OverlapBox({10, 0}, {1, 1}, 0));
}

struct MoveCase {
    const char* name;
    std::function<void(BoxCollider2D&)> change;
    // Ray distance to the near face after the change. Scaling the parent by 2 moves the centre to
    // 20 and the half width to 2, giving 18; a width of 6 gives 10 - 3 = 7.
    float distance;
};

// A box 2 x 2 at (10, 0) under a parent at the origin; the ray runs along +x.
const std::vector<MoveCase> kMoveCases = {
    {"moved", [](BoxCollider2D& c) { c.transform()->SetPosition({20, 0}); }, 19},
    {"moved far (out of its tree entry)", [](BoxCollider2D& c) { c.transform()->SetPosition({900, 0}); }, 899},
    {"parent moved", [](BoxCollider2D& c) { c.transform()->parent()->SetPosition({-5, 0}); }, 4},
    {"parent scaled", [](BoxCollider2D& c) { c.transform()->parent()->SetLocalScale({2, 2, 1}); }, 18},
    {"resized", [](BoxCollider2D& c) { c.SetSize({6, 2}); }, 7},
    {"offset", [](BoxCollider2D& c) { c.SetOffset({-3, 0}); }, 6},
    {"reparented",
     [](BoxCollider2D& c) {
         GameObject* other = CreateGameObject("other");
         other->transform()->SetPosition({5, 0});
         // Passing false keeps the local position (10, 0), so under a parent at x = 5 the box
         // stands at 15 and its face at 14.
         c.transform()->SetParent(other->transform(), false);
     },
     14},
};

TEST_F(ColliderTest, MovedColliderIsFoundAtItsNewPlaceWithinTheFrame) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        GameObject* parent = Place({0, 0}, "parent");
        auto* box = Place({10, 0}, "box", "Default", parent->transform())->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        // Querying before the change matters: the world has then already handled the box at its
        // old place, and the next query must notice the move by itself.
        ASSERT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 1000).distance, 9, kTolerance);
        c.change(*box);
        EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 1000).distance, c.distance, kTolerance);
        // The cast box has a half width of 0.25 and so touches that much sooner than the ray.
        EXPECT_NEAR(Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 1000).distance, c.distance - 0.25f, kTolerance);
    }
}

// Order follows creation, not distance or name: "b" is made first and stays first. The single form
// returns the same first entry.
TEST_F(ColliderTest, OverlapsListCollidersByCreationOrder) {
    Circle({1, 0}, 1, "b");
    Box({-1, 0}, {1, 1}, "a");
    Box({0, 0.8f}, {1, 1}, "c")->transform()->SetLocalRotation(30);
    Box({5, 0}, {1, 1}, "far");
    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->gameObject()->name());
        return out;
    };
    std::vector<std::string> all = {"b", "a", "c"};
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 0)), all);
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 0}, 1)), all);
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {2, 2}, 0)->gameObject()->name(), "b");
    EXPECT_EQ(Physics2D::OverlapPoint({-1.2f, 0.2f})->gameObject()->name(), "a");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // Turned 45, the query box reaches the far box with its corner; moved up, only its bounds do.
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({4, 0}, {1.2f, 1.2f}, 45)), (std::vector<std::string>{"far"}));
    // The query's corners reach 0.85 from its centre, so its bounds overlap the far box. The box's
    // nearest corner, (4.5, 0.5), is 0.5 and 0.7 away; their sum of 1.2 exceeds 0.85, so the
    // turned shape misses it.
    EXPECT_TRUE(Physics2D::OverlapBoxAll({4, 1.2f}, {1.2f, 1.2f}, 45).empty());
}

struct TouchCase {
    const char* name;
    Vector2 circleAt;
    bool touching;
};

TEST_F(ColliderTest, IsTouchingTestsTheTwoShapes) {
    auto* capsule = Capsule({0, 0}, {2, 6});  // round ends at y = +-2
    auto* circle = Circle({0, 0}, 1);
    const std::vector<TouchCase> cases = {
        {"side by side", {1.9f, 0}, true},
        {"apart at the side", {2.1f, 0}, false},
        {"on the round end", {1.3f, 3.3f}, true},
        {"beside the round end, inside the bounds", {1.6f, 3.6f}, false},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        circle->transform()->SetPosition(c.circleAt);
        EXPECT_EQ(Physics2D::IsTouching(capsule, circle), c.touching);
    }
    // Full overlap, so only the disabled state can explain the false result that follows.
    circle->transform()->SetPosition({0, 0});
    circle->SetEnabled(false);
    EXPECT_FALSE(Physics2D::IsTouching(capsule, circle));
    EXPECT_FALSE(Physics2D::IsTouching(capsule, nullptr));
}

}  // namespace

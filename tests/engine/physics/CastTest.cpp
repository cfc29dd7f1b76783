/*
 * Checks ray, box and circle sweeps against colliders whose contact values can be worked out by
 * hand. Table rows pair a builder, which fills the scene through the fixture, with a query; the
 * loops make a new world, run the builder, run the query and compare the hit. That order matters,
 * because the queries are static calls that see whatever colliders exist at that moment. One table
 * covers sweeps that travel before contact, the other queries that begin in contact. The remaining
 * tests cover reach, NaN and infinite input, and the order of several hits.
 */
#include "PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

using namespace engine;
using testsupport::ExpectNear;

namespace {

class CastTest : public testsupport::PhysicsFixture {};

// Half chord of the radius 2 circle at height 1: sqrt(4 - 1). A ray along y = 1 therefore meets
// the circle at x = 10 - kRoot3, where the normal is (-kRoot3, 1) / 2.
const float kRoot3 = std::sqrt(3.0f);
// Half diagonal of a 2 x 2 box. Turned 45, its left corner stands at x = 10 - kRoot2, and a ray at
// y = 0.2 meets the sloping face 0.2 further on, at 10.2 - kRoot2.
const float kRoot2 = std::sqrt(2.0f);

struct CastCase {
    const char* name;
    std::function<void(CastTest&)> build;
    // Takes no fixture: the query finds the colliders through the current world, so it must run
    // after build.
    std::function<RaycastHit2D()> cast;
    // Distance travelled in world units, not in multiples of the direction: the first row passes
    // direction (2, 0) and still expects 9. For a shape it is the travel of its centre, so a 2 x 2
    // box from the origin stops at 9 - 1 = 8.
    float distance;
    // Unit normal of the surface that was hit, pointing back towards the query.
    Vector2 normal;
    std::optional<Vector2> point;  // face-to-face contacts have no single point
};

// Box 2 x 4 at (10, 0); circle of radius 2 at (10, 0); capsule 2 x 6 at (10, 0): ends of radius 1 at y = +-2.
const std::vector<CastCase> kCastCases = {
    {"ray to box face", [](CastTest& t) { t.Box({10, 0}, {2, 4}); },
     [] { return Physics2D::Raycast({0, 0}, {2, 0}, 20); }, 9, {-1, 0}, Vector2{9, 0}},
    {"ray down onto box top", [](CastTest& t) { t.Box({10, 0}, {2, 4}); },
     [] { return Physics2D::Raycast({10.5f, 10}, {0, -1}, 20); }, 8, {0, 1}, Vector2{10.5f, 2}},
    {"ray to mirrored box from the right",
     [](CastTest& t) { t.Box({10, 0}, {2, 4})->transform()->SetLocalScale({-1, 1, 1}); },
     [] { return Physics2D::Raycast({20, 0}, {-1, 0}, 20); }, 9, {1, 0}, Vector2{11, 0}},
    {"ray to rotated box face",
     [](CastTest& t) { t.Box({10, 0}, {2, 2})->transform()->SetLocalRotation(45); },
     [] { return Physics2D::Raycast({0, 0.2f}, {1, 0}, 20); }, 10.2f - kRoot2, {-kRoot2 / 2, kRoot2 / 2},
     Vector2{10.2f - kRoot2, 0.2f}},
    {"ray to circle centre line", [](CastTest& t) { t.Circle({10, 0}, 2); },
     [] { return Physics2D::Raycast({0, 0}, {1, 0}, 20); }, 8, {-1, 0}, Vector2{8, 0}},
    {"ray to circle off centre", [](CastTest& t) { t.Circle({10, 0}, 2); },
     [] { return Physics2D::Raycast({0, 1}, {1, 0}, 20); }, 10 - kRoot3, {-kRoot3 / 2, 0.5f}, Vector2{10 - kRoot3, 1}},
    {"ray to capsule side", [](CastTest& t) { t.Capsule({10, 0}, {2, 6}); },
     [] { return Physics2D::Raycast({0, 0}, {1, 0}, 20); }, 9, {-1, 0}, Vector2{9, 0}},
    {"ray up to capsule end", [](CastTest& t) { t.Capsule({10, 0}, {2, 6}); },
     [] { return Physics2D::Raycast({10, -10}, {0, 1}, 20); }, 7, {0, -1}, Vector2{10, -3}},
    {"ray to capsule end off centre", [](CastTest& t) { t.Capsule({10, 0}, {2, 6}); },
     [] { return Physics2D::Raycast({0, 2.5f}, {1, 0}, 20); }, 10 - kRoot3 / 2, {-kRoot3 / 2, 0.5f},
     Vector2{10 - kRoot3 / 2, 2.5f}},
    {"ray to horizontal capsule end", [](CastTest& t) { t.Capsule({10, 0}, {6, 2}, CapsuleDirection2D::Horizontal); },
     [] { return Physics2D::Raycast({0, 0}, {1, 0}, 20); }, 7, {-1, 0}, Vector2{7, 0}},
    {"box cast to box face", [](CastTest& t) { t.Box({10, 0}, {2, 4}); },
     [] { return Physics2D::BoxCast({0, 0}, {2, 2}, 0, {1, 0}, 20); }, 8, {-1, 0}, std::nullopt},
    {"turned box cast to box face", [](CastTest& t) { t.Box({10, 0}, {2, 4}); },
     [] { return Physics2D::BoxCast({0, 0}, {2, 2}, 45, {1, 0}, 20); }, 9 - kRoot2, {-1, 0}, Vector2{9, 0}},
    {"box cast down onto box", [](CastTest& t) { t.Box({10, 0}, {2, 4}); },
     [] { return Physics2D::BoxCast({10, 10}, {4, 2}, 0, {0, -1}, 20); }, 7, {0, 1}, std::nullopt},
    {"box cast to circle", [](CastTest& t) { t.Circle({10, 0}, 2); },
     [] { return Physics2D::BoxCast({0, 0}, {2, 2}, 0, {1, 0}, 20); }, 7, {-1, 0}, Vector2{8, 0}},
    {"box cast to capsule", [](CastTest& t) { t.Capsule({10, 0}, {2, 6}); },
     [] { return Physics2D::BoxCast({0, 0}, {2, 2}, 0, {1, 0}, 20); }, 8, {-1, 0}, std::nullopt},
    {"circle cast to box face", [](CastTest& t) { t.Box({10, 0}, {2, 4}); },
     [] { return Physics2D::CircleCast({0, 0}, 1, {1, 0}, 20); }, 8, {-1, 0}, Vector2{9, 0}},
    {"circle cast to circle", [](CastTest& t) { t.Circle({10, 0}, 2); },
     [] { return Physics2D::CircleCast({0, 0}, 1, {1, 0}, 20); }, 7, {-1, 0}, Vector2{8, 0}},
    {"circle cast to capsule end", [](CastTest& t) { t.Capsule({10, 0}, {2, 6}); },
     [] { return Physics2D::CircleCast({10, 10}, 1, {0, -1}, 20); }, 6, {0, 1}, Vector2{10, 3}},
};

TEST_F(CastTest, HitsKnownGeometryAtDistancePointAndNormal) {
    for (const CastCase& c : kCastCases) {
        SCOPED_TRACE(c.name);
        // Rows reuse the same place around (10, 0), so a collider left from the row before could
        // be hit instead.
        FreshWorld();
        c.build(*this);
        RaycastHit2D hit = c.cast();
        // A miss ends the whole test here, since the values below mean nothing without a hit; the
        // trace names the row.
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        // Holds because every row casts over a length of 20, so distance 9 gives 0.45. A row with
        // another length would need its own divisor.
        EXPECT_NEAR(hit.fraction, c.distance / 20, kTolerance);
        ExpectNear(hit.normal, c.normal);
        if (c.point) ExpectNear(hit.point, *c.point);
    }
}

// Each length falls 0.1 short of contact. The box face is at x = 9, which a ray reaches at 9 and a
// box of half width 1 at 8. The circle's lowest point is y = 8, which a cast circle of radius 1
// reaches at 7, so 6.9 misses and 7.1 hits.
TEST_F(CastTest, StopsShortOfCollidersBeyondItsDistance) {
    Box({10, 0}, {2, 4});
    Circle({0, 10}, 2);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 8.9f));
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {2, 2}, 0, {1, 0}, 7.9f));
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 1, {0, 1}, 6.9f));
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 1, {1, 0}, 100, 0));  // empty mask
    EXPECT_TRUE(Physics2D::CircleCast({0, 0}, 1, {0, 1}, 7.1f));
}

// NaN in an origin, direction or size, and an infinite radius, must give a miss rather than a
// false hit. An infinite distance is valid input and must still give the finite contact distance.
TEST_F(CastTest, BadNumbersFindNothingAndInfiniteDistancesReach) {
    Box({10, 0}, {2, 4});
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}, 20));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {nan, 0}, 20));
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {nan, 1}, 0, {1, 0}, 20));
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, inf, {1, 0}, 20));
    EXPECT_EQ(Physics2D::OverlapPoint({nan, nan}), nullptr);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, inf).distance, 9, kTolerance);
    EXPECT_NEAR(Physics2D::CircleCast({0, 0}, 1, {1, 0}, inf).distance, 8, kTolerance);
}

// Has no distance field, because the test expects exactly 0 for each row.
struct StartCase {
    const char* name;
    std::function<void(CastTest&)> build;
    std::function<RaycastHit2D()> cast;
    // For a 4 x 4 box at the origin and a 2 x 2 box at (2.5, 1), the bounds share x from 1.5 to 2
    // and y from 0 to 2, so the point is (1.75, 1).
    Vector2 point;
    // The reversed unit direction, not a surface normal: direction (0, 3) gives (0, -1). A zero
    // direction gives a zero normal, while a length of 0 with a real direction still gives the
    // reversed direction.
    Vector2 normal;
};

// A query that begins in contact reports distance 0; its point is the centre of the overlap of the two bounds,
// which is the origin for a ray and for a shape that starts wholly inside.
const std::vector<StartCase> kStartCases = {
    {"ray inside box", [](CastTest& t) { t.Box({0, 0}, {10, 10}); },
     [] { return Physics2D::Raycast({1, 2}, {1, 0}, 20); }, {1, 2}, {-1, 0}},
    {"ray inside circle", [](CastTest& t) { t.Circle({0, 0}, 5); },
     [] { return Physics2D::Raycast({1, 2}, {0, 3}, 20); }, {1, 2}, {0, -1}},
    {"ray inside capsule end", [](CastTest& t) { t.Capsule({0, 0}, {2, 6}); },
     [] { return Physics2D::Raycast({0, 2.5f}, {1, 0}, 20); }, {0, 2.5f}, {-1, 0}},
    {"ray of length 0 inside box", [](CastTest& t) { t.Box({0, 0}, {10, 10}); },
     [] { return Physics2D::Raycast({1, 2}, {1, 0}, 0); }, {1, 2}, {-1, 0}},
    {"box cast wholly inside box", [](CastTest& t) { t.Box({0, 0}, {10, 10}); },
     [] { return Physics2D::BoxCast({1, 2}, {2, 2}, 30, {1, 0}, 20); }, {1, 2}, {-1, 0}},
    {"box overlap over part of a box", [](CastTest& t) { t.Box({2.5f, 1}, {2, 2}); },
     [] { return Physics2D::BoxCast({0, 0}, {4, 4}, 0, {0, 0}, 0); }, {1.75f, 1}, {0, 0}},
    {"box overlap over part of a circle", [](CastTest& t) { t.Circle({2, 0}, 1.5f); },
     [] { return Physics2D::BoxCast({0, 0}, {2, 2}, 0, {0, 0}, 0); }, {0.75f, 0}, {0, 0}},
    {"circle cast starting over a box edge", [](CastTest& t) { t.Box({1.5f, 0}, {2, 2}); },
     [] { return Physics2D::CircleCast({0, 0}, 1, {1, 0}, 1); }, {0.75f, 0}, {-1, 0}},
};

TEST_F(CastTest, StartingInContactReportsDistanceZero) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        c.build(*this);
        RaycastHit2D hit = c.cast();
        ASSERT_TRUE(hit);
        // Compared exactly, without tolerance: a start in contact must not report a tiny travel.
        EXPECT_EQ(hit.distance, 0);
        EXPECT_EQ(hit.fraction, 0);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
    }
}

TEST_F(CastTest, AllFormsSortByDistanceThenCreationOrder) {
    // Created out of place order: the nearest last, two at the same distance.
    Box({30, 5}, {2, 2}, "far-top");
    // Tall enough to cross y = 0 and the whole path of the wide casts, so it lies between the near
    // and far boxes for all three query forms.
    Box({20, 0}, {2, 20}, "middle");
    Box({30, -5}, {2, 2}, "far-bottom");
    Box({10, 0}, {2, 2}, "near");
    std::vector<std::string> expected = {"near", "middle", "far-top", "far-bottom"};
    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(testsupport::NameOf(h));
        return out;
    };
    // The query box reaches y = +-7 and so meets both far boxes. Its front starts at x = 0.5,
    // giving distances 8.5, 18.5, 28.5 and 28.5; the tie falls to the box created first.
    EXPECT_EQ(names(Physics2D::BoxCastAll({0, 0}, {1, 14}, 0, {1, 0}, 50)), expected);
    EXPECT_EQ(names(Physics2D::CircleCastAll({0, 0}, 7, {1, 0}, 50)), expected);
    // The ray runs along y = 0 and passes between the far boxes, which begin at y = +-4.
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 50)), (std::vector<std::string>{"near", "middle"}));
    // The single forms take the first of the same order.
    EXPECT_EQ(testsupport::NameOf(Physics2D::BoxCast({25, 0}, {1, 14}, 0, {1, 0}, 50)), "far-top");

    // Starts with more entries than there are hits. The call must leave exactly four, as a
    // leftover empty hit would appear as "none" in the compared names.
    std::vector<RaycastHit2D> reused(8);
    Physics2D::BoxCastNonAlloc({0, 0}, {1, 14}, 0, {1, 0}, 50, Physics2D::AllLayers, reused);
    EXPECT_EQ(names(reused), expected);
}

}  // namespace

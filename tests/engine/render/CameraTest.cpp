/*
 * Checks the camera's conversions between world and screen points, its aspect ratio and the choice
 * of the main camera. Each conversion row is run both ways, so the two directions must be inverses
 * of each other. The screen size is state shared through static calls, so the fixture sets it and
 * a test that changes it puts it back.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

#include <vector>

namespace {

using namespace engine;

class CameraTest : public testsupport::EngineFixture {
protected:
    // The expected pixels below hold for this size: at orthographic size 5, 720 / (2 x 5) gives 72
    // pixels per world unit.
    CameraTest() { Screen::SetSize(1280, 720); }

    Camera* MakeCamera(Vector3 position, float rotation, float size, bool main = true) {
        auto* go = app->CreateGameObject("Camera");
        // Camera::main() finds a camera by this tag, so passing false makes one it must ignore.
        if (main) go->SetTag(Camera::kMainCameraTag);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

// In screen, x and y are pixels and z is the distance in front of the camera in world units. For
// WiderView, size 10 gives 720 / 20 = 36 pixels per unit, so world (1, 1) lands at (640 + 36, 360
// + 36).
struct Conversion {
    const char* name;
    Vector3 cameraPosition;
    float cameraRotation;
    float orthographicSize;
    Vector3 world;
    Vector3 screen;
};

// 720 pixels cover 2 x orthographic size world units; the origin of the screen is its bottom-left corner.
const std::vector<Conversion> kConversions = {
    {"CentreOfView", {0, 0, -10}, 0, 5, {0, 0, 0}, {640, 360, 10}},
    {"OneUnitRight", {0, 0, -10}, 0, 5, {1, 0, 0}, {712, 360, 10}},
    {"TopEdge", {0, 0, -10}, 0, 5, {0, 5, 0}, {640, 720, 10}},
    {"BottomLeftCorner", {0, 0, -10}, 0, 5, {-640.0f / 72, -5, 0}, {0, 0, 10}},
    {"CameraOffset", {3, 2, -10}, 0, 5, {4, 2, 0}, {712, 360, 10}},
    {"WiderView", {0, 0, -10}, 0, 10, {1, 1, 0}, {676, 396, 10}},
    {"DepthIsDistanceFromCamera", {0, 0, -10}, 0, 5, {0, 0, 5}, {640, 360, 15}},
    {"RotatedCameraTurnsTheView", {0, 0, -10}, 90, 5, {0, 1, 0}, {712, 360, 10}},
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    for (const Conversion& c : kConversions) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.cameraPosition, c.cameraRotation, c.orthographicSize);
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
        Vector3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        // Removes the camera at once, so the rows don't pile up cameras in the application.
        app->DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera* camera = MakeCamera({0, 0, -10}, 0, 5);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    Screen::SetSize(1000, 1000);
    // With a height of 1000 a unit is 100 pixels, so x = 5 is 500 pixels right of the centre at
    // 500: the right edge.
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({5, 0, 0}).x, 1000);
    Screen::SetSize(1280, 720);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera({}, 0, 5, false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = MakeCamera({}, 0, 5);
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // A disabled camera leaves this list too, while the untagged one stays in it.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
    main->SetEnabled(true);
    app->DestroyImmediate(main->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, MainIsTheDeepestOfSeveralMainCameras) {
    Camera* first = MakeCamera({}, 0, 5);
    Camera* second = MakeCamera({}, 0, 5);
    EXPECT_EQ(Camera::main(), first) << "equal depths: the first enabled";
    // Depth outranks the order of enabling; disabling the deeper camera then hands the role back
    // to the first.
    second->depth = 1;
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace

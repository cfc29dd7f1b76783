/*
 * Keeps the list of enabled cameras and converts between world units and screen pixels. OnEnable
 * and OnDisable maintain the list that main and allCameras read. The view is built in
 * WorldToScreen alone; the point conversions and WorldToPixels derive from it, so they agree.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry())
        if (c->CompareTag(kMainCameraTag) && (!best || c->depth > best->depth)) best = c;
    return best;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() {
    // The search keeps a repeated OnEnable from listing the camera twice, which would draw it
    // twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Camera::OnDisable() { std::erase(Registry(), this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Affine2D Camera::WorldToScreen() const {
    // The screen height spans twice orthographicSize: 720 pixels at size 5 give 72 per unit. The
    // lower bound avoids dividing by zero.
    float pixelsPerUnit = pixelHeight() / (2.0f * std::max(orthographicSize, 1e-4f));
    Vector3 p = transform()->position();
    // Read right to left: move the camera to the origin, undo its rotation, scale to pixels, then
    // shift to the screen centre.
    return Affine2D::Translation({pixelWidth() * 0.5f, pixelHeight() * 0.5f}) * Affine2D::Scale({pixelsPerUnit, pixelsPerUnit}) *
           Affine2D::Rotation(-transform()->rotation()) * Affine2D::Translation({-p.x, -p.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = WorldToScreen().Apply(world.xy());
    return {s.x, s.y, world.z - transform()->position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = WorldToScreen().Inverse().Apply(screen.xy());
    return {w.x, w.y, transform()->position().z + screen.z};
}

Affine2D Camera::WorldToPixels() const {
    // Flip y: the backends count rows from the top.
    Affine2D flip{1, 0, 0, -1, 0, static_cast<float>(pixelHeight())};
    return flip * WorldToScreen();
}

}  // namespace engine

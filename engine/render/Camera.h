#pragma once
// An orthographic camera: its transform gives position and rotation; it sees orthographicSize world units
// above and below its centre. Screen points are pixels with the origin at the bottom-left; z carries the
// distance along the view (world z minus camera z).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5;
    Color backgroundColor{0.12f, 0.14f, 0.2f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Bits of object layers this camera draws.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // Cameras draw from low depth to high.
    float depth = 0;

    // The enabled camera tagged "MainCamera" that draws last (highest depth; the first enabled among equals),
    // so a scene loaded over another with a deeper main camera takes over; or null.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units to screen pixels from the top-left corner, what the backends draw in.
    Affine2D WorldToPixels() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // World to screen points (bottom-left origin).
    Affine2D WorldToScreen() const;
};

}  // namespace engine

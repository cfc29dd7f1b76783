#pragma once
// Moves and zooms the battle camera rig so both active fighters stay in view inside the map, and runs the
// battle's screen effects: slow-motion close-up, black overlay, white flash and shake.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "framework/Singleton.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine
class CameraShake;

class BattleCamera : public Corvane::SingletonMono<BattleCamera> {
public:
    // The map's extents the view stays inside.
    struct MapExtents {
        float ground = 0;
        float sky = 0;
        float left = 0;
        float right = 0;
        float boundMinY = 0;  // bottom of the map's bounds
    };

    // One frame of the follow step: the framed foot points and what the frame starts from.
    struct FollowFrame {
        engine::Vector2 a, b;
        bool playerGrounded = false;
        engine::Vector3 rig;
        float size = 0;  // orthographic size before this frame
        float deltaTime = 0;
        float aspect = 1;  // screen width / height
    };
    struct FollowResult {
        float targetSize = 0;  // the zoom aimed at
        float size = 0;        // the zoom after this frame's glide
        engine::Vector3 target;
    };

    static constexpr float kSlowMotionScale = 0.2f;
    static constexpr float kMinCamWidth = 180;

    engine::Ref<engine::SpriteRenderer> FlashFX;
    engine::Ref<engine::SpriteRenderer> BlackFX;
    float MinCameraOrthographicSize = 52;
    float MaxCameraOrthographicSize = 70;
    bool mShowOnlyP1 = false;
    bool mShowOnlyP2 = false;

    void Init(const MapExtents& map);
    void ShowOnlyP1();
    void ShowOnlyP2();
    void ResetShow();
    engine::Camera* MainCamera() const;
    // Where the zoom sits between the two limits; not clamped.
    float CurrentCameraRatio() const;
    void FlashEffect();
    bool IsInitDone() const { return mIsInitDone; }
    bool OnSlowMotionFX() const { return mOnSlowMotionFX; }
    engine::Vector3 TargetPosition() const { return mTargetPosition; }

    // Effects as fighters and skills call them; they do nothing until a camera is initialised.
    static void Shake(float amplitude, float duration);
    static void StartSlowMotionFX(float duration, bool forcePosition);
    static void BlackEffect(float targetAlpha, float time, float transitionTime);
    static void StartBlackFX(float targetAlpha, float transitionTime);
    static void EndBlackFX(float transitionTime);
    // The rig's position and the view edges as offsets from its x.
    static engine::Vector3 Position();
    static float GetLeft();
    static float GetRight();

    // The pause popup holds time scale 0; while held nothing here changes the time scale. Releasing it
    // gives back the scale the slow motion wants.
    static void SetPauseHeld(bool held);
    static bool IsPauseHeld() { return pauseHeld_; }

    // The follow step's numbers, without the scene.
    static FollowResult ComputeFollow(const FollowFrame& frame, float minSize, float maxSize, const MapExtents& map);
    // Foot points of two fighter colliders; the player's height serves both unless its box is empty.
    static void FootPoints(const engine::Bounds& p1, const engine::Bounds& p2, engine::Vector2& f1, engine::Vector2& f2);

    void LateUpdate() override;

private:
    static BattleCamera* Ready();
    static void ApplyTimeScale(float scale);
    static engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep);
    float HalfWidth() const;
    void UpdateOffset();
    void UpdateCloseUp();
    bool CloseUpTarget(engine::Vector3& target) const;
    void FadeBlack(float alpha, float duration);

    engine::Ref<engine::Camera> mMainCamera;
    MapExtents mMapInfo;
    bool mIsInitDone = false;
    engine::Vector3 mTargetPosition;
    float mTargetOrthographicSize = 0;
    float mMinCamHeight = 0;
    float mOrthoDelta = 0;
    engine::Ref<CameraShake> mCameraShake;
    float mFocusCameraSize = 0;
    bool mOnSlowMotionFX = false;
    float mSlowMotionFXTimer = 0;
    bool mOnBlackFX = false;

    static inline bool pauseHeld_ = false;
    // The static effects reach the camera the battle set up, never one made on demand.
    static inline engine::Ref<BattleCamera> initialised_;
};

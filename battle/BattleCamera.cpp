/*
 * Frames the fight in one of two modes, chosen each LateUpdate: following both fighters, or
 * closing in on the player while slow motion lasts. The follow path reduces the two capsules to
 * foot points, lets ComputeFollow turn them into a zoom and a rig position, and then moves the rig
 * a limited step towards that. Init has to come first, since LateUpdate and the static effects do
 * nothing without it. Close-up and pause share the global time scale, and the pause hold wins.
 */
#include "battle/BattleCamera.h"

#include "battle/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Haptics.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/FighterPhysicController.h"
#include "game/GameData.h"
#include "skills/CameraShake.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kEdgeInset = 5;         // the near fighter stays this far inside the view edge
constexpr float kRigDepth = -30;
constexpr float kFollowStep = 5;        // rig travel per frame while following
constexpr float kCloseUpStep = 10;      // and while closing up
constexpr float kGroundMargin = 60;     // the view may sink this far below the ground line

// The casts matter: integer division would turn 1280 / 720 into 1 instead of about 1.78.
float ScreenAspect() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

BaseCharacter* ActiveFighter(bool player) {
    if (!BattleManager::IsInstanceValid()) return nullptr;
    const auto& info = player ? BattleManager::I()->PlayerInfo : BattleManager::I()->NPCInfo;
    return info ? info->CurrentCharacter() : nullptr;
}

engine::CapsuleCollider2D* Capsule(BaseCharacter* fighter) {
    if (!fighter || !fighter->physicHandler) return nullptr;
    return fighter->physicHandler->PhysicCollider();
}

// Replaces whatever fade the sprite runs.
engine::tween::TweenHandle RestartFade(engine::SpriteRenderer* sprite, float alpha, float duration) {
    // Without this an earlier fade would go on changing the same sprite's alpha beside the new
    // one.
    engine::tween::KillTweensOf(sprite);
    return engine::tween::Fade(sprite, alpha, duration);
}

// Fades in, holds, then fades back to clear.
void FadeInAndOut(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha, float in, float hold, float out) {
    if (!sprite) return;
    // The completion callback runs after this function has returned, so it keeps its own reference
    // and tests it again before the fade-out.
    engine::Ref<engine::SpriteRenderer> held = sprite;
    RestartFade(sprite.get(), alpha, in).OnComplete([held, hold, out] {
        if (held) engine::tween::Fade(held.get(), 0, out).SetDelay(hold);
    });
}

}  // namespace

// --- follow numbers ---

void BattleCamera::FootPoints(const engine::Bounds& p1, const engine::Bounds& p2, engine::Vector2& f1,
                              engine::Vector2& f2) {
    // With the player's box centred at y 10 and 20 high, and the other centred at y 12 and 24
    // high, 10 is taken off both centres, giving feet at 0 and 2.
    float h = (p1.size.x == 0 || p1.size.y == 0) ? p2.size.y : p1.size.y;
    f1 = {p1.center.x, p1.center.y - h / 2};
    f2 = {p2.center.x, p2.center.y - h / 2};
}

// Works from its arguments alone. Zoom comes first because the half-width and the vertical bands
// depend on it; the map limits come after the framing so that they override it.
BattleCamera::FollowResult BattleCamera::ComputeFollow(const FollowFrame& f, float minSize, float maxSize,
                                                       const MapExtents& map) {
    FollowResult out;
    // With limits 52 and 70, fighters up to 52 apart aim at 52, 122 apart gives (122 - 52) / 140 =
    // 0.5 and so 61, and from 192 apart the zoom stays at 70.
    float target = minSize + (maxSize - minSize) * engine::Mathf::Clamp01((std::fabs(f.a.x - f.b.x) - minSize) / (2 * maxSize));
    float o = engine::Mathf::Lerp(f.size, target, 2 * f.deltaTime);
    float w = o * f.aspect;

    float x = (f.a.x + f.b.x) / 2;
    // Once b is more than half a view width from the rig, the midpoint is dropped and a is kept in
    // view. With a at 0, b at 200 and w 92, x becomes 87, so the left edge is at -5 and a stands 5
    // inside it.
    if (std::fabs(f.b.x - f.rig.x) > w) x = f.a.x > f.b.x ? f.a.x - w + kEdgeInset : f.a.x + w - kEdgeInset;

    float d = f.a.y - f.rig.y;
    float y = f.rig.y;
    // Each case closes half the remaining distance per frame. With o at 70 the two lines lie 50
    // and 5 below the rig: a foot 60 below lowers y by 5, and a foot between the lines leaves y
    // alone. A grounded player always uses the lower line.
    if (d < -5.0f / 7 * o || f.playerGrounded) y = f.rig.y + (d + 5.0f / 7 * o) / 2;
    else if (d > -0.5f / 7 * o) y = f.rig.y + (d + 0.5f / 7 * o) / 2;

    // The order decides conflicts: when the view is larger than the map, sky wins over ground and
    // right wins over left, and the map's bottom bound has the last say on y.
    if (y - o < map.ground - kGroundMargin) y = map.ground - kGroundMargin + o;
    if (y + o > map.sky) y = map.sky - o;
    if (x - w < map.left) x = map.left + w;
    if (x + w > map.right) x = map.right - w;
    if (y - o < map.boundMinY) y = map.boundMinY + o;

    out.targetSize = target;
    out.size = o;
    out.target = {x, y, kRigDepth};
    if (y - 1.5f * minSize > 0) out.target.y = y - 1.5f * minSize;
    return out;
}

engine::Vector3 BattleCamera::MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    engine::Vector3 delta = to - from;
    float distance = delta.Magnitude();
    // Landing exactly on the target avoids overshoot, and the zero test avoids dividing by zero. A
    // gap of 12 with step 5 is covered in moves of 5, 5 and 2.
    if (distance <= maxStep || distance == 0) return to;
    return from + delta / distance * maxStep;
}

// --- set-up and per frame ---

void BattleCamera::Init(const MapExtents& map) {
    mCameraShake = GetComponentInChildren<CameraShake>(true);
    mMapInfo = map;
    mMainCamera = engine::Camera::main();
    if (!mMainCamera) engine::Log::Error("Battle camera: no main camera");
    mMinCamHeight = kMinCamWidth * static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    mOrthoDelta = MaxCameraOrthographicSize - MinCameraOrthographicSize;
    mTargetPosition = transform()->position();
    if (mMainCamera) mMainCamera->orthographicSize = MinCameraOrthographicSize;
    ResetShow();
    // Tighter than any follow zoom: a minimum of 52 gives 41.6.
    mFocusCameraSize = MinCameraOrthographicSize * 4 / 5;
    mIsInitDone = true;
    // Set last, so the static effects can only reach a camera whose fields are filled in.
    initialised_ = this;
}

void BattleCamera::LateUpdate() {
    if (!mIsInitDone) return;
    if (mOnSlowMotionFX) UpdateCloseUp();
    else UpdateOffset();
}

void BattleCamera::UpdateOffset() {
    BaseCharacter* p1 = ActiveFighter(true);
    BaseCharacter* p2 = ActiveFighter(false);
    engine::CapsuleCollider2D* c1 = Capsule(p1);
    engine::CapsuleCollider2D* c2 = Capsule(p2);
    // With either capsule missing, the zoom and the rig stay as the previous frame left them.
    if (!c1 || !c2 || !mMainCamera) return;

    FollowFrame frame;
    engine::Vector2 f1, f2;
    FootPoints(c1->bounds(), c2->bounds(), f1, f2);
    // Showing one fighter makes a and b the same point, so the spread is 0, the zoom aims at its
    // minimum and the midpoint is that fighter.
    frame.a = mShowOnlyP2 ? f2 : f1;
    frame.b = mShowOnlyP1 ? f1 : f2;
    frame.playerGrounded = p1->physicHandler->IsGrounded();
    frame.rig = transform()->position();
    frame.size = mMainCamera->orthographicSize;
    frame.deltaTime = engine::Time::deltaTime();
    frame.aspect = ScreenAspect();

    FollowResult result = ComputeFollow(frame, MinCameraOrthographicSize, MaxCameraOrthographicSize, mMapInfo);
    mTargetOrthographicSize = result.targetSize;
    mMainCamera->orthographicSize = result.size;
    mTargetPosition = result.target;
    transform()->SetPosition(MoveTowards(frame.rig, mTargetPosition, kFollowStep));
}

bool BattleCamera::CloseUpTarget(engine::Vector3& target) const {
    BaseCharacter* p1 = ActiveFighter(true);
    engine::CapsuleCollider2D* capsule = Capsule(p1);
    if (!capsule) return false;
    float s = capsule->size().x;
    engine::Transform* body = p1->AnimatorTransform();
    // The capsule's width is added on the side the body's x scale points to; a missing body counts
    // as facing left.
    if (!body || body->localScale().x <= 0) s = -s;
    target = p1->transform()->position() + engine::Vector3{s, mFocusCameraSize / 7, 0};
    return true;
}

void BattleCamera::UpdateCloseUp() {
    // A fixed step, so the close-up's length depends on the number of frames: with a step of 0.02,
    // a duration of 1 takes about 50.
    float step = engine::Time::fixedDeltaTime();
    if (mMainCamera) mMainCamera->orthographicSize = engine::Mathf::Lerp(mMainCamera->orthographicSize, mFocusCameraSize, 3 * step);
    engine::Vector3 target;
    if (CloseUpTarget(target)) {
        mTargetPosition = target;
        transform()->SetPosition(MoveTowards(transform()->position(), target, kCloseUpStep));
    }
    mSlowMotionFXTimer -= step;
    if (mSlowMotionFXTimer < 0) {
        // Does nothing while the pause is held; the flag cleared below then makes the release
        // restore 1 instead of the slow scale.
        ApplyTimeScale(1);
        mOnSlowMotionFX = false;
    }
}

// --- framing flags and views ---

void BattleCamera::ShowOnlyP1() {
    mShowOnlyP1 = true;
    mShowOnlyP2 = false;
}

void BattleCamera::ShowOnlyP2() {
    mShowOnlyP2 = true;
    mShowOnlyP1 = false;
}

void BattleCamera::ResetShow() { mShowOnlyP1 = mShowOnlyP2 = false; }

engine::Camera* BattleCamera::MainCamera() const { return mMainCamera.get(); }

float BattleCamera::CurrentCameraRatio() const {
    // With limits 52 and 70, a size of 61 gives 0.5, while the close-up's 41.6 gives about -0.58.
    float size = mMainCamera ? mMainCamera->orthographicSize : MinCameraOrthographicSize;
    return (size - MinCameraOrthographicSize) / (MaxCameraOrthographicSize - MinCameraOrthographicSize);
}

float BattleCamera::HalfWidth() const {
    float size = mMainCamera ? mMainCamera->orthographicSize : MinCameraOrthographicSize;
    // The close-up zooms in below the minimum, but the reported edges do not shrink with it: at
    // 41.6 the width is still worked out from 52.
    return std::max(size, MinCameraOrthographicSize) * ScreenAspect();
}

BattleCamera* BattleCamera::Ready() { return initialised_.get(); }

engine::Vector3 BattleCamera::Position() {
    BattleCamera* camera = Ready();
    return camera ? camera->transform()->position() : engine::Vector3{};
}

float BattleCamera::GetLeft() {
    BattleCamera* camera = Ready();
    return camera ? -camera->HalfWidth() : 0;
}

float BattleCamera::GetRight() {
    BattleCamera* camera = Ready();
    return camera ? camera->HalfWidth() : 0;
}

// --- time scale ---

void BattleCamera::ApplyTimeScale(float scale) {
    if (!pauseHeld_) engine::Time::SetTimeScale(scale);
}

void BattleCamera::SetPauseHeld(bool held) {
    pauseHeld_ = held;
    if (held) {
        // Set directly, because ApplyTimeScale refuses changes once the flag is up.
        engine::Time::SetTimeScale(0);
        return;
    }
    BattleCamera* camera = Ready();
    engine::Time::SetTimeScale(camera && camera->mOnSlowMotionFX ? kSlowMotionScale : 1);
}

// --- effects ---

void BattleCamera::Shake(float amplitude, float duration) {
    BattleCamera* camera = Ready();
    if (camera && camera->mCameraShake) camera->mCameraShake->Shake(amplitude, duration);
}

void BattleCamera::StartSlowMotionFX(float duration, bool forcePosition) {
    BattleCamera* camera = Ready();
    if (!camera) return;
    camera->mOnSlowMotionFX = true;
    // A second call while slow motion runs restarts the timer and does not add to it.
    camera->mSlowMotionFXTimer = duration;
    ApplyTimeScale(kSlowMotionScale);
    // Without forcePosition the camera glides in through UpdateCloseUp; with it, zoom and rig jump
    // there at once.
    if (!forcePosition) return;
    if (camera->mMainCamera) camera->mMainCamera->orthographicSize = camera->mFocusCameraSize;
    engine::Vector3 target;
    if (camera->CloseUpTarget(target)) camera->transform()->SetPosition(target);
}

void BattleCamera::FadeBlack(float alpha, float duration) {
    if (BlackFX) RestartFade(BlackFX.get(), alpha, duration);
}

void BattleCamera::BlackEffect(float targetAlpha, float time, float transitionTime) {
    BattleCamera* camera = Ready();
    // Skipped while StartBlackFX holds the overlay, since the fade-out here would clear it too
    // early.
    if (!camera || camera->mOnBlackFX) return;
    // The scale at the call stretches all three phases, so a fade started in slow motion stays short on screen.
    float scale = engine::Time::timeScale();
    // With time 1, transition 0.2 and scale 0.2, the phases are 0.04 in, 0.16 hold and 0.04 out.
    FadeInAndOut(camera->BlackFX, targetAlpha, transitionTime * scale, (time - transitionTime) * scale, transitionTime * scale);
}

void BattleCamera::StartBlackFX(float targetAlpha, float transitionTime) {
    BattleCamera* camera = Ready();
    if (!camera || camera->mOnBlackFX) return;
    // Keeps the overlay up until EndBlackFX; further starts are ignored until then.
    camera->mOnBlackFX = true;
    camera->FadeBlack(targetAlpha, transitionTime * engine::Time::timeScale());
}

void BattleCamera::EndBlackFX(float transitionTime) {
    BattleCamera* camera = Ready();
    if (!camera) return;
    camera->mOnBlackFX = false;
    camera->FadeBlack(0, transitionTime * engine::Time::timeScale());
}

void BattleCamera::FlashEffect() {
    FadeInAndOut(FlashFX, 0.3f, 0.2f, 0.5f, 0.2f);
    if (GameData::I().GetVibrationStatus()) engine::Haptics::LightImpact();
}

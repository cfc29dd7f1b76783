/*
 * Hands each animator call straight to the StateAnimator that Awake finds on the same object.
 * Before Awake, or without such a component, reads give 0 or false, and plays and settings are
 * dropped rather than remembered for later.
 */
#include "framework/anim/CVEngineAnimator.h"

#include "engine/core/GameObject.h"

#include "engine/anim/StringHash.h"

namespace Corvane::Anim {

void CVEngineAnimator::Awake() { mAnimator = GetComponent<engine::StateAnimator>(); }

float CVEngineAnimator::normalizedTime() const { return mAnimator ? mAnimator->normalizedTime() : 0; }

bool CVEngineAnimator::status() const { return mAnimator && mAnimator->enabled(); }

void CVEngineAnimator::SetStatus(bool value) {
    if (mAnimator) mAnimator->SetEnabled(value);
}

float CVEngineAnimator::playSpeed() const { return mAnimator ? mAnimator->speed : 0; }

void CVEngineAnimator::SetPlaySpeed(float value) {
    if (mAnimator) mAnimator->speed = value;
}

void CVEngineAnimator::Play(std::string_view animationName, bool loop, bool force) {
    // Ends in the hash overload, whose null check therefore covers both ways of playing.
    Play(engine::StringToHash(animationName), loop, force);
}

void CVEngineAnimator::Play(int animationId, bool /*loop*/, bool /*force*/) {
    if (mAnimator) mAnimator->Play(animationId);
}

}  // namespace Corvane::Anim

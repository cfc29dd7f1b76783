/*
 * Drives track 0 of a skeleton component through the common animator interface. Awake finds the
 * component and indexes its animation names by hash, and Start subscribes to its events and
 * completions. Playing by id looks the name up in that index and continues through playing by
 * name, so both share the same checks. Without a usable skeleton, requests to play do nothing.
 */
#include "framework/anim/CVSkeletonAnimator.h"

#include "engine/anim/StringHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Corvane::Anim {

using engine::skeleton::SkeletonAnimation;

void CVSkeletonAnimator::Awake() {
    mAnimator = GetComponent<SkeletonAnimation>();
    if (!mAnimator || !mAnimator->valid()) return;
    for (const auto& animation : mAnimator->skeleton()->Data().animations) {
        // On a collision the first name keeps the hash; the second animation can then be played
        // only by name.
        auto [it, added] = sHashToName.emplace(engine::StringToHash(animation.name), animation.name);
        if (!added) engine::Log::Error("Two skeleton animations share a name hash");
    }
}

void CVSkeletonAnimator::Start() {
    engine::skeleton::AnimationState* state = mAnimator ? mAnimator->state() : nullptr;
    if (!state) return;
    onEvent_ = state->onEvent_.Subscribe([this](engine::skeleton::TrackEntry&, const engine::skeleton::SkeletonEvent& e) {
        // Avoids building the argument list when nobody listens.
        if (onAnimTriggerEvent.Count() == 0) return;
        onAnimTriggerEvent.Invoke(e.Name(), AnimEventArgs{e.intValue, e.floatValue, e.stringValue});
    });
    onComplete_ = state->onComplete_.Subscribe([this](engine::skeleton::TrackEntry& entry) {
        onAnimCompleteCallback.Invoke(entry.GetAnimation().name);
    });
}

float CVSkeletonAnimator::normalizedTime() const {
    const engine::skeleton::AnimationState* state = mAnimator ? mAnimator->state() : nullptr;
    auto entry = state ? state->GetCurrent(0) : nullptr;
    if (!entry) return 0;
    float span = entry->animationEnd_ - entry->animationStart_;
    if (span <= 0) return 0;
    // With a span of 2 and a track time of 5, a looping entry gives 0.5 and a non-looping one 2.5.
    return (entry->loop_ ? std::fmod(entry->trackTime_, span) : entry->trackTime_) / span;
}

void CVSkeletonAnimator::SetStatus(bool value) {
    isDisable = !value;
    ApplyTimeScale();
}

void CVSkeletonAnimator::SetPlaySpeed(float value) {
    _playSpeed = value;
    ApplyTimeScale();
}

// Combines the on/off flag and the speed, so a speed set while disabled is stored and takes effect
// once enabled.
void CVSkeletonAnimator::ApplyTimeScale() {
    if (mAnimator) mAnimator->timeScale_ = isDisable ? 0 : _playSpeed;
}

void CVSkeletonAnimator::Play(std::string_view animationName, bool loop, bool /*force*/) {
    engine::skeleton::AnimationState* state = mAnimator ? mAnimator->state() : nullptr;
    if (!state) return;
    auto current = state->GetCurrent(0);
    // Track time is not compared, so a finished entry that is still current is not restarted; a
    // different loop flag does restart it.
    if (current && current->GetAnimation().name == animationName && current->loop_ == loop) return;
    if (!state->Data().FindAnimation(animationName)) {
        if (reportedNames_.emplace(animationName).second) engine::Log::Error("Skeleton animation not found");
        return;
    }
    state->SetAnimation(0, animationName, loop);
}

void CVSkeletonAnimator::Play(int animationId, bool loop, bool force) {
    auto it = sHashToName.find(animationId);
    if (it == sHashToName.end()) {
        // Without a valid skeleton the index is empty and every id would be unknown, so nothing is
        // reported then.
        if (mAnimator && mAnimator->valid() && reportedIds_.insert(animationId).second) engine::Log::Error("Skeleton animation id not found");
        return;
    }
    Play(it->second, loop, force);
}

namespace {

// Keeps empty pieces, so "a//b" gives three parts, and text without a slash gives one.
std::vector<std::string_view> SplitAtSlash(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t slash = text.find('/', start);
        // When no slash is left the length is huge, and substr cuts it to the rest of the text.
        parts.push_back(text.substr(start, slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace

void CVSkeletonAnimator::SetupAttachments(engine::GameObject* object, const std::vector<std::string>& configs) {
    auto* animation = object ? object->GetComponent<SkeletonAnimation>() : nullptr;
    engine::skeleton::Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
    if (!skeleton) return;
    // Clearing comes first, or it would wipe the attachments set below.
    for (const auto& slot : skeleton->Data().slots) skeleton->SetAttachment(slot.name, "");
    for (const auto& config : configs) {
        auto parts = SplitAtSlash(config);
        // Configs with fewer than three parts are skipped; if two name the same slot, the later
        // one wins.
        if (parts.size() >= 3) skeleton->SetAttachment(parts[1], parts[2]);
    }
}

}  // namespace Corvane::Anim

/*
 * Maps an entry's growing track time to a position in the animation and to loop ends.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

TrackEntry::TrackEntry(const Animation& animation, int track, bool loop)
    : loop_(loop), animationEnd_(animation.duration), animation_(&animation), track_(track) {}

float TrackEntry::AnimationTime() const {
    float span = animationEnd_ - animationStart_;
    if (loop_ && span > 0) return animationStart_ + std::fmod(trackTime_, span);
    return std::min(animationStart_ + trackTime_, animationEnd_);
}

float TrackEntry::PlayEnd() const {
    float span = animationEnd_ - animationStart_;
    if (!loop_ || span <= 0) return span;
    // With span 2, a trackTime_ of 5 gives 2 * (2 + 1) = 6; exactly 4 also gives 6, the end of the
    // loop just begun.
    return span * (std::floor(trackTime_ / span) + 1);
}

}  // namespace engine::skeleton

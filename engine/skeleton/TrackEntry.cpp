/*
 * Maps an entry's growing track time onto the played span of its animation, wrapping while it
 * loops and stopping at the end otherwise.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

TrackEntry::TrackEntry(const Animation& animation, int track, bool loop_)
    : loop(loop_), animationEnd(animation.duration), animation_(&animation), track_(track) {}

float TrackEntry::AnimationTime() const {
    float span = animationEnd - animationStart;
    if (loop && span > 0) return animationStart + std::fmod(trackTime, span);
    return std::min(animationStart + trackTime, animationEnd);
}

float TrackEntry::PlayEnd() const {
    float span = animationEnd - animationStart;
    if (!loop || span <= 0) return span;
    // With a span of 2, track time 5 gives 6, and exactly 4 also gives 6.
    return span * (std::floor(trackTime / span) + 1);
}

}  // namespace engine::skeleton

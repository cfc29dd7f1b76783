#pragma once
// One animation played on a track of an AnimationState, with its timing and its own notifications.

#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace engine::skeleton {

// An event key as it fires: the values are the key's own, or the event's defaults.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;  // animation time of the key
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& Name() const { return data->name; }
};

class TrackEntry {
public:
    TrackEntry(const Animation& animation, int track, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& GetAnimation() const { return *animation_; }
    int TrackIndex() const { return track_; }

    bool loop_ = false;
    float timeScale_ = 1;       // times the state's; 0 holds the entry still
    float trackTime_ = 0;       // seconds played since it became current, scaled; keeps growing after the end
    float animationStart_ = 0;  // the part of the animation played (and looped)
    float animationEnd_ = 0;    // the animation's duration unless changed
    float mixDuration_ = 0;     // crossfade from the entry it replaces, in its own track time
    float delay_ = 0;           // queued: the previous entry's track time at which this one takes over

    float MixTime() const { return mixTime_; }
    // Where in the animation the entry is: wrapped while looping, else held at animationEnd_.
    float AnimationTime() const;
    // Track time at which a queued follower with no delay takes over: the end of the current loop.
    float PlayEnd() const;
    bool IsComplete() const { return trackTime_ >= animationEnd_ - animationStart_; }
    const TrackEntry* MixingFrom() const { return mixingFrom_.get(); }

    Event<TrackEntry&> onStart_;
    Event<TrackEntry&> onEnd_;
    Event<TrackEntry&> onComplete_;
    Event<TrackEntry&, const SkeletonEvent&> onEvent_;

private:
    friend class AnimationState;

    const Animation* animation_;
    int track_;
    float mixTime_ = 0;
    bool fresh_ = true;  // not yet updated: its first update includes the animation's start
    std::shared_ptr<TrackEntry> mixingFrom_;
};

}  // namespace engine::skeleton

#pragma once
// Plays animations on numbered tracks over a skeleton: queueing, crossfades and notifications.
//
// Time: Update(delta) moves each current entry by delta x timeScale (the state's) x its own timeScale.
// A queued entry takes over when the entry before it reaches the queued one's delay (in its own track
// time); the rest of that frame is played by the new entry, so nothing is lost at the boundary.
//
// Notifications, raised by Update (start and end also by SetAnimation and ClearTrack):
//  Start     the entry became current.
//  Event     an event key of the current entry whose time falls in (animation time at the last update,
//            animation time now]; an entry's first update includes its start, and each loop fires again.
//  Complete  a looping entry finished a loop (once per loop); a non-looping one reached its end (once).
//  End       the entry was replaced or its track cleared; it raises nothing more, though it may still be
//            fading out.
// They come in time order; at one instant: events, complete, the old entry's end, the new entry's start.
// Each goes to the entry's own event first, then to the state's. Handlers may call SetAnimation,
// AddAnimation and ClearTrack (not destroy the state); what those raise follows the notifications already due.
//
// Apply(skeleton) resets the skeleton to its base pose and applies the tracks in order: a higher track
// replaces what lower tracks set for whatever it keys. While an entry mixes in, bone and colour values
// crossfade linearly from the entry it replaced (a value only one side keys fades from or to the value
// below); attachment and draw-order keys come from the entry with the larger share.
// Call skeleton.UpdateWorldTransform() after Apply.

#include "engine/core/Event.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::skeleton {

class AnimationState {
public:
    static constexpr int MaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    float timeScale_ = 1;
    float defaultMix_ = 0;  // mix duration given to new entries

    // Replaces the current entry at once and drops the queue. Null (logged) for an unknown animation or
    // a track outside 0 .. MaxTracks - 1. The animation must belong to this state's data.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, const Animation& animation, bool loop);
    // Queues after the last entry of the track. A delay of 0 or less is added to the end of that
    // entry's play (its current loop when looping); on an empty track the delay counts from now.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const Animation& animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    void Update(float delta);
    void Apply(Skeleton& skeleton);

    Event<TrackEntry&> onStart_;
    Event<TrackEntry&> onEnd_;
    Event<TrackEntry&> onComplete_;
    Event<TrackEntry&, const SkeletonEvent&> onEvent_;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        float wait = 0;  // time spent empty with a queued entry
    };
    enum class NoticeKind { Start, End, Complete, Event };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;
    };
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    struct Weighted {
        TrackEntry* entry;
        float weight;
    };

    const Animation* Resolve(std::string_view name) const;
    bool Owns(const Animation& animation) const;
    Track* TrackAt(int track);
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop);

    void UpdateTrack(Track& track, float delta);
    void Replace(Track& track, std::shared_ptr<TrackEntry> entry);
    void PlayTimeline(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool handover);
    void QueueEvents(const std::shared_ptr<TrackEntry>& entry, double low, double high, bool includeLow);
    void Queue(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event = {});
    void Dispatch();

    // Fills shares_, reused from frame to frame.
    void ComputeShares(TrackEntry& current);
    void ApplyTrack(TrackEntry& current, Skeleton& skeleton);
    void ApplyBones(const TrackEntry& entry, float weight, Skeleton& skeleton) const;
    void ApplyColors(const TrackEntry& entry, float weight, Skeleton& skeleton) const;
    void ApplyKeyedSlots(const TrackEntry& entry, Skeleton& skeleton) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Notice> notices_;
    bool dispatching_ = false;
    std::vector<BonePose> belowBones_;
    std::vector<Weighted> shares_;
    std::vector<Color> belowColors_;
};

}  // namespace engine::skeleton

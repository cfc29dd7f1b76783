/*
 * Plays animations on numbered tracks, each with a current entry, a queue of followers and a chain
 * of older entries still fading out. Update moves track time, hands over to queued entries and
 * collects notices (start, end, complete, event), which Dispatch delivers only after every track
 * has moved. Apply is separate and advances nothing: it resets the skeleton to its base pose and
 * layers the tracks in index order, blending each track's chain by its mix shares. The state and
 * the skeleton must share one data object, because bones, slots and events are found by index.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {
namespace {

// A frame that spans more loops than this (a tiny loop, a huge delta) reports only the last ones.
constexpr double MaxLoopsPerUpdate = 100;

// Null is replaced by empty data, so the other methods can use data_ without testing it; name
// lookups then simply find nothing.
std::shared_ptr<const SkeletonData> NonNull(std::shared_ptr<const SkeletonData> data) {
    if (data) return data;
    Log::Error("Animation state made without data");
    return std::make_shared<const SkeletonData>();
}

// Negative, infinite or NaN times and scales count as 0, so time never runs backwards or away.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

// An entry's share against everything older in its chain: 0.05 s into a 0.2 s mix gives 0.25. With
// nothing to fade from, or no mix duration, the entry takes over fully at once.
float MixShare(const TrackEntry& entry) {
    if (!entry.MixingFrom() || entry.mixDuration_ <= 0) return 1;
    return Mathf::Clamp01(entry.MixTime() / entry.mixDuration_);
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(NonNull(std::move(data))) {}

const Animation* AnimationState::Resolve(std::string_view name) const {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) Log::Error("Skeleton animation not found");
    return animation;
}

// Checks by address that the animation is an element of this data's own list, so even an equal
// copy is refused. Its timelines and event keys hold indices that fit only the data they came
// from.
bool AnimationState::Owns(const Animation& animation) const {
    const auto& all = data_->animations;
    bool owned = !all.empty() && &animation >= all.data() && &animation < all.data() + all.size();
    if (!owned) Log::Error("Skeleton animation belongs to other data");
    return owned;
}

// Grows the list on demand, leaving skipped tracks empty. Growing can move the tracks, so the
// returned pointer must not be kept across a call that may add one.
AnimationState::Track* AnimationState::TrackAt(int track) {
    if (track < 0 || track >= MaxTracks) {
        Log::Error("Skeleton track out of range");
        return nullptr;
    }
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return &tracks_[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    entry->mixDuration_ = defaultMix_;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = Resolve(name);
    return animation ? SetAnimation(track, *animation, loop) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    // Ownership is tested first, so a refused animation does not create a track.
    Track* t = Owns(animation) ? TrackAt(track) : nullptr;
    if (!t) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    // Queued entries never became current, so they are dropped without any notice.
    t->queue.clear();
    t->wait = 0;
    Replace(*t, entry);
    // Start goes out before the caller receives the entry, so a handler set on the returned entry
    // misses it, unless this call came from inside a handler and delivery is still pending.
    Dispatch();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = Resolve(name);
    return animation ? AddAnimation(track, *animation, loop, delay) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                                         float delay) {
    Track* t = Owns(animation) ? TrackAt(track) : nullptr;
    if (!t) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    // The delay counts in the track time of the entry before it. At 0 or below it is relative to
    // that entry's PlayEnd: with PlayEnd 2, a delay of -0.25 hands over at 1.75. On an empty track
    // it counts from the first update, and a negative delay becomes 0.
    const TrackEntry* last = t->queue.empty() ? t->current.get() : t->queue.back().get();
    if (last && delay <= 0) delay += last->PlayEnd();
    entry->delay_ = NonNegative(delay);
    t->queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // The notice shares ownership of the entry, so it outlives the reset below until its handlers
    // have run. The reset also drops the queue and any fade, with no mix out.
    if (t.current) Queue(NoticeKind::End, t.current);
    t = Track{};
    Dispatch();
}

void AnimationState::ClearTracks() {
    // Goes by index and rereads the size, because handlers run inside ClearTrack and may add
    // tracks.
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

// The old entry keeps its own mixingFrom_, so interrupting a fade from A to B with C gives the
// chain C, B, A and all three go on blending. End is therefore sent when an entry is replaced, not
// when it has faded out.
void AnimationState::Replace(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (track.current) {
        Queue(NoticeKind::End, track.current);
        entry->mixingFrom_ = track.current;
    }
    track.current = std::move(entry);
    Queue(NoticeKind::Start, track.current);
}

void AnimationState::Update(float delta) {
    // The outer check also turns a product that overflows to infinity into 0.
    float scaled = NonNegative(NonNegative(delta) * NonNegative(timeScale_));
    for (auto& track : tracks_) UpdateTrack(track, scaled);
    // Handlers may start animations and grow tracks_, which would break the loop above if they ran
    // inside it.
    Dispatch();
}

void AnimationState::UpdateTrack(Track& track, float delta) {
    // Entries fading out keep playing, silently.
    if (track.current)
        for (TrackEntry* e = track.current->mixingFrom_.get(); e; e = e->mixingFrom_.get()) {
            float step = delta * NonNegative(e->timeScale_);
            e->trackTime_ += step;
            e->mixTime_ += step;
        }
    if (!track.current) {
        if (track.queue.empty()) return;
        // Nothing plays yet, so the first queued delay is measured by the track's own clock. With
        // 0.9 waited, a delta of 0.2 and a delay of 1, the entry starts and still plays the
        // remaining 0.1.
        track.wait += delta;
        float due = track.queue.front()->delay_;
        if (track.wait < due) return;
        delta = track.wait - due;
        track.wait = 0;
        Replace(track, track.queue.front());
        track.queue.pop_front();
    }
    // One update can pass through several short entries; each further round takes one from the
    // queue, so the loop ends.
    for (;;) {
        auto entry = track.current;
        float step = delta * NonNegative(entry->timeScale_);
        float from = entry->trackTime_, to = from + step;
        auto next = track.queue.empty() ? nullptr : track.queue.front();
        if (!next || to < next->delay_) {
            PlayTimeline(entry, from, to, false);
            entry->trackTime_ = to;
            entry->mixTime_ += step;
            break;
        }
        // A delay that already lies behind the entry hands over now, so track time never steps
        // back.
        float handover = std::max(from, next->delay_);
        PlayTimeline(entry, from, handover, true);
        entry->trackTime_ = handover;
        entry->mixTime_ += handover - from;
        // Converts the unused track time back to track-independent time, since the next entry has
        // its own time scale. At scale 2, a delta of 0.5 makes a step of 1; handing over after 0.6
        // leaves 0.5 * 0.4 / 1 = 0.2.
        delta = step > 0 ? delta * (to - handover) / step : delta;
        track.queue.pop_front();
        Replace(track, next);
    }
    // A finished crossfade needs the older entries no more.
    for (TrackEntry* e = track.current.get(); e; e = e->mixingFrom_.get())
        if (MixShare(*e) >= 1) e->mixingFrom_.reset();
}

// Queues the events and completions of track time (from, to] of an entry, loop by loop. An entry that
// hands over at `to` ends there: a loop end at that instant completes, but no new loop starts.
void AnimationState::PlayTimeline(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool handover) {
    // Ranges exclude their start so that no key fires twice; only the first play of an entry
    // includes it, or keys at the very start would be lost.
    bool first = entry->fresh_;
    entry->fresh_ = false;
    double span = entry->animationEnd_ - entry->animationStart_;
    if (span <= 0) {
        // Nothing to play through: its start keys fire and it completes at once; a loop completes every update.
        if (first) QueueEvents(entry, 0, 0, true);
        if (first || entry->loop_) Queue(NoticeKind::Complete, entry);
        return;
    }
    // Positions in loops: the integer part counts finished loops, the rest is the share of a loop.
    double q0 = from / span, q1 = to / span;
    // With an infinite position the loop below would never reach its return.
    if (!std::isfinite(q0) || !std::isfinite(q1)) return;
    if (handover) {
        // A hand-over time computed from the loop length may round to just short of the loop's end.
        double nearest = std::nearbyint(q1);
        if (std::fabs(q1 - nearest) < 1e-5) q1 = nearest;
    }
    if (!entry->loop_) {
        // Past the end the range is empty, and Complete is sent only by the update that crosses 1.
        // The entry stays current and holds its last pose.
        QueueEvents(entry, q0, std::min(q1, 1.0), first);
        if (q0 < 1 && q1 >= 1) Queue(NoticeKind::Complete, entry);
        return;
    }
    double loop = std::floor(q0);
    // Going from loop 0 to 500 skips ahead to loop 400, so 100 completions are reported, starting
    // with the keys at that loop's start.
    if (std::floor(q1) - loop > MaxLoopsPerUpdate) {
        loop = std::floor(q1) - MaxLoopsPerUpdate;
        q0 = loop;
        first = true;
    }
    // Moving from 0.75 to 2.25 queues (0.75, 1], Complete, [0, 1], Complete, then [0, 0.25].
    // Ending exactly on a loop end also fires the next loop's start keys, which the next update
    // then excludes; at a hand-over they are left out.
    for (bool crossed = false;; crossed = true) {
        double low = q0 - loop, high = q1 - loop;
        if (high < 1) {
            if (!(handover && crossed && high <= 0)) QueueEvents(entry, low, high, first);
            return;
        }
        QueueEvents(entry, low, 1, first);
        Queue(NoticeKind::Complete, entry);
        loop += 1;
        q0 = loop;
        first = true;  // the next loop's start is inside this frame
    }
}

// Event keys whose share of the played span lies in (low, high], or [low, high].
void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, double low, double high, bool includeLow) {
    double start = entry->animationStart_;
    double span = entry->animationEnd_ - entry->animationStart_;
    for (const EventKey& key : entry->GetAnimation().events) {
        // Keys outside the played part get a share below 0 or above 1 and so never match. With a
        // zero span only keys exactly at the start count.
        double share = span > 0 ? (key.time - start) / span : (key.time == start ? 0.0 : -1.0);
        bool inside = (includeLow ? share >= low : share > low) && share <= high;
        if (!inside) continue;
        const EventData& data = data_->events[static_cast<std::size_t>(key.event)];
        Queue(NoticeKind::Event, entry, SkeletonEvent{&data, key.time, key.intValue, key.floatValue, key.stringValue});
    }
}

void AnimationState::Queue(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event) {
    notices_.push_back(Notice{kind, entry, std::move(event)});
}

void AnimationState::Dispatch() {
    // A handler that calls SetAnimation or ClearTrack gets here again; returning keeps notices in
    // the order they were queued instead of nesting them.
    if (dispatching_) return;  // the outer dispatch reaches the new notices
    dispatching_ = true;
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        Notice n = notices_[i];  // handlers may add notices and move the list
        TrackEntry& e = *n.entry;
        switch (n.kind) {
        // For each notice the entry's own handler runs before the state-wide one.
        case NoticeKind::Start: e.onStart_(e), onStart_(e); break;
        case NoticeKind::End: e.onEnd_(e), onEnd_(e); break;
        case NoticeKind::Complete: e.onComplete_(e), onComplete_(e); break;
        case NoticeKind::Event: e.onEvent_(e, n.event), onEvent_(e, n.event); break;
        }
    }
    notices_.clear();
    dispatching_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (&skeleton.Data() != data_.get()) {
        Log::Error("Skeleton and animation state differ in data");
        return;
    }
    // Tracks add differences to the pose, so without the reset they would pile up from one call to
    // the next.
    skeleton.ResetToBasePose();
    for (auto& track : tracks_)
        if (track.current) ApplyTrack(*track.current, skeleton);
}

// The newest entry takes its mix share, each older one a share of what is left.
void AnimationState::ComputeShares(TrackEntry& current) {
    shares_.clear();
    float left = 1;
    // With C at 0.25, B at 0.5 and A last, the weights are 0.25, 0.75 * 0.5 = 0.375 and 0.375. The
    // oldest entry has nothing to fade from and takes the whole rest, so they sum to 1.
    for (TrackEntry* e = &current; e && left > 0; e = e->mixingFrom_.get()) {
        float share = MixShare(*e);
        shares_.push_back({e, left * share});
        left *= 1 - share;
    }
}

void AnimationState::ApplyTrack(TrackEntry& current, Skeleton& skeleton) {
    // Every entry in the chain must measure against the same pose from the lower tracks, while the
    // skeleton itself changes as each one is added.
    belowBones_.clear();
    for (const Bone& b : skeleton.Bones()) belowBones_.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
    belowColors_.clear();
    for (const Slot& s : skeleton.Slots()) belowColors_.push_back(s.color);

    ComputeShares(current);
    const Weighted* heaviest = &shares_.front();
    for (const Weighted& w : shares_) {
        // Strictly greater, so a tie goes to the newer entry.
        if (w.weight > heaviest->weight) heaviest = &w;
        if (w.weight <= 0) continue;
        ApplyBones(*w.entry, w.weight, skeleton);
        ApplyColors(*w.entry, w.weight, skeleton);
    }
    // Attachments and draw order cannot be blended, so the heaviest entry alone sets them; a plain
    // crossfade switches them halfway.
    ApplyKeyedSlots(*heaviest->entry, skeleton);
}

// Adds each keyed value's difference from the pose below, weighted, so shares sum to a crossfade.
void AnimationState::ApplyBones(const TrackEntry& entry, float weight, Skeleton& skeleton) const {
    float time = entry.AnimationTime();
    for (const BoneTimeline& timeline : entry.GetAnimation().bones) {
        auto value = Sample(timeline, time);
        // An unkeyed value adds nothing, so this entry's share stays with the pose below.
        if (!value) continue;
        Bone& bone = skeleton.Bones()[static_cast<std::size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        const BonePose& below = belowBones_[static_cast<std::size_t>(timeline.bone)];
        switch (timeline.kind) {
        case BoneTimeline::Kind::Rotate:
            // Turns the short way round: from 10 below to a target of 350 the difference is -20,
            // not 340, so half weight gives 0.
            bone.rotation += std::remainder(setup.rotation + value->x - below.rotation, 360.0f) * weight;
            break;
        case BoneTimeline::Kind::Translate:
            bone.x += (setup.x + value->x - below.x) * weight;
            bone.y += (setup.y + value->y - below.y) * weight;
            break;
        case BoneTimeline::Kind::Scale:
            // The key multiplies the setup scale before the difference is taken: setup 2, key 1.5
            // and 2 below add 1 times the weight.
            bone.scaleX += (setup.scaleX * value->x - below.scaleX) * weight;
            bone.scaleY += (setup.scaleY * value->y - below.scaleY) * weight;
            break;
        }
    }
}

void AnimationState::ApplyColors(const TrackEntry& entry, float weight, Skeleton& skeleton) const {
    float time = entry.AnimationTime();
    for (const ColorTimeline& timeline : entry.GetAnimation().colors) {
        auto value = Sample(timeline, time);
        if (!value) continue;
        Color& c = skeleton.Slots()[static_cast<std::size_t>(timeline.slot)].color;
        const Color& below = belowColors_[static_cast<std::size_t>(timeline.slot)];
        // Keyed colours are absolute and ignore the setup colour: alpha 1 below, keyed to 0 at
        // weight 0.25, becomes 0.75.
        c.r += (value->r - below.r) * weight;
        c.g += (value->g - below.g) * weight;
        c.b += (value->b - below.b) * weight;
        c.a += (value->a - below.a) * weight;
    }
}

void AnimationState::ApplyKeyedSlots(const TrackEntry& entry, Skeleton& skeleton) const {
    float time = entry.AnimationTime();
    for (const AttachmentTimeline& timeline : entry.GetAnimation().attachments) {
        const AttachmentKey* key = Sample(timeline, time);
        // Before the first key the slot keeps what the base pose or a lower track gave it.
        if (!key) continue;
        skeleton.Slots()[static_cast<std::size_t>(timeline.slot)].attachment =
            key->name.empty() ? nullptr : skeleton.GetAttachment(timeline.slot, key->name);
    }
    if (const DrawOrderKey* key = Sample(entry.GetAnimation().drawOrder, time))
        skeleton.DrawOrder() = key->order.empty() ? skeleton.BaseDrawOrder() : key->order;
}

}  // namespace engine::skeleton

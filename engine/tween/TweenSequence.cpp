/*
 * Plays entries on a shared timeline as if they were one tween. Adding an entry fixes its start
 * and end and stretches the duration where needed. Render turns eased progress into a timeline
 * position, and Sweep carries the entries from the last position to the new one, in either
 * direction. Visit then fires a crossed callback or places a child with Goto, so children run on
 * the sequence's clock and not their own.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

namespace engine::tween {

// The default ease would bend the whole timeline on top of each child's own curve.
TweenSequence::TweenSequence() : Tween(0) { SetEase(Ease::Linear); }

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) { return InsertAt(Duration(), tween); }

bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) { return InsertAt(lastInsert_, tween); }

bool TweenSequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) { return InsertAt(atSeconds, tween); }

bool TweenSequence::InsertAt(double atSeconds, const std::shared_ptr<Tween>& tween) {
    if (!CanChange() || !tween || tween.get() == this || !tween->IsActive() || tween->IsStarted() || tween->IsNested())
        return false;
    tween->nested_ = true;
    if (tween->Loops() < 0) tween->SetLoops(1, tween->loopType());
    // Appending a 1 s tween with a 0.5 s delay to a 2 s sequence gives 2.5 to 3.5, and a Join
    // after it counts from 2.5.
    double start = std::max(0.0, atSeconds) + tween->Delay();
    tween->delayLeft_ = 0;
    lastInsert_ = start;
    AddEntry({start, start + tween->FullDuration(), tween, nullptr});
    return true;
}

bool TweenSequence::AppendInterval(float seconds) {
    if (!CanChange()) return false;
    lastInsert_ = Duration();
    SetDuration(Duration() + std::max(0.0f, seconds));
    return true;
}

bool TweenSequence::AppendCallback(Callback callback) { return InsertCallbackAt(Duration(), std::move(callback)); }

bool TweenSequence::InsertCallback(float atSeconds, Callback callback) {
    return InsertCallbackAt(atSeconds, std::move(callback));
}

bool TweenSequence::InsertCallbackAt(double atSeconds, Callback callback) {
    if (!CanChange() || !callback) return false;
    double at = std::max(0.0, atSeconds);
    lastInsert_ = at;
    AddEntry({at, at, nullptr, std::move(callback)});
    return true;
}

void TweenSequence::AddEntry(Entry entry) {
    // Entries with equal starts keep the order they were added in, as upper_bound goes past them.
    auto place = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                  [](double start, const Entry& e) { return start < e.start; });
    SetDuration(std::max(Duration(), entry.end));
    entries_.insert(place, std::move(entry));
}

// In a 2 s yoyo sequence, a frame from 1.8 in loop 0 to 1.7 in loop 1 sweeps 1.8 to 2 and then 2
// to 1.7, so the turn is not cut short.
void TweenSequence::Render(int loop, float progress) {
    double position = Evaluate(ease(), progress) * Duration();
    if (lastLoop_ < 0) {
        lastLoop_ = loop;
        Sweep(0, position, true);
    } else if (loop != lastLoop_) {
        // Finish the old loop in its own direction before starting the new one.
        bool wasBackward = loopType() == LoopType::Yoyo && lastLoop_ % 2 == 1;
        double loopEnd = wasBackward ? 0 : Duration();
        Sweep(lastPosition_, loopEnd, false);
        lastLoop_ = loop;
        if (!IsActive()) return;
        if (loopType() == LoopType::Restart) {
            Rewind();
            Sweep(0, position, true);
        } else {
            Sweep(loopEnd, position, false);
        }
    } else {
        Sweep(lastPosition_, position, false);
    }
    lastPosition_ = position;
}

void TweenSequence::Sweep(double from, double to, bool includeFrom) {
    // Forward in timeline order so each tween starts from where the earlier ones left its target; back in reverse.
    if (to >= from) {
        for (auto& e : entries_) {
            Visit(e, from, to, includeFrom);
            if (!IsActive()) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Visit(*it, from, to, includeFrom);
            if (!IsActive()) return;
        }
    }
}

void TweenSequence::Visit(Entry& e, double from, double to, bool includeFrom) {
    double lo = std::min(from, to), hi = std::max(from, to);
    if (e.callback) {
        // The edge a sweep starts from is left out and the one it reaches is included, so a
        // callback on the border of two sweeps in one direction fires once. includeFrom adds
        // callbacks at 0 when a loop begins there.
        bool crossed = to >= from ? (e.start > from || (includeFrom && e.start == from)) && e.start <= to
                                  : e.start >= to && e.start < from;
        if (crossed) {
            auto f = e.callback;
            f();
        }
        return;
    }
    if (!e.tween->IsActive() || e.start > hi || e.end < lo) return;
    // A child lying from 1 to 2 and swept from 0.5 to 3 is put at its end, not skipped.
    e.tween->Goto(std::clamp(to - e.start, 0.0, e.end - e.start));
}

// Goes in reverse so that, of two tweens on one property, the earlier one writes last and its
// start value stays.
void TweenSequence::Rewind() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->tween && it->tween->IsActive() && it->tween->IsStarted()) it->tween->Goto(0);
}

// The children's OnKill callbacks run before the sequence's own.
void TweenSequence::OnKilled() {
    for (auto& e : entries_)
        if (e.tween) e.tween->Kill();
}

}  // namespace engine::tween

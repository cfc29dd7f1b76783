#pragma once
// A timeline of tweens and callbacks that plays as one tween: append, join, insert at a time, intervals and
// callbacks. A tween's own delay moves its place on the timeline; endless loops inside count once. Children
// can only be added before the sequence first runs and while it is not itself inside another sequence.

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine::tween {

class TweenSequence final : public Tween {
public:
    TweenSequence();

    // Each returns false, and changes nothing, when the sequence can no longer change or the tween cannot join
    // (null, killed, already running or already in a sequence).
    bool Append(const std::shared_ptr<Tween>& tween);
    // At the same time as the last tween, callback or interval added.
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(float atSeconds, Callback callback);

protected:
    void Render(int loop, float progress) override;
    void OnKilled() override;

private:
    struct Entry {
        double start;
        double end;
        std::shared_ptr<Tween> tween;  // or a callback at start
        Callback callback;
    };
    bool InsertAt(double atSeconds, const std::shared_ptr<Tween>& tween);
    bool InsertCallbackAt(double atSeconds, Callback callback);
    bool CanChange() const { return !IsStarted() && !IsNested() && IsActive(); }
    void AddEntry(Entry entry);
    void Sweep(double from, double to, bool includeFrom);
    void Visit(Entry& entry, double from, double to, bool includeFrom);
    void Rewind();

    std::vector<Entry> entries_;  // by start time, then in the order added
    double lastInsert_ = 0;
    int lastLoop_ = -1;
    double lastPosition_ = 0;
};

}  // namespace engine::tween

#pragma once
// What game code keeps of a tween: a weak handle that reads as inactive once the tween has ended or was
// killed. Settings chain (Move(...).SetEase(Ease::OutBack).SetDelay(0.2f)); on an ended tween they do nothing,
// and so do Kill, Pause, Play and Complete on a tween inside a sequence (control the sequence instead).

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine::tween {

class Tween;
class TweenSequence;

template <typename Self>
class HandleBase {
public:
    using Callback = std::function<void()>;

    bool IsActive() const;
    bool IsPlaying() const;

    Self& SetDelay(float seconds);
    Self& SetEase(Ease ease);
    // -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so it goes on while the time scale is 0.
    Self& SetUpdate(bool unscaled);
    // Ties the tween's life to an object (tweens made on a transform or a coloured object already are).
    Self& SetTarget(const Object* target);
    Self& OnUpdate(Callback f);
    Self& OnComplete(Callback f);
    // Runs once, however the tween ends: completed, killed, or its target destroyed.
    Self& OnKill(Callback f);

    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Complete();

    std::shared_ptr<Tween> Get() const { return tween_.lock(); }

protected:
    HandleBase() = default;
    explicit HandleBase(const std::shared_ptr<Tween>& tween) : tween_(tween) {}
    Self& self() { return static_cast<Self&>(*this); }
    // Applies a setting to the tween while it exists.
    template <typename F>
    Self& With(F&& change);
    // The tween when game code may control it: alive and not inside a sequence.
    std::shared_ptr<Tween> Controllable() const;

    std::weak_ptr<Tween> tween_;
};

class TweenHandle final : public HandleBase<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : HandleBase(tween) {}
};

class SequenceHandle final : public HandleBase<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<TweenSequence>& sequence);

    // A tween that cannot join (ended, already running or in a sequence) is left out. Sequences nest.
    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(Callback callback);
    SequenceHandle& InsertCallback(float atSeconds, Callback callback);

    operator TweenHandle() const { return TweenHandle(Get()); }

private:
    std::shared_ptr<TweenSequence> Sequence() const;
};

extern template class HandleBase<TweenHandle>;
extern template class HandleBase<SequenceHandle>;

}  // namespace engine::tween

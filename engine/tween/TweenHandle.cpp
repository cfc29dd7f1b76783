/*
 * Forwards the calls of game code to a tween that the handle does not own. Locking the weak
 * pointer first keeps the tween alive for the length of the call, even if a callback makes its
 * owner drop it. Settings go through With and reach nested tweens too; commands that move or stop
 * a tween go through Controllable, which refuses nested ones. The sequence methods pass children
 * on to TweenSequence, which decides whether they may join.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine::tween {

template <typename Self>
bool HandleBase<Self>::IsActive() const {
    auto t = tween_.lock();
    return t && t->IsActive();
}

template <typename Self>
bool HandleBase<Self>::IsPlaying() const {
    auto t = tween_.lock();
    return t && t->IsPlaying();
}

// Null for an empty handle, an ended tween and a nested one alike, so callers need a single test.
template <typename Self>
std::shared_ptr<Tween> HandleBase<Self>::Controllable() const {
    auto t = tween_.lock();
    return t && t->IsActive() && !t->IsNested() ? t : nullptr;
}

template <typename Self>
template <typename F>
Self& HandleBase<Self>::With(F&& change) {
    if (auto t = tween_.lock()) change(*t);
    return self();
}

// Inside a sequence this comes too late to move the tween: its start was fixed when it was added.
template <typename Self>
Self& HandleBase<Self>::SetDelay(float seconds) {
    return With([&](Tween& t) { t.SetDelay(seconds); });
}

template <typename Self>
Self& HandleBase<Self>::SetEase(Ease ease) {
    return With([&](Tween& t) { t.SetEase(ease); });
}

template <typename Self>
Self& HandleBase<Self>::SetLoops(int loops, LoopType type) {
    // A sequence has measured its children already.
    return With([&](Tween& t) { if (!t.IsNested()) t.SetLoops(loops, type); });
}

// Advance is where this flag is read, and it returns early for nested tweens, so the outermost
// sequence's setting decides.
template <typename Self>
Self& HandleBase<Self>::SetUpdate(bool unscaled) {
    return With([&](Tween& t) { t.SetUnscaled(unscaled); });
}

template <typename Self>
Self& HandleBase<Self>::SetTarget(const Object* target) {
    return With([&](Tween& t) { t.SetTarget(target); });
}

template <typename Self>
Self& HandleBase<Self>::OnUpdate(Callback f) {
    return With([&](Tween& t) { t.SetOnUpdate(std::move(f)); });
}

template <typename Self>
Self& HandleBase<Self>::OnComplete(Callback f) {
    return With([&](Tween& t) { t.SetOnComplete(std::move(f)); });
}

template <typename Self>
Self& HandleBase<Self>::OnKill(Callback f) {
    return With([&](Tween& t) { t.SetOnKill(std::move(f)); });
}

template <typename Self>
void HandleBase<Self>::Kill(bool complete) {
    if (auto t = Controllable()) t->Kill(complete);
}

template <typename Self>
void HandleBase<Self>::Pause() {
    if (auto t = Controllable()) t->Pause();
}

template <typename Self>
void HandleBase<Self>::Play() {
    if (auto t = Controllable()) t->Play();
}

template <typename Self>
void HandleBase<Self>::Complete() {
    if (auto t = Controllable()) t->Complete();
}

// The template bodies live here, so other sources link against these two instantiations; a new
// kind of handle needs its own line.
template class HandleBase<TweenHandle>;
template class HandleBase<SequenceHandle>;

SequenceHandle::SequenceHandle(const std::shared_ptr<TweenSequence>& sequence) : HandleBase(sequence) {}

// The static cast holds because a SequenceHandle can be filled from a TweenSequence only.
std::shared_ptr<TweenSequence> SequenceHandle::Sequence() const {
    return std::static_pointer_cast<TweenSequence>(tween_.lock());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The result is dropped: a refused tween that is still active goes on as it was.
    if (auto s = Sequence()) s->Append(tween.Get());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = Sequence()) s->Join(tween.Get());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
    if (auto s = Sequence()) s->Insert(atSeconds, tween.Get());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto s = Sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Callback callback) {
    if (auto s = Sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, Callback callback) {
    if (auto s = Sequence()) s->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine::tween

#pragma once
// Multicast event: subscribers stay until their Subscription is destroyed or reset.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        alive_ = std::move(other.alive_);
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }
    bool Active() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy shares the handlers, not the state of an invoke in progress.
    Event(const Event& other) : slots_(other.slots_) { EnsureLife(); }
    Event& operator=(const Event& other) {
        slots_ = other.slots_;
        EnsureLife();
        return *this;
    }
    ~Event() {
        if (life_) *life_ = false;
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->alive = std::make_shared<bool>(true);
        Compact();
        slots_.push_back(slot);
        EnsureLife();
        return Subscription(slot->alive);
    }

    // Handlers added during an invoke wait for the next one; handlers removed during it are skipped. The list
    // is walked in place (no copy each time): removals wait until no invoke is running, and a handler that
    // destroys the event ends the invoke.
    void Invoke(Args... args) {
        if (slots_.empty()) return;
        std::shared_ptr<bool> life = life_;
        std::size_t count = slots_.size();
        ++invoking_;
        for (std::size_t i = 0; i < count && i < slots_.size(); ++i) {
            std::shared_ptr<Slot> slot = slots_[i];  // kept while its handler runs
            if (!*slot->alive) continue;
            slot->handler(args...);
            if (!*life) return;
        }
        if (--invoking_ == 0 && compactPending_) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& s : slots_) n += *s->alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : slots_) *s->alive = false;
        Compact();
    }

private:
    struct Slot {
        Handler handler;
        std::shared_ptr<bool> alive;
    };
    // Every event with handlers has its life flag (Invoke relies on it).
    void EnsureLife() {
        if (!life_ && !slots_.empty()) life_ = std::make_shared<bool>(true);
    }
    void Compact() {
        compactPending_ = invoking_ > 0;
        if (!compactPending_) std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !*s->alive; });
    }
    std::vector<std::shared_ptr<Slot>> slots_;
    std::shared_ptr<bool> life_;  // false once the event is gone, for an invoke in progress
    int invoking_ = 0;
    bool compactPending_ = false;
};

}  // namespace engine

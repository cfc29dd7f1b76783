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

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->alive = std::make_shared<bool>(true);
        Compact();
        slots_.push_back(slot);
        return Subscription(slot->alive);
    }

    // Handlers added during an invoke wait for the next one; handlers removed during it are skipped.
    void Invoke(Args... args) {
        auto snapshot = slots_;
        for (auto& slot : snapshot)
            if (*slot->alive) slot->handler(args...);
    }
    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& s : slots_) n += *s->alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : slots_) *s->alive = false;
        slots_.clear();
    }

private:
    struct Slot {
        Handler handler;
        std::shared_ptr<bool> alive;
    };
    void Compact() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !*s->alive; });
    }
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine

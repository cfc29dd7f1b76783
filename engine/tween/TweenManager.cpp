/*
 * Keeps the running tweens of the current application and advances them from a frame hook. Current
 * makes the manager and its hook together, and replaces both when a new application has taken
 * over. Update walks the list while callbacks may add, kill or nest tweens, so additions wait in a
 * second list and removals are left until the walk is over.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine::tween {
namespace {

struct ManagerSlot {
    std::unique_ptr<TweenManager> manager;
    // Held only by the frame hook, which dies with its application: expired means the application is gone.
    std::weak_ptr<int> application;
};

ManagerSlot& Slot() {
    static ManagerSlot slot;
    return slot;
}

}  // namespace

TweenManager* TweenManager::Current() {
    if (!Application::Exists()) return nullptr;
    auto& slot = Slot();
    if (!slot.manager || slot.application.expired()) {
        slot.manager = std::make_unique<TweenManager>();
        auto alive = std::make_shared<int>(0);
        // The lambda's copy of the token outlives this function, so the weak pointer expires when
        // the hook is dropped.
        slot.application = alive;
        TweenManager* manager = slot.manager.get();
        manager->hook_ = Application::Current().AddFrameHook(FramePhase::Tweens, [manager, alive] { manager->Update(); });
    }
    return slot.manager.get();
}

// A tween added from a callback first advances in the next Update, not in the one under way.
void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    updating_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];  // a callback may kill it
        tween->Advance(scaled, unscaled);
    }
    updating_ = false;
    // Nested tweens leave the list too; their sequence holds them from now on.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

int TweenManager::KillTweensOf(const void* targetId, bool complete) {
    if (!targetId) return 0;
    std::vector<std::shared_ptr<Tween>> found;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->IsActive() && !t->IsNested() && t->TargetId() == targetId) found.push_back(t);
    // Killed from a separate list, since callbacks may add tweens to the lists searched above.
    for (auto& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const std::shared_ptr<Tween>& t) { return t->IsActive() && !t->IsNested(); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine::tween

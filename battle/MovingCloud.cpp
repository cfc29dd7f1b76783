/*
 * Start fixes a straight path and the fraction of it already covered; Update advances that
 * fraction and places the cloud from it.
 */
#include "battle/MovingCloud.h"

#include "engine/core/Time.h"

#include <cmath>

void MovingCloud::Start() {
    engine::Vector3 own = transform()->position();
    float x = TargetPoint ? TargetPoint->position().x : own.x;
    target_ = {x, own.y, own.z};
    start_ = {-x, own.y, own.z};
    distance_ = engine::Vector3::Distance(start_, target_);
    // A cloud placed mid-way carries on from where it stands.
    mCurrentTime = distance_ > 0 ? engine::Vector3::Distance(own, start_) / distance_ : 0;
}

void MovingCloud::Update() {
    if (!(MovingTime > 0)) return;
    // Wraps below 1: at 0.98, a 0.5 s frame with MovingTime 10 gives 1.03, which becomes 0.03.
    mCurrentTime = std::fmod(mCurrentTime + engine::Time::deltaTime() / MovingTime, 1.0f);
    transform()->SetPosition(start_ + (target_ - start_) * mCurrentTime);
}

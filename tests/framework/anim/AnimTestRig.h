#pragma once
// A small skeleton for the animator tests: bones "root" > "arm", slots "body", "hand", "badge"; animations
// "walk" (1 s), "swing" (2 s, event "strike" at 0.5 s with 3, 0.25, "heavy") and "wave" (0.5 s, reorders the
// slots at 0.25 s).

#include "engine/skeleton/SkeletonData.h"

#include <memory>

namespace Corvane::Anim::test {

std::shared_ptr<const engine::skeleton::SkeletonData> SmallRig();

}  // namespace Corvane::Anim::test

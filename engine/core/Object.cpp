/*
 * Numbers objects upward from 1 and clears their life token on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t gNextId = 1;
}

Object::Object() : id_(gNextId++), life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine

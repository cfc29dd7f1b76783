#pragma once
// Marks the active fighter of a side (mirror matches): stands over the fighter's shadow and hides itself once
// the fighter is gone.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CharacterIndicator : public engine::Behaviour {
public:
    engine::Vector3 offset;

    void Follow(engine::GameObject* character);

    void Update() override;

private:
    engine::Ref<engine::GameObject> mCharacter;
    engine::Ref<engine::Transform> mShadow;
};

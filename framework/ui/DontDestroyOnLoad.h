#pragma once
// Marks its (root) object to survive scene loads when created, then removes itself.

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"

namespace Corvane::UI {

class DontDestroyOnLoad : public engine::Behaviour {
public:
    void Awake() override {
        engine::Application::Current().DontDestroyOnLoad(gameObject());
        engine::Destroy(this);
    }
};

}  // namespace Corvane::UI

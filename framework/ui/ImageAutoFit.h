#pragma once
// Scales its object once, when it starts, so that its image's picture covers the whole rectangle
// (a picture drawn with its aspect kept would otherwise leave bars), then removes itself.

#include "engine/core/Behaviour.h"

namespace Corvane::UI {

class ImageAutoFit : public engine::Behaviour {
public:
    bool AutoDestroy = true;

    void Start() override;
};

}  // namespace Corvane::UI

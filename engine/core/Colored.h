#pragma once
// Anything with a tint colour (renderers, UI images and texts, canvas groups) that fades and colour tweens drive.

#include "engine/core/Math.h"

namespace engine {

class IColored {
public:
    virtual ~IColored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine

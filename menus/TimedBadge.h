#pragma once
// A badge that looks every 2 seconds whether it is due: its own image (and its mark) show only then.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

class TimedBadge : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 2;

    engine::Ref<engine::ui::Image> mIcon;

    void Awake() override;
    void OnEnable() override;
    void UpdateStatus();

protected:
    virtual bool IsDue() const = 0;
};

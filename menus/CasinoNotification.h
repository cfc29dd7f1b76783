#pragma once
// The casino's badge: its own image shows while a free spin is ready, checked every 2 seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

class CasinoNotification : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 2;

    engine::Ref<engine::ui::Image> mIcon;

    void Awake() override;
    void OnEnable() override;
    void UpdateStatus();
};

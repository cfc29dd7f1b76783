#pragma once
// The badge of the daily missions: its object shows while any mission can be claimed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class DailyTaskNotification : public engine::Behaviour {
public:
    void UpdateStatus();
    void Awake() override;

private:
    engine::Subscription updated_;
};

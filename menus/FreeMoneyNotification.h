#pragma once
// A badge image that lights while free gold or free diamonds can be collected; it looks every 2 s while
// enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
}

class FreeMoneyNotification : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 2;

    bool GoldNotice = true;
    bool DiamondNotice = true;

    // Whether a watched gift is ready now.
    bool IsLit() const;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine CRCheck();
    engine::Ref<engine::ui::Image> mIcon;
};

#pragma once
// The winter event's badge: shown while a milestone gift can be claimed.

#include "menus/TimedBadge.h"

class LimitedEventNotification : public TimedBadge {
protected:
    bool IsDue() const override;
};

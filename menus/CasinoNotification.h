#pragma once
// The casino's badge: shown while a free spin is ready.

#include "menus/TimedBadge.h"

class CasinoNotification : public TimedBadge {
protected:
    bool IsDue() const override;
};

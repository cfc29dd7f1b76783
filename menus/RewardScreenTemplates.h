#pragma once
// Registers the daily mission, calendar, reward, advert offer and top-up popup templates.

namespace RewardScreenTemplates {

void Register();

}  // namespace RewardScreenTemplates

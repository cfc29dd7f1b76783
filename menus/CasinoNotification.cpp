/*
 * The badge is due from the very moment the next casino time is reached.
 */
#include "menus/CasinoNotification.h"

#include "framework/Utility.h"
#include "game/GameData.h"

bool CasinoNotification::IsDue() const { return GameData::I().NextCasinoTime() <= Corvane::Utility::GetCurrentTime(); }

#pragma once
// Who the engine runs: the game's name and data folder, its buttons and their keys, its physics layers.

#include "engine/core/AppIdentity.h"

engine::AppIdentity GameIdentity();
// Hands the identity to the engine; the executable and the game's tests call it once before anything else.
void InstallGameIdentity();

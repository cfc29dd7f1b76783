#pragma once
// A fighter's sound names and sound records are the audio players' own.

#include "game/SoundRecords.h"

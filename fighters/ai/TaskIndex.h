#pragma once
// What the computer fighter's brain is currently after.

enum class TaskIndex {
    None = 0,
    WantToAtk = 1,           // combo attack
    WantToStrongAtk = 2,     // super move
    WantToCounter = 3,
    WantToUltimateMove = 4,
    WantToTransform = 5,
    WantToChargeEnergy = 6,
    WantToNormalMove = 7,    // normal skill
};

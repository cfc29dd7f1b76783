#pragma once
// The ids of the fighter states. The dead and win states carry the null state's id and the teleport state
// the dash state's, so every test of ids sees them that way.

enum class StateID {
    NullStateID = 0,
    IdleStateID = 1,
    MoveStateID = 2,
    BlockStateID = 3,
    ChargeEnergyStateID = 4,
    DashStateID = 5,
    AtkComboStateID = 6,
    SuperSkillStateID = 7,
    NormalSkillStateID = 8,
    CounterStateID = 9,
    UltimateSkillStateID = 10,
    HitNormalStateID = 11,
    HitHardStateID = 12,
    AssitJumpInID = 13,
    AssitJumpOutID = 14,
};

#pragma once
// Plays a chain of relative moves from where its object starts.

#include "engine/core/Behaviour.h"
#include "skills/SequenceMoveData.h"

#include <vector>

class SequenceMoveFX : public engine::Behaviour {
public:
    std::vector<SequenceMoveData> MoveData;

    void Start() override;
};

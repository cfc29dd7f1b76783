/*
 * Builds one tween sequence at Start, giving each step an absolute target summed from the starting
 * position: from x 0, offsets of 10 and 5 stop at 10 and then 15.
 */
#include "skills/SequenceMoveFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void SequenceMoveFX::Start() {
    if (MoveData.empty()) return;
    auto sequence = engine::tween::Sequence();
    sequence.SetTarget(gameObject());
    engine::Vector3 end = transform()->position();
    for (const SequenceMoveData& step : MoveData) {
        end += step.MoveOffset;
        auto move = engine::tween::Move(transform(), end, step.MoveTime);
        if (step.DelayTime > 0) move.SetDelay(step.DelayTime);
        sequence.Append(move);
    }
}

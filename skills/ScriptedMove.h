#pragma once
// What the scripted ultimates share: their two hit definitions, further skills and visuals made from records
// (a missing template logged once), the owner placed directly yet kept inside the walls, and the owner moved
// along a chain of relative steps.

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "fighters/SpawnRecords.h"
#include "skills/BaseSkill.h"
#include "skills/SequenceMoveData.h"

#include <functional>
#include <string>
#include <vector>

class ScriptedMove : public BaseSkill {
public:
    void StartSkill(BaseCharacter* owner) override;

    // The owner at the point, short of any wall between it and there; its physics hears of it.
    static void PlaceFighter(BaseCharacter* fighter, engine::Vector3 to);
    // The root height of the fighter standing on the ground line.
    static float StandingY(const BaseCharacter* fighter);

protected:
    // False, logged once for each path, for a template the game does not have.
    static bool KnownTemplate(const std::string& prefab);
    // The record's skill at the point facing `right`, not started; null when it cannot be made.
    BaseSkill* SpawnRecord(const std::string& prefab, engine::Vector3 at, engine::Vector2 right) const;
    // A look that removes itself (no skill), at the point facing `right`.
    void SpawnVisual(const std::string& prefab, engine::Vector3 at, engine::Vector2 right) const;
    void PlaceOwner(engine::Vector3 to) const { PlaceFighter(owner(), to); }
    // The owner's chained moves; `onStep` hears each step's index as it completes. It ends with this skill.
    void MoveOwnerAlong(const std::vector<SequenceMoveData>& steps, std::function<void(int)> onStep = {});
    void StopOwnerMoves();

    HitData* hitData = nullptr;    // the big hit
    HitData* hitNormal = nullptr;  // the normal hit

    void OnDestroy() override;

private:
    engine::tween::SequenceHandle moveSeq;
};

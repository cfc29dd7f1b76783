#pragma once
// One side of a match: its fighters, which one is on the field, and the KI pool they all share. Only what the
// fighters need so far; the team moves (switch, assist) and the HUD binding fill in later.

#include "engine/core/Object.h"

#include <functional>
#include <vector>

class BaseCharacter;

class BattleInformation {
public:
    std::vector<engine::Ref<BaseCharacter>> CharacterList;
    float TotalKI = 0;  // written only through the fighters' KI setter
    float TotalMaxKi = 0;
    int CurrentCharacterIndex = 0;
    std::function<void(float)> UpdateHP;  // HP fraction 0..1 of the active fighter
    std::function<void(float)> UpdateKI;  // the pool value
    int mLastCharacter = -1;

    // Null when the list has no entry there.
    BaseCharacter* CurrentCharacter() const;
    BaseCharacter* LastCharacter() const;

    void OnDead(BaseCharacter* deadChar);
    // The partner switch and the assist call; a team of one has neither yet.
    void SwitchCharacter(int offset, bool force);
    bool CanRequestAssist() const;
    void RequestAssist();
    int AliveCount() const;

private:
    BaseCharacter* At(int index) const;
};

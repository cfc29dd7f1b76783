#include "fighters/BattleInformation.h"

#include "fighters/BaseCharacter.h"

BaseCharacter* BattleInformation::At(int index) const {
    if (index < 0 || index >= static_cast<int>(CharacterList.size())) return nullptr;
    return CharacterList[static_cast<std::size_t>(index)].get();
}

BaseCharacter* BattleInformation::CurrentCharacter() const { return At(CurrentCharacterIndex); }

BaseCharacter* BattleInformation::LastCharacter() const { return At(mLastCharacter); }

void BattleInformation::OnDead(BaseCharacter*) {}

void BattleInformation::SwitchCharacter(int, bool) {}

bool BattleInformation::CanRequestAssist() const { return false; }

void BattleInformation::RequestAssist() {}

int BattleInformation::AliveCount() const {
    int alive = 0;
    for (const auto& c : CharacterList)
        if (c && !c->isDead()) ++alive;
    return alive;
}

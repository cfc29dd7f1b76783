#pragma once
// One side of a match: its fighters, which one is on the field, the KI pool they all share, the HUD's
// delegates, and the two team moves, the partner switch and the assist call.

#include "engine/core/Object.h"

#include <functional>
#include <vector>

class BaseCharacter;
class CharacterIndicator;

class BattleInformation {
public:
    using bool_Void = std::function<bool()>;
    using Team = std::vector<engine::Ref<BaseCharacter>>;

    static constexpr float kSwitchCooldown = 0.5f;  // game seconds before the next switch that is not forced
    static constexpr float kHideDelay = 1;          // a fighter that leaves dead is hidden this much later
    static constexpr float kPoolBase = 50;          // the pool size before the fighters' own KI

    Team CharacterList;  // in the order of the selection slots; never reordered
    float TotalKI = 0;   // written only through the fighters' KI setter
    float TotalMaxKi = 0;
    int CurrentCharacterIndex = 0;
    std::function<void(float)> UpdateHP;  // HP fraction 0..1 of the active fighter
    std::function<void(float)> UpdateKI;  // the pool value
    std::function<void(const Team&, int)> UpdateCharacterUI;
    std::function<void(int)> NotifyAssist;  // the fighter id of a called assist
    bool_Void IsAssistReady;                // the HUD's assist cooldown has run out
    int mLastAssistId = -1;
    int mLastCharacter = -1;
    engine::Ref<CharacterIndicator> mIndicator;
    float mLastSwitchCharacterTime = -1;

    // Null when the list has no entry there.
    BaseCharacter* CurrentCharacter() const;
    BaseCharacter* LastCharacter() const;

    void Reset();
    // Binds the HUD delegates to the player's (left) or the computer's (right) side of the HUD; each call
    // looks the HUD up, so a side without one updates nothing and its assist never reads ready.
    void SetSide(bool isPlayer);
    void SetIndicator(CharacterIndicator* indicator);
    void UpdateIndicatorTarget();

    // The pool at set-up: 50 + the fighters' max KI of their current level, each rounded; it starts at half
    // (whole-number division), or full. Set through the active fighter's KI setter, so the HUD hears it.
    static float KiPoolSize(const Team& team);
    void SetUpKiPool(bool startFull);

    // The partner comes in; `force` skips the cooldown and the partner's resting check.
    void SwitchCharacter(int offset, bool force);
    // A team of one has no partner to call.
    bool CanRequestAssist() const;
    void RequestAssist();

    void OnDead(BaseCharacter* deadChar);
    // The active fighter at half HP and one other at 30 %.
    void AllReborn();
    void AllPause();
    void AllResume();
    int AliveCount() const;

private:
    BaseCharacter* At(int index) const;
    int Count() const { return static_cast<int>(CharacterList.size()); }
    int PartnerIndex() const;
    void LeaveField(BaseCharacter* outgoing);
    void NotifyLineUp();
};

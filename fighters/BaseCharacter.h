#pragma once
// The fighter: the component on the root of a fighter template. It owns the state machine, the power levels,
// HP, its access to the team's shared KI pool, the skeleton animators, the attack box and hit points, and its
// facing. Everything else in a battle talks to a fighter through these members.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "fighters/CharacterInfo.h"
#include "fighters/HitData.h"
#include "fighters/StateID.h"
#include "fighters/states/BasicState.h"
#include "framework/anim/CVBaseAnimator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Collider2D;
class Transform;
}  // namespace engine

class AudioHandle;
class BattleInformation;
class CheckAtkCollider;
class Controller;
class FighterEffectSpam;
class FighterPhysicController;
class GhostEffectSkeleton;

// The state classes. Each is constructed as T(BaseCharacter* parent), the combo steps as
// CharacterAtkComboState(BaseCharacter* parent, int comboIndex).
class NullState;
class CharacterIdleState;
class CharacterMoveState;
class CharacterAtkComboState;
class CharacterTeleportState;
class CharacterDashState;
class CharacterBlockState;
class CharacterCounterState;
class CharacterChargeEnergyState;
class CharacterNormalSkillState;
class CharacterUltimateSkillState;
class CharacterSuperSkillState;
class CharacterHitNormalState;
class CharacterHitHardState;
class CharacterDeadState;
class CharacterWinState;
class CharacterAssistJumpOutState;
class CharacterAssistJumpInState;

class BaseCharacter : public engine::Behaviour {
public:
    using Levels = std::vector<std::shared_ptr<CharacterInfo>>;

    BaseCharacter();
    ~BaseCharacter() override;

    // --- virtual operations, in slot order ---
    virtual void Reborn(float percent);
    virtual void InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                             std::shared_ptr<BattleInformation> enemyInfo, Levels levels);
    virtual void StartFight();
    virtual void PlayAnimation(int animHash, bool loop, bool force);
    virtual void PlayAnimation(std::string_view animName, bool loop, bool force);
    // Holds the animators for a special move: ordinary PlayAnimation requests are dropped until
    // StopCustomAnim, or until HP is 0 or less.
    virtual void PlayCustomAnimation(int animHash, bool loop, bool force);
    virtual void PlayCustomAnimation(std::string_view animName, bool loop, bool force);
    virtual void StopCustomAnim();
    virtual void SetAnimatorStatus(bool newStatus);
    // The only entry for damage from attacks and special moves.
    virtual void OnGetHit(const HitData& hit, engine::Vector3 position);
    virtual void OnGetDame(int dame);
    // This fighter's attack box touched the opponent at `position`.
    virtual void hitOpponent(engine::Vector3 position);
    virtual void OnDead();
    virtual void OnWin();
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnUpdate() {}
    virtual void MakeFSM();
    virtual void LoadLevelPower();
    virtual engine::Vector2 GetAtkDirection() const;
    virtual void UpdateFacingEnemy();
    virtual void ForceFacingEnemy();
    virtual void StopFacingEnemy();
    virtual void RecoveryKI();
    // (1, 0) or (-1, 0) toward the opponent; zero when both stand at the same x.
    virtual engine::Vector2 GetOpDirection() const;
    virtual bool PowerUpLevel();
    virtual void ChangeAnimationController(const std::string& path);
    virtual void AlertAI(StateID /*stateID*/) {}
    virtual void AlertUltimateSkill() {}

    // --- state machine ---
    // Does nothing while dead. A queued forced state replaces any request but a hit reaction.
    void ChangeState(BasicState* nextState);
    // Queues the states (the first runs first) and enters the first at once through the null state.
    void SwitchToMultipleState(const std::vector<BasicState*>& inputStates);
    void ClearForceState();
    void LoadStateData();

    // --- placement ---
    // Off stage: far to the left, physics off.
    void HideCharacter();
    void ShowCharacter();
    // The world position of `offset` in "BODY" space, so offsets mirror with the facing.
    engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset);

    // --- hits (see HitRules for the rules themselves) ---
    // Arms the attack box for the attack `index`: sized toward the farthest hit point and switched on.
    void SetHitDataIndex(HitDataIndexName index);
    // The definition's own record, shared with every user of the definition; null when it lacks the index.
    HitData* GetHitData(HitDataIndexName index) const;
    void OnGetNormalHit(const HitData& hit, engine::Vector3 position);
    void OnGetHardHit(const HitData& hit, engine::Vector3 position);
    void OnGetBrokenHit(const HitData& hit, engine::Vector3 position);
    static void CriticalHitCameraEffect();
    // Skeleton events arm the counter's blow in the counter state, the first combo hit otherwise.
    void OnAnimationEvent(const std::string& eventName, const Corvane::Anim::AnimEventArgs& args);

    bool IsMaxKi() const;

    // --- properties ---
    int CharacterId() const { return characterId_; }
    BattleInformation* BattleInfo() const { return battleInfo_.get(); }
    BattleInformation* _opponent() const { return opponentInfo_.get(); }
    // The opposing team's active fighter at this moment; null without one.
    BaseCharacter* Opponent() const;
    bool IsAssist() const;
    Corvane::Anim::CVBaseAnimator* Animator() const { return animator.get(); }
    engine::Transform* AnimatorTransform() const;
    float AnimatorNormalizedTime() const;
    CharacterInfo* currentPowerData() const;
    CharacterInfo* previousPowerData() const;
    bool isMaxPowerLevel() const;
    bool showPowerAura() const { return currentPowerLevel > 0; }
    // 0 in the dash/teleport and ultimate states: the physics scales gravity by it.
    int GravityEfforts() const;
    StateID stateID() const;
    float damageMultiplier() const { return _damageMultiplier; }
    bool isDead() const { return _isDead; }
    bool isTraining() const;
    engine::Transform* bodyTrans() const { return bodyTrans_.get(); }
    engine::Collider2D* bodyCollider() const { return bodyCollider_.get(); }
    int maxHP() const { return maxHP_; }
    void SetMaxHP(int value) { maxHP_ = value; }
    int HP() const { return _hp; }
    // 0 or less: refilled in training, else OnDead. The HUD hears it unless this fighter is the assist.
    void SetHP(int value);
    float maxKI() const;
    float KI() const;
    // Clamped at the pool size only; during the tutorial a lower value is ignored.
    void SetKI(float value);

    // --- fields ---
    std::uint32_t opMask = 0;  // the opposing side's fighter layer, as a mask
    engine::Ref<Corvane::Anim::CVBaseAnimator> animator;
    std::vector<engine::Ref<Corvane::Anim::CVBaseAnimator>> animatorEffects;
    engine::Ref<FighterEffectSpam> effectSpam;
    engine::Ref<GhostEffectSkeleton> ghostEffect;
    engine::Ref<AudioHandle> audioHandle;
    engine::Ref<FighterPhysicController> physicHandler;
    Levels levelPowerInfo;
    int currentPowerLevel = 0;
    engine::Ref<engine::Transform> tmpTrans;
    bool isFacingRight = false;
    bool canCounterAtk = false;  // while the counter state runs
    float _damageMultiplier = 1;
    bool _isDead = false;
    BasicState* currentState = nullptr;
    std::vector<BasicState*> mForceStates;  // a stack: the back is the top
    bool _isPause = false;
    int _hp = 0;
    engine::Ref<engine::BoxCollider2D> mHitCollider;
    engine::Ref<CheckAtkCollider> mHitColliderCheckScript;
    std::vector<engine::Ref<engine::Transform>> mHitObjectList;
    bool mCustomAnimFlow = false;
    std::unique_ptr<Controller> inputCtr;

    NullState* nullState = nullptr;
    CharacterIdleState* idleState = nullptr;
    CharacterMoveState* moveState = nullptr;
    std::array<CharacterAtkComboState*, 6> atkComboState{};  // entries 0..3 are the combo steps
    CharacterTeleportState* teleportState = nullptr;
    CharacterDashState* dashState = nullptr;
    CharacterBlockState* blockState = nullptr;
    CharacterCounterState* counterState = nullptr;
    CharacterChargeEnergyState* chargeEnergyState = nullptr;
    CharacterNormalSkillState* normalSkillState = nullptr;
    CharacterUltimateSkillState* ultimateSkillState = nullptr;
    CharacterSuperSkillState* superSkillState = nullptr;
    CharacterHitNormalState* hitNormalState = nullptr;
    CharacterHitHardState* hitHardState = nullptr;
    CharacterDeadState* deadState = nullptr;
    CharacterWinState* winState = nullptr;
    CharacterAssistJumpInState* jumpInState = nullptr;
    CharacterAssistJumpOutState* jumpOutState = nullptr;

    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;

    void Update() override;

protected:
    // Takes ownership of a state built by MakeFSM; the fighter's state pointers point into this store.
    template <typename T>
    T* Own(std::unique_ptr<T> state) {
        T* raw = state.get();
        states_.push_back(std::move(state));
        return raw;
    }
    // The states every fighter shares whatever drives it: before and after a fight and the assist jumps.
    void MakeSharedStates();
    // The level's power and the still start, once every state is built.
    void FinishFSM();
    // Set while this fighter's counter answers, so a counter that is itself countered is not answered again.
    bool answeringCounter_ = false;

private:
    void FindAttackBox();
    void FindBody();
    void FindComponents();
    engine::GameObject* BuildSkeleton(const std::string& path, engine::Transform* holder);
    void AddEffectAnimators(engine::GameObject* instance);
    void CollectHitPoints();
    void RemoveSkeleton();
    // The body's animator, then each effect animator there when the walk starts; no list is built, as this
    // runs on every state change and hit.
    template <class Visit>
    void ForEachAnimator(Visit&& visit) const {
        if (auto* a = animator.get()) visit(a);
        std::size_t count = animatorEffects.size();
        for (std::size_t i = 0; i < count && i < animatorEffects.size(); ++i)
            if (auto* a = animatorEffects[i].get()) visit(a);
    }
    void SpawnEffect(const std::string& prefab, engine::Vector3 position);
    // Normal and Hard hits: blocked, countered or taken.
    void ResolveBlockableHit(const HitData& hit, engine::Vector3 position, bool hard);
    void AnswerCounter(engine::Vector3 position, bool spawnEffect);
    void LogMissingHit(HitDataIndexName index);
    void SetBodyFacing(bool right);
    void ResetBodyRight();

    int characterId_ = -1;
    std::shared_ptr<BattleInformation> battleInfo_;
    std::shared_ptr<BattleInformation> opponentInfo_;
    engine::Ref<engine::Transform> bodyTrans_;
    engine::Ref<engine::Collider2D> bodyCollider_;
    engine::Ref<engine::GameObject> animatorHolder_;
    int maxHP_ = 0;
    std::vector<std::unique_ptr<BasicState>> states_;
    std::vector<engine::Subscription> animatorSubscriptions_;
    std::uint32_t missingHitsLogged_ = 0;  // a bit per hit index
};

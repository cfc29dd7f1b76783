#pragma once
// The battle HUD ("BattleMenu"): per side the active fighter's name, avatar, HP bars, KI pool and partners; the
// assist banners and cooldowns, hit counters, the damage notice, pause and partner-switch buttons, the fight
// banner and the end-of-match sequence that opens the result popup.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class StateAnimator;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace Corvane::UI {
class UISpriteAnimation;
}  // namespace Corvane::UI
class BaseCharacter;
class HitCountEffect;
struct ConfigFighterRecord;

class BattleMenu : public Corvane::UI::BaseUIMenu {
public:
    using Team = std::vector<engine::Ref<BaseCharacter>>;
    template <typename T>
    using Refs = std::vector<engine::Ref<T>>;

    static constexpr float kDelayedHpHold = 0.8f;  // seconds the lost HP stays shown before it drains
    static constexpr float kDelayedHpDrain = 0.001f;  // per frame
    static constexpr float kAssistCooldown = 5;  // game seconds before the side may call its partner again
    static constexpr float kAssistSlideIn = 0.8f;
    static constexpr float kAssistStay = 0.5f;
    static constexpr float kBannerMinimum = 2;  // the end banners stay at least this long
    static constexpr float kBannerTail = 0.5f;
    static constexpr float kNoticeStay = 3;
    static constexpr float kNoticeShrink = 0.2f;

    static constexpr const char* kFightState = "VFX_Fight_UI";
    static constexpr const char* kKOState = "VFX_K_O_UI";
    static constexpr const char* kWinState = "VFX_YouWin_UI";
    static constexpr const char* kLoseState = "VFX_YouLose_UI";
    static constexpr const char* kWinPopup = "Popup/WinPopup";
    static constexpr const char* kWinStoryPopup = "Popup/WinStoryPopup";
    static constexpr const char* kLosePopup = "Popup/LosePopup";
    static constexpr const char* kPausePopup = "Popup/PausePopup";

    // The pushed HUD, or null outside a battle; never made on demand.
    static BattleMenu* I();
    static bool IsInstanceValid() { return I() != nullptr; }

    Refs<engine::ui::Image> P1Avatar;
    engine::Ref<engine::ui::Image> P1DelayHP;
    Refs<engine::ui::Image> P1CurrentHP;
    Refs<engine::ui::Image> P1AssistCooldownImage;
    engine::Ref<engine::ui::Text> P1Name;
    engine::Ref<engine::ui::Text> P1KiText;
    engine::Ref<engine::ui::RectTransform> P1AssistObject;
    engine::Ref<engine::ui::Image> P1AssistAvatar;
    Refs<engine::ui::Image> P2Avatar;
    engine::Ref<engine::ui::Image> P2DelayHP;
    Refs<engine::ui::Image> P2CurrentHP;
    Refs<engine::ui::Image> P2AssistCooldownImage;
    engine::Ref<engine::ui::Text> P2Name;
    engine::Ref<engine::ui::Text> P2KiText;
    engine::Ref<engine::ui::RectTransform> P2AssistObject;
    engine::Ref<engine::ui::Image> P2AssistAvatar;
    engine::Ref<engine::StateAnimator> VFX_Fight;
    engine::Ref<engine::StateAnimator> VFX_KO;
    engine::Ref<engine::StateAnimator> VFX_Win;
    engine::Ref<engine::StateAnimator> VFX_Lose;
    engine::Ref<engine::ui::Button> PauseButton;
    Refs<HitCountEffect> HitCounts;
    engine::Ref<engine::StateAnimator> x2DamageNotice;
    Refs<Corvane::UI::UISpriteAnimation> HPThunder;
    Refs<engine::ui::Button> ChangeCharacterButton;
    engine::Ref<engine::ui::Button> InstantKillButton;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void SetHPP1(float amount);
    void SetHPP2(float amount);
    void SetKIP1(float ki);
    void SetKIP2(float ki);
    void ChangeCharacterP1(const Team& characters, int beginIndex);
    void ChangeCharacterP2(const Team& characters, int beginIndex);
    void NotifyAssistP1(int id);
    void NotifyAssistP2(int id);
    bool IsAssistReadyP1() const;
    bool IsAssistReadyP2() const;
    void Startx2DamageNotice();
    void UpdateNewNPC();
    engine::Routine ReadyFX(std::function<void()> callback);
    void ExcuteReadyFX(std::function<void()> callback);
    void PlayLoseEffect();
    // Shown only while a fight runs; gates the back key and the partner switch.
    bool IsPauseButtonVisible() const;
    void SetPauseButtonVisible(bool visible);

    // The fighters' calls; nothing happens without a HUD.
    static void OnHitCount(bool left);
    static void ActEndFight(bool isPlayerWin);

    engine::Routine ActPlayerWin();
    engine::Routine ActNPCWin();
    engine::Routine ActNPCWin_Part2();

private:
    static inline engine::Ref<BattleMenu> sOpen_;
    // One side's widgets and run-time state, so both sides share one code path.
    struct Side {
        Refs<engine::ui::Image>& avatar;
        engine::Ref<engine::ui::Image>& delayHP;
        Refs<engine::ui::Image>& currentHP;
        Refs<engine::ui::Image>& cooldownImages;
        engine::Ref<engine::ui::Text>& name;
        engine::Ref<engine::ui::Text>& kiText;
        engine::Ref<engine::ui::RectTransform>& assistObject;
        engine::Ref<engine::ui::Image>& assistAvatar;
        float& lastTime;
        engine::RoutineHandle& cooldown;
        bool player;
    };
    Side SideOf(bool player);
    void SetUpSide(Side side, int firstFighterId, const int* partnerIds, int partnerCount);
    void ShowFighter(Side side, const ConfigFighterRecord* record);
    void SetHP(Side side, float amount);
    static void SetKI(Side side, float ki);
    void DrainDelayedHP(Side side);
    void ChangeCharacter(Side side, const Team& characters, int beginIndex);
    void NotifyAssist(Side side, int id);
    engine::Routine AssistCooldown(bool player);
    engine::Routine KnockOut();
    // The win or lose banner for at least 2 s, then half a second more.
    engine::Routine EndBanner(engine::Ref<engine::StateAnimator> banner, const char* state);
    // Shows and restarts a banner; the length of its clip, 0 without one.
    static float PlayBanner(const engine::Ref<engine::StateAnimator>& banner, const char* state);
    static void FrameOnly(bool player);
    void OnPauseClick();
    void OnChangeCharacterClick(int index);
    static void PushPopup(const char* identifier);

    float mLastTimeP1 = 0;
    float mLastTimeP2 = 0;
    engine::RoutineHandle mP1AssistCooldown;
    engine::RoutineHandle mP2AssistCooldown;
    bool pauseVisible_ = false;
    std::vector<engine::Subscription> clicks_;
};

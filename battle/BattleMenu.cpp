/*
 * Shows the running match and turns its buttons into pause and switch calls. The P1 and P2 calls
 * go through SideOf into one shared method, so a rule changed there holds for both sides. An HP
 * change moves the front bar at once, and Update lets the delayed bar follow. OnEnable fills the
 * HUD from the ids in GameManager, so it can run before the fighters exist. A match ends in a
 * chain of routines that frame one fighter, wait out a banner and push the result popup.
 */
#include "battle/BattleMenu.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "battle/TutorialManager.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/UISpriteAnimation.h"
#include "game/AudioManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "menus/FighterPortraits.h"
#include "services/GameRemoteConfig.h"
#include "skills/HitCountEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::ui::Image;

// Null before the tables are loaded or for an unknown id; ShowFighter and ShowAvatar then leave
// the old picture and name in place.
const ConfigFighterRecord* FighterRecord(int id) {
    const auto& table = ConfigDataManager::configFighter;
    return table ? table->GetRecord(id) : nullptr;
}

// Found, never made: outside a battle there is none, and a pause must not create one.
BattleManager* Battle() { return engine::FindObjectOfType<BattleManager>(); }

template <typename T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

template <typename T>
void SetShown(const std::vector<engine::Ref<T>>& widgets, bool shown) {
    for (const auto& w : widgets) SetShown(w, shown);
}

// Gives null for an index past the end, so a HUD with fewer widgets than fighters just shows less.
template <typename T>
T* Slot(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void SetPicture(Image* image, const engine::ui::UiSprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->preserveAspect = true;
}

void ShowAvatar(Image* image, const ConfigFighterRecord* record) {
    if (image && record) SetPicture(image, FighterPortraits::Avatar(*record));
}

void SetFill(Image* image, float amount) {
    if (image) image->fillAmount = amount;
}

float Fill(const Image* image) { return image ? image->fillAmount : 0; }

// Cast before dividing, since whole numbers would drop the fraction. -5 of 100 gives 0 through the
// clamp, and a maximum of 0 gives 0 instead of a division by zero.
float HpFraction(const BaseCharacter& fighter) {
    return fighter.maxHP() > 0 ? engine::Mathf::Clamp01(static_cast<float>(fighter.HP()) / static_cast<float>(fighter.maxHP())) : 0;
}

// Turns widths measured in canvas units into the units of world positions.
float CanvasScale() {
    engine::ui::Canvas* canvas = Corvane::UI::CanvasManager::I()->UICanvas();
    return canvas ? canvas->scaleFactor() : 1;
}

}  // namespace

// The fighters ask on every HP and KI change, so the open HUD is remembered rather than searched for.
BattleMenu* BattleMenu::I() {
    // A closed HUD does not count, even if it still exists; the search then runs again and its
    // result, null included, replaces the remembered one.
    if (BattleMenu* open = sOpen_.get(); open && open->gameObject()->activeInHierarchy()) return open;
    BattleMenu* found = engine::FindObjectOfType<BattleMenu>();
    sOpen_ = found;
    return found;
}

// Bundles one side's widgets with its HP timer and cooldown handle. Both lists fill Side by
// position and must keep the same order; the last value tells the shared methods which side they
// serve.
BattleMenu::Side BattleMenu::SideOf(bool player) {
    if (player)
        return {P1Avatar, P1DelayHP, P1CurrentHP, P1AssistCooldownImage, P1Name, P1KiText, P1AssistObject, P1AssistAvatar, mLastTimeP1,
                mP1AssistCooldown, true};
    return {P2Avatar, P2DelayHP, P2CurrentHP, P2AssistCooldownImage, P2Name, P2KiText, P2AssistObject, P2AssistAvatar, mLastTimeP2,
            mP2AssistCooldown, false};
}

// --- life cycle ---

void BattleMenu::Awake() { SetPauseButtonVisible(false); }

void BattleMenu::Start() {
    if (InstantKillButton) engine::Destroy(InstantKillButton->gameObject());
    if (PauseButton) clicks_.push_back(PauseButton->onClick_.Subscribe([this] { OnPauseClick(); }));
    for (std::size_t i = 0; i < ChangeCharacterButton.size(); ++i)
        if (auto* button = ChangeCharacterButton[i].get())
            clicks_.push_back(button->onClick_.Subscribe([this, i] { OnChangeCharacterClick(static_cast<int>(i)); }));
}

void BattleMenu::OnEnable() {
    SetShown(P1AssistObject, false);
    SetShown(P2AssistObject, false);
    for (auto* banner : {&VFX_Fight, &VFX_KO, &VFX_Win, &VFX_Lose}) SetShown(*banner, false);
    GameManager* game = GameManager::I();
    // Slot 0 is the fighter who opens the match; the pointer and count pass on the remaining slots
    // as partners.
    SetUpSide(SideOf(true), game->P1FighterID[0], game->P1FighterID.data() + 1, static_cast<int>(game->P1FighterID.size()) - 1);
    SetUpSide(SideOf(false), game->P2FighterID[0], game->P2FighterID.data() + 1, static_cast<int>(game->P2FighterID.size()) - 1);
    SetPauseButtonVisible(false);
    // ChangeCharacter hides the buttons of dead partners, so they have to come back for the next
    // match.
    SetShown(ChangeCharacterButton, true);
}

void BattleMenu::SetUpSide(Side side, int firstFighterId, const int* partnerIds, int partnerCount) {
    ShowFighter(side, FighterRecord(firstFighterId));
    SetFill(side.delayHP.get(), 1);
    SetFill(Slot(side.currentHP, 0), 1);
    // A starting text only; the next SetKI replaces it.
    if (side.kiText) side.kiText->text = "50%";
    // Shown again for a filled slot: the HUD is reused, and the last match may have had a team of one.
    for (std::size_t i = 1; i < side.avatar.size(); ++i) {
        // Avatar 0 belongs to the active fighter, so avatar 1 shows partner 0. A partner id below
        // 0 hides its avatar.
        int index = static_cast<int>(i) - 1;
        bool filled = index < partnerCount && partnerIds[index] >= 0;
        SetShown(side.avatar[i], filled);
        if (filled) ShowAvatar(side.avatar[i].get(), FighterRecord(partnerIds[index]));
    }
    SetShown(side.cooldownImages, false);
    // Clears the handle so the assist counts as ready, even if the HUD was closed in the middle of
    // a cooldown.
    side.cooldown = {};
}

void BattleMenu::ShowFighter(Side side, const ConfigFighterRecord* record) {
    if (!record) return;
    if (side.name) side.name->text = record->name;
    ShowAvatar(Slot(side.avatar, 0), record);
}

void BattleMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    SetShown(x2DamageNotice, false);
    SetShown(HPThunder, false);
    for (const auto* name : {&P1Name, &P2Name}) {
        engine::Transform* parent = *name ? (*name)->transform()->parent() : nullptr;
        // The plate is two levels above the text, so moving the name widget in the hierarchy
        // changes what gets hidden here.
        engine::Transform* plate = parent ? parent->parent() : nullptr;
        if (plate) plate->gameObject()->SetActive(GameRemoteConfig::AllowCharacterName);
    }
}

void BattleMenu::Update() {
    DrainDelayedHP(SideOf(true));
    DrainDelayedHP(SideOf(false));
}

// --- HP and KI ---

void BattleMenu::SetHPP1(float amount) { SetHP(SideOf(true), amount); }
void BattleMenu::SetHPP2(float amount) { SetHP(SideOf(false), amount); }

void BattleMenu::SetHP(Side side, float amount) {
    Image* current = Slot(side.currentHP, 0);
    Image* delayed = side.delayHP.get();
    // Moves the delayed bar to the HP before this hit, unless it is still holding an older, higher
    // value. From 0.8, hits to 0.6 and then 0.5 within the hold leave it at 0.8, so the whole
    // combo shows as one loss. A hit after the hold has run out starts from the current bar
    // instead.
    if (Fill(current) > Fill(delayed) || side.lastTime < 0) SetFill(delayed, Fill(current));
    // A fighter's HP may go below 0 on the killing blow; the bar stops at empty.
    SetFill(current, engine::Mathf::Clamp01(amount));
    // Each change restarts the hold, so the drain waits until the hits stop.
    side.lastTime = kDelayedHpHold;
}

void BattleMenu::DrainDelayedHP(Side side) {
    side.lastTime -= engine::Time::deltaTime();
    if (side.lastTime >= 0) return;
    // Goes down by one fixed step per call and stops at the front bar. If healing put the front
    // bar higher, the larger value wins and the delayed bar jumps up to it.
    SetFill(side.delayHP.get(), std::max(Fill(Slot(side.currentHP, 0)), Fill(side.delayHP.get()) - kDelayedHpDrain));
}

void BattleMenu::SetKIP1(float ki) { SetKI(SideOf(true), ki); }
void BattleMenu::SetKIP2(float ki) { SetKI(SideOf(false), ki); }

void BattleMenu::SetKI(Side side, float ki) {
    // Cuts the fraction off instead of rounding, so 99.9 reads 99% and a full figure appears only
    // once it is reached.
    if (side.kiText) side.kiText->text = std::to_string(static_cast<long long>(std::trunc(ki))) + "%";
}

// --- fighters ---

void BattleMenu::ChangeCharacterP1(const Team& characters, int beginIndex) { ChangeCharacter(SideOf(true), characters, beginIndex); }
void BattleMenu::ChangeCharacterP2(const Team& characters, int beginIndex) { ChangeCharacter(SideOf(false), characters, beginIndex); }

// Redraws a side around its active fighter: avatar 0 takes that fighter, the others follow in team
// order. An index outside the team or an empty entry changes nothing.
void BattleMenu::ChangeCharacter(Side side, const Team& characters, int beginIndex) {
    int count = static_cast<int>(characters.size());
    if (beginIndex < 0 || beginIndex >= count) return;
    BaseCharacter* active = characters[static_cast<std::size_t>(beginIndex)].get();
    if (!active) return;
    ShowFighter(side, FighterRecord(active->CharacterId()));
    float hp = HpFraction(*active);
    // Both bars jump together, so the change of fighter does not look like damage draining away.
    SetFill(side.delayHP.get(), hp);
    SetFill(Slot(side.currentHP, 0), hp);
    if (BattleInformation* info = active->BattleInfo()) SetKI(side, info->TotalKI);
    if (Image* slot = Slot(side.avatar, 0)) slot->greyMaterial = active->isDead();

    for (int i = 1; i < count; ++i) {
        // Counts on from the active fighter and wraps: in a team of two with index 1 active,
        // partner 1 is fighter 0.
        BaseCharacter* partner = characters[static_cast<std::size_t>((beginIndex + i) % count)].get();
        if (!partner) continue;
        Image* slot = Slot(side.avatar, static_cast<std::size_t>(i));
        ShowAvatar(slot, FighterRecord(partner->CharacterId()));
        if (slot) slot->greyMaterial = partner->isDead();
        // Only the player's side has switch buttons, and button 0 belongs to partner 1. A dead
        // partner cannot be chosen.
        if (engine::ui::Button* button = side.player ? Slot(ChangeCharacterButton, static_cast<std::size_t>(i - 1)) : nullptr)
            button->gameObject()->SetActive(!partner->isDead());
    }
}

// Reads the slot DrawSurvivalPair has just filled, so it belongs after the draw. It changes the
// name and first avatar, not the bars.
void BattleMenu::UpdateNewNPC() { ShowFighter(SideOf(false), FighterRecord(GameManager::I()->P2FighterID[0])); }

// --- assists ---

void BattleMenu::NotifyAssistP1(int id) { NotifyAssist(SideOf(true), id); }
void BattleMenu::NotifyAssistP2(int id) { NotifyAssist(SideOf(false), id); }
// Ready simply means that no cooldown routine is running, so the handle has to be cleared when one
// ends.
bool BattleMenu::IsAssistReadyP1() const { return !mP1AssistCooldown.IsRunning(); }
bool BattleMenu::IsAssistReadyP2() const { return !mP2AssistCooldown.IsRunning(); }

void BattleMenu::NotifyAssist(Side side, int id) {
    if (engine::ui::RectTransform* banner = side.assistObject.get()) {
        engine::Transform* moved = banner->transform();
        // A banner still sliding from the last call ends first, so it does not start from mid-way.
        engine::tween::KillTweensOf(moved, true);
        banner->gameObject()->SetActive(true);
        if (const ConfigFighterRecord* record = FighterRecord(id); record && side.assistAvatar)
            SetPicture(side.assistAvatar.get(), FighterPortraits::AvatarFull(*record));
        // Hidden since the push, it may not have been laid out yet.
        banner->Sync();
        // Read after the layout and before the banner is moved, as this is where the slide must
        // end.
        engine::Vector3 rest = moved->position();
        // One full banner width on screen: 300 units at scale 2 start it 600 away, to the left for
        // the player and to the right for the opponent.
        float away = banner->rect().width * CanvasScale();
        moved->SetPosition(rest + engine::Vector3{side.player ? -away : away, 0, 0});
        engine::Ref<engine::GameObject> shown(banner->gameObject());
        engine::tween::Sequence()
            .Append(engine::tween::Move(moved, rest, kAssistSlideIn))
            .Append(engine::tween::Move(moved, rest, kAssistStay))
            .AppendCallback([shown] {
                if (shown) shown->SetActive(false);
            })
            .SetTarget(moved);
    }
    // The old routine is stopped first, or it would hide the images and clear the handle while the
    // new cooldown is still running.
    if (side.cooldown.IsRunning()) StopRoutine(side.cooldown);
    side.cooldown = StartRoutine(AssistCooldown(side.player));
}

// Counts down frame by frame. Clearing the handle at the end is what makes IsAssistReadyP1 or
// IsAssistReadyP2 true again.
engine::Routine BattleMenu::AssistCooldown(bool player) {
    Side side = SideOf(player);
    SetShown(side.cooldownImages, true);
    float left = kAssistCooldown;
    while (left > 0) {
        co_await engine::NextFrame{};
        left -= engine::Time::deltaTime();
    }
    SetShown(side.cooldownImages, false);
    side.cooldown = {};
}

// --- notices and banners ---

void BattleMenu::OnHitCount(bool left) {
    BattleMenu* hud = I();
    if (!hud) return;
    if (HitCountEffect* counter = Slot(hud->HitCounts, left ? 0 : 1)) counter->SetHit();
}

void BattleMenu::Startx2DamageNotice() {
    SetShown(HPThunder, true);
    engine::StateAnimator* notice = x2DamageNotice.get();
    if (!notice) return;
    notice->gameObject()->SetActive(true);
    engine::Transform* scaled = notice->transform();
    // A shrink left over from an earlier notice is dropped, and the scale goes back to full
    // because that shrink may have stopped halfway.
    engine::tween::KillTweensOf(scaled);
    scaled->SetLocalScale(engine::Vector3::one());
    // A hash of 0 is taken as no state to replay; otherwise the animation restarts from its first
    // frame.
    if (int state = notice->CurrentStateHash()) notice->Play(state, 0.0f);
    engine::Ref<engine::GameObject> shown(notice->gameObject());
    engine::tween::Scale(scaled, 0.0f, kNoticeShrink).SetEase(engine::tween::Ease::Linear).SetDelay(kNoticeStay).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

// Starts the banner from the beginning and returns its length in seconds, or 0 without a banner or
// a playing state. Callers add a tail or a minimum, so a missing banner shortens the wait but does
// not break the chain.
float BattleMenu::PlayBanner(const engine::Ref<engine::StateAnimator>& banner, const char* state) {
    if (!banner) return 0;
    banner->gameObject()->SetActive(true);
    banner->Play(state, 0.0f);
    const engine::StateAnimator::State* playing = banner->CurrentState();
    return playing ? playing->length : 0;
}

// The callback runs even without a banner, which matters because the fight starts from it.
engine::Routine BattleMenu::ReadyFX(std::function<void()> callback) {
    float length = PlayBanner(VFX_Fight, kFightState);
    co_await engine::WaitForSeconds{length + kBannerTail};
    SetShown(VFX_Fight, false);
    if (callback) callback();
}

void BattleMenu::ExcuteReadyFX(std::function<void()> callback) { StartRoutine(ReadyFX(std::move(callback))); }

// --- end of the match ---

void BattleMenu::ActEndFight(bool isPlayerWin) {
    BattleMenu* hud = I();
    if (!hud) return;
    // Hidden first, which also blocks pausing and switching for the whole end sequence.
    hud->SetPauseButtonVisible(false);
    hud->StartRoutine(isPlayerWin ? hud->ActPlayerWin() : hud->ActNPCWin());
}

void BattleMenu::FrameOnly(bool player) {
    if (!BattleCamera::IsInstanceValid()) return;
    if (player)
        BattleCamera::I()->ShowOnlyP1();
    else
        BattleCamera::I()->ShowOnlyP2();
}

// The sound falls in the middle of the animation, and both waits together last the longer of the
// banner and the minimum. With a length of 1 and a minimum of 2, that is 0.5 and then 1.5.
engine::Routine BattleMenu::KnockOut() {
    float length = PlayBanner(VFX_KO, kKOState);
    float half = length * 0.5f;
    co_await engine::WaitForSeconds{half};
    AudioManager::I()->PlaySound(MenuSoundIndex::KO);
    co_await engine::WaitForSeconds{std::max(kBannerMinimum, length) - half};
    SetShown(VFX_KO, false);
}

engine::Routine BattleMenu::ActPlayerWin() {
    // The camera shows the beaten side during the knock-out, then the winner during the win
    // banner.
    FrameOnly(false);
    co_await KnockOut();
    FrameOnly(true);
    co_await EndBanner(VFX_Win, kWinState);
    PushPopup(GameData::I().CurrentGameMode() == GameMode::STORY ? kWinStoryPopup : kWinPopup);
}

// Normally goes from the knock-out straight to the lose popup. A survival run that used its revive
// and beat at least one wave plays the lose banner first and ends in the win popup.
engine::Routine BattleMenu::ActNPCWin() {
    FrameOnly(true);
    co_await KnockOut();
    BattleManager* battle = Battle();
    bool revivedAfterAWave =
        GameData::I().CurrentGameMode() == GameMode::SURVIVAL && battle && battle->IsReborned && battle->GetDefeatNumber() > 0;
    if (!revivedAfterAWave) {
        PushPopup(kLosePopup);
        co_return;
    }
    co_await ActNPCWin_Part2();
    PushPopup(kWinPopup);
}

engine::Routine BattleMenu::ActNPCWin_Part2() {
    FrameOnly(false);
    co_await EndBanner(VFX_Lose, kLoseState);
}

engine::Routine BattleMenu::EndBanner(engine::Ref<engine::StateAnimator> banner, const char* state) {
    float length = PlayBanner(banner, state);
    co_await engine::WaitForSeconds{std::max(kBannerMinimum, length) + kBannerTail};
    SetShown(banner, false);
}

// Plays the same framing and lose banner as the end of a survival run, but pushes no popup.
void BattleMenu::PlayLoseEffect() { StartRoutine(ActNPCWin_Part2()); }

void BattleMenu::PushPopup(const char* identifier) { Corvane::UI::CanvasManager::I()->Push(identifier); }

// --- buttons ---

bool BattleMenu::IsPauseButtonVisible() const { return pauseVisible_; }

void BattleMenu::SetPauseButtonVisible(bool visible) {
    // Kept apart from the widget because pausing and switching ask this flag, so it works even
    // without a button.
    pauseVisible_ = visible;
    SetShown(PauseButton, visible);
}

void BattleMenu::HandleSafeChoice() {
    // Does nothing during the tutorial, though the pause button itself does not check for that.
    if (IsPauseButtonVisible() && !TutorialManager::OnTutorial) OnPauseClick();
}

void BattleMenu::OnPauseClick() {
    if (!IsPauseButtonVisible()) return;
    // The fighters are paused before the popup opens; without a battle the popup still comes up.
    if (BattleManager* battle = Battle()) battle->OnPause();
    PushPopup(kPausePopup);
}

void BattleMenu::OnChangeCharacterClick(int index) {
    // Teams have two fighters, so only the first button switches.
    if (!IsPauseButtonVisible() || index + 1 > 1) return;
    BattleManager* battle = Battle();
    if (battle && battle->PlayerInfo) battle->PlayerInfo->SwitchCharacter(index, false);
}

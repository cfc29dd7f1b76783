/*
 * Runs the battle tutorial and the menu tutorials over one shared overlay. A battle is set up with
 * its fighters, then a coroutine per step shows the step, waits for its goal and starts the next;
 * Update counts the player's input meanwhile, and the fighters report events through static calls.
 * A menu tutorial is a single coroutine that walks through buttons and waits for each click.
 * OnTutorial tells whether either kind is running, and StopAllRoutines before each start keeps a
 * single coroutine in charge.
 */
#include "battle/TutorialManager.h"

#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/TouchControlRig.h"
#include "battle/TutorialButton.h"
#include "battle/TutorialCanvas.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/NullState.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/MenuNav.h"
#include "menus/MessagePopup.h"
#include "services/TrackingManager.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

using Step = TutorialManager::eTutorialStep;
using Input = TutorialManager::eTutorialInputType;
using Corvane::Analytics::TrackingManager;

// Fractions of the canvas size, as SetMessage takes them.
constexpr engine::Vector2 kMessagePosition{0.3f, 1};
// In world units: added after the canvas size has been scaled, so it doesn't grow with the canvas.
constexpr engine::Vector2 kMiddleShift{-57, -20};
constexpr float kMiddleSize = 0.6f;
constexpr float kMenuHighlightSize = 0.6f;
constexpr float kMenuMaskScale = 0.8f;
constexpr const char* kGoodJob = "Good job!! Go to next step!";

// What each battle step shows and waits for. The control names are the tutorial's own; kHudControls maps
// them onto the battle HUD's elements.
struct StepRule {
    const char* control;
    const char* handAt;     // null: the hand sits on the control
    // ShowProgress passes the counter, then the goal. The first specifier must fit the counter's
    // type: %.1f for times, %d for press counts.
    const char* progress;   // printf form of the counter and its goal; null: a report step
    // Seconds for the timed steps and presses for the counted ones. Report steps have 0 here and
    // wait for a flag instead.
    float goal;
    float pauseBefore;      // before the done text
    float pauseAfter;
};

// Rows are looked up by step number, so they must stay in the enum's order, as must those of
// mConfig.
constexpr std::array<StepRule, static_cast<int>(Step::NUM)> kRules{{
    {"DynamicRegion", "Joystick-0", "Move time: %.1f/%gs", 2, 0, 0.5f},
    {"ATK-Button", nullptr, "Atk count: %d/%g", 3, 0, 0.5f},
    {"BLOCK-Button", nullptr, "Block time: %.1f/%gs", 3, 0, 0.5f},
    {"CHARGE-Button", nullptr, "Charge time: %.1f/%gs", 2, 0, 0.5f},
    {"KI-Button", nullptr, "Atk time: %d/%g", 2, 0, 1.5f},
    {"ULTIMATE-Button", nullptr, nullptr, 0, 1.5f, 0.5f},
    {"ASSIST-ULTIMATE-Button", nullptr, nullptr, 0, 1.5f, 0.5f},
    {"ChangeCharacterButton", nullptr, nullptr, 0, 0, 0.5f},
}};

// The tutorial's control names on the battle HUD (assets/UI/BattleMenu.json).
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kHudControls{{
    {"DynamicRegion", "TouchControls/Stick"},
    {"Joystick-0", "TouchControls/Stick"},
    {"ATK-Button", "TouchControls/ATK"},
    {"BLOCK-Button", "TouchControls/BLOCK"},
    {"CHARGE-Button", "TouchControls/CHARGE"},
    {"KI-Button", "TouchControls/KI"},
    {"ULTIMATE-Button", "TouchControls/ULTIMATE"},
    {"ASSIST-ULTIMATE-Button", "TouchControls/ASSIST-ULTIMATE"},
    {"ChangeCharacterButton", "P1/ChangeCharacter"},
}};

// No range check: None and NUM must be turned away earlier, as StartStep does.
const StepRule& Rule(Step step) { return kRules[static_cast<std::size_t>(step)]; }

// The size is in the rectangle's own units, before any canvas scale. The pointer must not be null.
engine::Vector2 SizeOf(const engine::ui::RectTransform* rect) {
    engine::ui::Rect area = rect->rect();
    return {area.width, area.height};
}

}  // namespace

// Built on the first call and shared from then on. Only the first input type of a row is used, to
// pick the hand's animation.
const std::array<TutorialManager::TutorialConfig, static_cast<int>(Step::NUM)>& TutorialManager::mConfig() {
    static const std::array<TutorialConfig, static_cast<int>(Step::NUM)> config{{
        {"<color=#ff0000ff><size=30>Drag</size></color> the left control to move your fighter!", kMessagePosition, {Input::Drag}},
        {"<color=#ff0000ff><size=30>Press</size></color> Fight Button to fight!", kMessagePosition, {Input::Touch}},
        {"<color=#ff0000ff><size=30>Hold</size></color> Block Button to defend enemy attack!", kMessagePosition, {Input::Hold}},
        {"<color=#ff0000ff><size=30>Hold</size></color> Charge Button to increase energy!", kMessagePosition, {Input::Hold}},
        {"<color=#ff0000ff><size=30>Press</size></color> KI Button to fire a KI!", kMessagePosition, {Input::Touch}},
        {"<color=#ff0000ff><size=30>Press</size></color> Ultimate Button to play Ultimate Skill!", kMessagePosition, {Input::Touch}},
        {"<color=#ff0000ff><size=30>Press</size></color> Support Skill Button to play Support Skill!", kMessagePosition, {Input::Touch}},
        {"<color=#ff0000ff><size=30>Press</size></color> Change Button to change fighter!", kMessagePosition, {Input::Touch}},
    }};
    return config;
}

// One list of sub-steps per menu tutorial, played in order. The last field is compared with the
// name of the button's game object, so renaming a button breaks its step.
const std::array<std::vector<TutorialManager::UITutorialConfig>, static_cast<int>(TutorialManager::eTutorialUIStep::NUM)>&
TutorialManager::mUIConfig() {
    static const std::array<std::vector<UITutorialConfig>, static_cast<int>(eTutorialUIStep::NUM)> config{{
        {{"You have some reward! Come to get it!", kMessagePosition, "PromoBonusButton"}},
        {{"Let try your luck with Lucky Spin!", kMessagePosition, "CasinoButton"}, {"Go go with free spin!", kMessagePosition, "FreeButton"}},
    }};
    return config;
}

// Null covers every way to miss: no HUD, a name outside the table, a path that isn't there, or an
// object without a RectTransform.
engine::ui::RectTransform* TutorialManager::FindControl(engine::Transform* hud, std::string_view controlName) {
    if (!hud) return nullptr;
    for (const auto& [name, path] : kHudControls)
        if (name == controlName) {
            engine::Transform* found = hud->Find(path);
            return found ? found->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
        }
    return nullptr;
}

// Gives each step's control, followed by its hand anchor if it has one; as only Move has one,
// eight steps give nine names. The views point at string literals and stay valid.
std::vector<std::string_view> TutorialManager::StepControlNames() {
    std::vector<std::string_view> names;
    for (const StepRule& rule : kRules) {
        names.emplace_back(rule.control);
        if (rule.handAt) names.emplace_back(rule.handAt);
    }
    return names;
}

// --- the instance ---

TutorialManager* TutorialManager::Live() { return IsInstanceValid() ? I() : nullptr; }

// Looks for the overlay again on each call while none is held, since it may appear after Start. A
// null result tells the caller not to begin.
TutorialManager* TutorialManager::WithCanvas() {
    TutorialManager* self = I();
    if (!self->mTutorialCanvas) self->FindCanvas();
    return self->mTutorialCanvas ? self : nullptr;
}

void TutorialManager::Start() {
    engine::Application::Current().DontDestroyOnLoad(gameObject());
    FindCanvas();
}

void TutorialManager::FindCanvas() {
    auto* canvas = engine::FindObjectOfType<Corvane::UI::TutorialCanvas>();
    if (!canvas) return;
    mTutorialCanvas = canvas;
    // The root is kept rather than the overlay alone, so its host canvas survives the scene change
    // with it.
    engine::Application::Current().DontDestroyOnLoad(canvas->transform()->root()->gameObject());
}

// Follows a fighter switch: the side's current character comes first, the fighter given at setup
// is the fallback. Null if neither exists.
BaseCharacter* TutorialManager::ActivePlayer() const {
    BattleInformation* side = mPlayer ? mPlayer->BattleInfo() : nullptr;
    BaseCharacter* active = side ? side->CurrentCharacter() : nullptr;
    return active ? active : mPlayer.get();
}

BaseCharacter* TutorialManager::ActiveNpc() const {
    BattleInformation* side = mNPC ? mNPC->BattleInfo() : nullptr;
    BaseCharacter* active = side ? side->CurrentCharacter() : nullptr;
    return active ? active : mNPC.get();
}

// --- the fighters' reports ---

void TutorialManager::SetBlockSuccess() {
    // Fighters may report at any time: without a live manager or a running tutorial the call does
    // nothing.
    if (TutorialManager* self = Live(); self && OnTutorial) ++self->mBlockSuccessCounter;
}

void TutorialManager::SetPlaySuperKI() {
    if (TutorialManager* self = Live(); self && OnTutorial) self->mPlaySuperKI = true;
}

void TutorialManager::SetPlaySupportSkill() {
    if (TutorialManager* self = Live(); self && OnTutorial) self->mPlaySupportSkill = true;
}

void TutorialManager::SetChangeFighter() {
    if (TutorialManager* self = Live(); self && OnTutorial) self->mChangeFighter = true;
}

// Asking must not need a manager: without one the answer is None.
TutorialManager::eTutorialStep TutorialManager::CurrentStep() {
    TutorialManager* self = Live();
    return self ? self->mTutorialStep : eTutorialStep::None;
}

TutorialManager::eTutorialUIStep TutorialManager::CurrentUIStep() {
    TutorialManager* self = Live();
    return self ? self->mTutorialUIStep : eTutorialUIStep::None;
}

// --- the battle tutorial ---

void TutorialManager::SetupBattleTutorial(PlayerControl* player, NpcControl* npc) {
    TutorialManager* self = WithCanvas();
    if (!self) return;
    self->mTutorialCanvas->gameObject()->SetActive(true);
    // A scene without the rig leaves the panel null, which ShowTouchControls accepts.
    auto* rig = engine::FindObjectOfType<TouchControlRig>();
    self->mTouchControlPanel = rig ? rig->gameObject() : nullptr;
    self->mPlayer = player;
    self->mNPC = npc;
    self->battle_ = BattleManager::IsInstanceValid() ? BattleManager::I() : nullptr;
    // Remembers that there was a battle, so that Update can tell one that has ended from one that
    // never existed.
    self->inBattle_ = static_cast<bool>(self->battle_);
}

void TutorialManager::StartTutorialMove() {
    TutorialManager* self = WithCanvas();
    if (!self) return;
    self->mMoveTime = 0;
    OnTutorial = true;
    self->battleTutorial_ = true;
    // Before the first step, because SetMask and SetMessage compute from the canvas size measured
    // here. SetupBattleTutorial must have supplied the fighters by now.
    self->mTutorialCanvas->ShowTutorial();
    self->ShowTouchControls();
    StartStep(eTutorialStep::Move);
    TrackingManager::I()->TutorialBegin();
}

void TutorialManager::StartStep(eTutorialStep step) {
    TutorialManager* self = Live();
    if (!self || !self->mTutorialCanvas || step == eTutorialStep::None || step == eTutorialStep::NUM) return;
    // This also stops the step routine that called in here, so that routine does nothing after the
    // call.
    self->StopAllRoutines();
    self->mTutorialStep = step;
    // Must come before the routine starts, or its first goal check could see old counts.
    self->ResetFor(step);
    self->StartRoutine(self->StepRoutine(step));
}

void TutorialManager::ResetFor(eTutorialStep step) {
    switch (step) {
    case eTutorialStep::Move: mMoveTime = 0; break;
    case eTutorialStep::Fight: mNumATK = 0; break;
    // The success count is cleared along with the time because DoneText chooses its praise by it.
    case eTutorialStep::Block: mBlockTime = 0, mBlockSuccessCounter = 0; break;
    case eTutorialStep::Charge: mChargeTime = 0; break;
    case eTutorialStep::KI: mNumKI = 0; break;
    // An ultimate played during an earlier step must not finish this one at once.
    case eTutorialStep::SuperKI: mPlaySuperKI = false; break;
    case eTutorialStep::SupportSkill: mPlaySupportSkill = false; break;
    default: break;
    }
}

// One step from start to end: set up, poll the goal once a frame, pause, show the done text, pause
// again, move on. With a goal of 2 s, Move leaves the loop on the first frame where the time
// reaches 2.
engine::Routine TutorialManager::StepRoutine(eTutorialStep step) {
    SetUpStep(step);
    while (!GoalMet(step)) {
        ShowProgress(step);
        co_await engine::NextFrame{};
    }
    const StepRule& rule = Rule(step);
    // Just the two ultimate steps wait here, for 1.5 s, before the done text appears and the whole
    // screen is blocked.
    if (rule.pauseBefore > 0) co_await engine::WaitForSeconds{rule.pauseBefore};
    // The overlay may have gone during the waits, so it is tested again.
    if (mTutorialCanvas) {
        mTutorialCanvas->ShowProgress(false);
        mTutorialCanvas->DoneTutorial(DoneText(step));
    }
    co_await engine::WaitForSeconds{rule.pauseAfter};
    TrackingManager::I()->TrackEvent("TUTORIAL_STEP", "step", std::to_string(static_cast<int>(step)));
    // Either branch ends by stopping all routines, this one included, so cleanup has to come
    // before this point.
    eTutorialStep next = NextStep(step);
    if (next == eTutorialStep::None)
        EndTutorial();
    else
        StartStep(next);
}

// Uses the overlay without testing it; StartStep has done so before starting the routine.
void TutorialManager::SetUpStep(eTutorialStep step) {
    Corvane::UI::TutorialCanvas& canvas = *mTutorialCanvas;
    const TutorialConfig& config = mConfig()[static_cast<std::size_t>(step)];
    const StepRule& rule = Rule(step);
    canvas.SetMessage(true, config.Message, config.MessagePosition.x, config.MessagePosition.y, true);
    BattleMenu* hud = BattleMenu::I();
    engine::Transform* hudRoot = hud ? hud->transform() : nullptr;
    engine::ui::RectTransform* control = FindControl(hudRoot, rule.control);
    // Without an anchor of its own the hand sits on the control. An anchor that can't be found
    // falls back to the same place further down.
    engine::ui::RectTransform* handAt = rule.handAt ? FindControl(hudRoot, rule.handAt) : control;
    if (control) {
        engine::Vector2 at = Corvane::UI::TutorialCanvas::OverlayPoint(control);
        engine::Vector2 hand = handAt ? Corvane::UI::TutorialCanvas::OverlayPoint(handAt) : at;
        // With a mask scale of 1 the highlight and the hole are both exactly as large as the
        // control.
        canvas.SetMask(0, at, SizeOf(control), true, hand, config.InputType.front(), 1);
    } else {
        engine::Log::Warning("Tutorial control not found, step runs without highlight: {}", rule.control);
        canvas.DisableAllMask();
        // The previous step's DoneTutorial stretched a frame over the whole screen. Unless it is
        // shrunk here, the player could touch nothing and the step could never be finished.
        canvas.HideFrames();
    }
    HighlightMiddle();
    // Report steps have no counter to show.
    canvas.ShowProgress(rule.progress != nullptr);
    if (step == eTutorialStep::SuperKI || step == eTutorialStep::SupportSkill) RaiseKiForUltimate();
}

// On a 1920 x 1080 canvas at scale 1 the centre is (960 - 57, 540 - 20) = (903, 520) and the size
// 1152 x 648. The input type None means no hand, and leaves the frames of highlight 0 alone.
void TutorialManager::HighlightMiddle() {
    Corvane::UI::TutorialCanvas& canvas = *mTutorialCanvas;
    engine::Vector2 size = canvas.TutorialCanvasSize();
    float scale = canvas.transform()->lossyScale().x;
    engine::Vector2 centre = size * scale * 0.5f + kMiddleShift;
    canvas.SetMask(1, centre, size * kMiddleSize, false, {}, eTutorialInputType::None, 1);
}

// Timed and counted steps compare with the rule's goal; the last three wait for a flag set by a
// fighter's report.
bool TutorialManager::GoalMet(eTutorialStep step) const {
    float goal = Rule(step).goal;
    switch (step) {
    case eTutorialStep::Move: return mMoveTime >= goal;
    case eTutorialStep::Fight: return static_cast<float>(mNumATK) >= goal;
    case eTutorialStep::Block: return mBlockTime >= goal;
    case eTutorialStep::Charge: return mChargeTime >= goal;
    case eTutorialStep::KI: return static_cast<float>(mNumKI) >= goal;
    case eTutorialStep::SuperKI: return mPlaySuperKI;
    case eTutorialStep::SupportSkill: return mPlaySupportSkill;
    case eTutorialStep::ChangeFighter: return mChangeFighter;
    default: return true;
    }
}

void TutorialManager::ShowProgress(eTutorialStep step) {
    const StepRule& rule = Rule(step);
    // Report steps have no format and leave the label's text alone.
    if (!rule.progress || !mTutorialCanvas || !mTutorialCanvas->TutorialProgressText) return;
    // snprintf cuts off anything past 63 characters. %g prints a whole goal without decimals, so
    // 1.5 s of moving reads "Move time: 1.5/2s".
    char text[64];
    switch (step) {
    case eTutorialStep::Move: std::snprintf(text, sizeof text, rule.progress, mMoveTime, rule.goal); break;
    case eTutorialStep::Fight: std::snprintf(text, sizeof text, rule.progress, mNumATK, rule.goal); break;
    case eTutorialStep::Block: std::snprintf(text, sizeof text, rule.progress, mBlockTime, rule.goal); break;
    case eTutorialStep::Charge: std::snprintf(text, sizeof text, rule.progress, mChargeTime, rule.goal); break;
    case eTutorialStep::KI: std::snprintf(text, sizeof text, rule.progress, mNumKI, rule.goal); break;
    default: return;
    }
    // Redrawn every frame, rebuilt only when the count changed.
    std::string& shown = mTutorialCanvas->TutorialProgressText->text;
    if (shown != text) shown = text;
}

// The block praise needs at least two blocked hits. Holding the button long enough finishes the
// step even with none, and then the general text is used.
std::string TutorialManager::DoneText(eTutorialStep step) const {
    if (step == eTutorialStep::Block && mBlockSuccessCounter > 1) return "Block success! Very good!";
    if (step == eTutorialStep::ChangeFighter) return "Done Tutorial! Let's fight!!";
    return kGoodJob;
}

// A team of one has no partner to call in or switch to.
TutorialManager::eTutorialStep TutorialManager::NextStep(eTutorialStep step) const {
    if (step == eTutorialStep::ChangeFighter) return eTutorialStep::None;
    BaseCharacter* player = ActivePlayer();
    BattleInformation* team = player ? player->BattleInfo() : nullptr;
    // Ending after SuperKI skips both partner steps. If the team can't be found, the tutorial goes
    // on as if there were a partner.
    if (step == eTutorialStep::SuperKI && team && team->CharacterList.size() < 2) return eTutorialStep::None;
    // Relies on the enum's values being consecutive and in playing order.
    return static_cast<eTutorialStep>(static_cast<int>(step) + 1);
}

// The pool must hold the ultimate's cost, since the frames leave the charge button out of reach.
void TutorialManager::RaiseKiForUltimate() {
    BaseCharacter* player = ActivePlayer();
    CharacterInfo* power = player ? player->currentPowerData() : nullptr;
    if (!power) return;
    float cost = power->ultimateMoveData.kiCost;
    // Only ever raises: with a cost of 80, a pool of 50 becomes 80 and one of 120 stays.
    if (player->KI() < cost) player->SetKI(cost);
}

void TutorialManager::ShowTouchControls() {
    if (mTouchControlPanel && !mTouchControlPanel->activeSelf()) mTouchControlPanel->SetActive(true);
}

// Does nothing for menu tutorials, which never set battleTutorial_.
void TutorialManager::Update() {
    if (!battleTutorial_) return;
    // Checked before any input is read, because a battle that is gone ends the tutorial without
    // the usual message.
    if (inBattle_ && !battle_) {
        EndWithBattle();
        return;
    }
    if (OnTutorial) WatchInput();
}

void TutorialManager::WatchInput() {
    // ChangeFighter lies outside this range: it is finished by a report and needs no polling. The
    // comparison depends on the enum's order.
    if (mTutorialStep < eTutorialStep::Move || mTutorialStep > eTutorialStep::SupportSkill) return;
    // In Block the controls are brought back only while the counter is visible, so not during the
    // pause after the goal, when StepRoutine has hidden it.
    if (mTutorialStep != eTutorialStep::Block || (mTutorialCanvas && mTutorialCanvas->TutorialProgressText &&
                                                  mTutorialCanvas->TutorialProgressText->gameObject()->activeSelf()))
        ShowTouchControls();
    // Read anew each frame, so that the counting follows whichever fighter is in play.
    BaseCharacter* player = ActivePlayer();
    const Controller* input = player ? player->inputCtr.get() : nullptr;
    if (!input) return;
    float dt = engine::Time::deltaTime();
    switch (mTutorialStep) {
    case eTutorialStep::Move:
        // Any stick direction counts, and the time adds up over several drags; letting go doesn't
        // reset it.
        if (input->moveX != 0 || input->moveY != 0) mMoveTime += dt;
        break;
    case eTutorialStep::Fight:
        // Adds one for each frame in which the flag is set, so the count equals the presses only
        // if a press sets it for a single frame. The KI count works the same way.
        if (input->attack) ++mNumATK;
        break;
    case eTutorialStep::Block:
        // Waits for the idle state, so a move already under way isn't started over on each frame.
        if (BaseCharacter* npc = ActiveNpc(); npc && npc->stateID() == StateID::IdleStateID) {
            // The computer throws a special move at the player, so there is something to block.
            npc->ChangeState(npc->idleState);
            npc->ChangeState(npc->normalSkillState);
        }
        // Holding counts whether or not a hit lands; blocked hits arrive separately through
        // SetBlockSuccess.
        if (input->blockHold) mBlockTime += dt;
        break;
    case eTutorialStep::Charge:
        if (input->charge) mChargeTime += dt;
        break;
    case eTutorialStep::KI:
        if (input->ki) ++mNumKI;
        break;
    default: break;
    }
}

// --- the ends ---

void TutorialManager::FreezeFighters() {
    // Takes the fighters now in play, who may not be the ones given at setup, and skips a missing
    // one.
    for (BaseCharacter* fighter : {ActivePlayer(), ActiveNpc()}) {
        if (!fighter) continue;
        fighter->ClearForceState();
        fighter->ChangeState(fighter->nullState);
    }
}

// Only the first half of the ending. battleTutorial_ and OnTutorial stay set until DoneTutorial,
// so Update can still notice that the battle ends while the message is open.
void TutorialManager::EndTutorial() {
    TutorialManager* self = Live();
    if (!self || !self->battleTutorial_) return;
    self->StopAllRoutines();
    // With no step set, WatchInput stops counting even though OnTutorial is still true.
    self->mTutorialStep = eTutorialStep::None;
    if (self->mTutorialCanvas) self->mTutorialCanvas->HideTutorial();
    self->FreezeFighters();
    // Handed to the message as its action, which lets the second half of the ending run from
    // there.
    MessagePopup::Action done = [] { DoneTutorial(); };
    self->doneMessage_ = MenuNav::PushIfBuilt(GlobalInfo::UIPopupMessage, {std::string("DONE TUTORIAL!"),
                                                                           std::string("You can see other control's instruction on Pause->Control or Setting->Control!"),
                                                                           done});
    // Without the message nothing could close it: the fight goes on at once.
    if (!self->doneMessage_) DoneTutorial();
    TrackingManager::I()->TutorialComplete();
}

// The second half of the ending. The battle is told once at most: the flag is cleared before the
// call, so a repeat only clears OnTutorial again.
void TutorialManager::DoneTutorial() {
    TutorialManager* self = Live();
    if (self && self->battleTutorial_) {
        self->battleTutorial_ = false;
        self->doneMessage_ = nullptr;
        if (self->battle_) self->battle_->OnDoneTutorial();
    }
    OnTutorial = false;
}

// The battle no longer exists, so there is no one to call OnDoneTutorial on and both halves of the
// ending are done here.
void TutorialManager::EndWithBattle() {
    StopAllRoutines();
    mTutorialStep = eTutorialStep::None;
    if (mTutorialCanvas) mTutorialCanvas->HideTutorial();
    // The message is closed if still up, since its action belongs to a fight that is over.
    if (doneMessage_ && doneMessage_->gameObject()->activeInHierarchy()) Corvane::UI::CanvasManager::I()->PopSelf(doneMessage_.get(), false);
    doneMessage_ = nullptr;
    battleTutorial_ = false;
    inBattle_ = false;
    OnTutorial = false;
}

void TutorialManager::SkipTutorial() {
    TutorialManager* self = Live();
    if (!self) return;
    if (self->battleTutorial_) {
        // A skip is sent as step -1 in place of a step number. Apart from that it takes the normal
        // ending, with message and completion event.
        TrackingManager::I()->TrackEvent("TUTORIAL_STEP", "step", "-1");
        EndTutorial();
    } else if (self->mTutorialUIStep != eTutorialUIStep::None) {
        EndUITutorial();
    }
}

// --- the menu tutorials ---

bool TutorialManager::StartUITutorial(eTutorialUIStep step) {
    // Never over a fight: the menus stay open under a battle.
    if (OnTutorial || BattleManager::IsInstanceValid() || step == eTutorialUIStep::None || step == eTutorialUIStep::NUM) return false;
    TutorialManager* self = WithCanvas();
    if (!self) return false;
    // Clears away a routine still running, so two can't move the same highlight.
    self->StopAllRoutines();
    self->StartRoutine(self->UITutorialRoutine(step));
    TrackingManager::I()->TutorialBegin();
    return true;
}

// Searches only below the menus' canvas and compares object names exactly. Null also means that
// the canvas isn't there.
TutorialButton* TutorialManager::FindMenuButton(const std::string& name) const {
    engine::ui::Canvas* canvas = Corvane::UI::CanvasManager::I()->UICanvas();
    if (!canvas) return nullptr;
    for (TutorialButton* button : canvas->gameObject()->GetComponentsInChildren<TutorialButton>())
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

engine::Routine TutorialManager::UITutorialRoutine(eTutorialUIStep step) {
    // Raised before the first wait, so a second StartUITutorial is refused while this one waits a
    // frame.
    OnTutorial = true;
    co_await engine::NextFrame{};
    // An open popup could cover the button that the player is asked to press.
    Corvane::UI::CanvasManager::I()->PopAllLayer(Corvane::UI::eUILayer::Popup);
    mTutorialUIStep = step;
    mTutorialUISubStep = 0;
    mTutorialCanvas->ShowTutorial();
    // After ShowTutorial, whose fixed darkness it replaces with a fade from clear.
    mTutorialCanvas->ShowFadeBG();
    mTutorialCanvas->ShowProgress(false);
    const std::vector<UITutorialConfig>& subSteps = mUIConfig()[static_cast<std::size_t>(step)];
    for (; mTutorialUISubStep < static_cast<int>(subSteps.size()); ++mTutorialUISubStep) {
        const UITutorialConfig& config = subSteps[static_cast<std::size_t>(mTutorialUISubStep)];
        mTutorialCanvas->SetMessage(true, config.Message, config.MessagePosition.x, config.MessagePosition.y, true);
        // The next screen may still be opening: its button shows up a little later, or never.
        float waited = 0;
        TutorialButton* found = FindMenuButton(config.ButtonName);
        // Looks once per frame until the limit. Unscaled time keeps the limit real even when the
        // game's time is slowed or stopped.
        while (!found && waited < kButtonWaitSeconds) {
            co_await engine::NextFrame{};
            waited += engine::Time::unscaledDeltaTime();
            found = FindMenuButton(config.ButtonName);
        }
        if (!found) {
            engine::Log::Warning("Tutorial button not found, menu tutorial skipped: {}", config.ButtonName);
            // Ends through the same path as a skip, so the tutorial is recorded as complete
            // instead of leaving the player behind the frames.
            EndUITutorial();
            co_return;
        }
        auto* rect = found->gameObject()->GetComponent<engine::ui::RectTransform>();
        engine::Vector2 at = Corvane::UI::TutorialCanvas::OverlayPoint(rect);
        // Both factors apply to the highlight, only the first to the hole: a button 200 wide gets
        // a hole of 120 and a highlight of 96.
        mTutorialCanvas->SetMask(0, at, SizeOf(rect) * kMenuHighlightSize, true, at, eTutorialInputType::Touch, kMenuMaskScale);
        found->StartTutorial();
        engine::Ref<TutorialButton> button = found;
        // A button destroyed during the wait counts as pressed, because its click could never
        // arrive.
        engine::WaitUntil pressed{[button] { return !button || button->Clicked; }};
        co_await pressed;
    }
    OnTutorial = false;
    mTutorialCanvas->HideTutorial();
    // Numbers are stored from 1: the tutorial with index 0 is recorded as 1.
    GameData::I().CompleteTutorial(static_cast<int>(step) + 1);
}

// Stops the routine wherever it waits and records the tutorial as complete, just as a full run
// does.
void TutorialManager::EndUITutorial() {
    TutorialManager* self = Live();
    if (!self) return;
    self->StopAllRoutines();
    OnTutorial = false;
    if (self->mTutorialCanvas) self->mTutorialCanvas->HideTutorial();
    if (self->mTutorialUIStep != eTutorialUIStep::None) GameData::I().CompleteTutorial(static_cast<int>(self->mTutorialUIStep) + 1);
}

// Shares the event name with the step numbers and the -1 of a skip; the value tells them apart.
void TutorialManager::TrackComeBack() { TrackingManager::I()->TrackEvent("TUTORIAL_STEP", "step", "Comeback"); }

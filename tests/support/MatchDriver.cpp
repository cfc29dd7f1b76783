/*
 * Plays matches through the running game and records how far each one got. A caller starts the
 * game, pushes a versus or story match, steps frames until a result popup appears and then leaves
 * it for the menus. Once a match is pushed, frames go through Step, which sends keys, forces an
 * outcome if one is set, ticks and notes milestones. The trace, winner and result popup persist
 * until NextMatch clears them, so call it before playing another match.
 */
#include "support/MatchDriver.h"

#include "support/ReturningProfile.h"

#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "battle/LosePopup.h"
#include "battle/MatchExit.h"
#include "battle/TutorialCanvas.h"
#include "battle/TutorialManager.h"
#include "battle/WinPopup.h"
#include "battle/WinStoryPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "game/GlobalInfo.h"
#include "menus/MessagePopup.h"
#include "menus/PolicyPopup.h"
#include "menus/StoryModeMenu.h"

#include <cmath>

namespace testsupport {
namespace {

using Corvane::UI::CanvasManager;
using Corvane::UI::eUILayer;
using engine::KeyCode;

constexpr std::array<const char*, 3> kResultPopups{GlobalInfo::UIPopupWin, GlobalInfo::UIPopupWinStory, GlobalInfo::UIPopupLose};
constexpr float kReach = 30;         // the pilot attacks from closer than this
constexpr int kAttackEvery = 8;      // frames between two presses of ATK
constexpr int kBlockEvery = 300;     // now and then it holds BLOCK ...
constexpr int kBlockFrames = 24;     // ... this long

// A missing banner counts as not shown, and so does one whose parent is inactive.
bool Shown(const engine::Ref<engine::StateAnimator>& banner) { return banner && banner->gameObject()->activeInHierarchy(); }

BattleManager* Battle() { return BattleManager::IsInstanceValid() ? BattleManager::I() : nullptr; }

}  // namespace

// The names must match those in NoteMilestones letter for letter. That method checks them in this
// same order, so milestones first seen on one frame still land in the trace in the expected
// sequence.
const std::vector<std::string>& MatchDriver::ExpectedTrace() {
    static const std::vector<std::string> trace{"match counted", "scene 1 loaded", "HUD on top",    "fight banner",
                                                "fighters started", "a winner",    "KO banner",     "end banner",
                                                "result pushed"};
    return trace;
}

MatchDriver::MatchDriver(engine::Application& app, bool firstLaunch)
    : app_(app), graphics_(app, backend_), input_(app, &source_), controls_(input_), ui_(graphics_, input_) {
    // Listening starts before the profile is seeded, so errors logged while seeding are collected
    // too.
    listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
    firstLaunch_ = firstLaunch;
    if (!firstLaunch) SeedReturningProfile(true);
}

// The body runs before the members are destroyed, so the reset happens while the input, graphics
// and log listener still exist.
MatchDriver::~MatchDriver() { engine::StateReset::ResetAll(); }

bool MatchDriver::StartGame(int maxFrames) {
    RegisterGameScenes();
    engine::SceneManager::LoadScene(kMenuSceneIndex);
    // The policy popup is answered before the tick, and only on a first launch. Running out of
    // frames is not the only way to get false: the main menu must also be open once the game is
    // initialised.
    for (int i = 0; i < maxFrames && !GameManager::I()->IsInited(); ++i) {
        if (firstLaunch_ && CanvasManager::I()->IsOpen(GlobalInfo::UIPopupPolicy)) engine::FindObjectOfType<PolicyPopup>()->Pop();
        app_.Tick(kStep);
    }
    return GameManager::I()->IsInited() && CanvasManager::I()->IsOpen(GlobalInfo::UIMenuMain);
}

void MatchDriver::PushVersus(std::array<int, 2> player, std::array<int, 2> computer) {
    // Taken before the push, because "match counted" compares the later count with this one.
    matchCountBefore_ = GameData::I().GetMatchCount();
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    GameManager::I()->P1FighterID = player;
    GameManager::I()->P2FighterID = computer;
    CanvasManager::I()->Push(GlobalInfo::UIMenuPreBattle);
}

void MatchDriver::Press(KeyCode key, bool down) {
    auto& held = held_[static_cast<std::size_t>(key)];
    // Only changes reach the source, so callers can state the wanted position of a key on every
    // frame without sending repeated presses.
    if (held == down) return;
    held = down;
    if (down) {
        source_.KeyDown(key);
    } else {
        source_.KeyUp(key);
    }
}

// Walks up to the computer's fighter and hits it, holding the guard now and then.
void MatchDriver::Pilot() {
    if (computerPilot_) return PilotAsComputer();
    BattleManager* battle = Battle();
    BaseCharacter* me = battle && battle->PlayerInfo ? battle->PlayerInfo->CurrentCharacter() : nullptr;
    BaseCharacter* foe = battle && battle->NPCInfo ? battle->NPCInfo->CurrentCharacter() : nullptr;
    bool fighting = pilot_ && me && foe && !me->isDead() && !foe->isDead();
    float gap = fighting ? foe->transform()->position().x - me->transform()->position().x : 0;
    // The guard is up on frames 0 to 23 of each 300, then again from 300 to 323. It overrides
    // walking and attacking.
    bool blocking = fighting && frame_ % kBlockEvery < kBlockFrames;
    bool far = fighting && !blocking && std::fabs(gap) > kReach;
    // All four keys are set on every call, so when the fight stops or a fighter dies each of them
    // is released. A gap of -45 holds left; a gap of exactly 30 is already close enough to attack.
    Press(KeyCode::RightArrow, far && gap > 0);
    Press(KeyCode::LeftArrow, far && gap < 0);
    Press(KeyCode::L, blocking);
    // True on one frame in eight, which gives separate presses: down on frame 24, up on 25, down
    // again on 32.
    Press(KeyCode::J, fighting && !far && !blocking && frame_ % kAttackEvery == 0);
}

void MatchDriver::PilotAsComputer() { computer_.Drive(source_); }

std::uint64_t MatchDriver::FightHash() const {
    BattleManager* battle = Battle();
    if (!battle || !battle->PlayerInfo || !battle->NPCInfo) return 0;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    // Feeds the value in as eight bytes, lowest first, so the digest does not depend on the
    // machine's byte order.
    auto mix = [&hash](std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    // Thousandths: the digest follows the fight, not the last bits of a float.
    auto quantised = [](float v) { return static_cast<std::int64_t>(std::lround(v * 1000.0f)); };
    // Player's side first, then the computer's, each in list order. The order counts: the same
    // values on swapped sides give another digest. Empty slots add nothing, and a fighter without
    // a state adds -1.
    for (const auto* side : {battle->PlayerInfo.get(), battle->NPCInfo.get()})
        for (const auto& fighter : side->CharacterList) {
            if (!fighter) continue;
            engine::Vector3 at = fighter->transform()->position();
            mix(quantised(at.x));
            mix(quantised(at.y));
            mix(fighter->HP());
            mix(quantised(fighter->KI()));
            mix(fighter->currentState ? static_cast<std::int64_t>(fighter->currentState->ID()) : -1);
        }
    return hash;
}

void MatchDriver::Note(const char* milestone, bool seen) {
    if (!seen) return;
    // A milestone is kept from its first sighting, so a banner that disappears and comes back does
    // not appear twice.
    for (const auto& m : trace_)
        if (m == milestone) return;
    trace_.emplace_back(milestone);
}

void MatchDriver::NoteMilestones() {
    engine::Scene* battleScene = engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex);
    BattleManager* battle = Battle();
    BattleMenu* hud = BattleMenu::I();
    Corvane::UI::BaseUIMenu* top = CanvasManager::I()->GetCurrentMenu(eUILayer::Menu);
    // An empty list also has nobody alive, so it is ruled out first; otherwise a side whose
    // fighters have not been added yet would count as beaten.
    bool playerOut = battle && battle->PlayerInfo && !battle->PlayerInfo->CharacterList.empty() && battle->PlayerInfo->AliveCount() == 0;
    bool computerOut = battle && battle->NPCInfo && !battle->NPCInfo->CharacterList.empty() && battle->NPCInfo->AliveCount() == 0;
    // Stays true once set, until NextMatch. If both sides are first seen out on the same frame, it
    // is not set.
    if (computerOut && !playerOut) playerWon = true;

    Note("match counted", GameData::I().GetMatchCount() > matchCountBefore_);
    Note("scene 1 loaded", battleScene && battleScene->isLoaded());
    Note("HUD on top", top && top->UIIdentifier == GlobalInfo::UIMenuBattle);
    Note("fight banner", hud && Shown(hud->VFX_Fight));
    Note("fighters started", hud && hud->IsPauseButtonVisible());
    Note("a winner", playerOut || computerOut);
    Note("KO banner", hud && Shown(hud->VFX_KO));
    Note("end banner", hud && (Shown(hud->VFX_Win) || Shown(hud->VFX_Lose)));
    // The first result popup seen is remembered even after it closes. If two were open on that
    // frame, the later one in kResultPopups would be kept.
    if (resultPopup.empty())
        for (const char* id : kResultPopups)
            if (CanvasManager::I()->IsOpen(id)) resultPopup = id;
    Note("result pushed", ResultPushed());
}

// The losing side's fighter on the floor falls, once the fight runs.
void MatchDriver::Decide() {
    BattleManager* battle = Battle();
    BattleMenu* hud = BattleMenu::I();
    // A negative value leaves the fight to the pilots; 1 makes the computer lose and any other
    // value the player. The visible pause button is the same sign that "fighters started" uses.
    if (decided_ < 0 || !battle || !hud || !hud->IsPauseButtonVisible()) return;
    const auto& loser = decided_ == 1 ? battle->NPCInfo : battle->PlayerInfo;
    BaseCharacter* fighter = loser ? loser->CurrentCharacter() : nullptr;
    // This runs every frame, so if another fighter of the losing side takes the floor, it falls as
    // well.
    if (fighter && !fighter->isDead()) fighter->SetHP(0);
}

void MatchDriver::PushStory(int missionIndex, std::array<int, 2> player) {
    matchCountBefore_ = GameData::I().GetMatchCount();
    const StoryModeMission& mission = GlobalInfo::I()->GetConfigStoryMode()->Data.at(static_cast<std::size_t>(missionIndex));
    StoryModeMenu::SetNextMission(mission);
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    GameManager::I()->P1FighterID = player;
    // The mission supplies the computer's pair; the caller picks only the player's.
    GameManager::I()->P2FighterID = mission.CharacterIds;
    CanvasManager::I()->Push(GlobalInfo::UIMenuPreBattle);
}

Corvane::UI::BaseUIMenu* MatchDriver::OpenPopup() const {
    // Pause is listed here but not in kResultPopups, so BackOnMenus also waits for an open pause
    // popup to go.
    for (const char* id : {GlobalInfo::UIPopupWin, GlobalInfo::UIPopupWinStory, GlobalInfo::UIPopupLose, GlobalInfo::UIPopupPause})
        if (auto* popup = CanvasManager::I()->IsSpecificUIShown(id)) return popup;
    return nullptr;
}

bool MatchDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each step and once more at the end. One that already holds
    // costs no frames, but it is called at least twice and must allow that.
    for (int i = 0; i < maxFrames && !condition(); ++i) Step();
    return condition();
}

bool MatchDriver::LeaveResult(bool claim, int maxFrames) {
    Corvane::UI::BaseUIMenu* popup = OpenPopup();
    // The claim flag matters only for the versus win popup. With no popup open the casts all give
    // null, nothing is pressed and only the wait below runs.
    if (auto* win = dynamic_cast<WinPopup*>(popup)) {
        (claim ? win->ButtonNormal : win->ButtonSkip)->onClick_.Invoke();
    } else if (auto* story = dynamic_cast<WinStoryPopup*>(popup)) {
        story->OnExitClicked();
    } else if (auto* lose = dynamic_cast<LosePopup*>(popup)) {
        lose->OnMenu();
    }
    // The player closes the reward popups a claim opens; the way back waits for them.
    return StepUntil([this] {
        AnswerRewardPopups();
        return BackOnMenus();
    }, maxFrames);
}

void MatchDriver::AnswerRewardPopups() {
    for (const char* id : {GlobalInfo::UIPopupReward, GlobalInfo::UIPopupRewardEvent})
        if (auto* popup = CanvasManager::I()->IsSpecificUIShown(id)) popup->Pop();
    if (auto* offer = dynamic_cast<MessagePopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupAdsMessage))) offer->OnNo();
}

bool MatchDriver::BackOnMenus() const {
    Corvane::UI::BaseUIMenu* top = CanvasManager::I()->GetCurrentMenu(eUILayer::Menu);
    // The battle scene, its manager, the HUD and the exit routine must all be gone, with a menu on
    // top and no popup over it. Checking the menu alone could report success halfway through the
    // exit.
    return !engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex) && !BattleManager::IsInstanceValid() &&
           !BattleMenu::I() && !MatchExit::IsRunning() && top && !OpenPopup();
}

void MatchDriver::NextMatch() {
    // Left uncleared, Note would ignore every name already in the trace and the old popup would
    // pass for the new result. The frame counter and collected errors carry on across matches.
    resultPopup.clear();
    playerWon = false;
    trace_.clear();
}

void MatchDriver::Step() {
    // Keys and the forced outcome go in before the tick so that this frame acts on them;
    // milestones are read after it, from the state it produced.
    Pilot();
    Decide();
    app_.Tick(kStep);
    ++frame_;
    NoteMilestones();
}

void MatchDriver::TapAt(engine::Vector2 at) {
    PointerDown(at);
    // Two frames pass with the pointer down and one after it lifts, so the press and the release
    // are each seen by a tick.
    Step();
    Step();
    PointerUp(at);
    Step();
}

bool MatchDriver::TapSkip(int maxFrames) {
    auto skip = [] {
        Corvane::UI::TutorialCanvas* overlay = TutorialManager::IsInstanceValid() ? TutorialManager::I()->Canvas() : nullptr;
        engine::ui::Button* button = overlay ? overlay->SkipButton.get() : nullptr;
        return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
    };
    if (!StepUntil([&] { return skip() != nullptr; }, maxFrames)) return false;
    // Looking the button up again cannot give null: StepUntil's last act was to find it, and no
    // frame has run since.
    TapAt(skip()->gameObject()->GetComponent<engine::ui::RectTransform>()->WorldRect().center());
    return true;
}

bool MatchDriver::CloseTutorialMessage(int maxFrames) {
    auto message = [] {
        auto* popup = dynamic_cast<MessagePopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupMessage));
        // The title is compared because the same popup id can carry other messages, which must not
        // be confirmed here.
        return popup && popup->PopupTitleText && popup->PopupTitleText->text == "DONE TUTORIAL!" ? popup : nullptr;
    };
    if (!StepUntil([&] { return message() != nullptr; }, maxFrames)) return false;
    message()->ButtonOk->onClick_.Invoke();
    Step();
    return !TutorialManager::OnTutorial;
}

bool MatchDriver::PlayToResult(int maxFrames) {
    // Stops on the frame the result appears and leaves the popup open for LeaveResult; false means
    // the frames ran out first.
    for (int i = 0; i < maxFrames && !ResultPushed(); ++i) Step();
    return ResultPushed();
}

}  // namespace testsupport

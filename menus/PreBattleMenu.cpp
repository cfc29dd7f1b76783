/*
 * Prepares a match and hands over to it. OnEnable completes the teams in GameManager, books the
 * free try, mission and match, fills the pictures and starts CRLoadBattleScene, which loads the
 * battle scene beside the menus and starts the fight. The fighter identifiers in GameManager are
 * the shared state: the display methods and the coroutine read them, so the teams must be complete
 * first.
 */
#include "menus/PreBattleMenu.h"

#include "battle/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "menus/ChooseFighterMenu.h"
#include "menus/DailyTaskManager.h"
#include "menus/FighterPortraits.h"
#include "menus/LimitedEventManager.h"
#include "services/AdsManager.h"
#include "services/GameRemoteConfig.h"
#include "services/TrackingManager.h"

#include <algorithm>
#include <memory>

namespace {

using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;

constexpr float kReferenceHeight = 1080;
constexpr float kSideScale = 2.3f;
constexpr int kVersusMission = 1;
constexpr int kTournamentMission = 2;

// The battle scene's load in flight, shared by every versus screen: a second one must not load it again.
std::weak_ptr<engine::AsyncOperation> sBattleLoad;

bool BattleSceneLoadedOrLoading() {
    // The weak pointer empties once nobody holds the load, and a finished load no longer counts.
    // From then on only the scene lookup decides, so a failed load can be tried again.
    auto load = sBattleLoad.lock();
    return (load && !load->isDone) || engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex) != nullptr;
}

const ConfigFighterRecord* RecordOf(int id) {
    const auto& table = ConfigDataManager::configFighter;
    // A negative identifier marks an empty slot and gives null, as does a table that is not there.
    return id >= 0 && table ? table->GetRecord(id) : nullptr;
}

// Canvas units per reference unit of the versus layout.
float LayoutScale() {
    auto* canvasManager = Corvane::UI::CanvasManager::I();
    auto* canvas = canvasManager ? canvasManager->UICanvas() : nullptr;
    // A canvas 1620 units high gives 1.5; without a canvas the scale is 1.
    return canvas ? canvas->size().y / kReferenceHeight : 1;
}

// The computer's side looks the other way.
void Mirror(engine::ui::UiSprite& sprite) { sprite.uv = {1, 0, -1, 1}; }

}  // namespace

std::array<int, 2> PreBattleMenu::CompleteOpponents(const std::array<int, 2>& player, std::array<int, 2> computer,
                                                    const std::vector<int>& roster) {
    std::vector<int> pool = roster;
    std::erase_if(pool, [&](int id) {
        return std::find(player.begin(), player.end(), id) != player.end() || std::find(computer.begin(), computer.end(), id) != computer.end();
    });
    for (std::size_t i = 0; i < computer.size(); ++i) {
        // Slots are matched by index. With player {3, -1}, computer {-1, -1} and roster {1, 3, 5},
        // the pool is {1, 5}: slot 0 gets 1 or 5, slot 1 stays -1.
        if (player[i] < 0 || computer[i] >= 0) continue;
        if (pool.empty()) {
            engine::Log::Warning("No roster fighter left for the computer's team");
            break;
        }
        auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        computer[i] = pool[pick];
        // Removing the drawn entry keeps the second slot from drawing it again.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return computer;
}

int PreBattleMenu::FreeTrySlot(const std::array<int, 2>& player, const std::function<bool(int)>& isOwned) {
    for (std::size_t i = 0; i < player.size(); ++i)
        if (player[i] >= 0 && !isOwned(player[i])) return static_cast<int>(i);
    return -1;
}

std::optional<int> PreBattleMenu::DailyMissionFor(GameMode mode) {
    if (mode == GameMode::VERSUS) return kVersusMission;
    if (mode == GameMode::TOURNAMENT) return kTournamentMission;
    return std::nullopt;
}

void PreBattleMenu::OnEnable() {
    BaseUIMenu::OnEnable();
    if (EventBG) EventBG->SetActive(LimitedEventManager::I().IsActivateNow());

    auto* game = GameManager::I();
    // Written back before anything is shown, since ShowSides and ShowTeamSlots read the computer's
    // team from there.
    game->P2FighterID = CompleteOpponents(game->P1FighterID, game->P2FighterID, ConfigDataManager::availableFighters);
    // One try is spent even when both player fighters are not owned.
    if (FreeTrySlot(game->P1FighterID, [](int id) { return GameData::I().IsUnlockedFighter(id); }) >= 0) {
        DailyTaskManager::I()->UseFreeTry();
        ChooseFighterMenu::FreeTryAdsActivated = false;
    }

    ShowSides();
    ShowTeamSlots();

    // Set before the routine starts, because the routine waits for it: opened at 12.4, the battle
    // starts at 13.4 or later.
    sForceLoadingTime = engine::Time::time() + kMinimumShowSeconds;
    StartRoutine(CRLoadBattleScene());

    GameMode mode = GameData::I().CurrentGameMode();
    if (auto mission = DailyMissionFor(mode)) DailyTaskManager::I()->UpdateMissionProgress(*mission, 1);
    // Training counts neither as a match nor, through DailyMissionFor, for a mission.
    if (mode != GameMode::TRAINING) GameData::I().StartBattle();
    ShowNamePlates(GameRemoteConfig::AllowCharacterName);
}

void PreBattleMenu::ShowSides() {
    auto* game = GameManager::I();
    float scale = LayoutScale();
    auto showSide = [scale](int id, engine::ui::Image* picture, engine::ui::Text* name, bool mirrored) {
        const ConfigFighterRecord* record = RecordOf(id);
        if (picture) picture->gameObject()->SetActive(record != nullptr);  // no stale picture from the last match
        if (!record) return;
        if (picture) {
            picture->sprite = FighterPortraits::AvatarFull(*record);
            if (mirrored) Mirror(picture->sprite);
            picture->preserveAspect = true;
            // A sprite 400 units high at layout scale 1.5 becomes 400 * 2.3 * 1.5 = 1380.
            RectTransform::Ensure(picture->gameObject())->SetSize(picture->sprite.size * (kSideScale * scale));
        }
        if (name) name->text = record->name;
    };
    showSide(game->P1FighterID[0], P1Image.get(), P1NameText.get(), false);
    showSide(game->P2FighterID[0], P2Image.get(), P2NameText.get(), true);
}

void PreBattleMenu::ShowTeamSlots() {
    auto* game = GameManager::I();
    const std::array<int, 4> slots{game->P1FighterID[0], game->P1FighterID[1], game->P2FighterID[0], game->P2FighterID[1]};
    float scale = LayoutScale();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Image* background = AvatarBG[i].get();
        if (!background) continue;
        const ConfigFighterRecord* record = RecordOf(slots[i]);
        background->gameObject()->SetActive(record != nullptr);
        Image* avatar = SelectedCharacterSmallAvatar[i].get();
        if (!record || !avatar) continue;
        background->color = record->BackgroundColor;
        avatar->sprite = FighterPortraits::AvatarFull(*record);
        Vector2 pivot = FighterPortraits::FullPivot(*record);
        // Slots 0 and 1 are the player's, 2 and 3 the computer's.
        if (i >= game->P1FighterID.size()) {
            Mirror(avatar->sprite);
            // The flipped picture needs a flipped pivot to stay on the same point of the figure:
            // 0.3 becomes 0.7.
            pivot.x = 1 - pivot.x;
        }
        auto* rect = RectTransform::Ensure(avatar->gameObject());
        rect->pivot_ = pivot;
        rect->SetAnchoredPosition({0, 0});
        rect->SetSize(avatar->sprite.size * scale);
    }
}

void PreBattleMenu::ShowNamePlates(bool show) {
    for (engine::ui::Text* name : {P1NameText.get(), P2NameText.get()})
        if (name && name->transform()->parent()) name->transform()->parent()->gameObject()->SetActive(show);
}

engine::Routine PreBattleMenu::CRLoadBattleScene() {
    Corvane::Ads::AdsManager::I()->HideBanner();
    // A second versus screen stops here and never starts the battle itself; that is left to the
    // routine that began the load.
    if (BattleSceneLoadedOrLoading()) {
        engine::Log::Warning("Battle scene already loaded or loading; not loaded again");
        co_return;
    }
    auto load = engine::SceneManager::LoadSceneAsync(kBattleSceneIndex, engine::LoadSceneMode::Additive);
    // Only a weak handle is shared; this coroutine's own copy keeps the load alive while it waits.
    sBattleLoad = load;
    auto loaded = engine::WaitUntil{[load] { return load->isDone; }};
    co_await loaded;
    engine::Scene* battle = engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex);
    if (!load->succeeded || !battle) {
        engine::Log::Error("Battle scene did not load");
        co_return;
    }
    // Done as soon as the scene is there, before the rest of the minimum time is waited out.
    engine::SceneManager::SetActiveScene(battle);
    auto shownLongEnough = engine::WaitUntil{[] { return engine::Time::time() >= sForceLoadingTime; }};
    co_await shownLongEnough;
    // Left meanwhile: a match runner asked for now would be made in the menu scene.
    if (!engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex)) {
        engine::Log::Warning("Battle scene gone before the battle started");
        co_return;
    }

    Corvane::UI::CanvasManager::I()->SetRenderCamera(nullptr);
    BattleManager::I()->StartActionPhase();
    auto* game = GameManager::I();
    // Reached only after the battle was started, so a failed load or a match left early saves no
    // selection and tracks nothing.
    GameData::I().SetLastSelectFighter({game->P1FighterID.begin(), game->P1FighterID.end()});
    GameTracking::TrackPlayMode();
    GameTracking::TrackPlayedFighter(game->P1FighterID);
}

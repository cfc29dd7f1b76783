/*
 * Lets the player pick a mode and difficulty on a working copy, which only Next writes to
 * GameData; Back leaves the profile as it was. Init runs Build, which wires the buttons once, and
 * then OnSelectMode, which lights the mode's button and calls OnSelectDifficult to draw the
 * difficulty and the reward. The reward groups follow the event state at each selection, while
 * TurnOnOffEvent sets the backgrounds when the screen is enabled.
 */
#include "menus/GameModeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/GlobalInfo.h"
#include "game/RewardData.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/MessagePopup.h"
#include "menus/TournamentManager.h"
#include "menus/MenuWidgets.h"
#include "services/AdsManager.h"

#include <algorithm>

namespace {

constexpr const char* kStoryTokens = "x3";
// NUM closes the enum, so its value is the number of difficulties; OnDifficultClicked uses it to
// wrap around.
constexpr int kDifficultyCount = static_cast<int>(GameDifficult::NUM);

void Play(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

// The group a label sits in.
engine::GameObject* GroupOf(const engine::Ref<engine::ui::Text>& label) {
    if (!label) return nullptr;
    engine::Transform* parent = label->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool PlayDecidesReward(GameMode mode) { return mode == GameMode::SURVIVAL || mode == GameMode::STORY; }

const ConfigGameMode& ConfigOf(GameMode mode) { return GlobalInfo::I()->GetConfigGameMode(mode); }

}  // namespace

const char* GameModeMenu::NextScreen(GameMode mode, bool inTournament) {
    if (mode == GameMode::STORY) return GlobalInfo::UIMenuStoryMode;
    // A tournament already under way continues on its own screen; a new one begins with choosing a
    // fighter, like the remaining modes.
    if (mode == GameMode::TOURNAMENT && inTournament) return GlobalInfo::UIMenuTournament;
    return GlobalInfo::UIMenuChooseFighter;
}

std::string GameModeMenu::RewardLabel(GameMode mode, GameDifficult difficulty) {
    if (PlayDecidesReward(mode)) return "x???";
    const RewardData* reward = ConfigOf(mode).RewardAt(difficulty);
    if (!reward) return {};
    return AmountLabel(reward->CurrentAmount());
}

// Once per screen object, on its first push: the template has set the references by then.
void GameModeMenu::Build() {
    // Init calls this on each push. Without the guard every button would be subscribed again and
    // one click would run its handler several times.
    if (built_) return;
    built_ = true;
    GameData& data = GameData::I();
    mCurrentGameMode = data.CurrentGameMode();
    for (std::size_t m = 0; m < mCurrentDifficult.size(); ++m) mCurrentDifficult[m] = data.GetDifficulty(static_cast<GameMode>(m));

    // Hiding the whole row first keeps buttons beyond the display order out of sight.
    for (const auto& button : ModeButton)
        if (button) button->gameObject()->SetActive(false);
    std::size_t shown = std::min(ModeButton.size(), kDisplayOrder.size());
    for (std::size_t j = 0; j < shown; ++j) {
        GameMode mode = kDisplayOrder[j];
        // Noted even when the button reference is empty, since ShowModeButton checks the reference
        // itself.
        mModeUIIndex[mode] = j;
        if (!ModeButton[j]) continue;
        ModeButton[j]->gameObject()->SetActive(true);
        // For the third mode, SURVIVAL, j is 2 and labels 4 and 5 get its name. The size test
        // allows a shorter label list.
        for (std::size_t t = 2 * j; t < 2 * j + 2 && t < ModeButtonText.size(); ++t)
            if (ModeButtonText[t]) ModeButtonText[t]->text = GameModeName(mode);
        // The handler copies the mode, because the loop variable is gone by the time of the click.
        clicks_.push_back(ModeButton[j]->onClick_.Subscribe([this, mode] {
            Play(MenuSoundIndex::CHOOSE);
            OnSelectMode(mode);
        }));
    }
    if (DifficultButton) clicks_.push_back(DifficultButton->onClick_.Subscribe([this] { OnDifficultClicked(); }));
    if (NextButton) clicks_.push_back(NextButton->onClick_.Subscribe([this] { OnNext(); }));
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
}

void GameModeMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    Build();
    OnSelectMode(mCurrentGameMode);
    Corvane::Ads::AdsManager::I()->ShowBanner();
}

void GameModeMenu::ShowModeButton(std::size_t index, bool selected) {
    // The selected button stops taking clicks, so the current mode cannot be picked again.
    if (index < ModeButton.size() && ModeButton[index]) ModeButton[index]->interactable_ = !selected;
    if (index < ModeButtonImageOff.size()) MenuWidgets::Show(ModeButtonImageOff[index].get(), !selected);
    if (index < ModeButtonImageOn.size()) MenuWidgets::Show(ModeButtonImageOn[index].get(), selected);
}

void GameModeMenu::OnSelectMode(GameMode newMode) {
    // The old button is released before the new one is lit. Init selects the mode that is already
    // current, and the reverse order would then leave its button unlit.
    if (auto it = mModeUIIndex.find(mCurrentGameMode); it != mModeUIIndex.end()) ShowModeButton(it->second, false);
    if (auto it = mModeUIIndex.find(newMode); it != mModeUIIndex.end()) ShowModeButton(it->second, true);
    // Must be set before OnSelectDifficult, which reads the mode from this field.
    mCurrentGameMode = newMode;
    OnSelectDifficult(DifficultyOf(newMode));
    if (ModeName) ModeName->text = std::string(GameModeName(newMode)) + " MODE";
    if (ModeDescription) ModeDescription->text = ConfigOf(newMode).Description;
}

void GameModeMenu::OnSelectDifficult(GameDifficult d) {
    GameMode mode = mCurrentGameMode;
    // Training and story have no difficulty to choose, so their button is hidden.
    bool hasDifficulty = mode != GameMode::TRAINING && mode != GameMode::STORY;
    if (DifficultButton) DifficultButton->gameObject()->SetActive(hasDifficulty);
    if (hasDifficulty && DifficultButtonText) DifficultButtonText->text = std::string("Difficulty: ") + GameDifficultName(d);

    bool event = LimitedEventManager::I().IsActivateNow();
    if (event) MenuWidgets::Show(ModeRewardBackgroundEvent.get(), mode != GameMode::TRAINING);

    const ConfigGameMode& config = ConfigOf(mode);
    const RewardData* reward = config.RewardAt(d);
    // A mode without rewards, or a table short of this difficulty, shows no reward.
    bool pays = !config.Rewards.empty() && (reward || PlayDecidesReward(mode));
    if (pays) {
        // Event and ordinary rewards have separate widgets; one pair is filled and the other group
        // is hidden below.
        const auto& label = event ? ModeRewardTextEvent : ModeRewardText;
        const auto& image = event ? ModeRewardImageEvent : ModeRewardImage;
        if (label) label->text = RewardLabel(mode, d);
        if (image) {
            std::string_view icon = reward ? GlobalInfo::RewardIcon(reward->Type) : std::string_view{};
            // Without a table entry, as survival or story may have, the icon is empty and the
            // image is disabled instead of drawing nothing useful.
            image->sprite.texture = std::string(icon);
            image->SetEnabled(!icon.empty());
        }
        MenuWidgets::Show(GroupOf(event ? ModeRewardTextEvent : ModeRewardText), true);
        MenuWidgets::Show(GroupOf(event ? ModeRewardText : ModeRewardTextEvent), false);
        MenuWidgets::Show(GroupOf(ModeRewardTokenTextEvent), event);
        if (event) ModeRewardToken(d);
    } else {
        MenuWidgets::Show(GroupOf(ModeRewardText), false);
        MenuWidgets::Show(GroupOf(ModeRewardTextEvent), false);
        MenuWidgets::Show(GroupOf(ModeRewardTokenTextEvent), false);
    }
    // Goes into the working copy only, so each mode remembers its own difficulty while the player
    // switches between modes.
    DifficultyOf(mode) = d;
}

void GameModeMenu::ModeRewardToken(GameDifficult d) {
    if (mCurrentGameMode == GameMode::TRAINING || !ModeRewardTokenTextEvent) return;
    if (mCurrentGameMode == GameMode::STORY) {
        ModeRewardTokenTextEvent->text = kStoryTokens;
        return;
    }
    const RewardDataEvent* tokens = ConfigOf(mCurrentGameMode).RewardEventAt(d);
    // A difficulty without a token entry blanks the text, so the amount of the previous selection
    // does not stay on screen.
    ModeRewardTokenTextEvent->text = tokens ? AmountLabel(tokens->CurrentAmount()) : std::string();
}

void GameModeMenu::TurnOnOffEvent() {
    bool event = LimitedEventManager::I().IsActivateNow();
    MenuWidgets::Show(ModeRewardBackground.get(), !event);
    MenuWidgets::Show(ModeRewardBackgroundEvent.get(), event);
    MenuWidgets::Show(EventBG.get(), event);
}

void GameModeMenu::OnDifficultClicked() {
    Play(MenuSoundIndex::CHOOSE);
    // The difficulty is fixed while a tournament runs. The click offers to quit instead, and the
    // difficulty stays unchanged here whatever the player answers.
    if (mCurrentGameMode == GameMode::TOURNAMENT && TournamentManager::I().IsInTournament()) {
        // Captures nothing, so it does not depend on this screen still existing when the popup
        // runs it.
        MessagePopup::Action quit = [] { TournamentManager::I().ClaimReward(); };
        MenuNav::PushIfBuilt(GlobalInfo::UIPopupMessage,
                             {std::string("Quit Tournament"),
                              std::string("You have to quit Tournament to change difficulty. Are you sure you want to do it?"), std::any(), quit});
        return;
    }
    // From the last difficulty, NUM - 1, adding one gives NUM and a remainder of 0, so the cycle
    // starts over.
    int next = (static_cast<int>(DifficultyOf(mCurrentGameMode)) + 1) % kDifficultyCount;
    OnSelectDifficult(static_cast<GameDifficult>(next));
}

void GameModeMenu::OnNext() {
    Play(MenuSoundIndex::CLICK);
    GameData& data = GameData::I();
    data.SetCurrentGameMode(mCurrentGameMode);
    // The player may have changed several modes before pressing Next, so the difficulties of all
    // modes are stored, and before the next screen opens.
    for (std::size_t m = 0; m < mCurrentDifficult.size(); ++m) data.SetDifficulty(static_cast<GameMode>(m), mCurrentDifficult[m]);
    MenuNav::PushAndClose(NextScreen(mCurrentGameMode, TournamentManager::I().IsInTournament()), this);
}

void GameModeMenu::OnBack() {
    Play(MenuSoundIndex::BACK);
    MenuNav::PushAndClose(GlobalInfo::UIMenuMain, this);
}

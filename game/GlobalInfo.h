/*
 * Gathers the values that several parts of the game must agree on: tuning constants, the
 * identifiers under which menus and popups are pushed and popped, layer numbers, and the
 * configuration assets. The constants and identifiers are fixed at compile time and need no
 * instance. The layer numbers are mutable statics filled in at run time, while the bracket's look
 * and the loaded configurations belong to the singleton object and are read through it.
 */
#pragma once
// The game's shared constants, menu identifiers, layer numbers and configuration assets.

#include "engine/core/Math.h"
#include "framework/Singleton.h"
#include "game/ConfigDailyReward.h"
#include "game/ConfigGameMode.h"
#include "game/ConfigStoryMode.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class GlobalInfo : public Corvane::SingletonMono<GlobalInfo> {
public:
    // The team arrays in GameManager are sized with their own literal 2, so changing this value
    // alone does not resize them.
    static constexpr int MaxChar = 2;
    static constexpr int SlowFXChance = 33;
    static constexpr float CharacterScale = 20;
    static constexpr float MinHitColliderX = 18;
    static constexpr engine::Vector3 CharacterOffset{0, -17, 0};
    static constexpr engine::Vector2 CharacterJump{70, 335};
    static constexpr float AssistCooldownTime = 5;
    static constexpr float x2DamageTime = 35;
    static constexpr int IAPBonusMultiplier = 3;
    static constexpr const char* UIDefaultPath = "UI/";
    // Given to CanvasManager at start-up and used again to pop the splash screen, so both places
    // have to use this one constant. The spelling is part of the identifier.
    static constexpr const char* UIFirstMenu = "FlashScreen";
    // Ordered left arm, right arm, left leg, right leg, with a bone followed by its IK target for
    // each limb. The names are matched as text, so they have to equal the skeleton's spelling
    // exactly.
    static constexpr std::array<std::string_view, 8> CharacterHitList{
        "L fore arm bone", "L arm IK", "R fore arm bone", "R arm IK", "L calf bone", "L leg IK", "R calf bone", "R leg IK"};

    // Full menus have plain names, while the popups further down carry a "Popup/" prefix. These
    // are C strings: compare them by content, since == on two const char* compares addresses.
    static constexpr const char* UIMenuMain = "MainMenu";
    static constexpr const char* UIMenuGameMode = "GameModeMenu";
    static constexpr const char* UIMenuChooseFighter = "ChooseFighter";
    static constexpr const char* UIMenuBattle = "BattleMenu";
    // GameManager sets the teams and the game mode before it pushes this menu for the first story
    // fight.
    static constexpr const char* UIMenuPreBattle = "PreBattle";
    static constexpr const char* UIMenuShop = "ShopMenu";
    static constexpr const char* UIMenuTournament = "TournamentMenu";
    static constexpr const char* UIMenuIAPStore = "IAPStoreMenu";
    static constexpr const char* UIMenuCasino = "CasinoMenu";
    static constexpr const char* UIMenuCasinoEvent = "CasinoEventMenu";
    static constexpr const char* UIMenuStoryMode = "StoryModeMenu";
    static constexpr const char* UIMenuEventMode = "EventsMenu";
    static constexpr const char* UIPopupPause = "Popup/PausePopup";
    static constexpr const char* UIPopupWin = "Popup/WinPopup";
    static constexpr const char* UIPopupLose = "Popup/LosePopup";
    // Pushed with two strings, the title first and then the text, when a save notice is shown.
    static constexpr const char* UIPopupMessage = "Popup/MessagePopup";
    static constexpr const char* UIPopupFighterMessage = "Popup/FighterMessagePopup";
    static constexpr const char* UIPopupWinStory = "Popup/WinStoryPopup";
    static constexpr const char* UIPopupRewardEvent = "Popup/RewardEventPopup";
    static constexpr const char* UIPopupBuyFighter = "Popup/BuyFighterPopup";
    static constexpr const char* UIPopupSetting = "Popup/SettingPopup";
    static constexpr const char* UIPopupDailyTask = "Popup/DailyTaskPopup";
    static constexpr const char* UIPopupReward = "Popup/RewardPopup";
    static constexpr const char* UIPopupControl = "Popup/ControlPopup";
    static constexpr const char* UIPopupBooster = "Popup/BoosterPopup";
    static constexpr const char* UIPopupGoldIAP = "Popup/GoldIAPPopup";
    static constexpr const char* UIPopupDiamondIAP = "Popup/DiamondIAPPopup";
    static constexpr const char* UIPopupEventIAP = "Popup/EventIAPPopup";
    static constexpr const char* UIPopupAdsMessage = "Popup/AdsMessagePopup";
    static constexpr const char* UIPopupRate = "Popup/RatePopup";
    static constexpr const char* UIPopupDailyGift = "Popup/DailyGiftPopup";
    static constexpr const char* UIPopupStoryLock = "Popup/StoryLockPopup";
    static constexpr const char* UIPopupAdsGift = "Popup/AdsGiftPopup";
    static constexpr const char* UIPopupAdsDiamond = "Popup/AdsDiamondPopup";
    // The first launch waits for this popup to close before it sets up the first story fight.
    static constexpr const char* UIPopupPolicy = "Popup/PolicyPopup";
    static constexpr const char* UIPopupCheatNPC = "Popup/CheatNPCPopup";
    static constexpr const char* UIPopupDailyGiftEvent = "Popup/DailyGiftEventPopup";

    // Layer numbers, not masks: a mask is 1 shifted left by the number.
    static inline int PlayerMask = -1;
    // -1 means not set yet. It must be replaced before a mask is built, because shifting by a
    // negative number is undefined; layer number 8, for example, gives the mask 1 << 8 = 256.
    static inline int NPCMask = -1;
    static inline int IgnoreRaycastMask = -1;

    // Configuration asset paths.
    static constexpr const char* ConfigStoryModePath = "Config/StoryMode";
    static constexpr const char* ConfigGameModePath = "Config/GameMode";
    static constexpr const char* ConfigDailyRewardPath = "Config/DailyReward";

    // The picture of a reward type (generated with the theme); none for a fighter, which shows its portrait.
    static std::string_view RewardIcon(RewardType type);

    // The tournament bracket's look: lit and unlit lines, and the node pictures (not played yet, won or
    // still in, lost), generated with the theme.
    enum NodeStatus : std::size_t { kNodeOpen = 0, kNodeWon = 1, kNodeLost = 2 };
    // Components run from 0 to 1 with alpha last, so this gold is about 255, 199, 56 in bytes,
    // fully opaque.
    engine::Color TournamentWinColor{1, 0.78f, 0.22f, 1};
    engine::Color TournamentLoseColor{0.3f, 0.32f, 0.42f, 1};
    // Indexed directly by NodeStatus, which is unscoped and based on std::size_t for that purpose:
    // kNodeLost = 2 picks the third picture. Keep the order of both the same.
    std::array<std::string, 3> TournamentNodeStatus{"Generated/TournamentNodeOpen", "Generated/TournamentNodeWon",
                                                    "Generated/TournamentNodeLost"};

    void Awake() override;
    // Never null: an empty configuration when the asset is missing.
    const ConfigStoryMode* GetConfigStoryMode() const { return _ConfigStoryMode.get(); }
    // The mode's entry; an empty one (no reward) when the asset lacks it.
    const ConfigGameMode& GetConfigGameMode(GameMode mode) const;
    // Never null: empty calendars when the asset is missing.
    const ConfigDailyReward* GetConfigDailyReward() const { return _ConfigDailyReward.get(); }

private:
    // Each configuration starts as an empty object instead of null, which is what lets the getters
    // promise a usable result even before Awake. The getters hand out plain pointers without
    // ownership, so callers must not delete them, and a pointer kept across a reassignment of the
    // member can dangle.
    std::shared_ptr<ConfigStoryMode> _ConfigStoryMode = std::make_shared<ConfigStoryMode>();
    std::shared_ptr<ConfigGameModes> _ConfigGameMode = std::make_shared<ConfigGameModes>();
    std::shared_ptr<ConfigDailyReward> _ConfigDailyReward = std::make_shared<ConfigDailyReward>();
};

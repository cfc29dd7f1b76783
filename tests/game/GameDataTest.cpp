/*
 * Checks the player profile kept by GameData: loading and repairing saved records, currencies,
 * boosters, fighter unlocks, rewards, story progress and timers. GameData is a singleton, as are
 * the popup canvas, the save manager and the advert manager it works with, so the fixture resets
 * or replaces shared state around each test. It supplies a small story file, a fixed clock, a
 * fighter table and popups that only record their opening, then loads an empty record. Tests feed
 * JSON through Load or call the profile's methods, and compare the saved form, the events raised
 * and the popups recorded.
 */
#include "game/GameData.h"

#include "engine/resources/Resources.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/FighterTableView.h"
#include "menus/LimitedEventManager.h"
#include "services/AdsManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace {

using Corvane::DateTime;
using Corvane::UI::UIParams;
using nlohmann::ordered_json;

// Sets the number of missions in the story file and so the length of the two per-mission arrays.
// The expected arrays below are written out for five.
constexpr int kMissions = 5;
// The clock stands still at this moment, so timer values can be compared exactly.
const DateTime kNow = *DateTime::FromParts(2024, 3, 10, 12, 0, 0);

// Records what was pushed onto the menu stack.
class RecordingPopup : public Corvane::UI::BaseUIMenu {
public:
    // Popups are created inside the template, out of a test's reach, so they record into a shared
    // list. It outlives a test and has to be cleared before counting.
    static inline std::vector<std::pair<std::string, UIParams>> pushed;
    // Does nothing with the parameters but keep them. A reward's callback therefore stays unrun
    // until a test calls it.
    void Init(const UIParams& params) override { pushed.emplace_back(UIIdentifier, params); }
};

void RegisterPopup(const std::string& identifier) {
    // The UI/ prefix has to match the canvas's DefaultDataPath, or the popup is not found.
    engine::Resources::RegisterTemplate("UI/" + identifier, [](engine::Transform* parent) {
        auto* object = engine::CreateGameObject("Popup", parent);
        object->AddComponent<RecordingPopup>()->_UILayer = Corvane::UI::eUILayer::Popup;
        return object;
    });
}

// Prices: 0 and 2 free gold, 1 paid gold, 3 diamond, 4 three videos, 5 real money, 6 pack, 7 special event.
std::shared_ptr<FighterTableView> Table() {
    // An entry is id, price and price type. Fighter 4, for example, costs three videos.
    return std::make_shared<FighterTableList>(std::vector<FighterTableView::Entry>{
        {0, 0, 0}, {1, 500, 0}, {2, 0, 0}, {3, 20, 1}, {4, 3, 2}, {5, 10, 4}, {6, 5, 7}, {7, 0, 6}});
}

class GameDataTest : public testsupport::EngineFixture {
protected:
    // Fresh comes last because loading a profile uses the table, the clock and the story file set
    // up before it.
    GameDataTest() {
        std::filesystem::create_directories(folder.Root() / "assets/Config");
        std::ofstream story(folder.Root() / "assets/Config/StoryMode.json");
        story << R"({"Data":[)";
        for (int i = 0; i < kMissions; ++i) story << (i ? "," : "") << R"({"CharacterIds":[0,1]})";
        story << "]}";
        // Closed by hand, so that the buffered text is on disk before anything reads the file.
        story.close();
        engine::Resources::SetRoots({folder.Root() / "assets"});
        for (const char* popup : {"Popup/RewardPopup", "Popup/GoldIAPPopup", "Popup/DiamondIAPPopup"}) RegisterPopup(popup);
        Corvane::UI::CanvasManager::I()->DefaultDataPath = "UI/";
        RecordingPopup::pushed.clear();
        Corvane::Utility::SetClockForTests([] { return kNow; });
        FighterTableView::SetCurrent(Table());
        // The save manager outlives a test, so registrations made by an earlier one are dropped.
        Corvane::SaveGameManager::I().ClearRegistries();
        Fresh();
    }
    // Hands back the roots, the real clock and an empty profile, so that other suites in the same
    // process do not inherit this set-up.
    ~GameDataTest() override {
        Corvane::SaveGameManager::I().ClearRegistries();
        FighterTableView::SetCurrent(nullptr);
        Corvane::Utility::SetClockForTests(nullptr);
        engine::Resources::SetRoots(roots);
        data.ResetForTests();
    }

    void Fresh() { Load(""); }
    ordered_json Load(const std::string& text) {
        // Without the reset, a field absent from the text could keep its value from the previous
        // load instead of taking its default.
        data.ResetForTests();
        data.SetData(text);
        return data.GetData();
    }
    // Loads the record and compares the named fields of the result.
    void ExpectFields(const std::string& text, const ordered_json& expected) {
        ordered_json loaded = Load(text);
        // Comparing the dumped text is stricter than comparing values: the order of keys and the
        // kind of number count too. at() throws when an expected field is missing.
        for (auto& [key, value] : expected.items()) EXPECT_EQ(loaded.at(key).dump(), value.dump()) << key;
    }
    struct FieldCase {
        const char* record;
        ordered_json expected;
    };
    void ExpectFields(const std::vector<FieldCase>& cases) {
        for (const FieldCase& c : cases) {
            SCOPED_TRACE(c.record);
            ExpectFields(c.record, c.expected);
        }
    }

    testsupport::TempDataFolder folder;
    // Member initializers run before the constructor body, so this holds the roots from before
    // they are replaced.
    std::vector<std::filesystem::path> roots = engine::Resources::Roots();
    GameData& data = GameData::I();
};

TEST_F(GameDataTest, AFreshProfileOwnsTheFreeFightersAndCanClaimEveryGift) {
    int unlocked = 0;
    // Subscribed after the fixture's own load, so the count covers just the load on the next line.
    auto subscription = GameData::EventOnCharacterUnlocked.Subscribe([&] { ++unlocked; });
    ordered_json fresh = Load("");
    EXPECT_EQ(fresh["SAVE_VERSION"], 4);
    EXPECT_EQ(fresh["LastSelectFighters"].dump(), "[-1,2]");
    EXPECT_EQ(fresh["ModeDifficult"].dump(), "[0,0,0,0,0]");
    EXPECT_EQ(fresh["BoosterNum"].dump(), "[0,0,0]");
    EXPECT_EQ(fresh["StoryModeCompleteRank"].dump(), "[0,0,0,0,0]");
    EXPECT_EQ(fresh["StoryModePlayTime"].dump(), "[0,0,0,0,0]");
    EXPECT_EQ(fresh["StoryModeTimeLock"], -99999999.0);
    // Besides the free gold fighters 0 and 2, the real-money fighter 5 and the pack fighter 6 are
    // owned from the start.
    EXPECT_EQ(data.GetUnlockedFighters(), (std::vector<int>{0, 2, 5, 6}));
    // One event for each of the four fighters granted.
    EXPECT_EQ(unlocked, 4);
    // The timers start a year in the past, so the gifts they guard are due at once.
    const std::string yearAgo = kNow.AddYears(-1).ToInvariantString();
    for (const char* timer : {"NextFreeGoldTime", "NextFreeDiamondTime", "NextCasinoTime"}) EXPECT_EQ(fresh[timer], yearAgo);
    EXPECT_EQ(data.NextFreeGoldTime(), kNow.AddYears(-1));
    // A new profile counts as changed, so it is waiting to be saved.
    EXPECT_TRUE(data.DataChanged());
}

TEST_F(GameDataTest, RecordFieldsAreSavedInTheirOrder) {
    std::vector<std::string> keys;
    // The record needs a name: items() refers to the object it is called on, and a temporary could
    // be gone before the loop runs.
    const ordered_json record = data.GetData();
    for (auto& [key, value] : record.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "SAVE_VERSION", "SoftCurrency", "HardCurrency", "WinRecord", "LostRecord", "BoosterNum",
                        "CharacterProgress", "MatchCount", "AdsUnlockProgress", "StoryModeProgress", "StoryModeTimeLock",
                        "StoryModeCompleteRank", "StoryModePlayTime", "UnlockedFighter", "RateStatus", "SoundStatus",
                        "MusicStatus", "VibrationStatus", "CurrentGameMode", "ModeDifficult", "LastSelectFighters",
                        "IsDoneTutorial", "TutorialStep", "SessionNumber", "NextFreeGoldTime", "NextFreeDiamondTime",
                        "AdsGiftClaimed", "NextCasinoTime", "CasinoSpinTime", "LocalPushHeroClaimed"}));
    EXPECT_EQ(data.GetData()["CharacterProgress"][0].dump(), R"({"_Id":0,"_CurrentLevel":1,"_CurrentPiece":0})");
}

// Versions 1 and 2 are raised to 4 with TutorialStep set to 2, while version 3 is left at 3. The
// default for a missing LastSelectFighters also differs: [0,2] in a version 3 record, [-1,2] in
// the others.
TEST_F(GameDataTest, OlderVersionsMigrate) {
    // The last four rows show how a pair is fitted. Two entries are kept even when both are -1.
    // With any other length, a slot that is missing or -1 takes 0 or 2: [5] becomes [5,2], and
    // [-1,-1,7] becomes [0,2].
    ExpectFields({
        {R"({"SAVE_VERSION":2,"TutorialStep":0})", {{"SAVE_VERSION", 4}, {"TutorialStep", 2}, {"LastSelectFighters", {-1, 2}}}},
        {R"({"SAVE_VERSION":1,"LastSelectFighters":[3,4]})", {{"SAVE_VERSION", 4}, {"TutorialStep", 2}, {"LastSelectFighters", {3, 4}}}},
        {R"({"SAVE_VERSION":3,"TutorialStep":1})", {{"SAVE_VERSION", 3}, {"TutorialStep", 1}, {"LastSelectFighters", {0, 2}}}},
        {R"({"SAVE_VERSION":3,"LastSelectFighters":[4,1]})", {{"SAVE_VERSION", 3}, {"LastSelectFighters", {4, 1}}}},
        {R"({"SAVE_VERSION":4})", {{"SAVE_VERSION", 4}, {"TutorialStep", 0}, {"LastSelectFighters", {-1, 2}}}},
        {R"({"SAVE_VERSION":4,"LastSelectFighters":[5]})", {{"LastSelectFighters", {5, 2}}}},
        {R"({"SAVE_VERSION":4,"LastSelectFighters":[-1,-1,7]})", {{"LastSelectFighters", {0, 2}}}},
        {R"({"SAVE_VERSION":4,"LastSelectFighters":[]})", {{"LastSelectFighters", {0, 2}}}},
        {R"({"SAVE_VERSION":4,"LastSelectFighters":[-1,-1]})", {{"LastSelectFighters", {-1, -1}}}},
    });
}

TEST_F(GameDataTest, SavedArraysAreFittedToTheirSize) {
    // A story array of the wrong length is cut or padded to five, and zeros below
    // StoryModeProgress become 1: progress 3 turns [3,0,2] into [3,1,2,0,0]. An array of the right
    // length keeps its zeros. Progress 9 reaches no further than the array, and -4 lifts nothing.
    // A difficulty that is out of range or not a number becomes 0.
    ExpectFields({
        {R"({"StoryModeProgress":3,"StoryModeCompleteRank":[3,0,2],"StoryModePlayTime":[4,0]})",
         {{"StoryModeCompleteRank", {3, 1, 2, 0, 0}}, {"StoryModePlayTime", {4, 1, 1, 0, 0}}}},
        {R"({"StoryModeProgress":2})", {{"StoryModeCompleteRank", {1, 1, 0, 0, 0}}, {"StoryModePlayTime", {1, 1, 0, 0, 0}}}},
        {R"({"StoryModeProgress":3,"StoryModeCompleteRank":[0,0,0,0,0]})", {{"StoryModeCompleteRank", {0, 0, 0, 0, 0}}}},
        {R"({"StoryModeProgress":9,"StoryModeCompleteRank":[1,2,3,0,0,3,3]})", {{"StoryModeCompleteRank", {1, 2, 3, 1, 1}}}},
        {R"({"StoryModeProgress":-4,"StoryModeCompleteRank":[2]})", {{"StoryModeCompleteRank", {2, 0, 0, 0, 0}}}},
        {R"({"ModeDifficult":[2]})", {{"ModeDifficult", {2, 0, 0, 0, 0}}}},
        {R"({"ModeDifficult":[1,1,1,1,1,1,1]})", {{"ModeDifficult", {1, 1, 1, 1, 1}}}},
        {R"({"ModeDifficult":[7,-1,"HARD",2,1]})", {{"ModeDifficult", {0, 0, 0, 2, 1}}}},
        {R"({"BoosterNum":[4]})", {{"BoosterNum", {4, 0, 0}}}},
        {R"({"BoosterNum":[1,2,3,4]})", {{"BoosterNum", {1, 2, 3}}}},
    });
}

// Whatever the record holds, the profile keeps what it can read and takes defaults for the rest.
TEST_F(GameDataTest, BadRecordsKeepWhatCanBeRead) {
    // expected names just the fields of interest; others in the loaded record are not compared.
    struct Case {
        const char* name;
        const char* record;
        ordered_json expected;
    };
    // Numbers are clamped to what their field holds: 70000 becomes 32767 as a play time, 300
    // becomes 255 as a rank, and boosters stop at 999999. Fractions round half to even, so 2.5
    // gives 2 and 3.5 gives 4. In AdsUnlockProgress the keys [998,998,4] meet the values [2,7]:
    // the first 998 wins with 2, and 4 is dropped because it has no value.
    const std::vector<Case> cases = {
        {"not JSON", R"({"SoftCurrency":100,)", {{"SoftCurrency", 0}, {"LastSelectFighters", {-1, 2}}}},
        {"not an object", "[1,2,3]", {{"SAVE_VERSION", 4}, {"SoftCurrency", 0}}},
        {"wrong types",
         R"({"SoftCurrency":"100","HardCurrency":7,"SoundStatus":0,"BoosterNum":"x","CurrentGameMode":"STORY",
             "CharacterProgress":{"_Id":1},"NextCasinoTime":12,"AdsUnlockProgress":[1]})",
         {{"SoftCurrency", 0}, {"HardCurrency", 7}, {"SoundStatus", true}, {"BoosterNum", {0, 0, 0}},
          {"CurrentGameMode", 0}, {"NextCasinoTime", kNow.AddYears(-1).ToInvariantString()}}},
        {"missing fields", R"({"HardCurrency":5})",
         {{"SAVE_VERSION", 4}, {"HardCurrency", 5}, {"SoundStatus", true}, {"MusicStatus", true}, {"TutorialStep", 0}}},
        {"extra fields", R"({"HardCurrency":5,"Unknown":{"a":1},"CharacterProgress":[{"_Id":1,"_CurrentLevel":1,"x":2}]})",
         {{"HardCurrency", 5}, {"CharacterProgress", ordered_json::parse(R"([{"_Id":1,"_CurrentLevel":1,"_CurrentPiece":0},
             {"_Id":0,"_CurrentLevel":1,"_CurrentPiece":0},{"_Id":2,"_CurrentLevel":1,"_CurrentPiece":0},
             {"_Id":5,"_CurrentLevel":1,"_CurrentPiece":0},{"_Id":6,"_CurrentLevel":1,"_CurrentPiece":0}])")}}},
        {"huge numbers",
         R"({"SoftCurrency":1e30,"HardCurrency":99999999999,"MatchCount":-99999999999,"WinRecord":18446744073709551615,
             "StoryModeCompleteRank":[300,-4,2,1,1],"StoryModePlayTime":[70000,-70000,0,0,0],"BoosterNum":[5000000,-3,2]})",
         {{"SoftCurrency", INT_MAX}, {"HardCurrency", INT_MAX}, {"MatchCount", INT_MIN}, {"WinRecord", INT_MAX},
          {"StoryModeCompleteRank", {255, 0, 2, 1, 1}}, {"StoryModePlayTime", {32767, -32768, 0, 0, 0}},
          {"BoosterNum", {999999, 0, 2}}}},
        {"negative balances", R"({"SoftCurrency":-50,"HardCurrency":-1})", {{"SoftCurrency", 0}, {"HardCurrency", 0}}},
        {"fractions", R"({"SoftCurrency":2.5,"HardCurrency":3.5})", {{"SoftCurrency", 2}, {"HardCurrency", 4}}},
        {"unknown fighter ids",
         R"({"CharacterProgress":[{"_Id":999,"_CurrentLevel":1},{"_Id":1,"_CurrentLevel":5},{"_Id":1,"_CurrentLevel":0}],
             "AdsUnlockProgress":{"_keys":[998,998,4],"_values":[2,7]},"LastSelectFighters":[999,998]})",
         {{"LastSelectFighters", {0, 2}}, {"AdsUnlockProgress", {{"_keys", {998}}, {"_values", {2}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFields(c.record, c.expected);
    }
    // Loads the last case again for the checks below, so the row with unknown fighter ids has to
    // stay last.
    Load(cases.back().record);
    // Saved fighters come first in their saved order, with id 1 listed once, and the missing free
    // ones are appended.
    EXPECT_EQ(data.GetUnlockedFighters(), (std::vector<int>{999, 1, 0, 2, 5, 6})) << "kept as read";
    // An id outside the table is kept but cannot be worked with: unlocking is refused, and a video
    // for 998 leaves its count at 2.
    EXPECT_FALSE(data.UnlockFighter(999, FighterUnlockReason::GOLD, "shop"));
    EXPECT_FALSE(data.AddAdsUnlockProgress(998, "shop"));
    EXPECT_EQ(data.GetAdsUnlockProgress(998), 2);
}

TEST_F(GameDataTest, APlayedProfileSurvivesTheSaveFile) {
    // The calls below move fields away from their defaults, so that one lost in the file changes
    // the comparison.
    data.AddSoftCurrency(1234);
    data.AddHardCurrency(56);
    data.GainBooster(BoosterType::KI, 3);
    data.UnlockFighter(3, FighterUnlockReason::DIAMOND, "shop");
    data.AddAdsUnlockProgress(4, "shop");
    data.SetStoryModeProgress(2);
    data.SetStoryMissionRank(1, 3);
    data.SetDifficulty(GameMode::SURVIVAL, GameDifficult::HARD);
    data.SetLastSelectFighter({3, 5});
    data.SetSoundStatus(false);
    data.CompleteTutorial(4);
    data.UseFreeCasino(3600);
    data.StartBattle();
    data.WinBattle();
    const std::string before = data.GetData().dump();

    // The fixture emptied the save registries, so without this neither Save nor Load would reach
    // the profile.
    data.RegisterSaveData();
    Corvane::SaveGameManager::I().Save(true, true, true);
    EXPECT_FALSE(data.DataChanged());
    // Wipes the profile in memory, so that what is compared next can only come from the file.
    data.ResetForTests();
    Corvane::SaveGameManager::I().Load(true, true);
    EXPECT_EQ(data.GetData().dump(), before);
    // The timer is checked apart from the JSON: noon plus 3600 seconds is 13:00.
    EXPECT_EQ(data.NextCasinoTime(), kNow.AddSeconds(3600));
}

TEST_F(GameDataTest, CurrenciesSaturateAndRefuseSpendingAboveTheBalanceAndNegativeAmounts) {
    // Wraps one currency's calls, event and top-up popup, so that gold and diamonds go through the
    // same steps.
    struct Currency {
        const char* name;
        std::function<bool(int)> add;
        std::function<bool(int)> use;
        std::function<int()> get;
        engine::Event<>* changed;
        const char* topUp;
    };
    const std::vector<Currency> currencies = {
        {"gold", [this](int n) { return data.AddSoftCurrency(n); }, [this](int n) { return data.UseSoftCurrency(n); },
         [this] { return data.GetSoftCurrency(); }, &GameData::EventOnSoftCurrencyChanged, "Popup/GoldIAPPopup"},
        {"diamonds", [this](int n) { return data.AddHardCurrency(n); }, [this](int n) { return data.UseHardCurrency(n); },
         [this] { return data.GetHardCurrency(); }, &GameData::EventOnHardCurrencyChanged, "Popup/DiamondIAPPopup"},
    };
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.name);
        // Loaded before subscribing, so that the events counted come from the calls below.
        Fresh();
        RecordingPopup::pushed.clear();
        int events = 0;
        auto subscription = c.changed->Subscribe([&] { ++events; });
        c.add(100);
        EXPECT_TRUE(c.use(30));
        EXPECT_EQ(c.get(), 70);
        // One event for the gain and one for the spending.
        EXPECT_EQ(events, 2);
        EXPECT_TRUE(RecordingPopup::pushed.empty());

        // One more than the balance of 70. The refusal changes nothing and raises no event, but
        // opens the top-up popup without parameters.
        EXPECT_FALSE(c.use(71));
        EXPECT_EQ(c.get(), 70);
        EXPECT_EQ(events, 2);
        ASSERT_EQ(RecordingPopup::pushed.size(), 1u);
        EXPECT_EQ(RecordingPopup::pushed[0].first, c.topUp);
        EXPECT_TRUE(RecordingPopup::pushed[0].second.empty());

        // Cleared so that a refusal which marked the profile as changed would show below.
        data.SetDataChanged(false);
        const std::size_t logged = errors.size();
        // INT_MIN is included because it cannot be negated within an int. Three amounts refused by
        // both calls make the six log lines. Unlike overspending, a negative amount opens no
        // popup.
        for (int negative : {-100, -1, INT_MIN}) {
            EXPECT_FALSE(c.use(negative)) << negative;
            EXPECT_FALSE(c.add(negative)) << negative;
        }
        EXPECT_EQ(c.get(), 70);
        EXPECT_EQ(events, 2);
        EXPECT_EQ(RecordingPopup::pushed.size(), 1u);
        EXPECT_FALSE(data.DataChanged());
        EXPECT_EQ(errors.size(), logged + 6) << "one line per refusal";

        // 70 + INT_MAX does not fit an int, so the balance has to stop at INT_MAX. Spending
        // exactly the whole balance is then allowed.
        c.add(INT_MAX);
        EXPECT_EQ(c.get(), INT_MAX);
        EXPECT_TRUE(c.use(INT_MAX));
        EXPECT_EQ(c.get(), 0);
    }
}

TEST_F(GameDataTest, BoostersArmOnceAndPermanentOnesNeverRunOut) {
    // 999999 is both the ceiling and the mark of a permanent booster, so the second gain leaves
    // the number as it is.
    data.GainBooster(BoosterType::POWER, 999999);
    data.GainBooster(BoosterType::POWER, 999999);
    EXPECT_EQ(data.GetBoosterNum(BoosterType::POWER), 999999);
    EXPECT_TRUE(data.IsPermanentBooster(BoosterType::POWER));
    // A permanent booster is enabled without being used first, and using it takes nothing from the
    // number.
    EXPECT_TRUE(data.IsBoosterEnabled(BoosterType::POWER));
    data.UseBooster(BoosterType::POWER);
    EXPECT_EQ(data.GetBoosterNum(BoosterType::POWER), 999999);

    data.GainBooster(BoosterType::HP, 2);
    EXPECT_FALSE(data.IsBoosterEnabled(BoosterType::HP));
    // The first use arms the booster and takes one from the stock of 2. The second finds it armed
    // and takes nothing.
    data.UseBooster(BoosterType::HP);
    data.UseBooster(BoosterType::HP);
    EXPECT_EQ(data.GetBoosterNum(BoosterType::HP), 1) << "an armed booster is not used twice";
    EXPECT_TRUE(data.IsBoosterEnabled(BoosterType::HP));

    data.UseBooster(BoosterType::KI);
    EXPECT_FALSE(data.IsBoosterEnabled(BoosterType::KI)) << "no stock, nothing armed";
    EXPECT_EQ(data.GetBoosterNum(BoosterType::KI), 0);

    // Cleared first, so that the change seen afterwards is the reset's own. Resetting disarms HP
    // but cannot disarm the permanent POWER.
    data.SetDataChanged(false);
    data.ResetCurrentBooster();
    EXPECT_TRUE(data.DataChanged());
    EXPECT_FALSE(data.IsBoosterEnabled(BoosterType::HP));
    EXPECT_TRUE(data.IsBoosterEnabled(BoosterType::POWER));

    // NUM and -1 lie outside the stored boosters: reading gives 0, and gaining or using has no
    // effect.
    EXPECT_EQ(data.GetBoosterNum(BoosterType::NUM), 0);
    data.GainBooster(static_cast<BoosterType>(-1), 5);
    data.UseBooster(BoosterType::NUM);
    EXPECT_FALSE(data.IsBoosterEnabled(BoosterType::NUM));
}

TEST_F(GameDataTest, FightersUnlockOnceAndVideosCountTowardsTheirPrice) {
    int unlocked = 0;
    auto subscription = GameData::EventOnCharacterUnlocked.Subscribe([&] { ++unlocked; });
    EXPECT_FALSE(data.UnlockFighter(42, FighterUnlockReason::GOLD, "shop")) << "not in the table";
    EXPECT_FALSE(data.UnlockFighter(0, FighterUnlockReason::GOLD, "shop")) << "owned already";
    EXPECT_TRUE(data.UnlockFighter(1, FighterUnlockReason::GOLD, "shop"));
    EXPECT_TRUE(data.IsUnlockedFighter(1));
    EXPECT_FALSE(data.IsUnlockedFighter(3));
    // A fighter that is not owned reads as level 0, while owned ones start at level 1.
    EXPECT_EQ(data.GetCharacterProgress(3).CurrentLevel(), 0);

    std::vector<bool> results;
    // Fighter 4 costs three videos, so the third call unlocks it and returns true. The fourth
    // returns false and is not counted, which leaves the progress at 3.
    for (int i = 0; i < 4; ++i) results.push_back(data.AddAdsUnlockProgress(4, "shop"));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false})) << "an owned fighter earns no second unlock";
    EXPECT_EQ(data.GetAdsUnlockProgress(4), 3);
    // Fighters 1 and 4. The refused calls raise no event.
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(data.GetUnlockedFighters(), (std::vector<int>{0, 2, 5, 6, 1, 4}));
}

TEST_F(GameDataTest, ClaimRewardGrantsAndShowsThePopupByType) {
    // For a CHARACTER reward, amount is the fighter's id. hasPopup is what the caller asks for,
    // popup is what must happen, and the two can differ: a new fighter is shown even when not
    // asked for, and a reward that grants nothing is not shown.
    struct Case {
        const char* name;
        RewardType type;
        int amount;
        bool hasPopup;
        int gold, diamonds, tokens;
        bool popup, removeAds, error;
    };
    // A value that ClaimReward has no case for. It is logged, yet still shown when a popup is
    // asked for.
    const RewardType unknown = static_cast<RewardType>(99);
    const std::vector<Case> cases = {
        {"gold with popup", RewardType::GOLD, 50, true, 50, 0, 0, true, false, false},
        {"gold without popup", RewardType::GOLD, 50, false, 50, 0, 0, false, false, false},
        {"no gold", RewardType::GOLD, 0, true, 0, 0, 0, false, false, false},
        {"negative gold", RewardType::GOLD, -5, true, 0, 0, 0, false, false, false},
        {"diamonds with popup", RewardType::DIAMOND, 7, true, 0, 7, 0, true, false, false},
        {"diamonds without popup", RewardType::DIAMOND, 7, false, 0, 7, 0, false, false, false},
        {"tokens with popup", RewardType::TOKEN, 9, true, 0, 0, 9, true, false, false},
        {"no tokens", RewardType::TOKEN, 0, true, 0, 0, 0, false, false, false},
        {"new fighter, popup not asked", RewardType::CHARACTER, 1, false, 0, 0, 0, true, false, false},
        {"owned fighter", RewardType::CHARACTER, 0, true, 0, 0, 0, false, false, false},
        {"unknown fighter", RewardType::CHARACTER, 999, true, 0, 0, 0, false, false, false},
        {"remove adverts", RewardType::CUSTOM, 1, true, 0, 0, 0, false, true, false},
        {"other custom prize", RewardType::CUSTOM, 2, true, 0, 0, 0, false, false, false},
        {"unknown type with popup", unknown, 3, true, 0, 0, 0, true, false, true},
        {"unknown type without popup", unknown, 3, false, 0, 0, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        RecordingPopup::pushed.clear();
        errors.clear();
        auto* ads = Corvane::Ads::AdsManager::I();
        // The advert manager is not part of the profile, so Fresh does not touch it. Without this
        // the remove adverts row would carry over into the next ones.
        ads->SetData("");
        // Event tokens are kept by another manager and add up over the rows, so the gain is
        // measured as a difference.
        int tokensBefore = LimitedEventManager::I().GetEventCurrency();
        int calls = 0;
        data.ClaimReward(c.type, c.amount, "test", c.hasPopup, [&] { ++calls; });

        EXPECT_EQ(data.GetSoftCurrency(), c.gold);
        EXPECT_EQ(data.GetHardCurrency(), c.diamonds);
        EXPECT_EQ(LimitedEventManager::I().GetEventCurrency() - tokensBefore, c.tokens);
        EXPECT_EQ(ads->IsAdsRemoved(), c.removeAds);
        // The log has to hold exactly this one line for the comparison to be true.
        EXPECT_EQ(errors == std::vector<std::string>{"Unsupport reward"}, c.error);
        // For other types amount is no fighter id, so the check would mean nothing.
        if (c.type == RewardType::CHARACTER) {
            EXPECT_EQ(data.IsUnlockedFighter(c.amount), c.amount != 999);
        }
        // An ASSERT, because the code below reads pushed[0].
        ASSERT_EQ(RecordingPopup::pushed.size(), c.popup ? 1u : 0u);
        if (!c.popup) {
            EXPECT_EQ(calls, 1) << "the callback runs at once";
            continue;
        }
        EXPECT_EQ(calls, 0) << "the popup runs the callback when it closes";
        const auto& [identifier, params] = RecordingPopup::pushed[0];
        EXPECT_EQ(identifier, "Popup/RewardPopup");
        ASSERT_EQ(params.size(), 3u);
        // any_cast needs the exact stored type, so the callback has to be passed as a
        // std::function and not as a bare lambda, or the cast below throws.
        EXPECT_EQ(std::any_cast<RewardType>(params[0]), c.type);
        EXPECT_EQ(std::any_cast<int>(params[1]), c.amount);
        // Stands in for the closing of the popup, which the recording one never does.
        std::any_cast<std::function<void()>>(params[2])();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(GameDataTest, ARewardWhosePopupCannotOpenStillRunsItsCallback) {
    // No template is registered under this path, so the popup cannot be created. The callback
    // still has to run, or whoever waits for it would never go on.
    Corvane::UI::CanvasManager::I()->DefaultDataPath = "Missing/";
    int calls = 0;
    data.ClaimReward(RewardType::GOLD, 10, "test", true, [&] { ++calls; });
    EXPECT_EQ(data.GetSoftCurrency(), 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameDataTest, StoryProgressAndStarsOnlyRise) {
    data.SetStoryModeProgress(3);
    data.SetStoryModeProgress(1);
    EXPECT_EQ(data.GetStoryModeProgress(), 3);
    data.SetStoryMissionRank(2, 3);
    data.SetStoryMissionRank(2, 1);
    EXPECT_EQ(data.GetStoryMissionRank(2), 3);
    // One below the range, the first index past five missions, and the largest int. Writing there
    // is ignored and reading gives 0.
    for (int outside : {-1, kMissions, INT_MAX}) {
        data.SetStoryMissionRank(outside, 2);
        EXPECT_EQ(data.GetStoryMissionRank(outside), 0);
        EXPECT_EQ(data.GetStoryMissionPlayTime(outside), 0);
    }
    data.SetStoryModeLockTime(600);
    data.ReduceStoryModeLockTime(100);
    // The lock is held as a moment, not as a remaining time: now plus 600, less 100.
    EXPECT_DOUBLE_EQ(data.GetStoryModeLockTime(), Corvane::Utility::GetCurrentTimeSecond() + 500);
}

TEST_F(GameDataTest, SettingsMarkTheProfileOnlyWhenTheyChange) {
    // The fixture's load leaves the profile marked as changed, which would hide the effect of the
    // calls below.
    data.SetDataChanged(false);
    // EASY is already the stored value, so setting it again does not count as a change.
    data.SetDifficulty(GameMode::VERSUS, GameDifficult::EASY);
    EXPECT_FALSE(data.DataChanged());
    data.SetDifficulty(GameMode::VERSUS, GameDifficult::HARD);
    EXPECT_TRUE(data.DataChanged());
    EXPECT_EQ(data.GetDifficulty(GameMode::VERSUS), GameDifficult::HARD);
    // A mode outside the stored range reads as EASY.
    EXPECT_EQ(data.GetDifficulty(static_cast<GameMode>(9)), GameDifficult::EASY);

    // The selection always has two slots. A single id fills the first and the second reads 2,
    // while a third id is ignored.
    data.SetLastSelectFighter({7});
    EXPECT_EQ(data.LastSelectFighter(), (std::vector<int>{7, 2}));
    data.SetLastSelectFighter({3, 4, 5});
    EXPECT_EQ(data.LastSelectFighter(), (std::vector<int>{3, 4}));
}

TEST_F(GameDataTest, TimersAndGifts) {
    data.UseFreeGold(90);
    EXPECT_EQ(data.NextFreeGoldTime(), kNow.AddSeconds(90));
    // The timer is saved as text in the invariant form, here for 12:01:30.
    EXPECT_EQ(data.GetData()["NextFreeGoldTime"], kNow.AddSeconds(90).ToInvariantString());

    int claimed = 0;
    auto subscription = GameData::EventOnAdsGiftClaimed.Subscribe([&] { ++claimed; });
    std::vector<bool> canClaim;
    for (int i = 0; i < GameData::MaxAdsGift + 1; ++i) {
        // Asked before claiming, so each answer tells whether the claim that follows is still
        // within the limit.
        canClaim.push_back(data.CanClaimAdsGift());
        data.ClaimOneAdsGift();
    }
    EXPECT_EQ(canClaim, (std::vector<bool>{true, true, true, false}));
    // The event is raised on the fourth call too, after CanClaimAdsGift has answered false, so it
    // counts calls and not permitted claims.
    EXPECT_EQ(claimed, 4);
}

}  // namespace

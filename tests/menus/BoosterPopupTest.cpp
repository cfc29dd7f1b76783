/*
 * Opens the booster popup in the menu scene and checks its labels, buttons and exits against the
 * booster store in GameData. A test stocks or arms boosters first, opens the popup, then either
 * clicks a button at its place on screen or calls the popup's method directly. The message popup
 * is replaced by a recorder whose texts sit in a static list, so SetUp empties that list before
 * each test.
 */
#include "menus/MenuSceneFixture.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "menus/BoosterPopup.h"

#include <any>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;

// Stands in for the message popup and keeps what it was opened with.
class RecordingMessage : public Corvane::UI::BaseUIMenu {
public:
    RecordingMessage() { _UILayer = Corvane::UI::eUILayer::Popup; }
    // The pointer form of any_cast gives null for another type instead of throwing, so parameters
    // that are not exactly std::string are skipped. The texts keep the order they were passed in.
    void Init(const Corvane::UI::UIParams& params) override {
        for (const auto& p : params)
            if (const auto* text = std::any_cast<std::string>(&p)) shown.push_back(*text);
    }
    static inline std::vector<std::string> shown;
};

class BoosterPopupTest : public testsupport::MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        RecordingMessage::shown.clear();
    }
    // Gives null when the push yields no menu or one of another type, so callers assert on it
    // before use.
    BoosterPopup* Open() { return dynamic_cast<BoosterPopup*>(CanvasManager::I()->Push("Popup/BoosterPopup")); }
    // The popup's text and button arrays are indexed by the booster type's numeric value.
    static std::size_t I(BoosterType type) { return static_cast<std::size_t>(type); }
    // Clicks by position, at the centre of the button's rectangle, so the layout has to be in
    // place. The tests tick between opening the popup and the first click.
    void Click(engine::ui::Button* button) {
        ui.Click(*app, engine::ui::RectTransform::Ensure(button->gameObject())->WorldRect().center());
    }

    // Built together with the fixture, before SetUp runs, so the application must already exist
    // once the base class is constructed.
    uitest::UiHarness ui{*app};
};

TEST_F(BoosterPopupTest, LabelsFollowTheStoreAndTheArmedBoosters) {
    GameData& data = GameData::I();
    data.GainBooster(BoosterType::POWER, 3);
    data.GainBooster(BoosterType::HP, GameData::BoosterCap);
    data.GainBooster(BoosterType::KI, 1);
    // Arming takes the only KI booster, which gives the row with nothing left that still reads as
    // enabled.
    data.UseBooster(BoosterType::KI);
    BoosterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);

    struct Row {
        BoosterType type;
        const char* remain;
        const char* label;
        bool clickable;
    };
    for (const Row& row : std::vector<Row>{{BoosterType::POWER, "Remain:3", "Use", true},
                                           {BoosterType::HP, "", "Enabled", false},  // a permanent booster is always armed
                                           {BoosterType::KI, "Remain:0", "Enabled", false}}) {
        std::size_t i = I(row.type);
        EXPECT_EQ(popup->RemainText[i]->text, row.remain) << i;
        EXPECT_EQ(popup->ButtonText[i]->text, row.label) << i;
        EXPECT_EQ(popup->UseButton[i]->interactable_, row.clickable) << i;
        EXPECT_EQ(popup->UseButton[i]->GetComponent<engine::ui::Image>()->greyMaterial, !row.clickable) << i;
    }

    // Clicks: POWER arms and takes one; the armed KI button ignores the click.
    Tick();
    // POWER goes from 3 to 2 here, and the labels checked below must follow without reopening the
    // popup.
    Click(popup->UseButton[I(BoosterType::POWER)].get());
    Click(popup->UseButton[I(BoosterType::KI)].get());
    EXPECT_TRUE(data.IsBoosterEnabled(BoosterType::POWER));
    EXPECT_EQ(data.GetBoosterNum(BoosterType::POWER), 2);
    EXPECT_EQ(popup->RemainText[I(BoosterType::POWER)]->text, "Remain:2");
    EXPECT_EQ(popup->ButtonText[I(BoosterType::POWER)]->text, "Enabled");
    EXPECT_EQ(data.GetBoosterNum(BoosterType::KI), 0);

    // Calls the method directly because the button is not clickable for an armed booster. The full
    // stock must stay at the cap.
    popup->UseBooster(BoosterType::HP);
    EXPECT_EQ(data.GetBoosterNum(BoosterType::HP), GameData::BoosterCap) << "a permanent booster is not used up";
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoosterPopupTest, WithoutStockOrVideoItShowsTheNoAdsMessage) {
    BoosterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ButtonText[I(BoosterType::HP)]->text, "Watch Ads For Free Booster");

    popup->UseBooster(BoosterType::HP);  // before the message popup exists: logged, not an error
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Registered only after the first attempt, which needs the popup to be missing. The template
    // path is the menu id with "UI/" in front.
    engine::Resources::RegisterTemplate("UI/Popup/MessagePopup", [](engine::Transform* parent) {
        auto* go = engine::CreateGameObject("MessagePopup", parent);
        engine::ui::RectTransform::Ensure(go)->StretchToParent();
        go->AddComponent<RecordingMessage>();
        return go;
    });
    popup->UseBooster(BoosterType::HP);
    EXPECT_TRUE(CanvasManager::I()->IsOpen("Popup/MessagePopup"));
    // Title first, then body. Since the list must match exactly, this also shows that the attempt
    // made before registration recorded nothing.
    EXPECT_EQ(RecordingMessage::shown, (std::vector<std::string>{"No Reward Ads", "There is no reward ads available right now. "
                                                                                   "Please check your internet connection or return late!"}));
    EXPECT_FALSE(GameData::I().IsBoosterEnabled(BoosterType::HP));
    EXPECT_EQ(GameData::I().GetBoosterNum(BoosterType::HP), 0);
}

TEST_F(BoosterPopupTest, BackClosesAndNextOpensTheVersusScreen) {
    BoosterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tick();
    Click(popup->BackButton.get());
    EXPECT_FALSE(CanvasManager::I()->IsOpen("Popup/BoosterPopup"));
    EXPECT_FALSE(CanvasManager::I()->IsOpen("PreBattle"));

    // The back button closed the first popup, so a new one is opened and the old pointer is not
    // used again.
    popup = Open();
    popup->HandleSafeChoice();
    EXPECT_FALSE(CanvasManager::I()->IsOpen("Popup/BoosterPopup")) << "the back key";

    // For people to look at: alone on the main menu once the splash has faded.
    CanvasManager::I()->Pop("Popup/PolicyPopup");
    // Gives the picture different states side by side: POWER in stock, KI armed with none left,
    // and HP, which gets nothing here.
    GameData::I().GainBooster(BoosterType::POWER, 2);
    GameData::I().GainBooster(BoosterType::KI, 1);
    GameData::I().UseBooster(BoosterType::KI);
    popup = Open();
    Tick(40);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-booster.png"));
    Click(popup->NextButton.get());
    EXPECT_FALSE(CanvasManager::I()->IsOpen("Popup/BoosterPopup"));
    EXPECT_TRUE(CanvasManager::I()->IsOpen("PreBattle"));
}

}  // namespace

#pragma once
// The main menu's three one-time gifts for rewarded videos, collected in order for the life of the profile.
// Pushed as "Popup/AdsGiftPopup" without parameters. The gifts are the asset "Config/AdsGift"
// ({"RewardConfig": [three rewards]}).

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/RewardData.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct AdsGiftConfig {
    std::vector<RewardData> RewardConfig;
};
void from_json(const nlohmann::json& j, AdsGiftConfig& c);

class AdsGiftPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr const char* kConfigPath = "Config/AdsGift";
    static constexpr std::size_t kGifts = 3;

    struct Gift {
        engine::Ref<engine::ui::Text> RewardAmountText, AdsText, StatusText;
        engine::Ref<engine::GameObject> GoldIcon, DiamondIcon;
        engine::Ref<engine::ui::Button> UseButton;
    };

    AdsGiftPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    std::vector<RewardData> RewardConfig;  // in claim order
    std::array<Gift, kGifts> gifts_;
    engine::Ref<engine::ui::Button> BackButton;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void UpdateUI(bool ignored = true);
    void ClaimGift();
    void Pop() override;
    void HandleSafeChoice() override { Pop(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { adsChanged_ = {}; }

    // Grants the next gift for a watched video; nothing once all are claimed.
    static void GrantNextGift(const std::vector<RewardData>& gifts);

private:
    std::vector<engine::Subscription> clicks_;
    engine::Subscription adsChanged_;
};

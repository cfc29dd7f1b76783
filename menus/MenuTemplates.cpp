#include "menus/MenuTemplates.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/TextureFactory.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextures.h"
#include "menus/BattleScreenTemplates.h"
#include "menus/FlashScreen.h"
#include "menus/MainMenu.h"
#include "menus/PolicyPopup.h"
#include "menus/UiBuild.h"

#include <algorithm>

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;
using namespace UiBuild;

constexpr const char* kSplashSky = "Generated/SplashSky";
constexpr const char* kMenuSky = "Generated/MenuSky";
constexpr const char* kGlow = "Generated/Glow";
constexpr const char* kRock = "Generated/Rock";


void RegisterMenuTextures() {
    using engine::TextureFactory;
    using engine::ui::UiTextures;
    UiTextures::Register(kSplashSky, TextureFactory::LinearGradient(4, 256, {0.03f, 0.03f, 0.1f, 1}, {0.22f, 0.08f, 0.32f, 1}));
    UiTextures::Register(kMenuSky, TextureFactory::LinearGradient(4, 256, {0.96f, 0.56f, 0.28f, 1}, {0.12f, 0.2f, 0.48f, 1}));
    UiTextures::Register(kGlow, TextureFactory::Circle(256, Color::White(), 1));
    UiTextures::Register(kRock, TextureFactory::Noise(256, 64, 11, 12, {0.08f, 0.06f, 0.1f, 1}, {0.2f, 0.15f, 0.2f, 1}));
}

// A title with a soft drop shadow under it.
void Title(engine::GameObject* parent, Vector2 offset, int fontSize) {
    ShadowedLabel("Title", parent, offset, {1600, fontSize * 1.5f}, "Ki Clash", fontSize, kGold);
}

// Keeps the splash up while the game loads, then lets it fade once the main menu has been shown, so it
// neither hides nor blocks what opens under it.
class SplashFade : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.5f;

    void OnEnable() override {
        if (auto* group = Group()) {
            group->alpha = 1;
            group->blocksRaycasts = true;
        }
    }
    void Update() override {
        auto* group = Group();
        if (!group || !MainMenu::HasVisitMainMenu) return;
        group->blocksRaycasts = false;
        group->alpha = std::max(0.0f, group->alpha - engine::Time::unscaledDeltaTime() / kFadeSeconds);
    }

private:
    engine::ui::CanvasGroup* Group() const { return GetComponent<engine::ui::CanvasGroup>(); }
};

engine::GameObject* BuildFlashScreen(engine::Transform* parent) {
    auto* root = FullScreenRoot("FlashScreen", parent);
    root->AddComponent<FlashScreen>();
    root->AddComponent<engine::ui::CanvasGroup>();
    root->AddComponent<SplashFade>();
    FullScreenImage("Background", root, Color::White(), kSplashSky);
    Panel("Glow", root, {0.5f, 0.5f}, {0, 0}, {1300, 1300}, {1, 0.55f, 0.15f, 0.5f}, 0, kGlow);
    Title(root, {0, 40}, 200);
    Panel("Underline", root, {0.5f, 0.5f}, {0, -110}, {760, 16}, {1, 0.6f, 0.2f, 1}, 8);
    return root;
}

engine::GameObject* BuildMainMenu(engine::Transform* parent) {
    auto* root = FullScreenRoot("MainMenu", parent);
    root->AddComponent<MainMenu>();
    FullScreenImage("BGImage", root, Color::White(), kMenuSky);
    Panel("Sun", root, {0.5f, 0}, {0, 260}, {900, 900}, {1, 0.85f, 0.5f, 0.7f}, 0, kGlow);
    Panel("Ground", root, {0.5f, 0}, {0, 120}, {4000, 240}, Color::White(), 0, kRock);
    auto* banner = Panel("TitlePanel", root, {0.5f, 1}, {0, -170}, {1000, 220}, {0.07f, 0.07f, 0.16f, 0.88f}, 48)->gameObject();
    Title(banner, {0, 0}, 130);
    return root;
}

engine::GameObject* BuildPolicyPopup(engine::Transform* parent) {
    auto* root = FullScreenRoot("PolicyPopup", parent);
    auto* popup = root->AddComponent<PolicyPopup>();
    FullScreenImage("Dim", root, {0, 0, 0, 0.6f});
    Panel("PanelBorder", root, {0.5f, 0.5f}, {0, 0}, {1132, 672}, {1, 0.6f, 0.2f, 1}, 56);
    auto* panel = Panel("Panel", root, {0.5f, 0.5f}, {0, 0}, {1120, 660}, {0.12f, 0.13f, 0.22f, 1}, 50)->gameObject();
    Label("Title", panel, {0, 235}, {1000, 100}, "Privacy Policy", 64, Color::White());
    Label("Content", panel, {0, 40}, {940, 260},
          "Ki Clash keeps your progress and play statistics on this device, to save your game and to make it better. Accept to start playing.",
          40, {0.85f, 0.87f, 0.93f, 1}, false);
    auto* button = Panel("ButtonOk", panel, {0.5f, 0.5f}, {0, -215}, {380, 116}, {0.24f, 0.68f, 0.34f, 1}, 58);
    popup->ButtonOk = button->gameObject()->AddComponent<engine::ui::Button>();
    Label("Label", button->gameObject(), {0, 0}, {380, 116}, "Accept", 54, Color::White());
    return root;
}

}  // namespace

void RegisterMenuTemplates() {
    RegisterMenuTextures();
    engine::Resources::RegisterTemplate("UI/FlashScreen", BuildFlashScreen);
    engine::Resources::RegisterTemplate("UI/MainMenu", BuildMainMenu);
    engine::Resources::RegisterTemplate("UI/Popup/PolicyPopup", BuildPolicyPopup);
    BattleScreenTemplates::Register();
}

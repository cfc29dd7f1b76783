#include "menus/MenuTemplates.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "menus/BattleScreenTemplates.h"
#include "menus/FlashScreen.h"
#include "menus/MainMenu.h"
#include "menus/MessagePopup.h"
#include "menus/PolicyPopup.h"

#include <algorithm>

namespace {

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

}  // namespace

void RegisterMenuTemplates() {
    using Corvane::UI::UiLayout;
    using Corvane::UI::UiLayoutView;
    UiLayout::RegisterScreen("UI/FlashScreen", [](const UiLayoutView& view) {
        view.root()->AddComponent<FlashScreen>();
        view.root()->AddComponent<engine::ui::CanvasGroup>();
        view.root()->AddComponent<SplashFade>();
    });
    UiLayout::RegisterScreen("UI/MainMenu", [](const UiLayoutView& view) { view.root()->AddComponent<MainMenu>(); });
    UiLayout::RegisterScreen("UI/Popup/PolicyPopup", [](const UiLayoutView& view) {
        view.root()->AddComponent<PolicyPopup>()->ButtonOk = view.Get<engine::ui::Button>("Panel/ButtonOk");
    });
    UiLayout::RegisterScreen("UI/Popup/MessagePopup", [](const UiLayoutView& view) {
        auto* popup = view.root()->AddComponent<MessagePopup>();
        popup->PopupTitleText = view.Get<engine::ui::Text>("Panel/TitleBar/Title");
        popup->ContentText = view.Get<engine::ui::Text>("Panel/Content");
        popup->ButtonOk = view.Get<engine::ui::Button>("Panel/ButtonOk");
        popup->ButtonNo = view.Get<engine::ui::Button>("Panel/ButtonNo");
        popup->ButtonYes = view.Get<engine::ui::Button>("Panel/ButtonYes");
    });
    BattleScreenTemplates::Register();
}

#include "menus/MenuTemplates.h"

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "menus/FlashScreen.h"
#include "menus/MainMenu.h"
#include "menus/PolicyPopup.h"

namespace {

template <typename Menu>
void RegisterMenu(const std::string& identifier) {
    engine::Resources::RegisterTemplate("UI/" + identifier, [identifier](engine::Transform* parent) {
        auto* root = engine::CreateGameObject(identifier, parent);
        root->AddComponent<Menu>();
        return root;
    });
}

}  // namespace

void RegisterMenuTemplates() {
    RegisterMenu<FlashScreen>("FlashScreen");
    RegisterMenu<MainMenu>("MainMenu");
    RegisterMenu<PolicyPopup>("Popup/PolicyPopup");
}

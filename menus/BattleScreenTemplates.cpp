#include "menus/BattleScreenTemplates.h"

#include "engine/core/Application.h"
#include "engine/render/TextureFactory.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextures.h"
#include "menus/BoosterPopup.h"
#include "menus/FighterPortraits.h"
#include "menus/PreBattleMenu.h"
#include "menus/UiBuild.h"

#include <array>
#include <string>

namespace BattleScreenTemplates {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using namespace UiBuild;

constexpr const char* kPlayerSky = "Generated/VersusPlayerSky";
constexpr const char* kComputerSky = "Generated/VersusComputerSky";
constexpr const char* kSnow = "Generated/VersusSnow";
constexpr const char* kDisc = "Generated/VersusDisc";

constexpr Color kPlate{0.06f, 0.06f, 0.12f, 0.9f};
constexpr Color kPanel{0.12f, 0.13f, 0.22f, 1};
constexpr Color kRow{0.18f, 0.19f, 0.3f, 1};
constexpr Color kBorder{1, 0.6f, 0.2f, 1};
constexpr Color kPlayerTone{0.3f, 0.6f, 1, 1};
constexpr Color kComputerTone{1, 0.35f, 0.3f, 1};

constexpr float kSideX = 0.29f;  // the player's picture centre across the screen; the computer's mirrors it
constexpr Vector2 kSlotSize{150, 150};
constexpr float kSlotInset = 8;

void RegisterTextures() {
    using engine::GradientDirection;
    using engine::TextureFactory;
    using engine::ui::UiTextures;
    UiTextures::Register(kPlayerSky, TextureFactory::LinearGradient(256, 4, {0.05f, 0.14f, 0.42f, 1}, {0.12f, 0.36f, 0.78f, 1},
                                                                    GradientDirection::Horizontal));
    UiTextures::Register(kComputerSky, TextureFactory::LinearGradient(256, 4, {0.72f, 0.16f, 0.12f, 1}, {0.36f, 0.05f, 0.08f, 1},
                                                                      GradientDirection::Horizontal));
    UiTextures::Register(kSnow, TextureFactory::Noise(256, 256, 23, 10, {0.75f, 0.85f, 1, 0}, {1, 1, 1, 0.55f}));
    UiTextures::Register(kDisc, TextureFactory::Circle(256, Color::White(), 0.6f));
}

// Placed by its bottom edge, so a size set later grows upwards.
void StandOnBottom(engine::GameObject* object, Vector2 anchor, float height, Vector2 size) {
    auto* rect = Place(object, anchor, {0, 0}, size);
    rect->pivot = {0.5f, 0};
    rect->SetAnchoredPosition({0, height});
}

// One side's half of the screen: its sky, a glow behind the fighter, the picture standing on the bottom and
// its name plate. The picture's size is set when the screen opens.
void BuildSide(engine::GameObject* root, bool player, engine::Ref<engine::Transform>& side, engine::Ref<Image>& picture,
               engine::Ref<Text>& name) {
    float across = player ? kSideX : 1 - kSideX;
    Color tone = player ? kPlayerTone : kComputerTone;
    Panel(player ? "P1Sky" : "P2Sky", root, {player ? 0.25f : 0.75f, 0.5f}, {0, 0}, {980, 1080}, Color::White(), 0,
          player ? kPlayerSky : kComputerSky);
    Panel(player ? "P1Glow" : "P2Glow", root, {across, 0.5f}, {0, 20}, {900, 900}, {tone.r, tone.g, tone.b, 0.55f}, 0, kDisc);

    auto* holder = engine::CreateGameObject(player ? "P1" : "P2", root->transform());
    StandOnBottom(holder, {across, 0}, 0, {600, 1000});
    side = holder->transform();
    auto* image = engine::CreateGameObject(player ? "P1Image" : "P2Image", holder->transform());
    StandOnBottom(image, {0.5f, 0}, 50, {506, 920});
    picture = image->AddComponent<Image>();
    picture->raycastTarget = false;

    // The plate is the coloured rim; the label's parent, so the rim hides with the name.
    auto* plate = Panel(player ? "P1NamePlate" : "P2NamePlate", holder, {0.5f, 0}, {0, 92}, {548, 104}, tone, 30);
    Panel("Inner", plate->gameObject(), {0.5f, 0.5f}, {0, 0}, {536, 92}, kPlate, 25);
    name = Label(player ? "P1NameText" : "P2NameText", plate->gameObject(), {0, 0}, {520, 90}, "", 52, Color::White());
}

// A rounded rim: a larger panel just behind the given one, under the same parent.
void Rim(Image* panel, Color color, float width) {
    auto* rect = RectTransform::Ensure(panel->gameObject());
    auto* parentObject = panel->transform()->parent()->gameObject();
    auto* rim = Panel("Rim", parentObject, rect->anchorMin, rect->anchoredPosition(), rect->sizeDelta + Vector2{2 * width, 2 * width},
                      color, panel->cornerRadius + width);
    rim->transform()->SetSiblingIndex(panel->transform()->GetSiblingIndex());
}

// A team slot: a tinted rounded background with a white rim and, clipped inside, the fighter's picture
// centred on its neck.
void BuildSlot(engine::GameObject* root, int index, Vector2 anchor, Vector2 offset, PreBattleMenu& menu) {
    std::string suffix = std::to_string(index);
    auto* background = Panel(("AvatarBG" + suffix).c_str(), root, anchor, offset, kSlotSize, Color::White(), 24);
    Rim(background, {1, 1, 1, 0.4f}, 5);  // stays as the frame of an empty slot
    auto* window = engine::CreateGameObject("Window", background->transform());
    Place(window, {0.5f, 0.5f}, {0, 0}, kSlotSize - Vector2{2 * kSlotInset, 2 * kSlotInset});
    window->AddComponent<engine::ui::RectMask2D>();
    auto* avatar = engine::CreateGameObject("SelectedCharacterSmallAvatar" + suffix, window->transform());
    Place(avatar, {0.5f, 0.5f}, {0, 0}, FighterPortraits::kFullSize);
    auto* image = avatar->AddComponent<Image>();
    image->raycastTarget = false;
    menu.AvatarBG[static_cast<std::size_t>(index)] = background;
    menu.SelectedCharacterSmallAvatar[static_cast<std::size_t>(index)] = image;
}

engine::GameObject* BuildPreBattle(engine::Transform* parent) {
    auto* root = FullScreenRoot("PreBattle", parent);
    auto* menu = root->AddComponent<PreBattleMenu>();
    FullScreenImage("Backdrop", root, {0.04f, 0.04f, 0.08f, 1});
    BuildSide(root, true, menu->P1, menu->P1Image, menu->P1NameText);
    BuildSide(root, false, menu->P2, menu->P2Image, menu->P2NameText);
    // The pictures come after both skies, so a wide figure is not cut by the other side's sky.
    for (auto& side : {menu->P1, menu->P2}) side->SetAsLastSibling();

    auto* snow = FullScreenImage("EventBG", root, Color::White(), kSnow);
    snow->raycastTarget = false;
    snow->gameObject()->SetActive(false);
    menu->EventBG = snow->gameObject();

    Panel("Divider", root, {0.5f, 0.5f}, {0, 0}, {14, 1300}, {1, 1, 1, 0.85f}, 7);
    Panel("VSGlow", root, {0.5f, 0.5f}, {0, 40}, {520, 520}, {1, 0.75f, 0.25f, 0.8f}, 0, kDisc);
    auto* badge = Panel("VSBadge", root, {0.5f, 0.5f}, {0, 40}, {250, 250}, {0.08f, 0.06f, 0.14f, 1}, 125);
    Rim(badge, kGold, 8);
    ShadowedLabel("VS", badge->gameObject(), {0, 4}, {250, 200}, "VS", 130, kGold);

    const std::array<float, 2> slotHeights{150, -30};
    for (int i = 0; i < 4; ++i) {
        bool player = i < 2;
        BuildSlot(root, i, {player ? 0.0f : 1.0f, 0.5f}, {player ? 115.0f : -115.0f, slotHeights[static_cast<std::size_t>(i % 2)]}, *menu);
    }
    return root;
}

struct BoosterRow {
    const char* name;
    const char* icon;
    Color color;
};

constexpr std::array<BoosterRow, 3> kRows{{
    {"POWER", "ATK", {0.95f, 0.35f, 0.25f, 1}},
    {"HP", "HP", {0.3f, 0.8f, 0.4f, 1}},
    {"KI", "KI", {0.3f, 0.65f, 1, 1}},
}};

engine::ui::Button* TextButton(const char* name, engine::GameObject* parent, Vector2 offset, Vector2 size, Color color,
                               const std::string& text, int fontSize, engine::Ref<Text>* label = nullptr) {
    auto* image = Panel(name, parent, {0.5f, 0.5f}, offset, size, color, size.y / 2);
    auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
    auto* made = Label("Label", image->gameObject(), {0, 0}, size - Vector2{24, 0}, text, fontSize, Color::White());
    if (label) *label = made;
    return button;
}

engine::GameObject* BuildBoosterPopup(engine::Transform* parent) {
    auto* root = FullScreenRoot("BoosterPopup", parent);
    auto* popup = root->AddComponent<BoosterPopup>();
    FullScreenImage("Dim", root, {0, 0, 0, 0.6f});
    auto* panelImage = Panel("Panel", root, {0.5f, 0.5f}, {0, 0}, {1240, 820}, kPanel, 50);
    Rim(panelImage, kBorder, 6);
    auto* panel = panelImage->gameObject();
    ShadowedLabel("Title", panel, {0, 335}, {1000, 100}, "BOOSTERS", 70, kGold, 5);

    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const BoosterRow& row = kRows[i];
        auto* rowPanel = Panel(row.name, panel, {0.5f, 0.5f}, {0, 165 - 170 * static_cast<float>(i)}, {1120, 150}, kRow, 30)->gameObject();
        auto* icon = Panel("Icon", rowPanel, {0, 0.5f}, {95, 0}, {116, 116}, row.color, 58);
        Rim(icon, Color::White(), 4);
        Label("IconLabel", icon->gameObject(), {0, 0}, {116, 116}, row.icon, 34, Color::White());
        auto* name = Label("Name", rowPanel, {-160, 22}, {360, 70}, row.name, 52, Color::White());
        name->alignment = engine::ui::TextAnchor::MiddleLeft;
        auto* remain = Label("RemainText", rowPanel, {-160, -36}, {360, 50}, "", 36, {0.8f, 0.83f, 0.92f, 1}, false);
        remain->alignment = engine::ui::TextAnchor::MiddleLeft;
        popup->RemainText[i] = remain;
        popup->UseButton[i] = TextButton("UseButton", rowPanel, {310, 0}, {440, 110}, {0.24f, 0.68f, 0.34f, 1}, "", 36, &popup->ButtonText[i]);
    }
    popup->BackButton = TextButton("BackButton", panel, {-300, -335}, {320, 100}, {0.55f, 0.22f, 0.25f, 1}, "BACK", 46);
    popup->NextButton = TextButton("NextButton", panel, {300, -335}, {320, 100}, {1, 0.55f, 0.15f, 1}, "NEXT", 46);
    return root;
}

}  // namespace

void Register() {
    RegisterTextures();
    engine::Resources::RegisterTemplate("UI/PreBattle", BuildPreBattle);
    engine::Resources::RegisterTemplate("UI/Popup/BoosterPopup", BuildBoosterPopup);
}

}  // namespace BattleScreenTemplates

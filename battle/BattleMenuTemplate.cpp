#include "battle/BattleMenuTemplate.h"

#include "battle/BattleMenu.h"
#include "battle/TouchControlRig.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Application.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextures.h"
#include "framework/ui/UISpriteAnimation.h"
#include "menus/UiBuild.h"
#include "skills/HitCountEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;
using namespace UiBuild;

constexpr const char* kDisc = "Generated/HudDisc";
constexpr const char* kRing = "Generated/HudRing";
constexpr const char* kHpFill = "Generated/HudHp";
constexpr const char* kBannerStripe = "Generated/HudStripe";
constexpr std::array<const char*, 3> kThunder{"Generated/HudThunder0", "Generated/HudThunder1", "Generated/HudThunder2"};

constexpr Color kPlate{0.07f, 0.08f, 0.16f, 0.86f};
constexpr Color kBarBack{0.16f, 0.05f, 0.08f, 1};
constexpr Color kDelayed{0.96f, 0.3f, 0.22f, 1};
constexpr Color kKi{0.35f, 0.75f, 1, 1};
constexpr Color kShadow{0, 0, 0, 0.6f};

// A white ring whose band is this share of the radius, with smooth edges.
std::shared_ptr<const engine::Texture> Ring(int diameter, float band) {
    float radius = static_cast<float>(diameter) * 0.5f;
    float inner = radius * (1 - band);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
            float d = std::sqrt(dx * dx + dy * dy);
            float coverage = engine::Mathf::Clamp01(std::min(radius - d, d - inner));
            pixels[static_cast<std::size_t>(y * diameter + x)] = engine::Color32::From({1, 1, 1, coverage});
        }
    return engine::Texture::Create(diameter, diameter, std::move(pixels), "ring");
}

void RegisterTextures() {
    using engine::TextureFactory;
    using engine::ui::UiTextures;
    UiTextures::Register(kDisc, TextureFactory::Circle(256, Color::White(), 0.02f));
    UiTextures::Register(kRing, Ring(256, 0.1f));
    UiTextures::Register(kHpFill, TextureFactory::LinearGradient(4, 64, {0.1f, 0.62f, 0.22f, 1}, {0.62f, 0.98f, 0.45f, 1}));
    UiTextures::Register(kBannerStripe, TextureFactory::LinearGradient(4, 128, {0.05f, 0.02f, 0.1f, 0.85f}, {0.3f, 0.1f, 0.35f, 0.85f}));
    for (std::size_t i = 0; i < kThunder.size(); ++i)
        UiTextures::Register(kThunder[i], TextureFactory::Noise(256, 24, static_cast<std::uint32_t>(31 + i), 5, {0.4f, 0.75f, 1, 0},
                                                                {0.85f, 0.95f, 1, 1}));
}

// Drawn only: pointer hits pass through to the buttons and the touch controls.
Image* Shape(const char* name, GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color, float radius,
             const char* texture = "") {
    Image* image = Panel(name, parent, anchor, offset, size, color, radius, texture);
    image->raycastTarget = false;
    return image;
}

Image* Disc(const char* name, GameObject* parent, Vector2 offset, float diameter, Color color) {
    return Shape(name, parent, {0.5f, 0.5f}, offset, {diameter, diameter}, color, 0, kDisc);
}

// A label with a drop shadow; the front label.
Text* ShadowedLabel(const char* name, GameObject* parent, Vector2 size, const std::string& text, int fontSize, Color color) {
    float drop = std::max(3.0f, static_cast<float>(fontSize) * 0.05f);
    Label("Shadow", parent, {drop, -drop}, size, text, fontSize, kShadow);
    return Label(name, parent, {0, 0}, size, text, fontSize, color);
}

// Where one side's widgets go: the left side from the top-left corner, the right side mirrored from the top-right.
struct SideLayout {
    bool player;
    Vector2 corner() const { return {player ? 0.0f : 1.0f, 1}; }
    Vector2 At(float x, float y) const { return {player ? x : -x, y}; }
};

Image* FilledBar(const char* name, GameObject* parent, Vector2 size, Color color, const char* texture, bool player) {
    Image* bar = Shape(name, parent, {0.5f, 0.5f}, {0, 0}, size, color, 10, texture);
    bar->type = engine::ui::ImageType::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(player ? engine::ui::OriginHorizontal::Left : engine::ui::OriginHorizontal::Right);
    return bar;
}

// The fighter's picture with a gold rim over its edge; hiding the picture hides the rim with it.
Image* Avatar(GameObject* parent, const SideLayout& side, const char* name, Vector2 at, float diameter) {
    Image* picture = Shape(name, parent, side.corner(), side.At(at.x, at.y), {diameter, diameter}, Color::White(), 0, kDisc);
    picture->preserveAspect = true;
    Shape("Rim", picture->gameObject(), {0.5f, 0.5f}, {0, 0}, {diameter + 10, diameter + 10}, kGold, 0, kRing);
    return picture;
}

void BuildHpBar(BattleMenu& hud, GameObject* parent, const SideLayout& side) {
    constexpr Vector2 kBar{660, 38};
    GameObject* frame = Shape("HPFrame", parent, side.corner(), side.At(560, -110), kBar + Vector2{12, 12}, kGold, 16)->gameObject();
    // The lightning crackles around the frame, under the bar itself.
    Image* thunder = Shape("HPThunder", frame, {0.5f, 0.5f}, {0, 0}, kBar + Vector2{44, 40}, Color::White(), 18, kThunder[0]);
    GameObject* back = Shape("HPBack", frame, {0.5f, 0.5f}, {0, 0}, kBar, kBarBack, 10)->gameObject();
    Image* delayed = FilledBar("DelayHP", back, kBar, kDelayed, "", side.player);
    Image* current = FilledBar("CurrentHP", back, kBar, Color::White(), kHpFill, side.player);
    auto* lightning = thunder->gameObject()->AddComponent<Corvane::UI::UISpriteAnimation>();
    for (const char* frameName : kThunder) lightning->SpriteList.push_back({frameName, {0, 0, 1, 1}, {256, 24}});
    lightning->SwapDelay = 0.06f;
    (side.player ? hud.P1DelayHP : hud.P2DelayHP) = delayed;
    (side.player ? hud.P1CurrentHP : hud.P2CurrentHP).emplace_back(current);
    hud.HPThunder.emplace_back(lightning);
}

void BuildNamePlate(BattleMenu& hud, GameObject* parent, const SideLayout& side) {
    GameObject* nameplate = engine::CreateGameObject("NamePlate", parent->transform());
    Place(nameplate, side.corner(), side.At(400, -50), {340, 52});
    GameObject* plate = Shape("Plate", nameplate, {0.5f, 0.5f}, {0, 0}, {340, 52}, kPlate, 26)->gameObject();
    Text* name = Label("Name", plate, {0, 0}, {300, 52}, "", 34, Color::White());
    name->alignment = side.player ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    (side.player ? hud.P1Name : hud.P2Name) = name;
}

void BuildKi(BattleMenu& hud, GameObject* parent, const SideLayout& side) {
    GameObject* plate = Shape("KI", parent, side.corner(), side.At(330, -170), {200, 52}, kPlate, 26)->gameObject();
    Disc("Glow", plate, {side.player ? -70.0f : 70.0f, 0}, 60, {kKi.r, kKi.g, kKi.b, 0.5f});
    Disc("Orb", plate, {side.player ? -70.0f : 70.0f, 0}, 34, kKi);
    Text* text = Label("KiText", plate, {side.player ? 20.0f : -20.0f, 0}, {130, 52}, "50%", 36, kKi);
    (side.player ? hud.P1KiText : hud.P2KiText) = text;
}

// The partner's picture, dimmed while the assist cools down, and on the player's side the switch button.
void BuildPartner(BattleMenu& hud, GameObject* parent, const SideLayout& side) {
    Image* partner = Avatar(parent, side, "Partner", {90, -262}, 106);
    Image* cooldown = Disc("AssistCooldown", partner->gameObject(), {0, 0}, 98, {0.02f, 0.02f, 0.08f, 0.7f});
    Label("Wait", cooldown->gameObject(), {0, 0}, {100, 40}, "WAIT", 26, {0.8f, 0.85f, 1, 1});
    (side.player ? hud.P1Avatar : hud.P2Avatar).emplace_back(partner);
    (side.player ? hud.P1AssistCooldownImage : hud.P2AssistCooldownImage).emplace_back(cooldown);
    if (!side.player) return;
    Image* button = Panel("ChangeCharacter", parent, side.corner(), side.At(215, -262), {120, 70}, {0.95f, 0.55f, 0.15f, 1}, 35);
    Label("Label", button->gameObject(), {0, 0}, {120, 70}, "SWAP", 30, Color::White());
    hud.ChangeCharacterButton.emplace_back(button->gameObject()->AddComponent<engine::ui::Button>());
}

// Mirrors the counter's count into a HUD label: the counter's own labels are world-space texts.
class HitCountText : public engine::Behaviour {
public:
    engine::Ref<HitCountEffect> counter;
    std::vector<engine::Ref<Text>> labels;

    void LateUpdate() override {
        if (!counter) return;
        std::string number = std::to_string(counter->currentHit());
        for (auto& label : labels)
            if (label) label->text = number;
    }
};

// A quick grow-and-settle of the number on every hit.
engine::StateAnimator::State PopState(const char* name, engine::Transform* popped) {
    engine::Ref<engine::Transform> target(popped);
    return {name, 0.25f, false, [target](float p) {
                if (target) target->SetLocalScale(engine::Vector3::one() * engine::Mathf::Lerp(1.5f, 1, p));
            }};
}

void BuildHitCounter(BattleMenu& hud, GameObject* parent, const SideLayout& side) {
    GameObject* counter = engine::CreateGameObject("HitCount", parent->transform());
    Place(counter, side.corner(), side.At(560, -215), {300, 110});
    GameObject* effect = engine::CreateGameObject("Effect", counter->transform());
    RectTransform::Ensure(effect)->StretchToParent();
    GameObject* number = engine::CreateGameObject("Number", effect->transform());
    Place(number, {0.5f, 0.5f}, {-50, 0}, {200, 110});
    auto* text = number->AddComponent<HitCountText>();
    text->labels.emplace_back(Label("Shadow", number, {5, -5}, {200, 110}, "", 90, kShadow));
    text->labels.emplace_back(Label("Count", number, {0, 0}, {200, 110}, "", 90, kGold));
    for (auto& label : text->labels) label->alignment = TextAnchor::MiddleRight;
    Label("Hits", effect, {130, -14}, {140, 60}, "HITS", 40, Color::White())->alignment = TextAnchor::MiddleLeft;
    auto* hits = effect->AddComponent<HitCountEffect>();
    auto* animator = effect->AddComponent<engine::StateAnimator>();
    animator->AddState(PopState("anim_01", number->transform()));
    animator->AddState(PopState("anim_02", number->transform()));
    hits->EffectAnimator = animator;
    text->counter = hits;
    hud.HitCounts.emplace_back(hits);
}

// Slides in from the side's screen edge when the partner is called.
void BuildAssistBanner(BattleMenu& hud, GameObject* parent, const SideLayout& side) {
    constexpr Vector2 kSize{540, 150};
    Vector2 anchor{side.player ? 0.0f : 1.0f, 0.58f};
    Image* banner = Shape("AssistBanner", parent, anchor, side.At(kSize.x * 0.5f, 0), kSize, {0.1f, 0.2f, 0.45f, 0.92f}, 40);
    GameObject* root = banner->gameObject();
    Shape("Edge", root, {side.player ? 1.0f : 0.0f, 0.5f}, {side.player ? -14.0f : 14.0f, 0}, {12, kSize.y - 30}, kGold, 6);
    Image* picture = Shape("Picture", root, {0.5f, 0.5f}, side.At(-175, 0), {140, 140}, Color::White(), 0, kDisc);
    picture->preserveAspect = true;
    Label("Shadow", root, side.At(74, -4), {340, 80}, "ASSIST!", 64, kShadow);
    Label("Text", root, side.At(70, 0), {340, 80}, "ASSIST!", 64, kGold);
    (side.player ? hud.P1AssistObject : hud.P2AssistObject) = RectTransform::Ensure(root);
    (side.player ? hud.P1AssistAvatar : hud.P2AssistAvatar) = picture;
}

void BuildSide(BattleMenu& hud, GameObject* root, bool player) {
    SideLayout side{player};
    GameObject* group = FullScreenRoot(player ? "P1" : "P2", root->transform());
    BuildHpBar(hud, group, side);
    BuildNamePlate(hud, group, side);
    BuildKi(hud, group, side);
    (player ? hud.P1Avatar : hud.P2Avatar).emplace_back(Avatar(group, side, "Avatar", {120, -120}, 200));
    BuildPartner(hud, group, side);
    BuildHitCounter(hud, group, side);
    BuildAssistBanner(hud, group, side);
}

void BuildPauseButton(BattleMenu& hud, GameObject* root) {
    Image* button = Panel("PauseButton", root, {0.5f, 1}, {0, -72}, {110, 110}, {0.1f, 0.1f, 0.2f, 0.92f}, 0, kDisc);
    Shape("Rim", button->gameObject(), {0.5f, 0.5f}, {0, 0}, {116, 116}, kGold, 0, kRing);
    for (float x : {-15.0f, 15.0f}) Shape("Bar", button->gameObject(), {0.5f, 0.5f}, {x, 0}, {18, 48}, Color::White(), 6);
    hud.PauseButton = button->gameObject()->AddComponent<engine::ui::Button>();
}

void BuildDamageNotice(BattleMenu& hud, GameObject* root) {
    Image* notice = Shape("x2DamageNotice", root, {0.5f, 1}, {0, -205}, {380, 90}, {0.85f, 0.18f, 0.1f, 0.95f}, 45);
    GameObject* text = engine::CreateGameObject("Text", notice->transform());
    Place(text, {0.5f, 0.5f}, {0, 0}, {380, 90});
    ShadowedLabel("Label", text, {380, 90}, "x2 DAMAGE", 52, Color::White());
    auto* animator = notice->gameObject()->AddComponent<engine::StateAnimator>();
    engine::Ref<engine::Transform> pulsed(text->transform());
    animator->AddState({"x2DamageNotice", 0.6f, true, [pulsed](float p) {
                            float beat = 1 - std::abs(2 * (p - std::floor(p)) - 1);
                            if (pulsed) pulsed->SetLocalScale(engine::Vector3::one() * (1 + 0.12f * beat));
                        }});
    hud.x2DamageNotice = animator;
}

// Grows in from large and settles; the fight banner also fades out, the end banners stay until hidden.
void PoseBanner(engine::Transform* text, engine::ui::CanvasGroup* group, float p, bool fadeOut) {
    float scale = 1, alpha = 1;
    if (p < 0.2f) {
        float t = p / 0.2f;
        scale = engine::Mathf::Lerp(2.4f, 1, 1 - (1 - t) * (1 - t));
        alpha = t;
    } else {
        scale = 1 + 0.08f * (p - 0.2f) / 0.8f;
        if (fadeOut && p > 0.8f) alpha = 1 - (p - 0.8f) / 0.2f;
    }
    text->SetLocalScale(engine::Vector3::one() * scale);
    group->alpha = alpha;
}

engine::Ref<engine::StateAnimator> BuildBanner(GameObject* root, const char* name, const char* state, float length, const std::string& text,
                                               Color color, bool fadeOut) {
    GameObject* banner = FullScreenRoot(name, root->transform());
    auto* group = banner->AddComponent<engine::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    Shape("Stripe", banner, {0.5f, 0.5f}, {0, 0}, {6000, 300}, Color::White(), 0, kBannerStripe);
    Shape("EdgeTop", banner, {0.5f, 0.5f}, {0, 150}, {6000, 10}, color, 0);
    Shape("EdgeBottom", banner, {0.5f, 0.5f}, {0, -150}, {6000, 10}, color, 0);
    GameObject* words = engine::CreateGameObject("Words", banner->transform());
    Place(words, {0.5f, 0.5f}, {0, 0}, {1600, 280});
    ShadowedLabel("Text", words, {1600, 280}, text, 210, color);
    auto* animator = banner->AddComponent<engine::StateAnimator>();
    engine::Ref<engine::Transform> posed(words->transform());
    engine::Ref<engine::ui::CanvasGroup> faded(group);
    animator->AddState({state, length, false, [posed, faded, fadeOut](float p) {
                            if (posed && faded) PoseBanner(posed.get(), faded.get(), p, fadeOut);
                        }});
    return animator;
}

void BuildBanners(BattleMenu& hud, GameObject* root) {
    hud.VFX_Fight = BuildBanner(root, "VFX_Fight", BattleMenu::kFightState, 1.2f, "FIGHT!", {1, 0.75f, 0.2f, 1}, true);
    hud.VFX_KO = BuildBanner(root, "VFX_KO", BattleMenu::kKOState, 1.5f, "K.O.", {1, 0.3f, 0.2f, 1}, false);
    hud.VFX_Win = BuildBanner(root, "VFX_Win", BattleMenu::kWinState, 1.5f, "YOU WIN", kGold, false);
    hud.VFX_Lose = BuildBanner(root, "VFX_Lose", BattleMenu::kLoseState, 1.5f, "YOU LOSE", {0.6f, 0.7f, 1, 1}, false);
}

// --- touch controls ---

struct TouchButtonLook {
    std::string_view name;
    const char* label;
    Vector2 offset;  // from the bottom-right corner
    float diameter;
    Color color;
};

// A thumb arc around the attack button: the four moves close in, the two big moves further out.
constexpr Vector2 kAttackCentre{-190, 190};
const std::array<TouchButtonLook, 7> kTouchButtons{{
    {"ATK", "ATK", kAttackCentre, 200, {0.9f, 0.3f, 0.25f, 1}},
    {"BLOCK", "BLOCK", kAttackCentre + Vector2{-230, -15}, 116, {0.35f, 0.55f, 0.9f, 1}},
    {"CHARGE", "CHARGE", kAttackCentre + Vector2{-200, 115}, 116, {0.95f, 0.7f, 0.2f, 1}},
    {"KI", "KI", kAttackCentre + Vector2{-115, 200}, 116, {0.3f, 0.7f, 1, 1}},
    {"TELEPORT", "DASH", kAttackCentre + Vector2{15, 230}, 116, {0.55f, 0.4f, 0.9f, 1}},
    {"ULTIMATE", "ULT", kAttackCentre + Vector2{-130, 345}, 132, {1, 0.5f, 0.1f, 1}},
    {"ASSIST-ULTIMATE", "ASSIST", kAttackCentre + Vector2{-345, 200}, 132, {0.25f, 0.8f, 0.55f, 1}},
}};

RectTransform* TouchButton(GameObject* rig, const TouchButtonLook& look) {
    Color rim{look.color.r * 0.6f, look.color.g * 0.6f, look.color.b * 0.6f, 0.85f};
    Image* button = Shape(std::string(look.name).c_str(), rig, {1, 0}, look.offset, {look.diameter, look.diameter}, rim, 0, kDisc);
    Color face{look.color.r, look.color.g, look.color.b, 0.55f};
    Disc("Face", button->gameObject(), {0, 0}, look.diameter - 14, face);
    Disc("Shine", button->gameObject(), {0, look.diameter * 0.16f}, look.diameter * 0.55f, {1, 1, 1, 0.14f});
    int fontSize = static_cast<int>(look.diameter * (std::string_view(look.label).size() > 4 ? 0.2f : 0.28f));
    Label("Label", button->gameObject(), {0, 0}, {look.diameter, look.diameter * 0.5f}, look.label, fontSize, Color::White());
    return button->rectTransform();
}

void BuildTouchControls(GameObject* root) {
    GameObject* rig = FullScreenRoot("TouchControls", root->transform());
    auto* controls = rig->AddComponent<TouchControlRig>();
    Image* stick = Shape("Stick", rig, {0, 0}, {230, 220}, {280, 280}, {1, 1, 1, 0.14f}, 0, kDisc);
    Disc("Ring", stick->gameObject(), {0, 0}, 256, {0.08f, 0.08f, 0.16f, 0.3f});
    Image* knob = Disc("Knob", stick->gameObject(), {0, 0}, 120, {1, 1, 1, 0.5f});
    controls->Stick = stick->rectTransform();
    controls->Knob = knob->rectTransform();
    for (const TouchButtonLook& look : kTouchButtons) controls->Buttons.push_back({std::string(look.name), TouchButton(rig, look), true});
    // A tap anywhere else on the screen (the beam struggle's push).
    controls->Buttons.push_back({std::string(engine::TouchControls::kButtonNames[7]), RectTransform::Ensure(rig), false});
}

GameObject* BuildBattleMenu(engine::Transform* parent) {
    GameObject* root = FullScreenRoot("BattleMenu", parent);
    auto* hud = root->AddComponent<BattleMenu>();
    hud->_UILayer = Corvane::UI::eUILayer::Menu;
    BuildTouchControls(root);
    BuildSide(*hud, root, true);
    BuildSide(*hud, root, false);
    BuildPauseButton(*hud, root);
    BuildDamageNotice(*hud, root);
    BuildBanners(*hud, root);
    return root;
}

}  // namespace

namespace BattleMenuTemplate {

void Register() {
    RegisterTextures();
    engine::Resources::RegisterTemplate(kPath, BuildBattleMenu);
}

}  // namespace BattleMenuTemplate

/*
 * Wires a laid-out screen into a working battle HUD. The binder registered under kPath adds a
 * BattleMenu to the view's root, looks elements up by path, and either stores them in the menu's
 * public references or hangs new components on them. Both sides run through the same helpers with
 * a "P1" or "P2" prefix, so their element paths must match apart from that prefix. An optional
 * piece whose element is absent is skipped. Motions are lambdas that pose their target from a
 * progress value p.
 */
#include "battle/BattleMenuTemplate.h"

#include "battle/BattleMenu.h"
#include "battle/TouchControlRig.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISpriteAnimation.h"
#include "framework/ui/UiLayout.h"
#include "skills/HitCountEffect.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Corvane::UI::UiLayoutView;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

constexpr std::array<const char*, 3> kThunder{"Generated/HudThunder0", "Generated/HudThunder1", "Generated/HudThunder2"};

// Mirrors the counter's count into the HUD's labels (the counter's own labels are world-space texts) and
// shows the word that goes with it: "HIT" for one, "HITS" above.
class HitCountText : public engine::Behaviour {
public:
    engine::Ref<HitCountEffect> counter;
    std::vector<engine::Ref<Text>> labels;
    engine::Ref<GameObject> single;
    engine::Ref<GameObject> plural;

    // Polls the counter instead of being told of hits, so once the counter is gone the labels keep
    // their last number.
    void LateUpdate() override {
        if (!counter) return;
        int count = counter->currentHit();
        std::string number = std::to_string(count);
        for (auto& label : labels)
            if (label) label->text = number;
        // A count of 0 also takes the plural word, since the test is only for 1. Comparing with
        // activeSelf first keeps SetActive to real changes.
        if (single && single->activeSelf() != (count == 1)) single->SetActive(count == 1);
        if (plural && plural->activeSelf() != (count != 1)) plural->SetActive(count != 1);
    }
};

// A quick grow-and-settle of the number on every hit.
engine::StateAnimator::State PopState(const char* name, engine::Transform* popped) {
    // The lambda holds a Ref, not the raw pointer, so a pop played after the number is destroyed
    // is skipped. The scale starts at 1.5, passes 1.25 at p = 0.5 and ends at 1.
    engine::Ref<engine::Transform> target(popped);
    return {name, 0.25f, false, [target](float p) {
                if (target) target->SetLocalScale(engine::Vector3::one() * engine::Mathf::Lerp(1.5f, 1, p));
            }};
}

void BindHpBar(BattleMenu& hud, const UiLayoutView& view, const std::string& side, bool player) {
    (player ? hud.P1DelayHP : hud.P2DelayHP) = view.Get<Image>(side + "/HPFrame/HPBack/DelayHP");
    view.Collect<Image>(side + "/HPFrame/HPBack/CurrentHP", player ? hud.P1CurrentHP : hud.P2CurrentHP);
    GameObject* thunder = view.Find(side + "/HPFrame/HPThunder");
    if (!thunder) return;
    // The lightning crackles around the frame, under the bar itself.
    auto* lightning = thunder->AddComponent<Corvane::UI::UISpriteAnimation>();
    for (const char* frameName : kThunder) lightning->SpriteList.push_back({frameName, {0, 0, 1, 1}, {256, 24}});
    lightning->SwapDelay = 0.06f;
    // Both sides append to this one list, so its order follows the binding order, P1 before P2.
    hud.HPThunder.emplace_back(lightning);
}

void BindHitCounter(BattleMenu& hud, const UiLayoutView& view, const std::string& side) {
    std::string at = side + "/HitCount/Effect";
    GameObject* effect = view.Find(at);
    GameObject* number = view.Find(at + "/Number");
    // Checked before anything is added, so HitCounts never receives a counter without its number.
    if (!effect || !number) return;
    auto* text = number->AddComponent<HitCountText>();
    // The shadow and the front text go into one list, so both always show the same digits.
    view.Collect<Text>(at + "/Number/Shadow", text->labels);
    view.Collect<Text>(at + "/Number/Count", text->labels);
    text->single = view.Find(at + "/Hit");
    text->plural = view.Find(at + "/Hits");
    auto* hits = effect->AddComponent<HitCountEffect>();
    auto* animator = effect->AddComponent<engine::StateAnimator>();
    // Both state names get the same motion, so the number pops alike whichever of them is played.
    animator->AddState(PopState("anim_01", number->transform()));
    animator->AddState(PopState("anim_02", number->transform()));
    hits->EffectAnimator = animator;
    text->counter = hits;
    hud.HitCounts.emplace_back(hits);
}

void BindSide(BattleMenu& hud, const UiLayoutView& view, bool player) {
    std::string side = player ? "P1" : "P2";
    BindHpBar(hud, view, side, player);
    (player ? hud.P1Name : hud.P2Name) = view.Get<Text>(side + "/NamePlate/Plate/Name");
    (player ? hud.P1KiText : hud.P2KiText) = view.Get<Text>(side + "/KI/KiText");
    auto& avatars = player ? hud.P1Avatar : hud.P2Avatar;
    // The active fighter's picture must be collected before the partners': both calls fill the
    // same list, and the order decides which index each picture gets.
    view.Collect<Image>(side + "/Avatar", avatars);
    view.Collect<Image>(side + "/Partner", avatars);
    view.Collect<Image>(side + "/Partner/AssistCooldown", player ? hud.P1AssistCooldownImage : hud.P2AssistCooldownImage);
    // Only the player's side has switch buttons; the P2 side binds none.
    if (player) view.Collect<engine::ui::Button>(side + "/ChangeCharacter", hud.ChangeCharacterButton);
    BindHitCounter(hud, view, side);
    (player ? hud.P1AssistObject : hud.P2AssistObject) = view.Get<RectTransform>(side + "/AssistBanner");
    (player ? hud.P1AssistAvatar : hud.P2AssistAvatar) = view.Get<Image>(side + "/AssistBanner/Picture");
}

void BindDamageNotice(BattleMenu& hud, const UiLayoutView& view) {
    GameObject* notice = view.Find("x2DamageNotice");
    GameObject* text = view.Find("x2DamageNotice/Text");
    if (!notice || !text) return;
    auto* animator = notice->AddComponent<engine::StateAnimator>();
    engine::Ref<engine::Transform> pulsed(text->transform());
    animator->AddState({"x2DamageNotice", 0.6f, true, [pulsed](float p) {
                            // A triangle wave from the fractional part of p: 0 gives beat 0, 0.25
                            // gives 0.5 (scale 1.06), 0.5 gives 1 (scale 1.12), then back down.
                            // Taking the fraction keeps the pulse continuous when p runs past 1.
                            float beat = 1 - std::abs(2 * (p - std::floor(p)) - 1);
                            if (pulsed) pulsed->SetLocalScale(engine::Vector3::one() * (1 + 0.12f * beat));
                        }});
    hud.x2DamageNotice = animator;
}

// Grows in from large and settles; the fight banner also fades out, the end banners stay until hidden.
void PoseBanner(engine::Transform* text, engine::ui::CanvasGroup* group, float p, bool fadeOut) {
    float scale = 1, alpha = 1;
    // The first fifth is the entrance, with the scale easing out while alpha rises evenly. At p =
    // 0.1, t is 0.5 and the eased value 0.75, so the scale is 1.35 and alpha 0.5.
    if (p < 0.2f) {
        float t = p / 0.2f;
        scale = engine::Mathf::Lerp(2.4f, 1, 1 - (1 - t) * (1 - t));
        alpha = t;
    } else {
        // Starts from exactly 1, where the entrance ended, so there is no jump, and creeps up to
        // 1.08 at p = 1.
        scale = 1 + 0.08f * (p - 0.2f) / 0.8f;
        // Alpha falls over the last fifth only: 0.5 at p = 0.9 and 0 at the end.
        if (fadeOut && p > 0.8f) alpha = 1 - (p - 0.8f) / 0.2f;
    }
    text->SetLocalScale(engine::Vector3::one() * scale);
    group->alpha = alpha;
}

// Returns an empty reference when the banner or its words are absent. The group sits on the banner
// and fades it as a whole, while only the words are scaled.
engine::Ref<engine::StateAnimator> BindBanner(const UiLayoutView& view, const char* name, const char* state, float length, bool fadeOut) {
    GameObject* banner = view.Find(name);
    GameObject* words = view.Find(std::string(name) + "/Words");
    if (!banner || !words) return {};
    auto* group = banner->AddComponent<engine::ui::CanvasGroup>();
    // The banner lies over the HUD, so it must not catch taps meant for the buttons beneath.
    group->blocksRaycasts = false;
    auto* animator = banner->AddComponent<engine::StateAnimator>();
    engine::Ref<engine::Transform> posed(words->transform());
    engine::Ref<engine::ui::CanvasGroup> faded(group);
    animator->AddState({state, length, false, [posed, faded, fadeOut](float p) {
                            if (posed && faded) PoseBanner(posed.get(), faded.get(), p, fadeOut);
                        }});
    return animator;
}

// The state names come from BattleMenu's own constants, so the names registered here and those it
// plays cannot drift apart. Only the fight banner fades itself out.
void BindBanners(BattleMenu& hud, const UiLayoutView& view) {
    hud.VFX_Fight = BindBanner(view, "VFX_Fight", BattleMenu::kFightState, 1.2f, true);
    hud.VFX_KO = BindBanner(view, "VFX_KO", BattleMenu::kKOState, 1.5f, false);
    hud.VFX_Win = BindBanner(view, "VFX_Win", BattleMenu::kWinState, 1.5f, false);
    hud.VFX_Lose = BindBanner(view, "VFX_Lose", BattleMenu::kLoseState, 1.5f, false);
}

// The stick and one widget per touch-control button, each the element of the button's name.
void BindTouchControls(const UiLayoutView& view) {
    GameObject* rig = view.Find("TouchControls");
    if (!rig) return;
    auto* controls = rig->AddComponent<TouchControlRig>();
    controls->stick_ = view.Get<RectTransform>("TouchControls/Stick");
    controls->knob_ = view.Get<RectTransform>("TouchControls/Stick/Knob");
    // The stick has an empty name in looks_, which tells it apart from the buttons listed there by
    // name.
    if (controls->stick_) controls->looks_.push_back({"", controls->stick_->gameObject()->AddComponent<engine::ui::CanvasGroup>()});
    const auto& names = engine::TouchControls::ButtonNames();
    // Needed for names.back() below, which is undefined on an empty list.
    if (names.empty()) return;
    // Stops one short because the last name gets no widget of its own; it is bound to the whole
    // rig after the loop. With four names, 0 to 2 look for an element and 3 covers the rig. A name
    // without an element is skipped in both lists.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        std::string name(names[i]);
        auto* rect = view.Get<RectTransform>("TouchControls/" + name);
        if (!rect) continue;
        controls->buttons_.push_back({name, rect, true});
        controls->looks_.push_back({name, rect->gameObject()->AddComponent<engine::ui::CanvasGroup>()});
    }
    // A tap anywhere else on the screen (the beam struggle's push).
    controls->buttons_.push_back({std::string(names.back()), RectTransform::Ensure(rig), false});
}

// The BattleMenu has to exist first, since the helpers write straight into its fields. The
// player's side is bound before the opponent's, which fixes the order of the lists both sides
// share.
void BindBattleMenu(const UiLayoutView& view) {
    auto* hud = view.root()->AddComponent<BattleMenu>();
    hud->_UILayer = Corvane::UI::eUILayer::Menu;
    BindTouchControls(view);
    BindSide(*hud, view, true);
    BindSide(*hud, view, false);
    hud->PauseButton = view.Get<engine::ui::Button>("PauseButton");
    BindDamageNotice(*hud, view);
    BindBanners(*hud, view);
}

}  // namespace

namespace BattleMenuTemplate {

void Register() { Corvane::UI::UiLayout::RegisterScreen(kPath, BindBattleMenu); }

}  // namespace BattleMenuTemplate

/*
 * Binds the tutorial overlay's layout to a TutorialCanvas component and animates its hand in code.
 * Register ties the layout path to BindTutorialCanvas, and Place creates a canvas object and
 * instantiates that same path below it. During binding, BindHand gives each hand an animator whose
 * three looping states call PoseHand, which computes the whole pose from the loop's progress and
 * keeps nothing between calls.
 */
#include "battle/TutorialCanvasTemplate.h"

#include "battle/TutorialCanvas.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"

#include <cmath>
#include <string>

namespace {

using Corvane::UI::TutorialCanvas;
using Corvane::UI::UiLayoutView;
using engine::GameObject;
using engine::Vector3;

constexpr float kPi = 3.14159265f;
constexpr float kPressedScale = 0.82f;
constexpr float kDragReach = 70;  // canvas units either side of the stick's centre

// The hand's three animations: a tap with a ripple, a drag to and fro, a press held with a pulsing ripple.
void PoseHand(engine::Transform* hand, engine::Transform* ripple, engine::ui::Image* rippleImage, int state, float p) {
    float press = 1, x = 0, ring = 0;
    if (state == 0) {
        // The hand shrinks until p = 0.25, is back at full size at 0.45 and then rests; at p =
        // 0.125 its scale is 0.91. The ripple starts at the deepest point of the press.
        press = p < 0.25f ? engine::Mathf::Lerp(1, kPressedScale, p / 0.25f) : p < 0.45f ? engine::Mathf::Lerp(kPressedScale, 1, (p - 0.25f) / 0.2f) : 1;
        ring = p < 0.25f ? 0 : (p - 0.25f) / 0.75f;
    } else if (state == 1) {
        press = kPressedScale;
        // The sine is 0 at both ends of the loop, so the repeat shows no jump; the hand is at +70
        // at p = 0.25 and at -70 at p = 0.75.
        x = kDragReach * std::sin(2 * kPi * p);
        ring = 0.2f;
    } else {
        press = kPressedScale;
        ring = p;
    }
    hand->SetLocalPosition({x, 0, 0});
    hand->SetLocalScale(Vector3::one() * press);
    // The ripple fades as it grows: ring 0 gives scale 0.4 and alpha 0.9, ring 1 gives scale 1.4
    // and alpha 0.
    ripple->SetLocalScale(Vector3::one() * (0.4f + ring));
    rippleImage->color.a = 0.9f * (1 - ring);
}

// Holder and animator are added together or not at all, because SetMask uses one index for both
// lists.
void BindHand(TutorialCanvas& overlay, const UiLayoutView& view, const std::string& holderPath) {
    auto* holder = view.Get<engine::ui::RectTransform>(holderPath);
    GameObject* hand = view.Find(holderPath + "/Hand");
    auto* ripple = view.Get<engine::ui::Image>(holderPath + "/Hand/Ripple");
    if (!holder || !hand || !ripple) return;
    overlay.HandHolder.emplace_back(holder);
    auto* animator = hand->AddComponent<engine::StateAnimator>();
    engine::Ref<engine::Transform> posed(hand->transform());
    engine::Ref<engine::ui::Image> ring(ripple);
    // In the order of kHandStates: Touch, Drag, Hold.
    const float lengths[] = {1.0f, 1.6f, 1.2f};
    for (int state = 0; state < 3; ++state)
        animator->AddState({TutorialCanvas::kHandStates[static_cast<std::size_t>(state)], lengths[state], true, [posed, ring, state](float p) {
                                // Only the fraction of the progress is used, so 2.25 poses the
                                // hand like 0.25.
                                if (posed && ring) PoseHand(posed.get(), ring->transform(), ring.get(), state, p - std::floor(p));
                            }});
    overlay.handAnimator_.emplace_back(animator);
}

// The order of the Collect and BindHand calls sets the indices that SetMask uses, for highlights,
// frames and hands alike. Init comes last because it hides the bound parts and subscribes to the
// skip button.
void BindTutorialCanvas(const UiLayoutView& view) {
    auto* overlay = view.root()->AddComponent<TutorialCanvas>();
    view.Collect<engine::ui::Image>("Mask0", overlay->Mask);
    view.Collect<engine::ui::Image>("Mask1", overlay->Mask);
    // The group sits on the frames' parent, so one alpha fades all of them.
    if (GameObject* fade = view.Find("FadeBG")) overlay->FadeBG = fade->AddComponent<engine::ui::CanvasGroup>();
    for (int i = 0; i < 4; ++i) view.Collect<engine::ui::RectTransform>("FadeBG/Frame" + std::to_string(i), overlay->IgnoreImage);
    BindHand(*overlay, view, "HandHolder0");
    BindHand(*overlay, view, "HandHolder1");
    overlay->MC = view.Get<engine::ui::RectTransform>("MC");
    overlay->TutorialText = view.Get<engine::ui::Text>("MC/Lines/TutorialText");
    overlay->TutorialProgressText = view.Get<engine::ui::Text>("MC/Lines/TutorialProgressText");
    overlay->SkipButton = view.Get<engine::ui::Button>("SkipButton");
    overlay->Init();
}

}  // namespace

namespace TutorialCanvasTemplate {

void Register() { Corvane::UI::UiLayout::RegisterScreen(kPath, BindTutorialCanvas); }

// The new object carries its own canvas, so the sorting order set here applies to the overlay
// without touching other canvases.
void Place() {
    GameObject* root = engine::CreateGameObject("TutorialOverlay");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder_ = kSortingOrder;
    engine::Resources::Instantiate(kPath, root->transform());
}

}  // namespace TutorialCanvasTemplate

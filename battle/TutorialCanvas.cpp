/*
 * Shows, places and hides the parts of the tutorial overlay and keeps blocked presses from the
 * touch controls. Init hides the parts once they are bound; ShowTutorial then measures the
 * overlay, and SetMessage and SetMask use that size to place the box and the frames. The frames do
 * double duty: they darken the screen, and BlocksPress reads their rectangles to decide which
 * presses to refuse. HideTutorial undoes the display and removes the filter.
 */
#include "battle/TutorialCanvas.h"

#include "engine/anim/StateAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Corvane::UI {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace tween = engine::tween;

constexpr float kZoomSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kMaskZoomFrom = 1.5f;
constexpr float kMessageZoomFrom = 0.5f;

// A null part is skipped, so a layout may leave parts out. The activeSelf test avoids setting a
// state the object already has.
template <typename T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part && part->gameObject()->activeSelf() != shown) part->gameObject()->SetActive(shown);
}

template <typename List>
void ShowAll(const List& parts, bool shown) {
    for (const auto& part : parts) Show(part, shown);
}

// Looks at the whole parent chain, so a part that is active itself under an inactive parent counts
// as hidden.
bool Shown(const engine::Component* part) { return part && part->gameObject()->activeInHierarchy(); }

// The walk goes on past the first canvas found, and each later find replaces the last, so nested
// canvases yield the outermost one.
engine::ui::Canvas* RootCanvasOf(const engine::Transform* at) {
    engine::ui::Canvas* root = nullptr;
    for (; at; at = at->parent())
        if (auto* canvas = at->gameObject()->GetComponent<engine::ui::Canvas>()) root = canvas;
    return root;
}

}  // namespace

// None is -1 and fails the range test, so the hand keeps the state it is playing.
void TutorialCanvas::SetStateIndex(engine::StateAnimator* hand, eTutorialInputType inputType) {
    int index = static_cast<int>(inputType);
    if (hand && index >= 0 && index < static_cast<int>(kHandStates.size())) hand->Play(kHandStates[static_cast<std::size_t>(index)], 0.0f);
}

// A null control gives (0, 0). With neither a canvas nor a main camera, the world x and y are
// returned as they are.
Vector2 TutorialCanvas::OverlayPoint(const engine::ui::RectTransform* control) {
    if (!control) return {};
    Vector3 world = control->transform()->position();
    if (RootCanvasOf(control->transform())) return {world.x, world.y};
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void TutorialCanvas::Init() {
    DisableAllMask();
    HideHands();
    ShowAll(IgnoreImage, false);
    Show(FadeBG, false);
    Show(MC, false);
    Show(TutorialProgressText, false);
    Show(SkipButton, false);
    if (SkipButton) skipClicked_ = SkipButton->onClick_.Subscribe([] { TutorialManager::SkipTutorial(); });
}

// The filter is stored in the touch controls, not here, so it has to be taken out when the overlay
// goes.
void TutorialCanvas::OnDestroy() { FilterTouchControls(false); }

float TutorialCanvas::WorldScale() const { return transform()->lossyScale().x; }

// The overlay's own z is used so that the point lies in its plane before the change to local
// space.
Vector2 TutorialCanvas::LocalPoint(Vector2 world) const {
    Vector3 local = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    return {local.x, local.y};
}

// The size must be read before SetMessage or SetMask place anything; until then mCanvasSize holds
// its 1920 x 1080 default. The running fade is killed because a fade-out left by HideTutorial
// would go on lowering the alpha set here.
void TutorialCanvas::ShowTutorial() {
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        engine::ui::Rect area = rect->rect();
        mCanvasSize = {area.width, area.height};
    }
    ShowAll(IgnoreImage, true);
    if (FadeBG) {
        tween::KillTweensOf(FadeBG.get());
        Show(FadeBG, true);
        FadeBG->alpha = kFrameAlpha;
    }
    Show(SkipButton, true);
    FilterTouchControls(true);
}

// Only the dark is handled here: this neither measures the overlay nor shows the frames nor
// filters presses, all of which ShowTutorial does.
void TutorialCanvas::ShowFadeBG() {
    if (!FadeBG) return;
    Show(FadeBG, true);
    tween::KillTweensOf(FadeBG.get());
    FadeBG->alpha = 0;
    tween::Fade(FadeBG.get(), kFadeAlpha, kFadeInSeconds);
}

// The dark fades and the box shrinks over time, while highlights, frames, hands and the press
// filter go at once. Input is therefore free before the animations end. FadeBG stays active at
// alpha 0, and the box is deactivated only when its shrink completes.
void TutorialCanvas::HideTutorial() {
    if (FadeBG) {
        tween::KillTweensOf(FadeBG.get());
        tween::Fade(FadeBG.get(), 0, kFadeOutSeconds);
    }
    if (MC) {
        tween::KillTweensOf(MC->transform());
        engine::Ref<engine::ui::RectTransform> box = MC;
        tween::Scale(MC->transform(), kMessageZoomFrom, kZoomSeconds).OnComplete([box] { Show(box, false); });
    }
    DisableAllMask();
    ShowAll(IgnoreImage, false);
    HideHands();
    Show(SkipButton, false);
    Show(TutorialProgressText, false);
    FilterTouchControls(false);
}

// The position is applied only with zoomFX; otherwise the box stays where it was and just takes
// the new text at full size. Killing the tweens first stops a shrink begun by HideTutorial from
// working against the new message.
void TutorialCanvas::SetMessage(bool isShow, const std::string& message, float pos_x, float pos_y, bool zoomFX) {
    Show(MC, isShow);
    if (!isShow || !MC) return;
    engine::Transform* box = MC->transform();
    tween::KillTweensOf(box);
    if (zoomFX) {
        float scale = WorldScale();
        // Fractions become canvas units and then world pixels: pos_x 0.5 on a 1920 wide overlay at
        // scale 0.5 gives 480.
        box->SetPosition({pos_x * mCanvasSize.x * scale, pos_y * mCanvasSize.y * scale, box->position().z});
        box->SetLocalScale(Vector3::one() * kMessageZoomFrom);
        tween::Scale(box, 1.0f, kZoomSeconds).SetEase(tween::Ease::OutBack);
    } else {
        box->SetLocalScale(Vector3::one());
    }
    if (TutorialText) TutorialText->text = message;
}

// An index without a mask is ignored. maskScale enlarges only the highlight picture; the hole
// between the frames keeps the plain targetSize. With input type None, the frames and hands stay
// as the previous call left them.
void TutorialCanvas::SetMask(int maskIndex, Vector2 targetPos, Vector2 targetSize, bool zoomFX, Vector2 handPos,
                             eTutorialInputType inputType, float maskScale) {
    if (maskIndex < 0 || maskIndex >= NumMask()) return;
    const auto& mask = Mask[static_cast<std::size_t>(maskIndex)];
    if (!mask) return;
    Show(mask, true);
    engine::Transform* highlight = mask->transform();
    highlight->SetPosition({targetPos.x, targetPos.y, highlight->position().z});
    if (auto* rect = mask->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->SetSize(targetSize * maskScale);
    if (zoomFX) {
        tween::KillTweensOf(highlight);
        highlight->SetLocalScale(Vector3::one() * kMaskZoomFrom);
        tween::Scale(highlight, 1.0f, kZoomSeconds);
    }
    if (inputType != eTutorialInputType::None) {
        // The frames tile the screen around the hole. On a 1920 x 1080 overlay with a 200 x 100
        // hole centred at (460, -140), xMin is 360 and xMax 560: the right frame is 400 wide
        // around x = 760, covering 560 to 960, and the left one 1320 wide around -300, covering
        // -960 to 360. Both have full height, so the frames below and above need only the hole's
        // width.
        if (maskIndex == 0) {
            Vector2 centre = LocalPoint(targetPos);
            float w = mCanvasSize.x * 0.5f, h = mCanvasSize.y * 0.5f;
            float xMin = centre.x - targetSize.x * 0.5f, xMax = centre.x + targetSize.x * 0.5f;
            float yMin = centre.y - targetSize.y * 0.5f, yMax = centre.y + targetSize.y * 0.5f;
            PlaceFrame(0, {(xMax + w) / 2, 0}, {w - xMax, mCanvasSize.y});
            PlaceFrame(1, {(xMin - w) / 2, 0}, {w + xMin, mCanvasSize.y});
            PlaceFrame(2, {centre.x, (yMin - h) / 2}, {targetSize.x, h + yMin});
            PlaceFrame(3, {centre.x, (yMax + h) / 2}, {targetSize.x, h - yMax});
        }
        if (maskIndex < static_cast<int>(HandHolder.size())) {
            const auto& holder = HandHolder[static_cast<std::size_t>(maskIndex)];
            if (holder) {
                Show(holder, true);
                engine::Transform* hand = holder->transform();
                hand->SetPosition({handPos.x, handPos.y, hand->position().z});
            }
            if (maskIndex < static_cast<int>(handAnimator_.size())) SetStateIndex(handAnimator_[static_cast<std::size_t>(maskIndex)].get(), inputType);
        }
    }
    if (MC) MC->transform()->SetAsLastSibling();
}

// A hole past an edge leaves that frame no room: sizes never go below zero.
void TutorialCanvas::PlaceFrame(int index, Vector2 local, Vector2 size) {
    if (index >= static_cast<int>(IgnoreImage.size()) || !IgnoreImage[static_cast<std::size_t>(index)]) return;
    engine::ui::RectTransform* frame = IgnoreImage[static_cast<std::size_t>(index)].get();
    frame->SetAnchoredPosition(local);
    // With a half width of 960 and a hole reaching to x = 1000, the right frame would be -40 wide
    // and becomes 0.
    frame->sizeDelta_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
}

// One frame stretched over the overlay is enough to block it, so the other frames are left alone.
// The skip button is not touched here.
void TutorialCanvas::DoneTutorial(const std::string& content) {
    DisableAllMask();
    HideHands();
    PlaceFrame(0, {0, 0}, mCanvasSize);
    if (!IgnoreImage.empty()) Show(IgnoreImage.front(), true);
    if (TutorialText) TutorialText->text = content;
}

void TutorialCanvas::HideSkipButton() { Show(SkipButton, false); }

void TutorialCanvas::DisableAllMask() { ShowAll(Mask, false); }

// The frames stay active but get no area, which BlocksPress treats as not blocking. The next
// SetMask for highlight 0 with an input type gives them their sizes back.
void TutorialCanvas::HideFrames() {
    for (std::size_t i = 0; i < IgnoreImage.size() && i < 4; ++i) PlaceFrame(static_cast<int>(i), {0, 0}, {0, 0});
    HideHands();
}

void TutorialCanvas::ShowProgress(bool isShow) { Show(TutorialProgressText, isShow); }

void TutorialCanvas::HideHands() { ShowAll(HandHolder, false); }

// The size test matters because HideFrames leaves frames active at zero size. The skip button is
// tested too, so that pressing it does not also work a control lying beneath it.
bool TutorialCanvas::BlocksPress(Vector2 screen) const {
    for (const auto& frame : IgnoreImage)
        if (Shown(frame.get()) && frame->sizeDelta_.x > 0 && frame->sizeDelta_.y > 0 && frame->ContainsWorldPoint(screen)) return true;
    if (!SkipButton || !Shown(SkipButton.get())) return false;
    auto* rect = SkipButton->gameObject()->GetComponent<engine::ui::RectTransform>();
    return rect && rect->ContainsWorldPoint(screen);
}

void TutorialCanvas::FilterTouchControls(bool on) {
    engine::TouchControls* controls = engine::TouchControls::Current();
    if (!controls) return;
    if (!on) {
        controls->SetPressFilter({});
        return;
    }
    // The filter runs later, from inside the controls, so it holds a reference it can test and
    // lets presses through once that is empty.
    engine::Ref<TutorialCanvas> self = this;
    controls->SetPressFilter([self](Vector2 screen) { return self && self->BlocksPress(screen); });
}

}  // namespace Corvane::UI

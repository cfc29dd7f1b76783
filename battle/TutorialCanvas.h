#pragma once
// The tutorials' full-screen overlay: a message box, highlights over controls, input-blocking frames around the
// first highlight so that only its control can be touched, an animated hand, a progress label and a skip button.
// Positions of highlights, hands and the message box are world positions (screen pixels: the overlay is a
// screen-overlay canvas); the frames sit in the overlay's local space, origin at its centre, edges at +-W/2 and
// +-H/2 with (W, H) the overlay's size in canvas units.

#include "battle/TutorialManager.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class StateAnimator;
}

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Corvane::UI {

class TutorialCanvas : public BaseUIComp {
public:
    using eTutorialInputType = TutorialManager::eTutorialInputType;

    static constexpr float kFrameAlpha = 0.55f;         // the frames' darkness in the battle tutorial
    static constexpr float kFadeAlpha = 180.0f / 255;   // ... and in the menu tutorials, faded in

    // Index 0: the control to press; 1: the middle of the screen in the battle tutorial.
    std::vector<engine::Ref<engine::ui::Image>> Mask;
    // The dark of the menu tutorials: the fade of the frames' group, so the hole stays clear.
    engine::Ref<engine::ui::CanvasGroup> FadeBG;
    // 0..3 frame highlight 0: right, left, below, above.
    std::vector<engine::Ref<engine::ui::RectTransform>> IgnoreImage;
    // One per highlight; each one's hand animator plays the input type's state.
    std::vector<engine::Ref<engine::ui::RectTransform>> HandHolder;
    std::vector<engine::Ref<engine::StateAnimator>> handAnimator_;
    engine::Ref<engine::ui::RectTransform> MC;
    engine::Ref<engine::ui::Text> TutorialText;
    engine::Ref<engine::ui::Text> TutorialProgressText;
    engine::Ref<engine::ui::Button> SkipButton;

    // The hand animator's states, by "StateIndex" (the input type).
    static constexpr std::array<const char*, 3> kHandStates{"Touch", "Drag", "Hold"};
    static void SetStateIndex(engine::StateAnimator* hand, eTutorialInputType inputType);

    // Where a control is on the screen: canvas elements keep screen pixels on every root canvas (a canvas
    // drawn through a camera included); an object outside a canvas is seen through the main camera.
    static engine::Vector2 OverlayPoint(const engine::ui::RectTransform* control);

    void ShowTutorial();
    void ShowFadeBG();
    void HideTutorial();
    void SetMessage(bool isShow, const std::string& message, float pos_x, float pos_y, bool zoomFX);
    void SetMask(int maskIndex, engine::Vector2 targetPos, engine::Vector2 targetSize, bool zoomFX, engine::Vector2 handPos,
                 eTutorialInputType inputType, float maskScale);
    // Clears the highlights and blocks the whole screen.
    void DoneTutorial(const std::string& content);
    void HideSkipButton();
    void DisableAllMask();
    // The frames around highlight 0 go away: a step whose control is missing runs open.
    void HideFrames();
    void ShowProgress(bool isShow);
    int NumMask() const { return static_cast<int>(Mask.size()); }
    engine::Vector2 TutorialCanvasSize() const { return mCanvasSize; }
    // A press here must not reach the touch controls: a shown frame or the skip button.
    bool BlocksPress(engine::Vector2 screen) const;

    // Once its parts are bound: hides them all and binds the skip button.
    void Init();
    void OnDestroy() override;

private:
    void HideHands();
    void PlaceFrame(int index, engine::Vector2 local, engine::Vector2 size);
    void FilterTouchControls(bool on);
    engine::Vector2 LocalPoint(engine::Vector2 world) const;
    float WorldScale() const;

    engine::Vector2 mCanvasSize{1920, 1080};
    engine::Subscription skipClicked_;
};

}  // namespace Corvane::UI

#pragma once
// The guided tutorials: the eight steps of a new player's first fight and the two main-menu tutorials that
// lead to a button. It drives the overlay (TutorialCanvas), watches the player's input and the fighters'
// reports, and holds OnTutorial, which keeps the battle safe while a tutorial runs. Lives in the menu scene
// and survives scene changes. The battle and the menus call the static operations; they reach the one
// instance and do nothing without it.

#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/Singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class BaseCharacter;
class BattleManager;
class NpcControl;
class PlayerControl;
class TutorialButton;

namespace engine::ui {
class RectTransform;
}

namespace Corvane::UI {
class BaseUIMenu;
class TutorialCanvas;
}  // namespace Corvane::UI

class TutorialManager : public Corvane::SingletonMono<TutorialManager> {
public:
    enum class eTutorialStep { None = -1, Move = 0, Fight, Block, Charge, KI, SuperKI, SupportSkill, ChangeFighter, NUM };
    enum class eTutorialUIStep { None = -1, Reward = 0, Casino = 1, NUM = 2 };
    // The hand hint's animation.
    enum class eTutorialInputType { None = -1, Touch = 0, Drag = 1, Hold = 2, NUM = 3 };

    struct TutorialConfig {
        std::string Message;  // rich text
        engine::Vector2 MessagePosition;  // fractions of the overlay's size
        std::vector<eTutorialInputType> InputType;
    };
    struct UITutorialConfig {
        std::string Message;
        engine::Vector2 MessagePosition;
        std::string ButtonName;  // the object name of the menu button to press
    };

    // One per battle step, in step order.
    static const std::array<TutorialConfig, static_cast<int>(eTutorialStep::NUM)>& mConfig();
    // The sub-steps of each menu tutorial.
    static const std::array<std::vector<UITutorialConfig>, static_cast<int>(eTutorialUIStep::NUM)>& mUIConfig();

    // How long a menu sub-step looks for its button before the tutorial ends as skipped.
    static constexpr float kButtonWaitSeconds = 3;

    static inline bool OnTutorial = false;

    // The fighters' reports, counted only while a tutorial runs.
    static void SetBlockSuccess();
    static void SetPlaySuperKI();
    static void SetPlaySupportSkill();
    static void SetChangeFighter();

    // Shows the overlay and keeps the two fighters on the field.
    static void SetupBattleTutorial(PlayerControl* player, NpcControl* npc);
    // Starts the battle tutorial; without an overlay nothing starts and OnTutorial stays false.
    static void StartTutorialMove();
    static void StartTutorialFight() { StartStep(eTutorialStep::Fight); }
    static void StartTutorialBlock() { StartStep(eTutorialStep::Block); }
    static void StartTutorialCharge() { StartStep(eTutorialStep::Charge); }
    static void StartTutorialKI() { StartStep(eTutorialStep::KI); }
    static void StartTutorialSuperKI() { StartStep(eTutorialStep::SuperKI); }
    static void StartTutorialSupportSkill() { StartStep(eTutorialStep::SupportSkill); }
    static void StartTutorialChangeFighter() { StartStep(eTutorialStep::ChangeFighter); }

    // The overlay's skip button.
    static void SkipTutorial();
    // Freezes the fighters on the field and shows "DONE TUTORIAL!", whose OK runs DoneTutorial.
    static void EndTutorial();
    static void EndUITutorial();
    // The fight starts again with its intro, without the tutorial.
    static void DoneTutorial();
    // Ignored while a tutorial or a battle runs, or without an overlay: false.
    static bool StartUITutorial(eTutorialUIStep step);
    static void TrackComeBack();
    static eTutorialStep CurrentStep();
    static eTutorialUIStep CurrentUIStep();

    // A control of the step table on the battle HUD below `hud`, or null.
    static engine::ui::RectTransform* FindControl(engine::Transform* hud, std::string_view controlName);
    // Every control name the battle steps highlight or put the hand on.
    static std::vector<std::string_view> StepControlNames();

    // The overlay object of the loaded scenes, or null.
    Corvane::UI::TutorialCanvas* Canvas() const { return mTutorialCanvas.get(); }

    void Start() override;
    void Update() override;
    // No manager, no tutorial.
    void OnDestroy() override { OnTutorial = false; }

private:
    // The instance when one exists; never creates one.
    static TutorialManager* Live();
    // The instance with its overlay, found now if the manager has not started yet; null without an overlay.
    static TutorialManager* WithCanvas();
    static void StartStep(eTutorialStep step);

    void FindCanvas();
    void ResetFor(eTutorialStep step);
    engine::Routine StepRoutine(eTutorialStep step);
    engine::Routine UITutorialRoutine(eTutorialUIStep step);
    void SetUpStep(eTutorialStep step);
    void HighlightMiddle();
    bool GoalMet(eTutorialStep step) const;
    void ShowProgress(eTutorialStep step);
    std::string DoneText(eTutorialStep step) const;
    eTutorialStep NextStep(eTutorialStep step) const;
    void WatchInput();
    void ShowTouchControls();
    void RaiseKiForUltimate();
    void FreezeFighters();
    // Scene 1 went away under a running battle tutorial: it ends without its message.
    void EndWithBattle();
    BaseCharacter* ActivePlayer() const;
    BaseCharacter* ActiveNpc() const;
    TutorialButton* FindMenuButton(const std::string& name) const;

    eTutorialStep mTutorialStep = eTutorialStep::None;
    eTutorialUIStep mTutorialUIStep = eTutorialUIStep::None;
    int mTutorialUISubStep = 0;
    engine::Ref<Corvane::UI::TutorialCanvas> mTutorialCanvas;
    engine::Ref<engine::GameObject> mTouchControlPanel;
    engine::Ref<BaseCharacter> mPlayer;
    engine::Ref<BaseCharacter> mNPC;
    float mMoveTime = 0;
    float mBlockTime = 0;
    float mChargeTime = 0;
    int mNumATK = 0;
    int mNumKI = 0;
    int mBlockSuccessCounter = 0;
    bool mPlaySuperKI = false;
    bool mPlaySupportSkill = false;
    bool mChangeFighter = false;

    engine::Ref<BattleManager> battle_;  // the battle of the running battle tutorial
    engine::Ref<Corvane::UI::BaseUIMenu> doneMessage_;
    bool battleTutorial_ = false;  // from its start until its message is closed
    bool inBattle_ = false;        // it started in a battle, so the battle's end ends it
};

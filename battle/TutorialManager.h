#pragma once
// The tutorial as the battle sees it: whether it runs, the goals the fighters report, and its start.

class NpcControl;
class PlayerControl;

class TutorialManager {
public:
    static inline bool OnTutorial = false;

    static void SetBlockSuccess() {}
    static void SetPlaySuperKI() {}
    static void SetPlaySupportSkill() {}
    static void SetChangeFighter() {}

    // Without the tutorial overlay the battle tutorial does not start and OnTutorial stays false.
    static void SetupBattleTutorial(PlayerControl* /*player*/, NpcControl* /*npc*/) {}
    static void StartTutorialMove() {}
    static void TrackComeBack() {}

    // The two menu tutorials of the main menu.
    enum class eTutorialUIStep { Reward = 0, Casino = 1 };
    // Without the tutorial overlay no menu tutorial starts: false.
    static bool StartUITutorial(eTutorialUIStep /*step*/) { return false; }
};

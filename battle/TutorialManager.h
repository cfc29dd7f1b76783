#pragma once
// The tutorial as the fighters see it: whether it runs, and the goals they report.

class TutorialManager {
public:
    static inline bool OnTutorial = false;

    static void SetBlockSuccess() {}
    static void SetPlaySuperKI() {}
    static void SetPlaySupportSkill() {}
    static void SetChangeFighter() {}
};

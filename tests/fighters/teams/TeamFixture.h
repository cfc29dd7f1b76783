#pragma once
// The test floor with a second fighter for either side, a recording HUD on both teams, and the profile and
// tables the team rules read put back after every test.

#include "support/TestFloor.h"

#include "battle/BattleManager.h"
#include "battle/TutorialManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "menus/StoryModeMenu.h"

#include <memory>
#include <vector>

namespace teamtest {

struct HudRecord {
    std::vector<float> hp, ki;
    std::vector<int> lineUp;  // active index of every line-up change
    std::vector<int> assists;
    bool assistReady = true;
};

class TeamTest : public testsupport::TestFloor {
protected:
    static constexpr float kStandX = -100;

    void TearDown() override {
        for (auto* team : {playerInfo.get(), npcInfo.get()}) *team = BattleInformation{};
        ConfigDataManager::configFighter.reset();
        TutorialManager::OnTutorial = false;
        GameData::I().ResetForTests();
    }

    // A test level with its own max KI and ultimate cost.
    static std::shared_ptr<CharacterInfo> Level(float maxKI = 100, float ultimateCost = 50, int maxHP = 1000) {
        auto level = TestLevel();
        level->maxKI = maxKI;
        level->ultimateMoveData.kiCost = ultimateCost;
        level->maxHP = maxHP;
        return level;
    }

    // Set up after the floor's own fighter of that side, benched.
    BaseCharacter* AddPartner(bool playerSide, std::shared_ptr<CharacterInfo> level = Level(), int id = 7);
    // The player's team of two with the partner just called in as the assist by its button; the partner.
    BaseCharacter* StartWithAssistCalled();
    // Every fighter of both sides leaves the floor, so a table's next case starts on its own.
    void Retire();
    // Binds the team's delegates to `hud`, cleared.
    void RecordHud(BattleInformation& team);
    static void Arm(BoosterType type) {
        GameData::I().GainBooster(type, 1);
        GameData::I().UseBooster(type);
    }
    // A fresh profile that has started `matches` matches.
    static void Profile(GameMode mode, int matches);

    HudRecord hud;

    static int Frames(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }
    void Seconds(float seconds) { Tick(Frames(seconds)); }
};

}  // namespace teamtest

/*
 * Builds the situations that the team tests start from: a second fighter on either side, a HUD
 * that records its calls, an assist under way and a profile with a given number of matches. The
 * helpers work on the fixture's playerInfo and npcInfo and expect Start to have set up the first
 * fighters before a partner is added.
 */
#include "TeamFixture.h"

#include "engine/resources/Resources.h"
#include "engine/core/GameObject.h"
#include "fighters/FighterTemplates.h"

namespace teamtest {

BaseCharacter* TeamTest::AddPartner(bool playerSide, std::shared_ptr<CharacterInfo> level, int id) {
    auto* partner = engine::Resources::Instantiate(playerSide ? FighterTemplates::Player : FighterTemplates::Npc)
                        ->GetComponent<BaseCharacter>();
    partner->transform()->SetPosition({playerSide ? kStandX : -kStandX, kStandY, 0});
    auto& team = playerSide ? playerInfo : npcInfo;
    // The fighter joins the list before InitFighter, which is handed a team that already contains
    // it.
    team->CharacterList.push_back(partner);
    partner->InitFighter(id, team, playerSide ? npcInfo : playerInfo, {std::move(level)});
    return partner;
}

void TeamTest::RecordHud(BattleInformation& team) {
    hud = HudRecord{};
    // The delegates refer to the fixture's single record, so recording a second team clears and
    // then shares it.
    HudRecord& record = hud;
    team.UpdateHP = [&record](float v) { record.hp.push_back(v); };
    team.UpdateKI = [&record](float v) { record.ki.push_back(v); };
    team.UpdateCharacterUI = [&record](const BattleInformation::Team&, int index) { record.lineUp.push_back(index); };
    team.NotifyAssist = [&record](int id) { record.assists.push_back(id); };
    team.IsAssistReady = [&record] { return record.assistReady; };
}

BaseCharacter* TeamTest::StartWithAssistCalled() {
    Start();
    BaseCharacter* partner = AddPartner(true);
    Tick(2);
    RecordHud(*playerInfo);
    // The maximum goes up first, so that 200 KI fits below it.
    playerInfo->TotalMaxKi = 300;
    player->SetKI(200);
    Tap("ASSIST-ULTIMATE");
    Tick();
    return partner;
}

void TeamTest::Retire() {
    for (auto* team : {playerInfo.get(), npcInfo.get()})
        for (auto& fighter : team->CharacterList)
            if (fighter) fighter->gameObject()->SetActive(false);
}

void TeamTest::Profile(GameMode mode, int matches) {
    // The reset comes first, as it would otherwise undo the mode and the match count.
    GameData::I().ResetForTests();
    GameData::I().SetCurrentGameMode(mode);
    for (int i = 0; i < matches; ++i) GameData::I().StartBattle();
}

}  // namespace teamtest

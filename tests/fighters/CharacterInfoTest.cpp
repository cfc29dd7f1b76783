/*
 * Loads character definitions from JSON text through the resource loader and checks the values
 * read, the defaults for parts left out, the lookup of hits and the rejection of bad input. One
 * complete definition is built in code; the failure cases each spoil a single member of a fresh
 * one and expect no object and exactly one error. Every text is written under the same resource
 * name, so the cache has to be emptied before each load or an earlier result would come back.
 */
#include "game/DataTableFixture.h"

#include "engine/resources/Resources.h"
#include "fighters/CharacterInfo.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A complete definition, every record filled.
json GoodDefinition() {
    // These pieces are copied wherever they are used below, so a later change to one place leaves
    // the others as they were.
    json projectile = {{"prefab", "Skills/KiBlast"}, {"timeCreate", 0.3}, {"offset", {12, 3, 0}}, {"isAutoDestroy", true}, {"startDelay", 0.25}};
    json effect = {{"prefab", "Effects/KiMuzzle"}, {"timeCreate", 0.2}, {"offset", {10, 3, 0}}, {"isAutoDestroy", true}};
    json step = {{"spdMax", 200}, {"atkSound", "ATK_1"}, {"friction", 600}, {"moveTime", 0.12}, {"endTime", 0.45}, {"changeTime", 0.15}};
    // Four equal steps, of which only the last gets another sound; a reader that mixes up the
    // entries is caught by checking index 3.
    json atk = json::array({step, step, step, step});
    atk[3]["atkSound"] = "ATK_3";
    // In these nested braces a list made up of pairs that begin with a string becomes an object,
    // and other lists become arrays. An empty array has to be written as json::array(), because
    // empty braces do not produce one. ATK_COMBO_1 appears twice among the hits on purpose, with
    // damage 14 and then 99, for the lookup test. Some members are left out so that their defaults
    // can be checked.
    return {
        {"name", "Tester_1"},
        {"isFemale", true},
        {"isWeaponts", true},
        {"animatorController", "Skeletons/Fighter"},
        {"attachmentConfigs", {"Fighter/torso/torso", "Fighter/hair/hair_long"}},
        {"maxHP", 1200},
        {"maxKI", 110.5},
        {"moveSpd", {120, 0}},
        {"kiColor", {1, 0.8, 0.2, 1}},
        {"kiColor2", {1, 1, 1, 0.5}},
        {"ghostColor", {0.2, 0.4, 1, 0.6}},
        {"normalMoveData", {{"projectile", projectile}, {"particleFx", effect}, {"endTime", 0.8}, {"kiCost", 15}}},
        {"ultimateMoveData",
         {{"SkillType", "EnergyBall"}, {"projectiles", {projectile}}, {"prepareFx", {effect}}, {"auraFx", json::array()},
          {"endTime", 3}, {"chargeEnergyTime", 0.8}, {"pushSpeed", 40}, {"kiCost", 100}}},
        {"superMoveData", {{"Projectiles", {projectile, projectile}}, {"EndTime", 2.5}}},
        {"chargeEnergyData", {{"recoverySpd", 45}, {"waitTime", 0.3}, {"tranformTime", 1.2}}},
        {"atkData", atk},
        {"counterStateData", {{"endTime", 0.6}, {"counterTime", 0.5}, {"particleFx", {effect}}}},
        {"teleportStateData", {{"waitTime", 0.2}, {"changeTime", 0.3}, {"endTime", 0.5}, {"kiCost", 10}}},
        {"dashStateData", {{"endTime", 0.3}, {"speed", 300}}},
        {"hitDataList",
         {{{"index", "ATK_COMBO_1"}, {"hitType", "Normal"}, {"dame", 14}, {"hitFx", "Effects/HitPunch"}, {"hitSound", "HIT_1"},
           {"pushVector", {60, 0}}, {"friction", 8}, {"stunTime", 0.35}, {"moveTime", 0.2}, {"canCounter", true}},
          {{"index", "ULTIMATE_MOVE_2"}, {"hitType", "Broken"}, {"hitDirection", "None"}, {"dame", 30}, {"showSlowMotion", true},
           {"canBreakBlock", true}},
          {{"index", "ATK_COMBO_1"}, {"hitType", "Hard"}, {"dame", 99}}}},
        {"soundData", {{{"soundIndex", "ATK_1"}, {"clip", "Sounds/Fighter/ATK_1"}},
                       {{"soundIndex", "KI_CHARGE_LOOP"}, {"clip", "Sounds/Fighter/KI_CHARGE_LOOP"}, {"volume", 0.5}, {"pitch", 1.2}, {"isLoop", true}}}},
        {"TotalDamage", 80},
        {"ComboAtkAnim", {"basic_attack_01", "basic_attack_02", "basic_attack_03", "basic_attack_05"}},
    };
}

class CharacterInfoTest : public testsupport::DataTableFixture {
protected:
    // Gives null when the definition is rejected; the reason is then found in errors.
    std::shared_ptr<CharacterInfo> LoadText(const std::string& text) {
        // Must come before the load, which could otherwise return the definition cached under this
        // name by an earlier call.
        engine::Resources::ClearCache();
        Write("CharacterInfo/Tester_1", text);
        return engine::Resources::Load<CharacterInfo>("CharacterInfo/Tester_1");
    }
};

TEST_F(CharacterInfoTest, ReadsEveryRecordOfACompleteDefinition) {
    auto info = LoadText(GoodDefinition().dump());
    // The message guards front(), which must not be called on an empty list, in case the load
    // fails without logging anything.
    ASSERT_NE(info, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(errors.empty());

    EXPECT_TRUE(info->isFemale);
    EXPECT_TRUE(info->isWeaponts);
    EXPECT_EQ(info->animatorController, "Skeletons/Fighter");
    EXPECT_EQ(info->attachmentConfigs.size(), 2u);
    EXPECT_EQ(info->maxHP, 1200);
    EXPECT_FLOAT_EQ(info->maxKI, 110.5f);
    EXPECT_EQ(info->moveSpd, (engine::Vector2{120, 0}));
    EXPECT_EQ(info->kiColor2, (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(info->ghostColor, (engine::Color{0.2f, 0.4f, 1, 0.6f}));

    EXPECT_EQ(info->normalMoveData.projectile.prefab, "Skills/KiBlast");
    EXPECT_EQ(info->normalMoveData.projectile.offset, (engine::Vector3{12, 3, 0}));
    EXPECT_FLOAT_EQ(info->normalMoveData.projectile.startDelay, 0.25f);
    EXPECT_TRUE(info->normalMoveData.particleFx.isAutoDestroy);
    EXPECT_FLOAT_EQ(info->normalMoveData.kiCost, 15);

    const auto& ultimate = info->ultimateMoveData;
    EXPECT_EQ(ultimate.SkillType, UltimateMoveData::UltimateSKillType::EnergyBall);
    EXPECT_EQ(ultimate.SkillAnimation, "ultimate_skill_start");  // the default when left out
    EXPECT_EQ(ultimate.prepareFx.size(), 1u);
    EXPECT_TRUE(ultimate.auraFx.empty());
    EXPECT_FLOAT_EQ(ultimate.kiCost, 100);

    EXPECT_EQ(info->superMoveData.Projectiles.size(), 2u);
    // PrepareFx is absent from the definition, whereas auraFx is written as an empty list; both
    // read as empty.
    EXPECT_TRUE(info->superMoveData.PrepareFx.empty());
    EXPECT_FLOAT_EQ(info->chargeEnergyData.tranformTime, 1.2f);
    EXPECT_EQ(info->atkData[3].atkSound, SoundIndex::ATK_3);
    EXPECT_FLOAT_EQ(info->atkData[0].changeTime, 0.15f);
    EXPECT_TRUE(info->counterStateData.projectile.empty());
    EXPECT_FLOAT_EQ(info->counterStateData.counterTime, 0.5f);
    EXPECT_FLOAT_EQ(info->dashStateData.speed, 300);

    const HitData& broken = info->hitDataList[1];
    EXPECT_EQ(broken.hitType, HitType::Broken);
    EXPECT_EQ(broken.hitDirection, HitDirection::None);
    // The record does not mention canCounter, so this also checks that it defaults to false.
    EXPECT_TRUE(broken.canBreakBlock && broken.showSlowMotion && !broken.canCounter);
    EXPECT_EQ(info->hitDataList[0].pushVector, (engine::Vector2{60, 0}));

    EXPECT_EQ(info->soundData[0].volume, 0.7f);  // defaults of a sound
    EXPECT_FALSE(info->soundData[0].isLoop);
    EXPECT_TRUE(info->soundData[1].isLoop);
    EXPECT_EQ(info->soundData[1].soundIndex, SoundIndex::KI_CHARGE_LOOP);
    EXPECT_EQ(info->ComboAtkAnim[3], "basic_attack_05");
}

TEST_F(CharacterInfoTest, HitDefinitionsAreLookedUpByIndexFirstOneWinning) {
    auto info = LoadText(GoodDefinition().dump());
    ASSERT_NE(info, nullptr);
    // Two records carry this index; damage 14 rather than 99 shows that the first is returned.
    HitData* first = info->GetHitData(HitDataIndexName::ATK_COMBO_1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dame, 14);
    // An index without a record gives null, so callers have to test the pointer before using it.
    EXPECT_EQ(info->GetHitData(HitDataIndexName::COUNTER), nullptr);

    // The shared record itself: a change is seen by the next loader of the same definition.
    info->GetHitData(HitDataIndexName::ULTIMATE_MOVE_2)->hitType = HitType::Normal;
    // Loads directly instead of through LoadText, which would clear the cache and read the text
    // again, bringing back Broken in place of the changed Normal.
    auto again = engine::Resources::Load<CharacterInfo>("CharacterInfo/Tester_1");
    EXPECT_EQ(again->GetHitData(HitDataIndexName::ULTIMATE_MOVE_2)->hitType, HitType::Normal);
}

TEST_F(CharacterInfoTest, StatisticsAloneAreEnough) {
    // Whole records may be missing and keep their defaults, but one that is present has to be
    // complete: leaving atkData out is accepted, while giving it three entries is rejected in the
    // next test.
    auto info = LoadText(R"({"name": "Tester_1", "maxHP": 900, "maxKI": 100, "TotalDamage": 70})");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->hitDataList.empty());
    EXPECT_EQ(info->ultimateMoveData.SkillAnimation, "ultimate_skill_start");
    EXPECT_TRUE(errors.empty());
}

// One way to spoil the good definition, with the text its error must contain. The two paths are
// written differently: /atkData/2/changeTime in the pointer is reported as atkData[2].changeTime.
struct BadField {
    const char* pointer;  // member to change, as a JSON pointer
    std::optional<json> value;  // none: the member is removed
    const char* reported;  // the path the log line names
};

TEST_F(CharacterInfoTest, AWrongMemberRejectsTheDefinitionNamingIt) {
    // The maxHp row adds a misspelt member beside the correct one, so unknown names are refused,
    // not skipped. The same strictness holds inside records: startDelay is fine for a projectile
    // but unknown in an effect. The missing clip row gives only the start of the message, so its
    // wording after the path is left open.
    const std::vector<BadField> cases = {
        {"/maxHP", std::nullopt, "maxHP: is missing"},
        {"/maxHP", 1200.5, "maxHP: must be a whole number"},
        {"/maxKI", "lots", "maxKI: must be a number"},
        {"/isFemale", 1, "isFemale: must be true or false"},
        {"/maxHp", 1200, "maxHp: is not a known member"},
        {"/moveSpd", json::array({120}), "moveSpd: must be a list of 2 numbers"},
        {"/kiColor", json::array({2, 0, 0, 1}), "kiColor: colour parts must lie between 0 and 1"},
        {"/attachmentConfigs/1", "Fighter/hair", "attachmentConfigs[1]: must name a slot and an attachment"},
        {"/atkData/3", std::nullopt, "atkData: must be a list of 4"},
        {"/atkData/2/changeTime", std::nullopt, "atkData[2].changeTime: is missing"},
        {"/ComboAtkAnim/0", 7, "ComboAtkAnim[0]: must be a text"},
        {"/hitDataList/0/hitType", "Soft", "hitDataList[0].hitType: unknown name"},
        {"/hitDataList/1/index", "ATK_COMBO_9", "hitDataList[1].index: unknown name"},
        {"/hitDataList/0/hitSound", "BOOM", "hitDataList[0].hitSound: unknown sound"},
        {"/hitDataList/0/dame", std::nullopt, "hitDataList[0].dame: is missing"},
        {"/ultimateMoveData/SkillType", "Laser", "ultimateMoveData.SkillType: unknown name"},
        {"/ultimateMoveData/projectiles/0/offset", json::array({1, 2}), "ultimateMoveData.projectiles[0].offset: must be a list of 3"},
        {"/normalMoveData/particleFx/startDelay", 1, "normalMoveData.particleFx.startDelay: is not a known member"},
        {"/soundData/1/clip", std::nullopt, "soundData[1]: "},
        {"/soundData/0/soundIndex", 23, "soundData[0]: unknown sound"},
        {"/counterStateData", json::array(), "counterStateData: must be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Built anew each time, so that the damage done by one case does not reach the next.
        json definition = GoodDefinition();
        json::json_pointer at(c.pointer);
        // For a top-level member such as /maxHP the parent is the whole definition.
        json& parent = definition[at.parent_pointer()];
        // Assigning through the pointer also creates a member that is not there yet, which the
        // maxHp row needs. Removal depends on the parent: an array is erased by number, so the
        // last part of /atkData/3 is converted to 3 and three entries remain, while an object is
        // erased by name.
        if (c.value) definition[at] = *c.value;
        else if (parent.is_array()) parent.erase(std::stoul(at.back()));
        else parent.erase(at.back());
        // Empties the list so that the count below covers this case alone.
        errors.clear();
        EXPECT_EQ(LoadText(definition.dump()), nullptr);
        // Requires one error, not a chain of them, and also protects the access to errors[0]. A
        // failure here ends the whole test, so the remaining rows are not tried.
        ASSERT_EQ(errors.size(), 1u);
        // The log line has to name the resource as well as the member, so that the faulty
        // definition can be found.
        EXPECT_NE(errors[0].find("CharacterInfo/Tester_1"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
    }
}

}  // namespace

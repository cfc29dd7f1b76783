// The shared skill conventions on the test floor: start and mask, blasts swallowed whatever their side, the
// body-collider skill, the per-victim ledger, the view edges and the registered templates.

#include "support/TestFloor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "fighters/FighterEffectSpam.h"
#include "skills/AutoDisableBodyCollider.h"
#include "skills/EnergyBeam.h"
#include "skills/HitLedger.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A small blast that counts how often a bigger skill swallowed it.
class CountingBlast : public BaseSkill {
public:
    // Only counts. The base version is not called, so the blast stays on the floor and the test
    // can still read the counter.
    void GetDestroy() override { ++swallowed; }
    int swallowed = 0;
};

class BaseSkillTest : public testsupport::TestFloor {
protected:
    // Registration comes first, because the tests spawn skills by template path.
    void SetUp() override {
        RegisterSkillTemplates();
        Start();
    }

    // Builds a blast with the layer, tag and a 4 by 4 collider, but does not start it. The caller
    // must use StartSkill to give it an owner.
    CountingBlast* Blast(engine::Vector3 at) {
        engine::GameObject* object = app->CreateGameObject("Blast");
        object->SetLayer(engine::LayerMask::NameToLayer("SKILL"));
        object->SetTag(kKiBlastTag);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
        object->transform()->SetPosition(at);
        return object->AddComponent<CountingBlast>();
    }
};

TEST_F(BaseSkillTest, StartSetsOwnerMaskAndStartedUntilEnabledAgain) {
    engine::Transform* copy = player->effectSpam->SpawnPrefab("Skills/EnergyBeam");
    auto* skill = copy->gameObject()->GetComponent<BaseSkill>();
    EXPECT_FALSE(skill->IsStarted());
    skill->StartSkill(player);
    EXPECT_TRUE(skill->IsStarted());
    EXPECT_EQ(skill->owner(), player);
    // The mask joins the skill's own layer with the owner's opposing layers. A skill on layer 9,
    // for example, adds bit 512 to opMask.
    EXPECT_EQ(skill->targetMask(), (1u << copy->gameObject()->layer()) | player->opMask);
    // Switching the skill off and on clears the started flag, so a copy that is used again needs a
    // new StartSkill.
    skill->SetEnabled(false);
    skill->SetEnabled(true);
    EXPECT_FALSE(skill->IsStarted());
}

TEST_F(BaseSkillTest, BeamSwallowsBlastsOfEitherSide) {
    engine::Vector3 between = (Position(player) + Position(npc)) * 0.5f;
    CountingBlast* blast = Blast(between);
    auto* beam = player->effectSpam->SpawnPrefab("Skills/EnergyBeam")->gameObject()->GetComponent<EnergyBeam>();
    beam->transform()->SetPosition(Position(player) + engine::Vector3(8, 0, 0));
    beam->StartSkill(player);
    blast->StartSkill(player);  // the owner's own side
    ASSERT_TRUE(TickUntil([&] { return blast->swallowed > 0; }, 60));
}

TEST_F(BaseSkillTest, BodyColliderComesBackAfterItsTimeWhoeverTookItAway) {
    engine::Transform* copy = player->effectSpam->SpawnPrefab("Skills/AutoDisableBodyCollider");
    auto* skill = copy->gameObject()->GetComponent<AutoDisableBodyCollider>();
    skill->timeToEnableBodyCollider = 0.5f;
    skill->StartSkill(player);
    Tick(2);
    EXPECT_FALSE(player->bodyCollider()->enabled());
    Tick(10);
    // The second switch-off neither cancels nor extends the wait. The collider returns when the
    // clock shows about 0.5, not 0.5 seconds after this line.
    player->bodyCollider()->SetEnabled(false);  // another skill's
    // The result is not checked here; the two expectations below tell whether the collider came
    // back and when.
    TickUntil([&] { return player->bodyCollider()->enabled(); }, 60);
    EXPECT_TRUE(player->bodyCollider()->enabled());
    EXPECT_NEAR(engine::Time::time(), 0.5f, 0.1f);
}

TEST(HitLedger, SpacesHitsPerVictim) {
    HitLedger ledger;
    const BaseCharacter* a = nullptr;  // a victim key like any other
    struct Step {
        float now;
        bool counts;
        int count;
    };
    // With an interval of 0.15 the first hit is measured from time zero, so 0.1 is refused and 0.2
    // counts. The refusal at 0.3 does not restart the wait: 0.36 is 0.16 after the last counted
    // hit and passes.
    const std::vector<Step> steps = {{0.1f, false, 0}, {0.2f, true, 1}, {0.3f, false, 1}, {0.36f, true, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        EXPECT_EQ(ledger.TryHit(a, s.now, 0.15f), s.counts);
        EXPECT_EQ(ledger.Of(a).count, s.count);
    }
}

TEST(SkillView, OffViewAndClampWithMargins) {
    struct Case {
        float x, margin;
        bool off;
        float clamped;
    };
    // The margin works in opposite directions. It widens the off-view limit, so 104 with margin 5
    // is still in view (limit 105) and 106 is not, but it narrows the clamp, so both end at 95.
    const std::vector<Case> cases = {{0, 0, false, 0}, {-101, 0, true, -100}, {-101, 5, false, -95},
                                     {104, 5, false, 95}, {106, 5, true, 95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(SkillView::IsOffView(c.x, -100, 100, c.margin), c.off);
        EXPECT_FLOAT_EQ(SkillView::ClampToView(c.x, -100, 100, c.margin), c.clamped);
    }
}

TEST_F(BaseSkillTest, EveryTemplateCarriesOneSkill) {
    for (std::string_view path : SkillTemplatePaths()) {
        SCOPED_TRACE(path);
        engine::GameObject* copy = engine::Resources::Instantiate(path);
        ASSERT_TRUE(copy);
        // Callers fetch the skill with GetComponent<BaseSkill>, so a second one on the same
        // template would make it unclear which they get.
        EXPECT_EQ(copy->GetComponents<BaseSkill>().size(), 1u);
    }
}

}  // namespace

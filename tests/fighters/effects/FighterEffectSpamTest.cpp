#include "game/AudioTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "fighters/FighterEffectSpam.h"
#include "game/AudioHandle.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Transform;
using engine::Vector3;

// Tells the spawned effects apart.
struct Mark : engine::Behaviour {
    // Last segment of the template path, such as "WallHit"; Count compares against it.
    std::string kind;
};

void RegisterMarked(const std::string& kind) {
    // The factory runs long after RegisterMarked has returned, so it captures the name by value.
    engine::Resources::RegisterTemplate("EffectTest/" + kind, [kind](Transform* parent) {
        engine::GameObject* o = engine::CreateGameObject(kind, parent);
        o->AddComponent<Mark>()->kind = kind;
        return o;
    });
}

// x and y differ and neither is zero, so mirroring, turning and swapping the axes give different
// positions.
constexpr Vector3 kOffset{3, 4, 0};
constexpr Vector3 kBodyAt{100, 12, 0};

class FighterEffectSpamTest : public audiotest::AudioFixture {
protected:
    // The fighter stands at (100, 10) and BODY sits 2 above it, so the body is at (100, 12), the
    // point from which the expected positions in the facing test are measured.
    FighterEffectSpamTest() {
        engine::GameObject* fighter = engine::CreateGameObject("Fighter");
        fighter->transform()->SetPosition({100, 10, 0});
        body = engine::CreateGameObject("BODY", fighter->transform())->transform();
        body->SetLocalPosition({0, 2, 0});
        spam = fighter->AddComponent<FighterEffectSpam>();
        for (FighterEffectItem* item : {&spam->superAuraFx, &spam->jumpFXPrefab, &spam->moveFXPrefab, &spam->smokeFXPrefab,
                                        &spam->dashForwardFXPrefab, &spam->dashBackFXPrefab, &spam->groundSmash,
                                        &spam->blockFxPrefab, &spam->wallHitFX}) {
            // The name is taken from the component's default path, so the names the tests use,
            // such as "DashBack" or "BlockSpark", depend on those defaults. With no slash in the
            // path, rfind gives npos, npos + 1 wraps to 0 and the whole string is used.
            std::string kind = item->prefab.substr(item->prefab.rfind('/') + 1);
            RegisterMarked(kind);
            *item = {"EffectTest/" + kind, kOffset};
        }
        audio = fighter->AddComponent<AudioHandle>();
        spam->Init(audio);
    }

    // Adds 1 for each Mark whose kind matches, since the comparison converts to 0 or 1.
    int Count(const std::string& kind) const {
        int n = 0;
        for (Mark* m : app->FindObjectsOfType<Mark>()) n += m->kind == kind;
        return n;
    }
    // Compares x and y within a small tolerance, because rotated offsets are not exact in floating
    // point; z is left out.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }

    Transform* body = nullptr;
    FighterEffectSpam* spam = nullptr;
    AudioHandle* audio = nullptr;
};

TEST_F(FighterEffectSpamTest, InitMakesTheSpawnPointUnderTheBody) {
    ASSERT_EQ(spam->body(), body);
    ASSERT_NE(spam->spawnPoint(), nullptr);
    EXPECT_EQ(spam->spawnPoint()->gameObject()->name(), "SpamEffPoint");
    EXPECT_EQ(spam->spawnPoint()->parent(), body);
}

TEST_F(FighterEffectSpamTest, OffsetsFollowTheFacing) {
    // Spawn-point offsets turn with the body; dash and ground-smash offsets are world offsets whose x
    // follows the facing.
    struct Facing {
        const char* name;
        float scaleX, rotation;
        Vector3 spawnPoint, mirrored;
    };
    // From the body at (100, 12), the offset (3, 4) gives (103, 16), and a negative x scale turns
    // that into (97, 16). A quarter turn makes the offset (-4, 3), so spawn-point effects land at
    // (96, 15) while the mirrored ones ignore the turn and stay at (103, 16).
    const Facing facings[] = {
        {"right", 1, 0, {103, 16, 0}, {103, 16, 0}},
        {"left", -1, 0, {97, 16, 0}, {97, 16, 0}},
        {"right, body turned", 1, 90, {96, 15, 0}, {103, 16, 0}},
    };
    enum class Space { SpawnPoint, Mirrored };
    struct Operation {
        const char* name;
        std::function<Transform*(FighterEffectSpam&)> spawn;
        // Chooses which of the two expected positions of a Facing applies.
        Space space;
        bool underBody;
        // Zero means that the scale is not checked, as for the super aura.
        float scaleX;  // of the spawned local scale
    };
    const Operation operations[] = {
        {"dash forward", [](FighterEffectSpam& s) { s.ShowDash(true, true); return s.liveDashTrails().back().get(); },
         Space::Mirrored, true, 20},
        {"dash back", [](FighterEffectSpam& s) { s.ShowDash(true, false); return s.liveDashTrails().back().get(); },
         Space::Mirrored, true, 20},
        {"ground smash", [](FighterEffectSpam& s) { s.SpawnGroundSmashFX(); return engine::FindObjectOfType<Mark>()->transform(); },
         Space::Mirrored, false, 20},
        {"smoke", [](FighterEffectSpam& s) { return s.SpawnSmokeFX()->transform(); }, Space::SpawnPoint, false, 1},
        {"move dust", [](FighterEffectSpam& s) { return s.SpawnMoveFX(false); }, Space::SpawnPoint, false, 20},
        {"move dust flipped", [](FighterEffectSpam& s) { return s.SpawnMoveFX(true); }, Space::SpawnPoint, false, -20},
        {"super aura", [](FighterEffectSpam& s) { s.ActiveSuperAuraFX(); return engine::FindObjectOfType<Mark>()->transform(); },
         Space::SpawnPoint, true, 0},
    };
    for (const Facing& f : facings) {
        body->SetLocalScale({f.scaleX, 1, 1});
        body->SetLocalRotation(f.rotation);
        for (const Operation& op : operations) {
            SCOPED_TRACE(std::string(f.name) + ": " + op.name);
            Transform* fx = op.spawn(*spam);
            ASSERT_NE(fx, nullptr);
            ExpectNear(fx->position(), op.space == Space::SpawnPoint ? f.spawnPoint : f.mirrored);
            // Effects under the body move and turn with it; the others are left at the scene root.
            EXPECT_EQ(fx->parent(), op.underBody ? body : nullptr);
            if (op.scaleX != 0) {
                EXPECT_FLOAT_EQ(fx->localScale().x, op.scaleX);
            }
            // Destroyed at once, because ground smash and super aura are found with
            // FindObjectOfType<Mark>, which could otherwise return the effect of an earlier
            // operation.
            engine::Application::Current().DestroyImmediate(fx->gameObject());
        }
    }
    // The aura's object has already been destroyed by now, so the flag does not depend on it still
    // existing.
    EXPECT_TRUE(spam->isSuperForm);
}

TEST_F(FighterEffectSpamTest, WallHitsAreRateLimitedAndMirroredByTheHitDirection) {
    struct Case {
        float gap;  // seconds between two wall hits
        int spawned;
    };
    // The limit lies between 0.45 and 0.55 s: a second hit after 27 frames is dropped, one after
    // 33 frames spawns.
    for (const Case c : {Case{0.3f, 1}, Case{0.45f, 1}, Case{0.55f, 2}, Case{1.0f, 2}}) {
        SCOPED_TRACE(c.gap);
        // Wall hits of earlier cases stay in the scene, so the check uses the difference and not
        // the total.
        int before = Count("WallHit");
        Tick(60);  // clear of the previous case
        spam->SpawnWallHitFX({0, 0, 0}, {-1, 0, 0});
        // Rounded to whole frames at 60 a second, since the cast alone would drop a frame whenever
        // the product fell just below a whole number.
        Tick(static_cast<int>(std::nearbyint(c.gap * 60)));
        spam->SpawnWallHitFX({0, 0, 0}, {-1, 0, 0});
        EXPECT_EQ(Count("WallHit") - before, c.spawned);
    }

    struct Side {
        float directionX;
        Vector3 at;
        float scaleX;
    };
    // The hit is at (10, 20) and the offset is (3, 4). A direction of -1 adds the 3 and gives x =
    // 13; a direction of 1 subtracts it, gives 7 and flips the scale. Zero counts as positive.
    for (const Side s : {Side{-1, {13, 24, 0}, 20}, Side{1, {7, 24, 0}, -20}, Side{0, {7, 24, 0}, -20}}) {
        SCOPED_TRACE(s.directionX);
        Tick(60);
        // Clears the marks left by the gap cases and the previous side, so that the lookup below
        // finds the new hit.
        for (Mark* m : app->FindObjectsOfType<Mark>()) app->DestroyImmediate(m->gameObject());
        spam->SpawnWallHitFX({10, 20, 0}, {s.directionX, 0, 0});
        Mark* hit = engine::FindObjectOfType<Mark>();
        ASSERT_NE(hit, nullptr);
        ExpectNear(hit->transform()->position(), s.at);
        EXPECT_FLOAT_EQ(hit->transform()->localScale().x, s.scaleX);
    }
}

TEST_F(FighterEffectSpamTest, HidingTheChargeAuraStopsItsSoundAndRemovesTheDashTrails) {
    audiotest::SetSettings(true, true);
    audio->InitAudio({{SoundIndex::KI_CHARGE_START, "Sounds/Fighter/KI_CHARGE_START", 1, 1, false},
                      {SoundIndex::KI_CHARGE_LOOP, "Sounds/Fighter/KI_CHARGE_LOOP", 1, 1, true}});
    // Indexes the sounds in the order given to InitAudio: 0 is the start sound, 1 the loop.
    auto playing = [&](std::size_t i) { return audio->sounds[i].source()->isPlaying(); };
    spam->ShowDash(true, true);
    spam->ShowDash(true, false);
    // Taken before hiding, because the list is emptied then; a Ref turns false once its object is
    // destroyed, where a raw pointer would dangle.
    engine::Ref<Transform> first = spam->liveDashTrails()[0], second = spam->liveDashTrails()[1];

    EXPECT_EQ(spam->ShowAura(true, true, engine::Color::White(), engine::Color::Black()), nullptr);
    EXPECT_TRUE(playing(0));
    EXPECT_TRUE(playing(1));
    EXPECT_EQ(Count("DashForward") + Count("DashBack"), 2) << "showing the aura spawns nothing";

    EXPECT_EQ(spam->ShowAura(false, true, engine::Color::White(), engine::Color::Black()), nullptr);
    Tick(30);
    // The loop is the one that has to be stopped, since it would not end by itself.
    EXPECT_FALSE(playing(1));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(spam->liveDashTrails().empty());
}

TEST_F(FighterEffectSpamTest, SpawnsAtAPositionAndByTemplate) {
    spam->SpawnBlockFX({5, 6, 0});
    Mark* spark = engine::FindObjectOfType<Mark>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->kind, "BlockSpark");
    // The position is used as given: the item's own offset of (3, 4) is not added, which would
    // give (8, 10).
    EXPECT_EQ(spark->transform()->position(), Vector3(5, 6, 0));
    EXPECT_EQ(spark->transform()->localScale(), Vector3(20, 20, 20));

    Transform* move = spam->SpawnPrefab("EffectTest/Smoke");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->parent(), nullptr);
    EXPECT_EQ(move->localScale(), Vector3(20, 20, 20));
    spam->Despawn(move, 0.5f);
    engine::Ref<Transform> alive(move);
    // Half a second is 30 frames, so the effect still exists after 25 and is gone after 35.
    Tick(25);
    EXPECT_TRUE(alive);
    Tick(10);
    EXPECT_FALSE(alive);

    EXPECT_EQ(spam->SpawnPrefab("EffectTest/Nothing"), nullptr);
    // A path with no template gives null and reports one error.
    EXPECT_EQ(errors.size(), 1u);
}

// Smoke counts as optional: SpawnSmokeFX returns null without the error that SpawnPrefab reports
// for the same unregistered path.
TEST_F(FighterEffectSpamTest, AMissingSmokeTemplateSpawnsNothingSilently) {
    for (const char* prefab : {"", "EffectTest/Nothing"}) {
        spam->smokeFXPrefab.prefab = prefab;
        EXPECT_EQ(spam->SpawnSmokeFX(), nullptr);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace

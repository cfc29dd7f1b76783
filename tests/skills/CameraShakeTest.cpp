/*
 * Shakes a holder object frame by frame and checks how far it strays, how the shake fades and that
 * it returns exactly to rest. Shake sets an amplitude and a duration, and each Tick then moves the
 * object and runs both down in scaled time. The rest position is set before the component is added
 * and is the place each shake must return to.
 */
#include "support/EngineFixture.h"

#include "engine/core/Random.h"
#include "skills/CameraShake.h"

#include <cmath>

namespace {

using engine::Vector3;

class CameraShakeTest : public testsupport::EngineFixture {
protected:
    CameraShakeTest() {
        // A fixed seed makes the random offsets the same on every run.
        engine::Random::InitState(7);
        engine::GameObject* holder = engine::CreateGameObject("ShakeHolder");
        holder->transform()->SetLocalPosition(kRest);
        shake = holder->AddComponent<CameraShake>();
    }
    float Offset() const { return Vector3::Distance(shake->transform()->localPosition(), kRest); }
    bool AtRest() const { return shake->transform()->localPosition() == kRest && shake->transform()->localRotation() == 0; }

    static constexpr Vector3 kRest{2, 3, -10};
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, AmplitudeAndTimeRunDownInScaledTime) {
    struct Case {
        const char* name;
        float amplitude, duration, timeScale;
        int frames;
        float amount, left;
        bool atRest;
    };
    // The amplitude falls by 2 per scaled second: 30 frames take 3 to 2, or to 2.5 at half speed.
    // A duration of 0.26 lasts 15.6 frames, so it runs down over 16 and then stops changing.
    const Case cases[] = {
        {"half a second", 3, 1, 1, 30, 2, 0.5f, false},
        {"slow motion stretches it", 3, 1, 0.5f, 30, 2.5f, 0.75f, false},
        {"over: back at rest", 3, 0.26f, 1, 20, 3 - 2 * 16 / 60.0f, 0, true},
        {"a long shake runs below zero", 1, 2, 1, 60, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        shake->Shake(c.amplitude, c.duration);
        for (int i = 0; i < c.frames; ++i) {
            // The offset is bounded by the amplitude before the frame lowers it. The absolute
            // value is needed because a long shake takes the amplitude below zero.
            float before = std::fabs(shake->shakeAmount);
            Tick();
            if (shake->shakeDuration > 0) {
                EXPECT_LE(Offset(), before + 1e-4f);
                EXPECT_LE(std::fabs(shake->transform()->localRotation()), before + 1e-4f);
            }
        }
        EXPECT_NEAR(shake->shakeAmount, c.amount, 1e-3f);
        EXPECT_NEAR(shake->shakeDuration, c.left, 1e-3f);
        EXPECT_EQ(AtRest(), c.atRest);
        // Ends the shake and lets one frame restore the rest pose, so the next case starts clean.
        shake->Shake(0, 0);
        engine::Time::SetTimeScale(1);
        Tick();
        ASSERT_TRUE(AtRest());
    }
}

TEST_F(CameraShakeTest, ASecondShakeReplacesTheFirst) {
    shake->Shake(3, 1);
    Tick(10);
    shake->Shake(1, 0.2f);
    EXPECT_FLOAT_EQ(shake->shakeAmount, 1);
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.2f);
    // 14 frames are about 0.23 seconds, past the new 0.2 but well short of the 0.83 the first
    // shake had left.
    Tick(14);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(shake->shakeDuration, 0);
}

TEST_F(CameraShakeTest, PauseFreezesTheOffsetAndRestHoldsThePosition) {
    shake->Shake(3, 1);
    Tick(5);
    Vector3 shaken = shake->transform()->localPosition();
    float rotation = shake->transform()->localRotation();
    ASSERT_GT(Offset(), 0);
    engine::Time::SetTimeScale(0);
    Tick(30);
    EXPECT_EQ(shake->transform()->localPosition(), shaken);
    EXPECT_EQ(shake->transform()->localRotation(), rotation);
    EXPECT_NEAR(shake->shakeDuration, 1 - 5 / 60.0f, 1e-4f);

    engine::Time::SetTimeScale(1);
    shake->Shake(0, 0);
    // With no shake running, the next frame writes the rest pose back over changes made from
    // outside.
    shake->transform()->SetLocalPosition({9, 9, 9});
    shake->transform()->SetLocalRotation(12);
    Tick();
    EXPECT_TRUE(AtRest());
}

}  // namespace

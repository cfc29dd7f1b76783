/*
 * Checks how long an audio source reports itself as playing when the silent device stands behind
 * it. Each case is a script of steps: run some frames, act on the source, then compare isPlaying
 * at once. The clips hold only zero samples, since nothing but their length matters here. A last
 * test follows a clip that failed to load through to the errors and warnings it causes.
 */
#include "support/EngineFixture.h"

#include "engine/audio/AudioSource.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 0.05f;

// Makes a mono clip with one sample per millisecond, so 0.5 s is 500 zero samples.
std::shared_ptr<AudioClip> Silence(float seconds) {
    constexpr int kRate = 1000;
    return std::make_shared<AudioClip>("silence", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)), 1,
                                       kRate);
}

class AudioSourceTest : public testsupport::EngineFixture {
protected:
    AudioSourceTest() {
        object = CreateGameObject("speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(Silence(0.5f));
    }
    // Adding 0.5 rounds to the nearest whole frame. Without it a quotient just under 9, as 0.45 /
    // 0.05 may give in floats, would be cut to 8.
    void Run(float seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    GameObject* object;
    AudioSource* source;
};

TEST_F(AudioSourceTest, TestsRunOnTheSilentDevice) { EXPECT_TRUE(AudioDevice::Get().IsSilent()); }

TEST_F(AudioSourceTest, SourcesKeepTimeOnTheSilentDevice) {
    using Action = std::function<void(AudioSource&, GameObject&)>;
    struct Step {
        float after;  // seconds run before the action
        Action action;
        bool playing;  // right after the action
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    Action none = [](AudioSource&, GameObject&) {};
    Action play = [](AudioSource& s, GameObject&) { s.Play(); };
    // Unless a row says otherwise the clip lasts 0.5 s. Pausing at 0.25 s leaves 0.25 s, so the
    // source still plays 0.2 s after UnPause and has ended 0.1 s later. Pitch 2 halves the length
    // to 0.25 s. Playing again at 0.4 s starts over, so the end comes 0.5 s after the second Play.
    // Reactivating an object does not resume its sound; it takes a new Play.
    const std::vector<Case> cases = {
        {"a clip ends after its length", {{0, play, true}, {0.45f, none, true}, {0.1f, none, false}}},
        {"a looping clip goes on", {{0, [](AudioSource& s, GameObject&) { s.SetLoop(true); s.Play(); }, true},
                                    {3, none, true}}},
        {"stop", {{0, play, true}, {0.2f, [](AudioSource& s, GameObject&) { s.Stop(); }, false}, {0.1f, none, false}}},
        {"pause holds the remaining time", {{0, play, true},
                                            {0.25f, [](AudioSource& s, GameObject&) { s.Pause(); }, false},
                                            {1, [](AudioSource& s, GameObject&) { s.UnPause(); }, true},
                                            {0.2f, none, true}, {0.1f, none, false}}},
        {"resume is unpause", {{0, play, true}, {0.1f, [](AudioSource& s, GameObject&) { s.Pause(); }, false},
                               {0.1f, [](AudioSource& s, GameObject&) { s.Resume(); }, true}}},
        {"a higher pitch ends sooner", {{0, [](AudioSource& s, GameObject&) { s.SetPitch(2); s.Play(); }, true},
                                        {0.2f, none, true}, {0.1f, none, false}}},
        {"play again restarts", {{0, play, true}, {0.4f, play, true}, {0.4f, none, true}, {0.15f, none, false}}},
        {"real time runs while the game is paused", {{0, [](AudioSource& s, GameObject&) { Time::SetTimeScale(0); s.Play(); }, true},
                                                      {0.6f, none, false}}},
        {"a one-shot sounds over nothing", {{0, [](AudioSource& s, GameObject&) { s.PlayOneShot(Silence(0.3f), 0.5f); }, true},
                                            {0.35f, none, false}}},
        {"stop ends one-shots too", {{0, [](AudioSource& s, GameObject&) { s.PlayOneShot(Silence(1)); s.Stop(); }, false}}},
        {"deactivating stops", {{0, play, true}, {0.1f, [](AudioSource&, GameObject& o) { o.SetActive(false); }, false},
                                {0, [](AudioSource&, GameObject& o) { o.SetActive(true); }, false},
                                {0, play, true}}},
    };
    for (const auto& c : cases) {
        // A new object and source for each case keep a loop, pitch or pause from reaching the next
        // one.
        object = CreateGameObject(c.name);
        source = object->AddComponent<AudioSource>();
        source->SetClip(Silence(0.5f));
        // The paused-game case leaves the time scale at 0, so it is set back before each case.
        Time::SetTimeScale(1);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Run(c.steps[i].after);
            c.steps[i].action(*source, *object);
            // No frame runs between the action and this check, so Play, Stop and Pause have to
            // show in isPlaying immediately.
            EXPECT_EQ(source->isPlaying(), c.steps[i].playing) << c.name << ", step " << i;
        }
    }
}

TEST_F(AudioSourceTest, MissingClipPlaysSilenceAndIsReportedOnce) {
    Log::SetConsoleEnabled(false);
    source->SetClip(Resources::Load<AudioClip>("Sounds/NotThere"));
    source->Play();
    source->Play();
    // A null one-shot on the same source adds no second warning to the one from Play.
    source->PlayOneShot(nullptr);
    Tick();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(errors.size(), 1u);  // the asset
    EXPECT_EQ(warnings.size(), 1u);  // the source
    Log::SetConsoleEnabled(true);
}

}  // namespace

/*
 * Runs an AudioManager in a live engine and reads its audio sources after start-up, after play and
 * stop calls, and when clips are absent. Make builds the manager, lets a lambda replace the
 * configured lists, then ticks one frame so that start-up can bind the sources. The tests then
 * call PlaySound, PlayMusic and StopMusic and look at the sources held by the entries, with the
 * sound and music settings switched through SetSettings. The scene test at the end starts the
 * whole game instead and finds the manager there.
 */
#include "game/AudioTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/AudioManager.h"
#include "support/GameFixture.h"

#include <functional>

using audiotest::SetSettings;

namespace {

class AudioManagerTest : public audiotest::AudioFixture {
protected:
    // Made, then started by a frame; `edit` changes the editor data in between.
    AudioManager* Make(const std::function<void(AudioManager&)>& edit = {}) {
        // The edit has to come between AddComponent and Tick: sources are bound on the first frame
        // from the lists as they stand then.
        auto* manager = engine::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        if (edit) edit(*manager);
        Tick();
        return manager;
    }
    // The Ref is tested before use, so an entry without a source counts as silent instead of being
    // dereferenced.
    static bool Playing(const engine::Ref<engine::AudioSource>& source) { return source && source->isPlaying(); }
};

TEST_F(AudioManagerTest, StartGivesEachConfiguredEntryAChildWithItsOwnSource) {
    auto* manager = Make();
    ASSERT_EQ(manager->sounds.size(), 6u);
    ASSERT_EQ(manager->musics.size(), 5u);
    // A failed ASSERT in here leaves the lambda and not the test, so the remaining entries are
    // still checked. The null test after the comparison is needed because two null sources would
    // compare equal.
    auto check = [&](const std::string& name, const engine::Ref<engine::AudioSource>& bound, bool loop) {
        engine::Transform* child = manager->transform()->Find(name);
        ASSERT_NE(child, nullptr) << name;
        auto* source = child->gameObject()->GetComponent<engine::AudioSource>();
        EXPECT_EQ(source, bound.get()) << name;
        ASSERT_NE(source, nullptr) << name;
        EXPECT_NE(source->clip(), nullptr) << name << " has its generated clip";
        EXPECT_EQ(source->loop(), loop) << name;
    };
    // Children are named by list position: six sounds give sound_0 to sound_5, and five tracks
    // give music_0 to music_4. Effects play once, tracks loop.
    for (std::size_t i = 0; i < manager->sounds.size(); ++i) check("sound_" + std::to_string(i), manager->sounds[i].source, false);
    for (std::size_t j = 0; j < manager->musics.size(); ++j) check("music_" + std::to_string(j), manager->musics[j].source, true);
    EXPECT_EQ(manager->currentMusic, MusicIndex::None);
    EXPECT_TRUE(errors.empty() && warnings.empty());
}

TEST_F(AudioManagerTest, EachPlayTestsTheSettingOfTheMomentAndTracksOnlyStopWhenAsked) {
    auto* manager = Make();
    // Falls back to an empty Ref when no entry has the index, which Playing then reports as
    // silent.
    auto source = [&](MusicIndex index) {
        for (auto& m : manager->musics)
            if (m.musicIndex == index) return m.source;
        return engine::Ref<engine::AudioSource>();
    };
    engine::Ref<engine::AudioSource> click;
    for (auto& s : manager->sounds)
        if (s.soundIndex == MenuSoundIndex::CLICK) click = s.source;
    auto battle = source(MusicIndex::BATTLE), main = source(MusicIndex::MAIN);

    // sound and music are the settings in force during act. The three flags and current are what
    // must hold right after it.
    struct Step {
        const char* what;
        bool sound, music;
        std::function<void()> act;
        bool click, battle, main;
        MusicIndex current;
    };
    // The rows share one manager and run in order, so a row also expects what earlier rows left
    // behind. Battle starts in the fifth row and is still playing in the last. Inserting or moving
    // a row changes the expectations after it. StopMusic silences the track but leaves
    // currentMusic at MAIN.
    const std::vector<Step> steps = {
        {"click with sound on", true, true, [&] { manager->PlaySound(MenuSoundIndex::CLICK); }, true, false, false, MusicIndex::None},
        {"click with sound off", false, true, [&] { manager->PlaySound(MenuSoundIndex::CLICK); }, false, false, false, MusicIndex::None},
        {"click with sound on again", true, false, [&] { manager->PlaySound(MenuSoundIndex::CLICK); }, true, false, false, MusicIndex::None},
        {"battle with music off", true, false, [&] { manager->PlayMusic(MusicIndex::BATTLE); }, false, false, false, MusicIndex::None},
        {"battle with music on, sound off", false, true, [&] { manager->PlayMusic(MusicIndex::BATTLE); }, false, true, false, MusicIndex::BATTLE},
        {"main does not stop battle", true, true, [&] { manager->PlayMusic(MusicIndex::MAIN); }, false, true, true, MusicIndex::MAIN},
        {"battle again with music off keeps main current", true, false, [&] { manager->PlayMusic(MusicIndex::BATTLE); }, false, true, true, MusicIndex::MAIN},
        {"stop with everything off stops the current track only", false, false, [&] { manager->StopMusic(); }, false, true, false, MusicIndex::MAIN},
        {"a menu sound nobody configured", true, true, [&] { manager->PlaySound(MenuSoundIndex::None); }, false, true, false, MusicIndex::MAIN},
    };
    for (const auto& step : steps) {
        Tick(6);  // the click is shorter than this, the tracks loop
        // Settings are written before the action because a play call reads them at that moment.
        // Turning music off does not silence a track already playing, as the seventh row shows.
        SetSettings(step.sound, step.music);
        step.act();
        EXPECT_EQ(Playing(click), step.click) << step.what;
        EXPECT_EQ(Playing(battle), step.battle) << step.what;
        EXPECT_EQ(Playing(main), step.main) << step.what;
        EXPECT_EQ(manager->currentMusic, step.current) << step.what;
    }
}

TEST_F(AudioManagerTest, OnlyTheFirstEntryOfAnIndexPlaysAtItsVolumeAndPitch) {
    auto* manager = Make([](AudioManager& m) {
        // The two KO entries differ in clip, volume and pitch, so a mix-up shows: the first must
        // give 0.25 and 1.5, not 0.9 and 1.
        m.sounds = {{MenuSoundIndex::KO, "Sounds/Menu/KO", 0.25f, 1.5f, {}}, {MenuSoundIndex::KO, "Sounds/Menu/BACK", 0.9f, 1, {}}};
        m.musics = {{MusicIndex::MAIN, "Sounds/Music/MAIN", 0.5f, 0.75f, {}}, {MusicIndex::MAIN, "Sounds/Music/ARCADE", 1, 1, {}}};
    });
    manager->PlaySound(MenuSoundIndex::KO);
    manager->PlayMusic(MusicIndex::MAIN);
    for (auto* entry : {&manager->sounds[0].source, &manager->musics[0].source}) {
        EXPECT_TRUE(Playing(*entry));
    }
    EXPECT_FLOAT_EQ(manager->sounds[0].source->volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->sounds[0].source->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(manager->musics[0].source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(manager->musics[0].source->pitch(), 0.75f);
    EXPECT_FALSE(Playing(manager->sounds[1].source));
    EXPECT_FALSE(Playing(manager->musics[1].source));
    manager->StopMusic();
    EXPECT_FALSE(Playing(manager->musics[0].source));
}

TEST_F(AudioManagerTest, AMissingClipIsLoggedOnceAndItsEntryStaysSilent) {
    auto* manager = Make([](AudioManager& m) {
        // Both sounds name the same absent path, so a single log line for it shows that the report
        // is made per path and not per entry.
        m.sounds = {{MenuSoundIndex::CLICK, "Sounds/Menu/Absent", 0.7f, 1, {}}, {MenuSoundIndex::BACK, "Sounds/Menu/Absent", 0.7f, 1, {}}};
        m.musics = {{MusicIndex::MAIN, "Sounds/Music/Absent", 1, 1, {}}};
    });
    // Nine play calls over three frames would expose a report that is repeated on playing.
    for (int i = 0; i < 3; ++i) {
        manager->PlaySound(MenuSoundIndex::CLICK);
        manager->PlaySound(MenuSoundIndex::BACK);
        manager->PlayMusic(MusicIndex::MAIN);
        Tick();
    }
    EXPECT_FALSE(Playing(manager->sounds[0].source));
    EXPECT_FALSE(Playing(manager->musics[0].source));
    EXPECT_EQ(Logged("Sounds/Menu/Absent"), 1);
    EXPECT_EQ(Logged("Sounds/Music/Absent"), 1);
    // One line for the sound path and one for the music path.
    EXPECT_EQ(errors.size() + warnings.size(), 2u) << "nothing else is reported when they are played";
}

class AudioManagerSceneTest : public testsupport::GameFixture {};

TEST_F(AudioManagerSceneTest, TheMenuSceneHoldsTheAudioManager) {
    StartGame();
    Tick();
    auto* manager = engine::FindObjectOfType<AudioManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "AudioManager");
    EXPECT_EQ(AudioManager::I(), manager);
    // music_4 exists once start-up has made children for at least five tracks, so it also shows
    // that the manager in the scene has started.
    EXPECT_NE(manager->transform()->Find("music_4"), nullptr);
}

}  // namespace

/*
 * Checks how a fighter's AudioHandle creates, plays, fades, pauses and rebinds its sounds. The
 * Fighter helper builds an object and calls InitAudio, which fills the handle's list with one
 * sound for each entry given. The tests then drive the handle by sound index and look at the audio
 * sources behind the list. Sound settings are read during InitAudio, so a test that needs them
 * must set them before calling the helper.
 */
#include "game/AudioTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/AudioHandle.h"

#include <functional>

using audiotest::SetSettings;

namespace {

const SoundData kLoop{SoundIndex::KI_CHARGE_LOOP, "Sounds/Fighter/KI_CHARGE_LOOP", 0.8f, 1, true};
const SoundData kJump{SoundIndex::JUMP, "Sounds/Fighter/JUMP", 0.7f, 1.2f, false};

class AudioHandleTest : public audiotest::AudioFixture {
protected:
    AudioHandle* Fighter(const std::vector<SoundData>& sounds, const char* name = "PLAYER") {
        auto* fighter = engine::CreateGameObject(name);
        engine::CreateGameObject("BODY", fighter->transform());
        auto* handle = fighter->AddComponent<AudioHandle>();
        handle->InitAudio(sounds);
        return handle;
    }
    // A sound can outlive its source, so the pointer is tested first; a missing source counts as
    // not playing.
    static bool Playing(const Sound& s) { return s.source() && s.source()->isPlaying(); }
};

TEST_F(AudioHandleTest, EachSoundGetsAnObjectAtTheSceneRootBoundToItsEntry) {
    auto* handle = Fighter({kLoop, kJump}, "P1_Fighter");
    ASSERT_EQ(handle->sounds.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* source = handle->sounds[i].source();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject()->name(), "P1_Fighter_sound_" + std::to_string(i));
        // The sources sit at the scene root and take the fighter's name only as a prefix, so they
        // do not move with it or get destroyed as its children.
        EXPECT_EQ(source->transform()->parent(), nullptr) << "not under the fighter";
        EXPECT_NE(source->clip(), nullptr);
    }
    EXPECT_TRUE(handle->sounds[0].source()->loop());
    EXPECT_FALSE(handle->sounds[1].source()->loop());
    // Volume and pitch are read only after a play; the clip and the loop flag are already there
    // after setup.
    handle->PlaySound(SoundIndex::JUMP);
    EXPECT_FLOAT_EQ(handle->sounds[1].source()->volume(), 0.7f);
    EXPECT_FLOAT_EQ(handle->sounds[1].source()->pitch(), 1.2f);
}

TEST_F(AudioHandleTest, TheSoundSettingCountsOnlyWhenTheFighterIsSetUp) {
    struct Case {
        bool atInit, later, heard;
    };
    // All four combinations of the setting at setup and afterwards. The heard column equals the
    // first one, so a later change has no effect in either direction.
    for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, false}, Case{false, false, false}}) {
        SetSettings(c.atInit, true);
        auto* handle = Fighter({kLoop});
        SetSettings(c.later, true);
        handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        EXPECT_EQ(handle->isMute, !c.atInit);
        // A muted fighter has an empty list, so emptiness is tested before the first element is
        // touched.
        EXPECT_EQ(!handle->sounds.empty() && Playing(handle->sounds[0]), c.heard) << c.atInit << " then " << c.later;
        EXPECT_EQ(handle->sounds.empty(), !c.atInit) << "a muted fighter makes no sound objects";
    }
}

TEST_F(AudioHandleTest, OnlyTheFirstSoundOfAnIndexIsPlayedOrStopped) {
    auto* handle = Fighter({kLoop, {SoundIndex::KI_CHARGE_LOOP, "Sounds/Fighter/HIT_SKILL", 0.5f, 1, true}});
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    // Started directly, because PlaySound with this index reaches only the first entry. With both
    // playing, the stop below shows which one it picks.
    handle->sounds[1].Play();
    handle->StopSound(SoundIndex::KI_CHARGE_LOOP);
    EXPECT_FALSE(Playing(handle->sounds[0]));
    EXPECT_TRUE(Playing(handle->sounds[1]));
    handle->PlaySound(SoundIndex::TELEPORT);  // not in the list: nothing
    EXPECT_FALSE(Playing(handle->sounds[0]));
}

TEST_F(AudioHandleTest, ASmoothStopFadesOutUnlessTheSoundIsPlayedAgain) {
    struct Case {
        const char* what;
        bool playAgain;  // 0.2 s into the fade
        bool playingAtEnd;
        float volumeAtEnd;
    };
    for (const Case c : {Case{"fade runs out", false, false, 0}, Case{"played again", true, true, kLoop.volume}}) {
        auto* handle = Fighter({kLoop});
        auto* source = handle->sounds[0].source();
        handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
        // 12 ticks are the 0.2 s named above, so a tick is 1/60 s. The volume must by now lie
        // strictly between 0 and the full 0.8.
        Tick(12);
        EXPECT_TRUE(source->isPlaying()) << c.what;
        EXPECT_GT(source->volume(), 0) << c.what;
        EXPECT_LT(source->volume(), kLoop.volume) << c.what;
        if (c.playAgain) handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        // Another 30 ticks, or 0.5 s, outlast the fade. If the sound was played again, the old
        // fade must have been dropped: otherwise it would go on to lower the volume and stop the
        // source.
        Tick(30);
        EXPECT_EQ(source->isPlaying(), c.playingAtEnd) << c.what;
        EXPECT_NEAR(source->volume(), c.volumeAtEnd, 1e-4) << c.what;
    }
}

TEST_F(AudioHandleTest, PauseAndResumeActOnEverySound) {
    auto* handle = Fighter({kLoop, {SoundIndex::HIT_SKILL, "Sounds/Fighter/HIT_SKILL", 0.7f, 1, true}});
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle->PlaySound(SoundIndex::HIT_SKILL);
    // Passing None as the index addresses the whole list and not one sound.
    handle->PauseSound(SoundIndex::None);
    EXPECT_FALSE(Playing(handle->sounds[0]) || Playing(handle->sounds[1]));
    handle->ResumeSound(SoundIndex::None);
    EXPECT_TRUE(Playing(handle->sounds[0]) && Playing(handle->sounds[1]));
}

TEST_F(AudioHandleTest, LoadAudioRebindsEachSoundToTheEntryAtItsPlace) {
    auto* handle = Fighter({kLoop, kJump});
    auto first = handle->sounds[0].source();
    // Entries are matched by position and not by index: the charge loop now stands second and goes
    // to the source that held the jump. The first source keeps its identity but gets a new clip
    // and no longer loops.
    handle->LoadAudio({{SoundIndex::KI_CHARGE_LOOP, "Sounds/Fighter/HIT_SKILL", 0.6f, 1, false}, kLoop});
    EXPECT_EQ(handle->sounds[0].source(), first) << "the same objects";
    EXPECT_EQ(first->clip(), engine::Resources::Load<engine::AudioClip>("Sounds/Fighter/HIT_SKILL"));
    EXPECT_FALSE(first->loop());
    EXPECT_TRUE(handle->sounds[1].source()->loop());
    EXPECT_EQ(handle->sounds[1].soundData().soundIndex, SoundIndex::KI_CHARGE_LOOP);
}

TEST_F(AudioHandleTest, AMissingClipIsLoggedOnceAndStaysSilent) {
    auto* handle = Fighter({{SoundIndex::DASH, "Sounds/Fighter/Absent", 0.7f, 1, false}});
    for (int i = 0; i < 3; ++i) handle->PlaySound(SoundIndex::DASH);
    EXPECT_FALSE(Playing(handle->sounds[0]));
    EXPECT_EQ(Logged("Sounds/Fighter/Absent"), 1);
    // Errors and warnings are added up, so the level of the line is left open but a second line of
    // either kind fails.
    EXPECT_EQ(errors.size() + warnings.size(), 1u);
}

TEST_F(AudioHandleTest, SoundsOutlivingTheirObjectsAreSkipped) {
    auto* handle = Fighter({kLoop});
    // Only the scene object goes away; the entry stays in the handle's list and its source() turns
    // null. Play, smooth stop and pause must each cope with that.
    app->DestroyImmediate(handle->sounds[0].source()->gameObject());
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    handle->PauseSound(SoundIndex::None);
    // Gives a fade that was started without a source the time to run.
    Tick(30);
    EXPECT_EQ(handle->sounds[0].source(), nullptr);
}

}  // namespace

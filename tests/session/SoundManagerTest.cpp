/*
 * Checks sound by what reaches a null audio device, whose records of plays, one-shots, mutes and
 * unmutes replace listening. The fixture builds a world with an audio system and a SoundManager;
 * tests call the static play functions or step the world, then filter the records by kind. Time
 * passes only through world steps, so playing positions can be compared with the number of frames
 * run. Later tests add a music zone and sounds that depend on the character's distance.
 */
#include <memory>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "session/ChangeGameMusic.h"
#include "session/GameManager.h"
#include "session/PlaySoundWhenObjMovingHelper.h"
#include "session/PlaySoundWhenPlayerInRange.h"
#include "session/SoundManager.h"
#include "tests/session/ProgressFixture.h"
#include "tests/session/SessionFakes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;
using Kind = rt::AudioRecord::Kind;

/// A scene with a sound manager on the null device; clips are made in memory.
class Sound : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        auto audio = std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>());
        // Taken before the audio system is moved into the world, which then owns it and the
        // device. The cast is valid because the line above created exactly this type.
        device = static_cast<rt::NullAudioDevice*>(&audio->device());
        world.addSystem(std::move(audio));
        sound = &world.create("Sound").add<SoundManager>();
        world.step(frame);
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.2 seconds is 12 frames even if the float
        // division lands just under 12.
        for (int i = 0, n = static_cast<int>(s / frame + 0.5f); i < n; ++i) world.step(frame);
    }
    std::vector<rt::AudioRecord> records(Kind kind) const {
        std::vector<rt::AudioRecord> out;
        for (const auto& r : device->records())
            if (r.kind == kind) out.push_back(r);
        return out;
    }

    // The clips are played by address, so they are declared before the world and outlive it.
    rt::AudioClip jump{"sounds/jump", "jump.wav", 0.5f};
    rt::AudioClip land{"sounds/land", "land.wav", 0.5f};
    rt::AudioClip coin{"sounds/coin", "coin.wav", 0.5f};
    rt::AudioClip world1{"music/world1", "world1.wav", 20};
    rt::World world;
    rt::NullAudioDevice* device = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(Sound, OneShotsPlayAtTheEffectsVolumeSquaredTimesTheirOwn) {
    SoundManager::SoundVolume(0.5f);
    // A step follows a volume change before the next shot is played. The first shot then comes out
    // at 0.5 * 0.5 * 0.8 = 0.2, and the second, with no volume of its own, at 0.25.
    world.step(frame);
    SoundManager::PlaySfx(&jump, 0.8f);
    SoundManager::PlaySfx(&land);
    SoundManager::SoundVolume(0);
    world.step(frame);
    SoundManager::PlaySfx(&coin);
    const auto shots = records(Kind::OneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FLOAT_EQ(shots[0].settings.volume, 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(shots[1].settings.volume, 0.25f);
    // A silent shot is still sent to the device, which is why three records are expected.
    EXPECT_EQ(shots[2].settings.volume, 0) << "effects switched off";
}

TEST_F(Sound, NothingToPlayIsSilence) {
    SoundManager::PlaySfx(nullptr);
    SoundManager::PlaySfx(std::vector<SoundManager::Clip>{});
    SoundManager::PlayMusic(nullptr, true);
    EXPECT_TRUE(device->records().empty());
}

TEST_F(Sound, ARandomClipOfTheListPlays) {
    const std::vector<SoundManager::Clip> clips{&jump, &land, &coin};
    // An even pick gives about 20 plays per clip, so asking for more than 5 leaves wide room for
    // chance.
    for (int i = 0; i < 60; ++i) SoundManager::PlaySfx(clips, 1);
    std::map<std::string, int> played;
    for (const auto& r : records(Kind::OneShot)) ++played[std::string(r.clip)];
    EXPECT_EQ(played.size(), 3u);
    for (const auto& [clip, times] : played) EXPECT_GT(times, 5) << clip;
}

TEST_F(Sound, MusicLoopsAtItsSourceVolumeAndRestartsWhenPlayedAgain) {
    // The 0.9 must not show up in the record, which keeps the source's 0.5.
    SoundManager::PlayMusic(&world1, 0.9f);
    seconds(2);
    EXPECT_NEAR(sound->musicAudio->time(), 2, 0.05f);
    SoundManager::PlayMusic(&world1, true);
    world.step(frame);
    const auto plays = records(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].settings.volume, 0.5f) << "the music keeps the source's own volume";
    EXPECT_TRUE(plays[1].settings.loop);
    // One frame after the second call the position is near 0 again, where continued music would be
    // past 2 seconds.
    EXPECT_LT(sound->musicAudio->time(), 0.1f);
}

TEST_F(Sound, MutedMusicKeepsItsPlace) {
    SoundManager::PlayMusic(&world1, true);
    seconds(1);
    sound->PauseMusic(true);
    // Neither the mute nor the stopped game time holds the music back: 1 second before and 2
    // during give position 3, with a single Play record.
    world.time().timeScale = 0;
    seconds(2);
    sound->PauseMusic(false);
    world.step(frame);
    EXPECT_EQ(records(Kind::Mute).size(), 1u);
    EXPECT_EQ(records(Kind::Unmute).size(), 1u);
    EXPECT_EQ(records(Kind::Play).size(), 1u);
    EXPECT_NEAR(sound->musicAudio->time(), 3, 0.05f);
}

TEST_F(Sound, TheSharedTemplateFindsEveryClip) {
    // Capturing starts before the template is looked up, so a complaint from finding or building
    // it is caught.
    rt::LogCapture log;
    const rt::Template* tmpl = rt::Template::find("Session/SoundManager");
    ASSERT_NE(tmpl, nullptr);
    const rt::Entity* root = rt::instantiateOrLog(world, *tmpl);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;
    // The fixture already has a SoundManager, so the one under test is taken from the new root.
    const auto* manager = root->get<SoundManager>();
    ASSERT_NE(manager, nullptr);
    for (SoundManager::Clip clip : {manager->beginSoundInMainMenu, manager->musicsMenu, manager->musicsGame,
                                    manager->musicFinishPanel, manager->swapGun, manager->soundPurchased,
                                    manager->soundUpgrade, manager->soundNotEnoughCoin, manager->soundClick,
                                    manager->soundGamefinish, manager->soundGameover})
        EXPECT_NE(clip, nullptr);
}

TEST_F(Sound, MusicZoneChangesTheMusicOnTheCharactersFirstEntry) {
    world.addSystem(std::make_unique<rt::Physics>());
    auto& zone = world.create("Zone").add<ChangeGameMusic>();
    zone.gameMusic = &world1;
    auto& character = world.create("Player");
    // This behaviour is what sets the player apart from the crate, whose entry must not start the
    // music.
    character.add<FakeCharacter>();
    auto& body = character.add<rt::BoxCollider2D>();
    auto& crate = world.create("Crate").add<rt::BoxCollider2D>();
    zone.onTriggerEnter(crate);
    EXPECT_TRUE(records(Kind::Play).empty());
    // The trigger is called directly, with no bodies moved. The second call must add no play.
    zone.onTriggerEnter(body);
    zone.onTriggerEnter(body);
    const auto plays = records(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "music/world1");
    EXPECT_TRUE(plays[0].settings.loop);
}

TEST_F(Sound, NearbySoundsFollowTheCharacterAndIgnoreTheEffectsSwitch) {
    auto& character = world.create("Player");
    character.add<FakeCharacter>();
    world.create("GameManager").add<GameManager>();
    // With effects at 0, the 0.6 expected below shows that these loops do not follow that setting.
    SoundManager::SoundVolume(0);
    auto& machine = world.create("Machine");
    auto& inRange = machine.add<PlaySoundWhenPlayerInRange>();
    auto& platform = world.create("Platform");
    auto& moving = platform.add<PlaySoundWhenObjMovingHelper>();
    inRange.movingSound = moving.movingSound = &coin;
    // At 20 units both sources should be out of range; 3 units, used further down, is within it.
    character.setPosition(rt::Vec2{20, 0});
    seconds(0.2f);
    EXPECT_EQ(inRange.soundScr->volume, 0);
    EXPECT_TRUE(inRange.soundScr->isPlaying()) << "the loop runs silently while out of range";

    character.setPosition(rt::Vec2{3, 0});
    seconds(0.2f);
    EXPECT_FLOAT_EQ(inRange.soundScr->volume, 0.6f);
    EXPECT_EQ(moving.soundScr->volume, 0) << "near but standing still";
    // Moves the platform 0.05 per frame, 0.6 units in all, with a step after each move so that the
    // helper sees steady motion. The character at x = 3 stays in range throughout.
    for (int i = 0; i < 12; ++i) {
        platform.translate({0.05f, 0, 0});
        world.step(frame);
    }
    EXPECT_FLOAT_EQ(moving.soundScr->volume, 0.6f);
}

}  // namespace

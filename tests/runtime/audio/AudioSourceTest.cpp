/*
 * Tests audio sources mostly against a device that plays nothing and records what it was asked to
 * do, so results come from records and simulated time, not from sound. The suite writes three
 * silent WAV files into a temporary asset folder. Each test gets a world whose audio system owns a
 * new recording device, and stepping that world moves the device's clock. The last test opens the
 * real mixer on a silent SDL driver.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioRegistration.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/MixerAudioDevice.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "tests/support/ThrowingFieldContext.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Kind = rt::AudioRecord::Kind;

// A silent 16-bit mono WAV of the given length.
void writeWav(const std::filesystem::path& file, float seconds) {
    const uint32_t rate = 8000;
    // Sample count first, then two bytes for each sample, so the size is always a whole number of
    // samples. 0.25 s gives 2000 samples and 4000 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 are added
    // to the data.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // Length of the format chunk, which is the six fields that follow it.
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(rate);
    u32(rate * 2);  // bytes per second
    u16(2);         // bytes per frame
    u16(16);        // bits
    out << "data";
    u32(dataBytes);
    // Zero is the rest position of signed 16-bit samples, hence silence.
    out << std::string(dataBytes, '\0');
}

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sounds");
        std::filesystem::create_directories(folder / "music");
        writeWav(folder / "sounds/jump.wav", 0.25f);
        writeWav(folder / "sounds/coin.wav", 0.5f);
        writeWav(folder / "music/loop.wav", 1.0f);
        rt::Assets::setRoot(folder.string());
        rt::registerAudioBehaviours();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    void SetUp() override {
        auto d = std::make_unique<rt::NullAudioDevice>();
        // Taken before the move: afterwards the audio system owns the device, and this pointer
        // serves for reading the records while the world lives.
        device = d.get();
        world.addSystem(std::make_unique<rt::Audio>(std::move(d)));
    }
    rt::AudioSource& source(bool playOnAwake = false) {
        auto& s = world.create("sound").add<rt::AudioSource>();
        s.playOnAwake = playOnAwake;
        return s;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    // Only the kinds, in the order recorded, so a test can compare a whole sequence at once.
    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (const auto& r : device->records()) k.push_back(r.kind);
        return k;
    }

    static inline std::filesystem::path folder;
    rt::World world;
    rt::NullAudioDevice* device = nullptr;
};

TEST_F(AudioTest, ClipsLoadByResourcePathOnce) {
    const rt::AudioClip* jump = rt::AudioClip::find("sounds/jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_NEAR(jump->length(), 0.25f, 1e-4f);
    // The same pointer shows that the file is loaded once and shared.
    EXPECT_EQ(rt::AudioClip::find("sounds/jump"), jump);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndSilent) {
    rt::LogCapture log;
    EXPECT_EQ(rt::AudioClip::find("sounds/nothing"), nullptr);
    // The second request adds no line to the log: a failed lookup is remembered too.
    EXPECT_EQ(rt::AudioClip::find("sounds/nothing"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "sounds/nothing"));

    auto& s = source();
    // Null is allowed for one-shots and for the source's own clip; either way nothing reaches the
    // device.
    s.playOneShot(nullptr);
    s.clip = nullptr;
    s.play();
    step();
    EXPECT_TRUE(device->records().empty());
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverEachOtherAtScaledVolume) {
    auto& sfx = source();
    sfx.volume = 0.5f;
    sfx.playOneShot(rt::AudioClip::find("sounds/jump"), 0.5f);
    step(6);
    sfx.playOneShot(rt::AudioClip::find("sounds/coin"));
    const auto& r = device->records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, Kind::OneShot);
    EXPECT_EQ(r[0].clip, "sounds/jump");
    // Source volume times the scale of the call: 0.5 × 0.5 = 0.25. The coin below is played
    // without a scale and keeps the source's 0.5.
    EXPECT_FLOAT_EQ(r[0].settings.volume, 0.25f);
    EXPECT_FLOAT_EQ(r[1].settings.volume, 0.5f);
    // Six steps at 1/60 s: records carry the device's time, which moves with the world.
    EXPECT_NEAR(r[1].time, 0.1, 1e-4);
    EXPECT_TRUE(device->isPlaying(r[0].voice)) << "a new one-shot does not cut the first";
    EXPECT_TRUE(device->isPlaying(r[1].voice));
    EXPECT_FALSE(sfx.isPlaying()) << "one-shots are not the source's clip";

    sfx.volume = 0;  // the effects switch turned off silences what still plays
    step();
    // Two volume records, one for each voice: the jump (0.25 s) and the coin (0.5 s from 0.1 s on)
    // both still sound at this step. The change is passed on when the world steps.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::OneShot, Kind::OneShot, Kind::Volume, Kind::Volume}));
    step(30);
    EXPECT_FALSE(device->isPlaying(r[0].voice));
}

TEST_F(AudioTest, TheNullDeviceKeepsOnlyItsLatestRecords) {
    // A long headless run plays sounds for hours: the record must not grow without end.
    const rt::AudioClip* jump = rt::AudioClip::find("sounds/jump");
    const rt::AudioClip* coin = rt::AudioClip::find("sounds/coin");
    auto& sfx = source();
    // Twice the limit makes sure that old records have to be dropped.
    for (size_t i = 0; i < 2 * rt::NullAudioDevice::kKeptRecords; ++i) {
        sfx.playOneShot(jump);
        step();  // the earlier ones end, as in play
    }
    sfx.playOneShot(coin);
    const auto& r = device->records();
    EXPECT_LE(r.size(), rt::NullAudioDevice::kKeptRecords);
    // The lower bound allows dropping older records in blocks, but no more than half the limit may
    // go at once.
    EXPECT_GE(r.size(), rt::NullAudioDevice::kKeptRecords / 2);
    EXPECT_EQ(r.back().clip, "sounds/coin");
}

TEST_F(AudioTest, MutedMusicKeepsItsPlaceAndRunsWhilePaused) {
    auto& music = source();
    music.loop = true;
    music.volume = 0.5f;
    music.clip = rt::AudioClip::find("music/loop");
    music.play();
    step(30);
    // Mute and unmute reach the device at the following step, as one record each, and the voice
    // isn't stopped in between.
    music.mute = true;
    world.time().timeScale = 0;  // a pause menu
    step(45);
    EXPECT_TRUE(music.isPlaying());
    music.mute = false;
    step();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Mute, Kind::Unmute}));
    EXPECT_TRUE(device->records()[0].settings.loop);
    // 30 + 45 + 1 = 76 steps are 1.267 s; less one full loop, 0.267 s or 16 steps remain. The
    // muted and paused steps are counted as well.
    EXPECT_NEAR(music.time(), 16.0f / 60.0f, 1e-3f) << "76 frames into a 1 s loop";
}

TEST_F(AudioTest, PlayRestartsAndClipsEnd) {
    auto& s = source();
    s.clip = rt::AudioClip::find("sounds/coin");
    s.play();
    step(12);
    s.play();
    // The second play() stops the running voice before starting a new one, so a source has one
    // voice at most for its clip.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
    EXPECT_NEAR(s.time(), 0, 1e-5f);
    // The clip lasts 30 steps: after 29 it still plays, after 31 it is over.
    step(29);
    EXPECT_TRUE(s.isPlaying());
    step(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, StopAndDisableSilenceEverything) {
    auto& s = source();
    s.clip = rt::AudioClip::find("music/loop");
    s.loop = true;
    s.play();
    s.playOneShot(rt::AudioClip::find("sounds/jump"));
    s.stop();
    // stop() ends the one-shot along with the clip, hence two stop records.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::OneShot, Kind::Stop, Kind::Stop}));
    // From here the records cover the enabling part alone. Disabling a source that is already
    // silent adds none, so the list at the end starts with Play.
    device->clearRecords();
    s.setEnabled(false);
    // Set while the source is disabled, so that enabling it is what starts the clip.
    s.playOnAwake = true;
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying()) << "play on awake plays when enabled";
    s.entity().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
}

TEST_F(AudioTest, SourcesWithoutAudioSystemStaySilent) {
    // No audio system is added to this world, so the source has no device to play on; the calls
    // must still be harmless.
    rt::World bare;
    auto& s = bare.create().add<rt::AudioSource>();
    s.clip = rt::AudioClip::find("sounds/jump");
    s.play();
    s.playOneShot(s.clip);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ClipFieldsReadResourcePaths) {
    const rt::TypeInfo* type = rt::TypeRegistry::global().find("AudioSource");
    ASSERT_NE(type, nullptr);
    const rt::FieldInfo* clip = type->field("clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->defaultValue.is_null());
    EXPECT_FLOAT_EQ(type->field("volume")->defaultValue.get<float>(), 1.0f);
    std::vector<const rt::AudioClip*> list;
    ThrowingFieldContext c;
    // A list field takes an array of resource paths and looks up each clip.
    rt::FieldCodec<std::vector<const rt::AudioClip*>>::read(rt::Json::array({"sounds/jump", "sounds/coin"}), list, c);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->name(), "sounds/coin");
    // A number isn't a path; the context passed in is the one that throws, so a bad entry shows up
    // as an exception.
    EXPECT_THROW(rt::FieldCodec<std::vector<const rt::AudioClip*>>::read(rt::Json::array({3}), list, c),
                 std::runtime_error);
}

TEST_F(AudioTest, MixerDevicePlaysOnSdlsDummyDriver) {
    // SDL's dummy driver plays in real time without a sound card.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = rt::MixerAudioDevice::open();
    if (!mixer) GTEST_SKIP() << "no audio driver here";
    const rt::AudioClip* music = rt::AudioClip::find("music/loop");
    // The second value in the braces is mute and the third is loop, so the adjust() call below
    // changes nothing but mute.
    const rt::VoiceId loop = mixer->play(*music, {0.5f, false, true, 1}, false);
    const rt::VoiceId once = mixer->play(*rt::AudioClip::find("sounds/jump"), {}, true);
    // A voice id of 0 stands for no voice, which is why isPlaying(0) at the end has to be false.
    ASSERT_NE(loop, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(loop, once);
    EXPECT_TRUE(mixer->isPlaying(loop));
    mixer->adjust(loop, {0.5f, true, true, 1});
    EXPECT_TRUE(mixer->isPlaying(loop)) << "muted, still running";
    mixer->stop(loop);
    EXPECT_FALSE(mixer->isPlaying(loop));
    mixer->stop(loop);  // a stale voice is harmless
    EXPECT_FALSE(mixer->isPlaying(0));
}

}  // namespace

// Per-frame costs of animation, input and audio bookkeeping in steady play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/input/Input.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A sheet with idle and run clips and a controller switching between them on "speed".
const rt::AnimatorController& controller() {
    // The static runs the lambda on the first call only, and later calls return the same
    // controller. It is released from its owner and never freed, so the pointers the animators
    // keep stay valid until the process ends.
    static const rt::AnimatorController* c = [] {
        // The process id keeps two benchmark runs at the same time from writing to, or removing,
        // each other's folder.
        const auto folder = std::filesystem::temp_directory_path() / ("media-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sprites");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before anything reads it. Both clips last a third of a second: 2 frames at 6
        // fps and 4 at 12.
        std::ofstream(folder / "sprites/walker.json") << R"({"image": "walker.png", "frames": {
            "a": {"x": 0, "y": 0, "w": 8, "h": 8}, "b": {"x": 8, "y": 0, "w": 8, "h": 8},
            "c": {"x": 16, "y": 0, "w": 8, "h": 8}, "d": {"x": 24, "y": 0, "w": 8, "h": 8}},
            "clips": {"idle": {"frames": ["a", "b"], "fps": 6}, "run": {"frames": ["a", "b", "c", "d"], "fps": 12}}})";
        rt::Assets::setRoot(folder.string());
        // The benchmark sets speed to 0 or 1, either side of the 0.5 threshold, so both speed
        // transitions get used. It never sets "hit".
        auto made = rt::AnimatorController::parse(rt::Json::parse(R"({
            "parameters": [{"name": "speed", "type": "float"}, {"name": "hit", "type": "trigger"}],
            "states": [{"name": "Idle", "clip": "walker/idle"}, {"name": "Run", "clip": "walker/run"}],
            "transitions": [
              {"from": "Any", "to": "Idle", "conditions": [{"parameter": "hit", "mode": "trigger"}]},
              {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "greater", "value": 0.5}]},
              {"from": "Run", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "value": 0.5}]}],
            "events": [{"clip": "walker/run", "frame": 1, "operation": "Step"}]})"), "anim/walker", "walker.json");
        // This also has to come before the folder is removed, while the sheet the clips come from
        // is still on disk.
        made->clips(nullptr);  // resolve before timing
        std::filesystem::remove_all(folder);
        return made.release();
    }();
    return *c;
}

// Animators of walking enemies: parameters set each frame, states switching every half second.
void BM_AnimatorsPerFrame(benchmark::State& state) {
    rt::World world;
    std::vector<rt::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto& e = world.create("walker");
        e.add<rt::SpriteRenderer>();
        auto& a = e.add<rt::Animator>();
        a.controller = &controller();
        animators.push_back(&a);
    }
    world.step(kFrame);
    int64_t frame = 0;
    for (auto _ : state) {
        // Integer division holds the speed for 30 frames: 0 in frames 0 to 29, 1 in frames 30 to
        // 59, then 0 again. All animators get the same value, so they are told to switch in the
        // same frame.
        const float speed = (frame++ / 30) % 2 ? 1.0f : 0.0f;
        for (rt::Animator* a : animators) a->setFloat("speed", speed);
        world.step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsPerFrame)->Arg(300);

// The input system's frame with a script pressing and releasing keys and moving the stick.
void BM_InputFrame(benchmark::State& state) {
    std::string text;
    // Each pass covers three frames: for f = 1, Space goes down and the stick is set to 0.5 in
    // frame 1, Space comes up in frame 2, and frame 3 has no entry. The last pass starts at 99997.
    for (int f = 1; f < 100000; f += 3)
        text += std::to_string(f) + " Space down\n" + std::to_string(f + 1) + " Space up\n" + std::to_string(f) +
                " pad:leftx 0.5\n";
    std::string error;
    rt::World world;
    auto& input = world.addSystem(std::make_unique<rt::Input>());
    input.play(*rt::InputScript::parse(text, "bench", error));
    for (auto _ : state) {
        world.step(kFrame);
        // Both readings go into one sum handed to DoNotOptimize, so the compiler cannot drop
        // either query.
        benchmark::DoNotOptimize(input.getAxis("Horizontal") + static_cast<float>(input.getKeyDown("Space")));
    }
}
BENCHMARK(BM_InputFrame);

// Sources whose volume changes each frame (the nearby-sound helpers do this).
void BM_AudioSourcesSync(benchmark::State& state) {
    rt::World world;
    world.addSystem(std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>()));
    const rt::AudioClip clip("sounds/hum", "hum.wav", 1);
    std::vector<rt::AudioSource*> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto& s = world.create("hum").add<rt::AudioSource>();
        s.clip = &clip;
        // Looping keeps the sources playing however many iterations the library chooses to run.
        s.loop = true;
        s.play();
        sources.push_back(&s);
    }
    int64_t frame = 0;
    for (auto _ : state) {
        // The volume is assigned every frame but its value changes every sixth: 0 in frames 0 to
        // 5, 0.6 in frames 6 to 11, then 0 again. The figure therefore mixes frames with a new
        // volume and frames without one.
        const float volume = (frame++ / 6) % 2 ? 0.6f : 0.0f;
        for (rt::AudioSource* s : sources) s->volume = volume;
        world.step(kFrame);
    }
}
BENCHMARK(BM_AudioSourcesSync)->Arg(50);

}  // namespace

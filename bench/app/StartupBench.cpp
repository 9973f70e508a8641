// The program started in a window, as a player starts it, on a fresh data folder (the first start,
// which also creates the saved progress): the time to its first drawn main-menu frame. Run it under
// a display, e.g. `xvfb-run -a build/dev/bench/startup_bench` for a software one.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The milliseconds the program's log gives for its first frame, or -1 when it has no such line.
long firstFrameMs(const fs::path& log) {
    std::ifstream in(log);
    const std::string marker = "First frame drawn ";
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find(marker); at != std::string::npos) return std::atol(line.c_str() + at + marker.size());
    return -1;
}

// Wall time: from starting the process until it quits after its first frame (its shutdown included).
// first_frame_ms: from the program's start (after the loader) to its first frame on screen.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()));
    long firstFrames = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        std::string program = PLATFORMER_PROGRAM, frames = "--frames", one = "1", quiet = "--quiet", saves = "--save-dir",
                    dir = folder.string();
        char* argv[] = {program.data(), frames.data(), one.data(), quiet.data(), saves.data(), dir.data(), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const long ms = firstFrameMs(folder / "platformer.log");
        if (ms < 0) {
            state.SkipWithError("the log names no first frame");
            break;
        }
        firstFrames += ms;
    }
    fs::remove_all(folder);
    if (state.iterations() > 0)
        state.counters["first_frame_ms"] = static_cast<double>(firstFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstMenuFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Writes a temporary asset folder with two generated sprite sheets and makes it the asset root for
 * the animation tests. Including the header is enough: the variable at the end registers the
 * environment before main() starts, and GoogleTest runs its SetUp() ahead of the first test and
 * its TearDown() after the last. Tests can add files of their own with write().
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "runtime/data/Assets.h"

// An asset folder of its own: two sprite sheets whose clips the test controllers play.
//   hero:    idle (2 frames, looping), run (4, looping), shoot (4, once), all at 10 fps
//   herogun: idle (2, looping), shoot (2, once) at 10 fps
class AnimAssets : public ::testing::Environment {
public:
    static inline std::filesystem::path folder;

    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("anim-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sprites");
        std::filesystem::create_directories(folder / "anim");
        write("sprites/hero.json", sheet({"idle_0", "idle_1", "run_0", "run_1", "run_2", "run_3", "shoot_0", "shoot_1",
                                          "shoot_2", "shoot_3"},
                                         R"("idle": {"frames": ["idle_0", "idle_1"], "fps": 10},
                                            "run": {"frames": ["run_0", "run_1", "run_2", "run_3"], "fps": 10},
                                            "shoot": {"frames": ["shoot_0", "shoot_1", "shoot_2", "shoot_3"], "fps": 10, "loop": false})"));
        write("sprites/herogun.json", sheet({"idle_0", "idle_1", "shoot_0", "shoot_1"},
                                            R"("idle": {"frames": ["idle_0", "idle_1"], "fps": 10},
                                               "shoot": {"frames": ["shoot_0", "shoot_1"], "fps": 10, "loop": false})"));
        rt::Assets::setRoot(folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static void write(const std::string& relative, const std::string& text) {
        // Replaces a file that exists. The temporary stream closes at the end of the statement, so
        // the text can be read back at once. Missing directories aren't created: only "sprites"
        // and "anim" are there.
        std::ofstream(folder / relative) << text;
    }

private:
    static std::string sheet(std::initializer_list<const char*> frames, const std::string& clips) {
        std::string s = R"({"image": "sheet.png", "frames": {)";
        int x = 0;
        for (const char* f : frames) {
            // x doubles as the first-item flag: it is 0 for the first frame, which gets no comma,
            // then 16, 32 and so on.
            if (x) s += ",";
            s += "\"" + std::string(f) + "\": {\"x\": " + std::to_string(x) + ", \"y\": 0, \"w\": 16, \"h\": 16}";
            x += 16;
        }
        return s + R"(}, "clips": {)" + clips + "}}";
    }
};

// GoogleTest takes ownership of the environment. Being inline, the variable is one object however
// many test sources include the header, so the folder is set up once.
inline ::testing::Environment* const kAnimAssets = ::testing::AddGlobalTestEnvironment(new AnimAssets);

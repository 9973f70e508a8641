/*
 * Builds a directory path under gtest's temp directory from the process id and a per-process
 * counter, creates it on construction and deletes it with its contents on destruction.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        path_ = std::filesystem::path(testing::TempDir()) /
                ("store-test-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        // Process ids get reused, so leftovers of an earlier run may sit here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

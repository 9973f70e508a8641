/*
 * Works out where saved data goes and empties that place on request. The folder is resolved afresh
 * on each call, so an override takes effect from the next one; path() creates what is missing,
 * while deleteAll() only looks. Filesystem errors travel through error codes and end up in the log
 * or in the returned removals.
 */
#include "runtime/store/DataFolder.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "runtime/core/Log.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr const char* organisation = "platformer";
constexpr const char* application = "platformer";
constexpr const char* fallbackFolder = "save";

// Shared by the whole process and built on first use; an empty path means no override.
fs::path& overrideDir() {
    static fs::path dir;
    return dir;
}

fs::path defaultFolder() {
    char* pref = SDL_GetPrefPath(organisation, application);
    if (!pref) {
        Log::warning(std::string("No user data folder (") + SDL_GetError() + "); saving in " + fallbackFolder);
        return fallbackFolder;
    }
    fs::path dir = pref;
    // SDL allocated the string, so SDL frees it, after the path has taken its copy.
    SDL_free(pref);
    return dir;
}

fs::path folder() { return overrideDir().empty() ? defaultFolder() : overrideDir(); }

// is_directory follows links, so the second test makes a link to a folder count as a file.
bool isFolder(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_directory(ec) && !entry.is_symlink(ec);
}

DataFolder::Removal removeEntry(const fs::directory_entry& entry) {
    DataFolder::Removal removal{entry.path(), isFolder(entry), {}};
    std::error_code ec;
    if (removal.isFolder) {
        fs::remove_all(entry.path(), ec);
    } else {
        fs::remove(entry.path(), ec);
    }
    if (ec) removal.error = ec.message();
    return removal;
}

}  // namespace

fs::path DataFolder::path() {
    fs::path dir = folder();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::error("Cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

void DataFolder::setOverride(fs::path dir) { overrideDir() = std::move(dir); }

std::vector<DataFolder::Removal> DataFolder::deleteAll() {
    const fs::path dir = folder();
    std::error_code ec;
    if (!fs::exists(dir, ec)) return {};
    std::vector<fs::directory_entry> entries;
    // The listing is finished before anything is removed, because deleting during iteration may or
    // may not show up in the iterator.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
    if (ec) return {{dir, true, ec.message()}};
    // Files before folders, each in name order, so the report reads the same on every run.
    std::ranges::sort(entries, [](const fs::directory_entry& a, const fs::directory_entry& b) {
        const bool aFolder = isFolder(a), bFolder = isFolder(b);
        // When the kinds differ, a comes first exactly if b is the folder: "z.txt" sorts before a
        // folder "a".
        return aFolder != bFolder ? bFolder : a.path() < b.path();
    });
    std::vector<Removal> removals;
    removals.reserve(entries.size());
    for (const fs::directory_entry& entry : entries) removals.push_back(removeEntry(entry));
    return removals;
}

}  // namespace rt

/*
 * Erases the stored progress, then the data folder's contents, closing and reopening a persistent
 * store around the file removal.
 */
#include "session/DeleteAllSaves.h"

#include "runtime/core/Log.h"
#include "runtime/store/DataFolder.h"
#include "runtime/store/PrefsStore.h"

namespace {

void logRemoval(const rt::DataFolder::Removal& r) {
    const std::string path = r.path.string();
    const char* kind = r.isFolder ? "folder" : "file";
    if (r.error.empty()) rt::Log::info(std::string("Deleted ") + kind + ": " + path);
    else rt::Log::warning(std::string(r.isFolder ? "Cannot delete folder: " : "Cannot delete: ") + path + " (" + r.error + ")");
}

}  // namespace

void DeleteAllSaves::DeleteAll() {
    rt::PrefsStore& store = rt::PrefsStore::instance();
    // The explicit clear matters for a store that is not persistent: it is never closed below, so
    // its values would otherwise remain.
    store.deleteAll();
    store.save();
    rt::Log::info("Saved progress cleared");
    // The store's own file is in the folder: close it before its files go, reopen it after.
    const bool persistent = store.isPersistent();
    if (persistent) rt::PrefsStore::close();
    // A removal that failed carries an error text and is logged as a warning.
    for (const rt::DataFolder::Removal& removal : rt::DataFolder::deleteAll()) logRemoval(removal);
    const auto folder = rt::DataFolder::path();
    if (persistent) rt::PrefsStore::open(folder);
    rt::Log::info("All save files deleted from: " + folder.string());
}

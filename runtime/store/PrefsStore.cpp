/*
 * Keeps the values in memory and passes changes on to a writer. Setters and deletions alter the
 * map and mark entries dirty; flush() offers the map to the writer and clears the store's flags
 * only once it is accepted. Without a writer nothing is ever marked, so the same calls work on
 * memory alone.
 */
#include "runtime/store/PrefsStore.h"

#include <type_traits>

namespace rt {
namespace {

std::unique_ptr<PrefsStore>& processStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// Texts are written from views and kept as strings.
template <class T> using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

}  // namespace

// The key room never reuses freed memory, so the buckets are reserved once rather than regrown
// through rehashes.
PrefsStore::PrefsStore() { values_.reserve(PrefsKeyRoom::keys); }

PrefsStore::PrefsStore(const std::filesystem::path& file) {
    values_.reserve(PrefsKeyRoom::keys);
    PrefsDatabase::Opened opened = PrefsDatabase::open(file, values_);
    condition_ = opened.condition;
    if (opened.database) writer_ = std::make_unique<PrefsWriter>(std::move(opened.database), values_);
}

PrefsStore::~PrefsStore() { flush(true); }

PrefsStore& PrefsStore::instance() {
    std::unique_ptr<PrefsStore>& store = processStore();
    if (!store) store = std::make_unique<PrefsStore>();
    return *store;
}

// Destroys the previous store, so references obtained earlier from instance() or open() dangle
// afterwards.
PrefsStore& PrefsStore::open(const std::filesystem::path& dir) {
    std::unique_ptr<PrefsStore>& store = processStore();
    store.reset();  // one connection to the file at a time
    store = std::make_unique<PrefsStore>(dir / fileName);
    return *store;
}

void PrefsStore::close() { processStore().reset(); }

// A deleted key still has an entry, so an entry without a value must read as missing too.
const PrefsValue* PrefsStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() || !it->second.value ? nullptr : &*it->second.value;
}

// Types are not converted: an int 3 read as a float yields the default.
template <class T> T PrefsStore::get(std::string_view key, T defaultValue) const {
    const PrefsValue* value = find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const { return get(key, defaultValue); }

float PrefsStore::getFloat(std::string_view key, float defaultValue) const { return get(key, defaultValue); }

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const PrefsValue* value = find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void PrefsStore::setInt(std::string_view key, int value) { set(key, value); }

void PrefsStore::setFloat(std::string_view key, float value) { set(key, value); }

void PrefsStore::setString(std::string_view key, std::string_view value) { set(key, value); }

template <class T> void PrefsStore::set(std::string_view key, T value) {
    // Must run before entryFor() creates the entry, or the key would no longer look new. A deleted
    // key keeps its entry and is not added again.
    if (writer_ && values_.find(key) == values_.end()) writer_->addKey(key);
    PrefsEntry& entry = entryFor(values_, key);
    // Assigning in place keeps a text's buffer.
    auto* current = entry.value ? std::get_if<Stored<T>>(&*entry.value) : nullptr;
    // NaN never equals itself, so storing it again still counts as a change.
    if (current && *current == value) return;  // unchanged: nothing to flush
    if (current) *current = value;
    else entry.value = Stored<T>(value);
    markDirty(entry);
}

void PrefsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->second.value) return;
    it->second.value.reset();
    markDirty(it->second);
}

void PrefsStore::deleteAll() {
    for (auto& [key, entry] : values_) {
        entry.value.reset();
        markDirty(entry);
    }
    // Entries written after this are dirty as well, so they go out along with the pending clear.
    clearPending_ = writer_ != nullptr;
}

void PrefsStore::markDirty(PrefsEntry& entry) {
    // A store that saves nothing has nothing to hand over.
    entry.dirty = writer_ != nullptr;
    dirty_ = dirty_ || entry.dirty;
}

void PrefsStore::save() { flush(false); }

void PrefsStore::flush(bool mayWait) {
    dirtySince_.reset();
    // A failed writer alone passes this check, so a flush can retry without new changes. Passing
    // it also implies that writer_ is not null.
    if (!needsFlush()) return;
    // Rather than wait for the writer to let go of its buffer, the frame leaves it to the next tick.
    handOverNextTick_ = !writer_->handOver(values_, clearPending_, mayWait);
    // The dirty flags stay set on refusal, so no change is lost before the next attempt.
    if (handOverNextTick_) return;
    dirty_ = false;
    clearPending_ = false;
}

bool PrefsStore::waitUntilWritten() {
    // A refused hand-over goes first; otherwise the wait would not cover those changes.
    if (handOverNextTick_) flush(true);
    return !writer_ || writer_->waitUntilWritten();
}

void PrefsStore::tick(float unscaledTime) {
    if (!needsFlush()) return;
    // A new world restarts its clock; count from the first tick that saw the change.
    if (!dirtySince_ || unscaledTime < *dirtySince_) dirtySince_ = unscaledTime;
    // Later writes do not postpone the flush: a change first seen at 10.0 goes out at the first
    // tick from 12.0 on.
    if (handOverNextTick_ || unscaledTime - *dirtySince_ >= flushDelay) save();
}

bool PrefsStore::hasUnsavedChanges() const { return needsFlush() || (writer_ && writer_->busy()); }

}  // namespace rt

#include "runtime/store/PrefsStore.h"

namespace rt {
namespace {

std::unique_ptr<PrefsStore>& processStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& file) : database_(PrefsDatabase::open(file, values_)) {}

PrefsStore::~PrefsStore() { save(); }

PrefsStore& PrefsStore::instance() {
    std::unique_ptr<PrefsStore>& store = processStore();
    if (!store) store = std::make_unique<PrefsStore>();
    return *store;
}

PrefsStore& PrefsStore::open(const std::filesystem::path& dir) {
    std::unique_ptr<PrefsStore>& store = processStore();
    store.reset();  // one connection to the file at a time
    store = std::make_unique<PrefsStore>(dir / fileName);
    return *store;
}

void PrefsStore::close() { processStore().reset(); }

template <class T> T PrefsStore::get(std::string_view key, T defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const { return get(key, defaultValue); }

float PrefsStore::getFloat(std::string_view key, float defaultValue) const { return get(key, defaultValue); }

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool PrefsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::setInt(std::string_view key, int value) { set(key, value); }

void PrefsStore::setFloat(std::string_view key, float value) { set(key, value); }

void PrefsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PrefsStore::set(std::string_view key, PrefsValue value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // unchanged: nothing to flush
    if (database_) pending_.insert_or_assign(std::string(key), value);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void PrefsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (database_) pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::deleteAll() {
    values_.clear();
    pending_.clear();
    clearPending_ = database_ != nullptr;
}

void PrefsStore::save() {
    dirtySince_.reset();
    if (!hasUnsavedChanges() || !database_->commit(clearPending_, pending_)) return;
    pending_.clear();
    clearPending_ = false;
}

void PrefsStore::tick(float unscaledTime) {
    if (!hasUnsavedChanges()) return;
    // A new world restarts its clock; count from the first tick that saw the change.
    if (!dirtySince_ || unscaledTime < *dirtySince_) dirtySince_ = unscaledTime;
    if (unscaledTime - *dirtySince_ >= flushDelay) save();
}

}  // namespace rt

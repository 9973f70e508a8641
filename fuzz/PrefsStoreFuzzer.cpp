// Saved progress: any run of writes, deletes, flushes and restarts, with any keys and values, must read
// back as last written, before and after the store is closed and opened again.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "runtime/core/Log.h"
#include "runtime/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// Reads the fuzzer's bytes as a program of store operations.
class Program {
public:
    Program(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t byte() { return done() ? 0 : data_[at_++]; }
    std::string text() {
        std::string s;
        for (size_t n = byte() % 12; n > 0 && !done(); --n) s += static_cast<char>(byte());
        return s;
    }
    template <class T> T number() {
        T v{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = byte();
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

bool same(const rt::PrefsStore& store, const std::string& key, const Value& expected) {
    if (const int* i = std::get_if<int>(&expected)) return store.getInt(key, ~*i) == *i;
    if (const float* f = std::get_if<float>(&expected)) {
        const float got = store.getFloat(key, 0);
        return std::memcmp(&got, f, sizeof got) == 0 || (got != got && *f != *f);  // NaN stays NaN
    }
    const std::string& s = std::get<std::string>(expected);
    return store.getString(key, s + "?") == s;
}

void check(const rt::PrefsStore& store, const std::map<std::string, Value>& model) {
    for (const auto& [key, value] : model)
        if (!store.hasKey(key) || !same(store, key, value)) std::abort();
}

// The fuzzing process's own folder, in memory where the system has one: every flush waits for its disk.
struct StoreFolder {
    fs::path path = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                    ("prefs-fuzz-" + std::to_string(getpid()));
    ~StoreFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The old store flushes as it closes, before the new one reads the file.
void reopen(std::unique_ptr<rt::PrefsStore>& store, const fs::path& file) {
    store.reset();
    store = std::make_unique<rt::PrefsStore>(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const StoreFolder folder;
    static const bool quiet = (rt::Log::setStderrEnabled(false), true);
    (void)quiet;
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    const fs::path file = folder.path / rt::PrefsStore::fileName;
    auto store = std::make_unique<rt::PrefsStore>(file);
    std::map<std::string, Value> model;
    Program program(data, size);
    float clock = 0;
    while (!program.done()) {
        const uint8_t op = program.byte() % 8;
        std::string key = program.text();
        switch (op) {
            case 0: model[key] = program.number<int>(); store->setInt(key, std::get<int>(model[key])); break;
            case 1: model[key] = program.number<float>(); store->setFloat(key, std::get<float>(model[key])); break;
            case 2: model[key] = program.text(); store->setString(key, std::get<std::string>(model[key])); break;
            case 3: model.erase(key); store->deleteKey(key); break;
            case 4: model.clear(); store->deleteAll(); break;
            case 5: store->save(); break;
            case 6: store->tick(clock += 1.5f); break;
            case 7: reopen(store, file); break;  // quit and start again
        }
        check(*store, model);
    }
    reopen(store, file);
    check(*store, model);
    return 0;
}

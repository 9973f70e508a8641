#pragma once
#include <array>
#include <cstddef>
#include <memory_resource>

namespace rt {

/// Room made up front for a store's keys: the entries, buckets and key texts of the PrefsEntries built
/// on it come from here until it fills, so a key's first write in play does not reach the heap. Keys
/// are never erased (a deleted key keeps its entry), so the room only ever fills.
class PrefsKeyRoom {
public:
    /// Keys held before the heap is asked for more.
    static constexpr std::size_t keys = 256;

    PrefsKeyRoom() = default;
    PrefsKeyRoom(const PrefsKeyRoom&) = delete;
    PrefsKeyRoom& operator=(const PrefsKeyRoom&) = delete;

    std::pmr::memory_resource* resource() { return &resource_; }

private:
    static constexpr std::size_t kBytesPerKey = 160;  // an entry, its bucket, and a key text past the short-string buffer

    alignas(std::max_align_t) std::array<std::byte, keys * kBytesPerKey> buffer_;
    std::pmr::monotonic_buffer_resource resource_{buffer_.data(), buffer_.size()};
};

}  // namespace rt

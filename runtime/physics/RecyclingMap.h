#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

/// A hash map that keeps the nodes of erased entries for later keys: entries that come and go (the
/// grid cells a bullet crosses, the colliders of pooled entities) allocate nothing once the map has
/// been this full before. A reused entry keeps the value it had (a list keeps its capacity).
template <class Key, class Value> class RecyclingMap {
public:
    Value* find(const Key& key) {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    const Value* find(const Key& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }

    /// The entry of `key` and whether it was missing; a missing one takes a spare node if there is one.
    std::pair<Value&, bool> obtain(const Key& key) {
        if (auto it = map_.find(key); it != map_.end()) return {it->second, false};
        if (spare_.empty()) return {map_.try_emplace(key).first->second, true};
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        return {map_.insert(std::move(node)).position->second, true};
    }

    void erase(const Key& key) {
        if (auto node = map_.extract(key)) spare_.push_back(std::move(node));
    }

    /// Makes room for `count` keys now, each spare value readied by `prepare`, so that the map's
    /// first `count` keys allocate nothing later either.
    template <class Prepare> void reserve(size_t count, Prepare prepare) {
        map_.reserve(count);
        spare_.reserve(count);
        Map maker;
        while (spare_.size() < count) {
            prepare(maker.try_emplace(Key{}).first->second);
            spare_.push_back(maker.extract(Key{}));
        }
    }

private:
    using Map = std::unordered_map<Key, Value>;
    Map map_;
    std::vector<typename Map::node_type> spare_;
};

}  // namespace rt

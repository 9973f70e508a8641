#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

/// Room for a list that code fills and walks within one call (a broadcast collects its listeners
/// before it calls them). A Lease hands the room out and takes it back when it ends, so such a call
/// in a frame does not reach the heap; a call made inside another finds the room lent out and
/// makes a list of its own.
template <class T> class ScratchList {
public:
    explicit ScratchList(size_t capacity) { spare_.reserve(capacity); }

    class Lease {
    public:
        explicit Lease(ScratchList& owner) : owner_(owner), list_(std::exchange(owner.spare_, {})) {}
        ~Lease() {
            list_.clear();
            if (list_.capacity() > owner_.spare_.capacity()) owner_.spare_ = std::move(list_);
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        ScratchList& owner_;
        std::vector<T> list_;
    };

    Lease borrow() { return Lease(*this); }

private:
    std::vector<T> spare_;
};

}  // namespace rt

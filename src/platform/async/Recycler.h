#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Platform::Detail {

/// Memory for the small objects that tasks, tweens and subscriptions make and drop all the time: coroutine frames,
/// shared states, handler lists. A block that is given back is kept for the next one of its size, so a steady game
/// asks the heap for nothing. Each thread keeps its own, a bounded number of each size; what is given back beyond that,
/// or is too big, goes back to the heap. A block may be given back on another thread than the one that took it.
///
/// Under AddressSanitizer every block comes straight from the heap, so that a use after release is still caught.
namespace Recycler {

/// At least `size` bytes, aligned as `operator new` aligns.
void* Take(std::size_t size);

/// Gives back a block of Take, with the size that was asked for.
void Give(void* block, std::size_t size) noexcept;

/// How many blocks this thread keeps for reuse: at most 32 KiB or 8 blocks of each size.
std::size_t Kept() noexcept;

/// Whether blocks are kept at all.
bool Recycles() noexcept;

} // namespace Recycler

/// An allocator for the standard containers and `std::allocate_shared` that draws on the Recycler.
template <class T>
struct Recycled {
    using value_type = T;

    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "The recycler aligns as operator new does");

    Recycled() = default;
    template <class U>
    Recycled(const Recycled<U>& /*other*/) noexcept {} // NOLINT(google-explicit-constructor)

    // The names are those that the standard library asks for, and T may well be a pointer.
    // NOLINTBEGIN(readability-identifier-naming,bugprone-sizeof-expression)
    T* allocate(std::size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept {
        Recycler::Give(static_cast<void*>(block), count * sizeof(T));
    }
    // NOLINTEND(readability-identifier-naming,bugprone-sizeof-expression)

    template <class U>
    bool operator==(const Recycled<U>& /*other*/) const noexcept {
        return true;
    }
};

template <class T>
using RecycledVector = std::vector<T, Recycled<T>>;

template <class T, class... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(Recycled<T>(), std::forward<Args>(args)...);
}

} // namespace Platform::Detail

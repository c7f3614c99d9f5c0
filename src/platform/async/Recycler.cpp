#include "platform/async/Recycler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define NYRA_RECYCLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NYRA_RECYCLE 0
#endif
#endif
#ifndef NYRA_RECYCLE
#define NYRA_RECYCLE 1
#endif

namespace Platform::Detail::Recycler {
namespace {

/// Sizes are rounded up to a multiple of this, which is also the alignment of operator new.
constexpr std::size_t Step = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks, such as the frames of long coroutines, are rare enough for the heap.
constexpr std::size_t Largest = 2048;
constexpr std::size_t Sizes = Largest / Step;
/// The most that a thread keeps of one size: a burst leaves no more than this behind.
constexpr std::size_t KeptBytes = 32 * 1024;
constexpr std::size_t MinimumKept = 8;
/// The fewest blocks that an empty shelf takes from the heap at once. It takes as many as are out, up to what it may
/// keep, as a vector grows: work comes in overlapping runs, so more of the same size are soon wanted.
constexpr std::size_t Refill = 4;
static_assert(Refill <= MinimumKept);

constexpr std::size_t ShelfOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / Step;
}

constexpr std::size_t BlockSize(std::size_t shelf) {
    return (shelf + 1) * Step;
}

constexpr std::size_t Capacity(std::size_t shelf) {
    return std::max(MinimumKept, KeptBytes / BlockSize(shelf));
}

struct FreeBlock {
    FreeBlock* next;
};

/// Set once the thread's shelves are gone: whatever is released after that, as the thread ends, goes to the heap.
thread_local bool closed = false;

struct Shelves {
    std::array<FreeBlock*, Sizes> heads{};
    std::array<std::uint32_t, Sizes> counts{};
    /// Taken and not yet given back here; blocks that travel between threads make it a guess.
    std::array<std::uint32_t, Sizes> out{};
    std::size_t kept = 0;

    Shelves() = default;
    Shelves(const Shelves&) = delete;
    Shelves& operator=(const Shelves&) = delete;

    ~Shelves() {
        closed = true;
        for (FreeBlock* head : heads) {
            while (head != nullptr) {
                ::operator delete(std::exchange(head, head->next));
            }
        }
    }
};

thread_local Shelves shelves;

} // namespace

void* Take(std::size_t size) {
    if (!NYRA_RECYCLE || size > Largest) {
        return ::operator new(size);
    }
    const std::size_t shelf = ShelfOf(size);
    if (closed) {
        return ::operator new(BlockSize(shelf));
    }
    if (shelves.heads[shelf] == nullptr) {
        const std::size_t refill = std::clamp<std::size_t>(shelves.out[shelf], Refill, Capacity(shelf));
        for (std::size_t i = 0; i < refill; ++i) {
            shelves.heads[shelf] = new (::operator new(BlockSize(shelf))) FreeBlock{shelves.heads[shelf]};
            ++shelves.counts[shelf];
            ++shelves.kept;
        }
    }
    FreeBlock* block = shelves.heads[shelf];
    shelves.heads[shelf] = block->next;
    --shelves.counts[shelf];
    --shelves.kept;
    ++shelves.out[shelf];
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (!NYRA_RECYCLE || size > Largest || closed) {
        ::operator delete(block);
        return;
    }
    const std::size_t shelf = ShelfOf(size);
    shelves.out[shelf] -= shelves.out[shelf] > 0 ? 1 : 0;
    if (shelves.counts[shelf] >= Capacity(shelf)) {
        ::operator delete(block);
        return;
    }
    shelves.heads[shelf] = new (block) FreeBlock{shelves.heads[shelf]};
    ++shelves.counts[shelf];
    ++shelves.kept;
}

bool Recycles() noexcept {
    return NYRA_RECYCLE != 0;
}

std::size_t Kept() noexcept {
    return closed ? 0 : shelves.kept;
}

} // namespace Platform::Detail::Recycler

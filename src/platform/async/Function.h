/*
 * Stores a callable of any type behind two function pointers: `call` invokes it and `manage` moves
 * or destroys it. The constructor picks both for the concrete type and puts the target either in
 * `storage` or in a recycled block whose address `storage` then holds. FitsInside makes that
 * choice at compile time, and Get, Manage and the constructor must all follow it. A null `call`
 * marks an empty Function, whose storage must not be read.
 */
#pragma once

#include "platform/async/Recycler.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace Platform {

template <class Signature>
class Function;

namespace Detail {

template <class Callable>
constexpr bool IsStandardFunction = false;

template <class Signature>
constexpr bool IsStandardFunction<std::function<Signature>> = true;

} // namespace Detail

/// A callable that can be moved but not copied, for the work that the frame loop, tasks and subjects hold. One that
/// is small enough lives inside it; a larger one lives in recycled memory, so making and dropping one costs the heap
/// nothing in a steady game. Calling an empty one throws std::bad_function_call.
template <class R, class... Args>
class Function<R(Args...)> {
public:
    Function() noexcept = default;
    Function(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor)

    // Function itself is excluded so that a move reaches the move constructor instead of wrapping
    // one Function in another.
    template <class Callable>
        requires(!std::same_as<std::remove_cvref_t<Callable>, Function> &&
                 std::is_invocable_r_v<R, std::decay_t<Callable>&, Args...>)
    Function(Callable&& callable) { // NOLINT(google-explicit-constructor)
        using Target = std::decay_t<Callable>;
        // A null pointer or an empty std::function leaves this one empty too, so a test for
        // emptiness sees through the wrapping.
        if constexpr (std::is_pointer_v<Target> || std::is_member_pointer_v<Target> ||
                      Detail::IsStandardFunction<Target>) {
            if (callable == nullptr) {
                return;
            }
        }
        if constexpr (FitsInside<Target>) {
            new (storage.data()) Target(std::forward<Callable>(callable));
        } else {
            static_assert(alignof(Target) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                          "The recycler aligns as operator new does");
            void* block = Detail::Recycler::Take(sizeof(Target));
            // If the target's constructor throws, this object's destructor will not run, so the
            // block has to be given back here.
            try {
                new (block) Target(std::forward<Callable>(callable));
            } catch (...) {
                Detail::Recycler::Give(block, sizeof(Target));
                throw;
            }
            new (storage.data()) void*(block);
        }
        // Set last, once the target exists, since a non-null `call` promises that there is one to
        // destroy.
        call = &Call<Target>;
        manage = &Manage<Target>;
    }

    Function(Function&& other) noexcept { Take(other); }

    Function& operator=(Function&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }

    Function& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    Function(const Function&) = delete;
    Function& operator=(const Function&) = delete;

    ~Function() { Reset(); }

    explicit operator bool() const noexcept { return call != nullptr; }
    friend bool operator==(const Function& function, std::nullptr_t) noexcept { return !function; }

    // Const even for a target that changes its own state, which is why `storage` is mutable.
    R operator()(Args... args) const {
        if (call == nullptr) {
            throw std::bad_function_call();
        }
        return call(storage.data(), std::forward<Args>(args)...);
    }

private:
    static constexpr std::size_t InsideSize = 4 * sizeof(void*);

    // Moving a Function is noexcept, so a target whose move may throw goes to a block whatever its
    // size. With pointers of 8 bytes the room inside is 32: a lambda that captures four pointers
    // fits, one with five does not.
    template <class Target>
    static constexpr bool FitsInside = sizeof(Target) <= InsideSize && alignof(Target) <= alignof(std::max_align_t) &&
                                       std::is_nothrow_move_constructible_v<Target>;

    enum class Operation { Move, Destroy };

    template <class Target>
    static Target& Get(void* place) {
        if constexpr (FitsInside<Target>) {
            return *std::launder(static_cast<Target*>(place));
        } else {
            return **std::launder(static_cast<Target**>(place));
        }
    }

    template <class Target>
    static R Call(void* place, Args&&... args) {
        // invoke_r converts the result to R, or drops it when R is void.
        return std::invoke_r<R>(Get<Target>(place), std::forward<Args>(args)...);
    }

    /// Moves the target from `place` to `to`, or destroys it when there is none.
    template <class Target>
    static void Manage(Operation operation, void* place, void* to) noexcept {
        // A move also destroys the source, so afterwards the old place holds no object and its
        // owner must count as empty.
        if constexpr (FitsInside<Target>) {
            auto& target = Get<Target>(place);
            if (operation == Operation::Move) {
                new (to) Target(std::move(target));
            }
            target.~Target(); // NOLINT(bugprone-use-after-move): what was moved from is still to be destroyed.
        } else if (operation == Operation::Move) {
            // Only the block's address changes hands; the target itself stays where it is, and
            // nothing of it is moved or freed.
            new (to) void*(*std::launder(static_cast<void**>(place)));
        } else {
            auto* target = &Get<Target>(place);
            target->~Target();
            Detail::Recycler::Give(target, sizeof(Target));
        }
    }

    // Destroys nothing of its own, so this Function must be empty on entry: the move constructor
    // starts out that way, and move assignment calls Reset first. It leaves `other` empty.
    void Take(Function& other) noexcept {
        if (other.call != nullptr) {
            other.manage(Operation::Move, other.storage.data(), storage.data());
            call = std::exchange(other.call, nullptr);
            manage = std::exchange(other.manage, nullptr);
        }
    }

    void Reset() noexcept {
        if (call != nullptr) {
            // Both pointers are cleared before the target is destroyed, so a destructor that
            // reaches back to this Function finds it empty and cannot destroy the target twice.
            call = nullptr;
            std::exchange(manage, nullptr)(Operation::Destroy, storage.data(), nullptr);
        }
    }

    // Left uninitialised until a target or a block's address is placed in it.
    alignas(std::max_align_t) mutable std::array<std::byte, InsideSize> storage;
    R (*call)(void*, Args&&...) = nullptr;
    void (*manage)(Operation, void*, void*) noexcept = nullptr;
};

} // namespace Platform

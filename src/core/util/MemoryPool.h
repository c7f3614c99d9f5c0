#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"

#include <limits>
#include <list>

namespace Revizidur::Pool {

/// What happens to a view that goes back to its pool.
enum class IdleItems { Hidden, StayActive };

/// Reuses copies of one view. It is a field of the screen that shows them:
///
///     rowPool: {prefab: Row, parent: Rows, initialSize: 4, maxSize: 20}
///
/// If `T` has `OnSpawned(...)` and `OnDespawned()`, they are called, the first with the arguments of Spawn.
template <class T, IdleItems Idle>
class MemoryPool {
public:
    void Describe(Fields& fields) {
        fields.Required("prefab", prefab);
        fields.Required("parent", poolParent);
        fields.Optional("initialSize", initialSize);
        fields.Optional("maxSize", maxSize);
    }

    template <class... Arguments>
    T& Spawn(Arguments&&... arguments) {
        T& item = Take();
        if constexpr (Idle == IdleItems::Hidden) {
            item.GetNode().SetActive(true);
        }
        if constexpr (sizeof...(Arguments) > 0 || requires { item.OnSpawned(); }) {
            item.OnSpawned(std::forward<Arguments>(arguments)...);
        }
        return item;
    }

    /// Does nothing for an item that is not out of this pool.
    void Despawn(T& item) {
        const auto slot = SlotOf(item);
        if (slot == spawned.end()) {
            return;
        }
        std::list<Slot> returned;
        returned.splice(returned.end(), spawned, slot);
        slot->use.End();
        if constexpr (requires { item.OnDespawned(); }) {
            item.OnDespawned();
        }
        Shelve(item);
    }

    void DespawnAll() {
        while (!spawned.empty()) {
            if (const Ref<T> item = spawned.back().item) {
                Despawn(*item);
            } else {
                spawned.pop_back();
            }
        }
    }

    /// Ends when the item is despawned. Work that it owns cannot land on the item's next user.
    Lifetime& UseOf(const T& item) {
        const auto slot = SlotOf(item);
        if (slot == spawned.end()) {
            throw std::logic_error("The item is not out of this pool");
        }
        return slot->use;
    }

private:
    struct Slot {
        explicit Slot(Ref<T> item) : item(std::move(item)) {}

        Ref<T> item;
        Lifetime use;
    };

    auto SlotOf(const T& item) {
        return std::ranges::find_if(spawned, [&](const Slot& slot) { return slot.item && &*slot.item == &item; });
    }

    T& Take() {
        std::erase_if(idle, [](const Ref<T>& item) { return !item; });
        while (idle.empty() || std::cmp_less(idle.size() + spawned.size(), initialSize)) {
            T& made = Instantiate(*prefab, *poolParent, {.active = Idle == IdleItems::StayActive});
            Place(made.GetNode());
            idle.insert(idle.begin(), Ref<T>(&made));
        }
        const Ref<T> item = idle.back();
        idle.pop_back();
        return *spawned.emplace_back(item).item;
    }

    void Shelve(T& item) {
        if (std::cmp_greater_equal(idle.size(), maxSize)) {
            item.GetNode().Destroy();
            return;
        }
        Place(item.GetNode());
        idle.emplace_back(&item);
    }

    void Place(Node& node) {
        if constexpr (Idle == IdleItems::Hidden) {
            node.SetActive(false);
        }
        if (node.Parent() != &*poolParent) {
            node.SetParent(*poolParent);
        }
        if constexpr (Idle == IdleItems::StayActive) {
            node.SetLocalPosition(Vec3(0));
        }
    }

    Ref<T> prefab;
    Ref<Node> poolParent;
    int initialSize = 0;
    /// The most idle items kept.
    int maxSize = std::numeric_limits<int>::max();
    std::vector<Ref<T>> idle;
    std::list<Slot> spawned;
};

/// Its items are active only while they are spawned.
template <class T>
using MonoMemoryPool = MemoryPool<T, IdleItems::Hidden>;

/// Its items stay active, and wait at the origin of the pool's parent; give it a parent that is out of sight.
template <class T>
using ActiveMonoMemoryPool = MemoryPool<T, IdleItems::StayActive>;

} // namespace Revizidur::Pool

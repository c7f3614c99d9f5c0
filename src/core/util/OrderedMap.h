#pragma once

#include "core/util/Prelude.h"

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace Com::Pelvanto::Nyra::Util {

/// A small map that keeps its entries in the order they were added, as the save files do. Look-ups are linear. A
/// reference to a value stays good until that entry is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    /// The value under `key`, or null.
    auto* Find(this auto& self, const auto& key) {
        const auto found =
            std::ranges::find_if(self.entries, [&](const value_type& entry) { return entry.first == key; });
        return found == self.entries.end() ? nullptr : &found->second;
    }

    /// The value under `key`. Throws when there is none.
    auto& At(this auto& self, const auto& key) {
        if (auto* value = self.Find(key)) {
            return *value;
        }
        throw std::out_of_range("The map has no such key");
    }

    Value ValueOr(const auto& key, const Value& fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    Value& operator[](const Key& key) { return FindOrAdd(key, {}); }

    /// The value under `key`; when there was none, `initial`, added at the end.
    Value& FindOrAdd(const Key& key, Value initial) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, std::move(initial)).second;
    }

    void Remove(const auto& key) {
        entries.remove_if([&](const value_type& entry) { return entry.first == key; });
    }

    auto begin(this auto& self) { return self.entries.begin(); }
    auto end(this auto& self) { return self.entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::list<value_type> entries;
};

} // namespace Com::Pelvanto::Nyra::Util

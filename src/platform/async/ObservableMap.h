#pragma once

#include "platform/async/Subject.h"

#include <algorithm>
#include <utility>

namespace Platform {

/// A small map that keeps its insertion order and reports every change.
template <class Key, class Value>
class ObservableMap {
public:
    using Entry = std::pair<Key, Value>;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t Count() const { return entries.size(); }

    /// Null when absent. Valid until the next change.
    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }

    /// Adds or replaces. A replacement is reported even when the value is equal.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may change or destroy the original.
    void Set(Key key, Value value) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        if (found == entries.end()) {
            entries.emplace_back(key, value);
            added.Publish(key, value);
        } else {
            const Value old = std::exchange(found->second, value);
            replaced.Publish(key, old, value);
        }
    }

    bool Remove(const Key& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        if (found == entries.end()) {
            return false;
        }
        const Entry old = std::move(*found);
        entries.erase(found);
        removed.Publish(old.first, old.second);
        return true;
    }

    const Subject<Key, Value>& Added() const { return added; }
    const Subject<Key, Value>& Removed() const { return removed; }
    /// The key, the old value and the new one.
    const Subject<Key, Value, Value>& Replaced() const { return replaced; }

private:
    std::vector<Entry> entries;
    Subject<Key, Value> added;
    Subject<Key, Value> removed;
    Subject<Key, Value, Value> replaced;
};

} // namespace Platform

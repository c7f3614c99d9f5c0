#pragma once

#include "platform/async/Subject.h"

#include <algorithm>
#include <utility>

namespace Platform {

/// A list that reports what is replaced or removed.
template <class T>
class ObservableList {
public:
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t Count() const { return items.size(); }
    const T& operator[](size_t index) const { return items.at(index); }
    const std::vector<T>& Items() const { return items; }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }

    void Add(T item) { items.push_back(std::move(item)); }

    // NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may change or destroy the original.
    void Replace(size_t index, T item) {
        const T old = std::exchange(items.at(index), item);
        replaced.Publish(old, item);
    }

    void RemoveAt(size_t index) {
        const T old = std::move(items.at(index));
        items.erase(items.begin() + index);
        removed.Publish(old);
    }

    /// Removes the first equal item.
    bool Remove(const T& item) {
        const size_t index = std::ranges::find(items, item) - items.begin();
        const bool found = index < items.size();
        if (found) {
            RemoveAt(index);
        }
        return found;
    }

    const Subject<T>& Removed() const { return removed; }
    /// The old item and the new one.
    const Subject<T, T>& Replaced() const { return replaced; }

private:
    std::vector<T> items;
    Subject<T> removed;
    Subject<T, T> replaced;
};

} // namespace Platform

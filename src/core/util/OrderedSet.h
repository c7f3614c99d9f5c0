#pragma once

#include "core/util/Prelude.h"

#include <algorithm>
#include <vector>

namespace Com::Pelvanto::Nyra::Util {

/// A small set that keeps its values in the order they were added, as the save files do. Look-ups are linear.
template <class Value>
class OrderedSet {
public:
    using value_type = Value;

    /// False when the value was there already.
    bool Add(Value value) {
        if (Contains(value)) {
            return false;
        }
        values.push_back(std::move(value));
        return true;
    }

    void Remove(const auto& value) { std::erase(values, value); }
    bool Contains(const auto& value) const { return std::find(values.begin(), values.end(), value) != values.end(); }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    void clear() { values.clear(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<Value> values;
};

} // namespace Com::Pelvanto::Nyra::Util

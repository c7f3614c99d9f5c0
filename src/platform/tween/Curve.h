#pragma once

#include "platform/storage/Json.h"

#include <vector>

namespace Platform {

class ReadContext;
template <class T>
struct FieldTraits;

/// A smooth line through keys that never overshoots them; two keys make it straight. In a template, a list of
/// `[time, value]` in the order of time.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Level beyond its ends; 0 when it is empty.
    float Evaluate(float time) const;

private:
    float SlopeBetween(size_t index) const;
    float SlopeAt(size_t index) const;

    std::vector<Key> keys;
};

template <>
struct FieldTraits<Curve> {
    static void Read(Curve& curve, const Json& json, ReadContext& context);
};

} // namespace Platform

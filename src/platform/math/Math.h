#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps towards `to` by at most `step`. For floats and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// One step of a critically damped spring that reaches `to` in about `smoothTime` and never passes it.
inline float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-omega * seconds);
    const float gap = from - to;
    const float drift = (velocity + omega * gap) * seconds;
    const float nextGap = (gap + drift) * decay;
    const bool arrives = nextGap * gap <= 0;
    velocity = arrives ? 0 : (velocity - omega * drift) * decay;
    return arrives ? to : to + nextGap;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector(0);
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b));
}

/// Truncates, saturating at the ends of the range; "not a number" gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

} // namespace Platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The store ids that code names, and what can be read from an id.
namespace Com::Pelvanto::Nyra::Market::PackIds {

inline constexpr std::string_view PaidHint = "com.pelvanto.nyra.hint.1";
inline constexpr std::string_view FreeHint = "com.pelvanto.nyra.hint.free";
inline constexpr std::string_view FacebookReward = "com.pelvanto.nyra.facebook.free";
inline constexpr std::string_view SamplePromotion = "com.pelvanto.nyra.special.1";

/// A test product looks like the product that it is named after.
std::string WithoutTestMark(std::string storeId);

/// The N of "com.pelvanto.nyra.box.N".
std::optional<size_t> BoxNumber(const std::string& storeId);

} // namespace Com::Pelvanto::Nyra::Market::PackIds

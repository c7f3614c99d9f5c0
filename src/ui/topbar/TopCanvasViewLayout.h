#pragma once

#include <utility>

namespace Com::Pelvanto::Nyra::TopBar {

/// Which counters the top bar shows, as flags.
enum class TopCanvasViewLayout { None = 0, Gold = 1, Energy = 2, Hint = 4, Star = 8, Inventory = 16, All = 31 };

constexpr TopCanvasViewLayout operator|(TopCanvasViewLayout a, TopCanvasViewLayout b) {
    return static_cast<TopCanvasViewLayout>(std::to_underlying(a) | std::to_underlying(b));
}

constexpr bool Shows(TopCanvasViewLayout layout, TopCanvasViewLayout counter) {
    return (layout | counter) == layout;
}

/// Names one entry of the top bar's layout stack. The default names none.
enum class LayoutToken : int {};

} // namespace Com::Pelvanto::Nyra::TopBar

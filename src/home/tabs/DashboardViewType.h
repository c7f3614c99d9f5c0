#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Enum.h"

namespace Com::Pelvanto::Nyra::Dashboard::UI {

/// The tabs of the home screen, from left to right.
enum class DashboardViewType { Map, MetaGame, Story };
NYRA_ENUM(DashboardViewType, Map, MetaGame, Story)

inline constexpr int MapTab = static_cast<int>(DashboardViewType::Map);
inline constexpr int MetaGameTab = static_cast<int>(DashboardViewType::MetaGame);
inline constexpr int StoryTab = static_cast<int>(DashboardViewType::Story);

} // namespace Com::Pelvanto::Nyra::Dashboard::UI

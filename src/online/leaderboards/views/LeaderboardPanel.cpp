/*
 * Adds an optional item height, 138 by default, to the fields that the base leaderboard panel
 * describes.
 */
#include "online/leaderboards/views/LeaderboardPanel.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

NYRA_COMPONENT(LeaderboardPanel)

void LeaderboardPanel::Describe(Fields& fields) {
    BaseLeaderboardPanel::Describe(fields);
    fields.Optional("itemHeight", itemHeight);
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

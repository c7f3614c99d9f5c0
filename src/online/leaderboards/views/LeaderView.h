#pragma once

#include "online/leaderboards/views/BaseLeaderboardView.h"
#include "platform/math/Color.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

/// A row of a striped table, in which the first three places stand out.
class LeaderView final : public BaseLeaderboardView {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ScoreEntry& leaderboardEntry, std::string_view playerId) override;

private:
    Ref<Node> line1;
    Ref<Node> line2;
    Color firstThreeColor{0.75F, 0.12F, 0.18F, 1};
    Color normalColor{0.19F, 0.04F, 0.01F, 1};
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

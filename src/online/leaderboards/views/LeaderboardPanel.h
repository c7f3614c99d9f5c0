#pragma once

#include "online/leaderboards/views/BaseLeaderboardPanel.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

/// A leaderboard that opens at its first place.
class LeaderboardPanel : public BaseLeaderboardPanel {
public:
    void Describe(Fields& fields) override;
    float ItemHeight() const override { return itemHeight; }

protected:
    Task<> GetPlayerRange() override { return OpenAtTop(); }

private:
    float itemHeight = 138;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Revizidur::Plx::Auth {
class IPlxAuthController;
}

namespace Revizidur::Plx::Leaderboard {
class IPlxLeaderboardController;
}

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

/// The player's own name, place and score. Each Initialize drops the answers that an earlier one still waits for.
class LeaderboardPlayerView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Fetches the standing. A player who has none, or cannot be told, gets "-" and 0.
    void Initialize(std::string leaderboardId);
    /// A negative rank is none.
    void Initialize(int rank, float score);
    void RefreshName();

    // As they are shown.
    const std::string& Name() const { return name; }
    const std::string& Rank() const { return rank; }

private:
    Task<> LoadStanding(std::string leaderboardId);
    Task<> LoadName();
    void ShowStanding(int newRank, float score);

    Ref<Label> nameText;
    Ref<Label> scoreText;
    Ref<Label> rankText;
    Ref<Node> player;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Revizidur::Plx::Auth::IPlxAuthController> plxAuthController;
    Service<Revizidur::Plx::Leaderboard::IPlxLeaderboardController> plxLeaderboardController;

    std::string name;
    std::string rank = "-";
    Lifetime standingRequest;
    Lifetime nameRequest;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

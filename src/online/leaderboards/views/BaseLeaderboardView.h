#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"
#include "platform/services/games/Scores.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

/// One row of a leaderboard: an entry, or the sign that more are loading.
class BaseLeaderboardView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `playerId` is that of the signed-in player.
    virtual void Initialize(const ScoreEntry& leaderboardEntry, std::string_view playerId);
    void SetLoading();
    void StopLoading();

protected:
    void ShowEntry(const ScoreEntry& entry);

    Ref<Label> rankText;

private:
    void Show(bool isLoading, std::string name, std::string score, std::string rank);

    Ref<Label> nameText;
    Ref<Label> scoreText;
    Ref<Node> loading;
    Ref<Node> rank1;
    Ref<Node> playerHighlight;
    Ref<Node> player;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

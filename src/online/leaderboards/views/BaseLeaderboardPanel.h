#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"
#include "platform/services/games/Scores.h"
#include "ui/lists/IRecycleViewDataSource.h"

#include <deque>
#include <optional>

namespace Revizidur::Plx::Auth {
class IPlxAuthController;
}

namespace Revizidur::Plx::Leaderboard {
class IPlxLeaderboardController;
}

namespace Revizidur::UI::Views {
class RecycleView;
class RecycleViewContent;
class RecycleViewLayout;
} // namespace Revizidur::UI::Views

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

class BaseLeaderboardView;

/// A leaderboard as a scrolling list. It opens around the player and loads a page more whenever an end comes near. A
/// read that fails only ends the list in that direction.
class BaseLeaderboardPanel : public Component, public Revizidur::UI::Views::IRecycleViewDataSource {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Safe while the panel is hidden.
    void Initialize(std::string leaderboardId);
    /// Forgets everything, a load under way included, and opens the list again.
    void Refresh();

    int NumberOfItems() const override;
    float ItemHeight() const override { return 175.4778F; }
    float ItemWidth() const override { return 0; }
    Node& CreateView() override;
    void ReleaseView(Node& view) override;
    void SetView(Node& view, int index) override;

protected:
    /// The first load.
    virtual Task<> GetPlayerRange();
    virtual Task<std::optional<ScorePage>> GetScores(std::string leaderboardId, int limit, int offset);
    Task<> OpenAtTop();

    Service<Revizidur::Plx::Leaderboard::IPlxLeaderboardController> plxLeaderboardController;

private:
    /// Which ends a load speaks for.
    enum class LoadType { Top, Bottom, All };

    void OnCreate() override;
    void OpenAroundPlayer(std::vector<ScoreEntry> range);
    Task<> LoadLeaderboard(int pageOffset, int count, LoadType loadType);
    void AddPage(int pageOffset, const std::vector<ScoreEntry>& page);
    void OnPositionUpdate(float position);
    void FinishLoading();
    void RefreshList();
    bool HasTopLoader() const { return offset > 0 && !isAllTopLoaded; }
    int EntryCount() const { return static_cast<int>(leaderboardEntries.size()); }

    Ref<Revizidur::UI::Views::RecycleView> recycleView;
    Ref<Revizidur::UI::Views::RecycleViewContent> recycleViewContent;
    Ref<Revizidur::UI::Views::RecycleViewLayout> recycleViewLayout;
    /// As many as the list shows at once.
    std::vector<Ref<BaseLeaderboardView>> views;
    Ref<Node> viewPoolParent;
    /// Shown in place of a list without rows.
    Ref<Node> emptyView;
    Service<Revizidur::Plx::Auth::IPlxAuthController> plxAuthController;

    /// The views that are not in the list.
    std::deque<Ref<BaseLeaderboardView>> leaderboardViews;
    std::string leaderboardId;
    /// In rank order, without gaps, from the rank `offset` on.
    std::vector<ScoreEntry> leaderboardEntries;
    int offset = 0;
    bool isLoading = false;
    bool isAllTopLoaded = true;
    bool isAllBottomLoaded = true;
    Lifetime loads;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
